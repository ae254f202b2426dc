#pragma once
// Numbered file errors of the record-file layer. A failure carries the layer's own
// error code and text and, for a failure of the storage engine underneath
// (FileSystemError), the engine's code and message as the file error.

#include <string>

namespace files {

enum ErrorCode : int {
  NoError = 0,
  FileNotFound = 2,
  PathNotFound = 3,  // the folder of the file is not there (removed, or its share gone)
  AccessDenied = 5,
  RecordNotAvailable = 33,  // no further record in the order read, or the record is gone
  RecordNotFound = 35,      // no record with the key value asked for
  FileNotOpen = 37,
  InvalidKeyFile = 46,            // a key of the file is missing or damaged
  InvalidRecordDeclaration = 47,  // the file does not hold the records of this layout
  RecordChanged = 89,             // changed by another station since it was read
  FileSystemError = 90,           // the storage engine failed; see fileCode and fileText
};

struct FileError {
  int code = NoError;
  int fileCode = 0;
  std::string fileText;

  explicit operator bool() const { return code != NoError; }
  std::string text() const;  // the text of `code`

  static FileError of(int code) { return {code, 0, {}}; }
  static FileError engine(int engineCode, std::string message) {
    return {FileSystemError, engineCode, std::move(message)};
  }
};

// A fault in the program's own declarations (a key naming no field, a field the
// storage cannot hold exactly), found at first use: said on stderr, and the program ends.
[[noreturn]] void declarationError(const std::string& what);

}  // namespace files
