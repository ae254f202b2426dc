#include "platform/files/file_check.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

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

FileError damaged(const std::string& what) { return FileError::engine(26, what); }

}  // namespace

FileState fileStateOf(const std::string& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (!fs::exists(status)) return FileState::Missing;
  return fs::is_regular_file(status) ? FileState::Regular : FileState::Other;
}

FileError checkDatabaseFile(const std::string& path) {
  if (fileStateOf(path) == FileState::Other) return damaged("not a regular file");
  std::ifstream in(path, std::ios::binary);
  unsigned char header[kHeaderSize] = {};
  in.read(reinterpret_cast<char*>(header), kHeaderSize);
  if (in.gcount() < kHeaderSize || std::memcmp(header, kMagic, sizeof kMagic) != 0)
    return damaged("file is not a database");
  std::uint32_t pageSize = bigEndian(header + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  const std::uint32_t changeCounter = bigEndian(header + 24, 4);
  const std::uint32_t pageCount = bigEndian(header + 28, 4);
  const std::uint32_t validFor = bigEndian(header + 92, 4);
  // The page count is trustworthy only when written by the same change as the counter.
  if (pageCount == 0 || validFor != changeCounter || hasHotJournal(path)) return {};
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return FileError::engine(ec.value(), ec.message());
  if (size < std::uintmax_t(pageCount) * pageSize)
    return damaged("file is truncated: " + std::to_string(size) + " bytes of " +
                   std::to_string(std::uintmax_t(pageCount) * pageSize));
  return {};
}

}  // namespace files
