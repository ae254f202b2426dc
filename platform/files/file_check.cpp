#include "platform/files/file_check.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/files/engine_vfs.h"

namespace files {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[] = "SQLite format 3";  // followed by a zero byte: 16 bytes
constexpr int kHeaderSize = 100;

std::uint32_t bigEndian(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}

bool hasHotJournal(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path + "-journal", ec);
  return !ec && size > 0;
}

// The first bytes of a file, read through the engine's own way to the files: a handle
// the program opened and closed itself would, on closing, drop every lock that the
// engine holds on the file for the whole process (a transaction of another thread in
// progress), and another station could then write under it. The engine keeps such a
// handle open until its locks are gone.
struct HeaderRead {
  int systemError = 0;  // errno of a refused open or a failed read
  bool whole = false;   // false: the file is shorter than the header
};

HeaderRead readHeader(const std::string& path, unsigned char (&header)[kHeaderSize]) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(engineVfs());
  std::vector<std::byte> space(std::size_t(vfs->szOsFile));
  auto* file = reinterpret_cast<sqlite3_file*>(space.data());
  int flags = 0;
  if (vfs->xOpen(vfs, path.c_str(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) != SQLITE_OK) {
    const int error = vfs->xGetLastError(vfs, 0, nullptr);
    return {error ? error : EIO, false};
  }
  const int rc = file->pMethods->xRead(file, header, kHeaderSize, 0);
  file->pMethods->xClose(file);
  if (rc == SQLITE_IOERR_SHORT_READ) return {0, false};
  return {rc == SQLITE_OK ? 0 : EIO, rc == SQLITE_OK};
}

FileError damaged(const std::string& what) { return FileError::engine(SQLITE_NOTADB, what); }

// The system's refusal as the file layer's error.
FileError systemError(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return FileError::of(AccessDenied);
    case ENOENT: return FileError::of(FileNotFound);
    case ENOTDIR: return FileError::of(PathNotFound);
    default: return FileError::engine(SQLITE_IOERR, std::strerror(error));
  }
}

}  // namespace

FileState fileStateOf(const std::string& path, FileError* why) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    if (why) *why = systemError(ec.value());
    return FileState::Unreachable;
  }
  if (!fs::exists(status)) return FileState::Missing;
  return fs::is_regular_file(status) ? FileState::Regular : FileState::Other;
}

bool folderGone(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);  // fails when the current folder is gone
  return ec || !fs::is_directory(absolute.parent_path(), ec);
}

FileError checkDatabaseFile(const std::string& path) {
  if (fileStateOf(path) == FileState::Other) return damaged("not a regular file");
  unsigned char header[kHeaderSize] = {};
  const HeaderRead read = readHeader(path, header);
  if (read.systemError) return systemError(read.systemError);
  if (!read.whole || std::memcmp(header, kMagic, sizeof kMagic) != 0) return damaged("file is not a database");
  std::uint32_t pageSize = bigEndian(header + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  const std::uint32_t changeCounter = bigEndian(header + 24, 4);
  const std::uint32_t pageCount = bigEndian(header + 28, 4);
  const std::uint32_t validFor = bigEndian(header + 92, 4);
  // The page count is trustworthy only when written by the same change as the counter.
  if (pageCount == 0 || validFor != changeCounter || hasHotJournal(path)) return {};
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return systemError(ec.value());
  if (size < std::uintmax_t(pageCount) * pageSize)
    return damaged("file is truncated: " + std::to_string(size) + " bytes of " +
                   std::to_string(std::uintmax_t(pageCount) * pageSize));
  return {};
}

}  // namespace files
