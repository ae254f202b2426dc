#include "platform/files/file_error.h"

#include <cstdio>
#include <cstdlib>

namespace files {

std::string FileError::text() const {
  switch (code) {
    case NoError: return "No Error";
    case FileNotFound: return "File Not Found";
    case PathNotFound: return "Path Not Found";
    case AccessDenied: return "Access Denied";
    case RecordNotAvailable: return "Record Not Available";
    case RecordNotFound: return "Record Not Found";
    case FileNotOpen: return "File Not Open";
    case InvalidKeyFile: return "Invalid Key File";
    case InvalidRecordDeclaration: return "Invalid Record Declaration";
    case RecordChanged: return "Record Changed By Another Station";
    case FileSystemError: return "File System Error";
  }
  return "Unknown Error";
}

void declarationError(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace files
