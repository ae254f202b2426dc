#include "platform/files/journal_leftovers.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files/engine_vfs.h"

namespace files {

namespace {

namespace fs = std::filesystem;

// How the engine ends a journal that points to a super-journal (its file format): the
// super-journal's name, its length and checksum (four bytes each, big-endian), and
// these eight bytes.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::streamoff kPointerEnd = 4 + 4 + kJournalMagic.size();

std::uint32_t bigEndian(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The engine's rule: a journal is hot (to be rolled back) when its first byte is not
// zero. A journal whose header was never written begins with zeros.
bool hot(const fs::path& journal) {
  std::ifstream in(journal, std::ios::binary);
  char first = 0;
  return in.get(first) && first != 0;
}

// The super-journal a journal points to; empty when it points to none.
std::string superJournalOf(const fs::path& journal) {
  std::ifstream in(journal, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
  if (size < kPointerEnd + 4) return {};
  unsigned char end[kPointerEnd] = {};
  in.seekg(size - kPointerEnd);
  if (!in.read(reinterpret_cast<char*>(end), kPointerEnd) ||
      !std::equal(kJournalMagic.begin(), kJournalMagic.end(), end + 8))
    return {};
  const std::uint32_t length = bigEndian(end);
  if (length == 0 || length > size - kPointerEnd - 4) return {};
  std::string name(length, '\0');
  in.seekg(size - kPointerEnd - length);
  if (!in.read(name.data(), length)) return {};
  // The engine sums the name's bytes as its platform's signed characters.
  std::uint32_t sum = 0;
  for (const char c : name) sum += std::uint32_t(int(static_cast<signed char>(c)));
  return sum == bigEndian(end + 4) ? name : std::string();
}

// A super-journal names the journals of its commit, each ended by a zero byte. It is
// needed while one of them is hot and points to it (the engine's own rule).
bool needed(const fs::path& super) {
  std::ifstream in(super, std::ios::binary);
  std::string journal;
  while (std::getline(in, journal, '\0'))
    if (!journal.empty() && hot(journal) && superJournalOf(journal) == super.string()) return true;
  return false;
}

}  // namespace

void removeJournalLeftovers(const std::string& path) {
  const fs::path file(path);
  const fs::path journal(path + "-journal");
  // A commit names its super-journal after the connection's first file.
  const std::string superPrefix = file.filename().string() + "-mj";
  std::vector<fs::path> supers;
  std::error_code ec;
  for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    if (it->path().filename().string().starts_with(superPrefix)) supers.push_back(it->path());
  if (supers.empty() && !fs::exists(journal, ec)) return;
  // The write lock, without waiting: a station writing now keeps its journals. Taking
  // it reads the file, which rolls a hot journal back first. A commit by this program
  // locks every file of its connection, its first file too, so no commit that named a
  // super-journal after this file runs now.
  sqlite3* lock = nullptr;
  if (sqlite3_open_v2(path.c_str(), &lock, SQLITE_OPEN_READWRITE, engineVfs()) == SQLITE_OK &&
      sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    if (fs::exists(journal, ec) && !hot(journal)) fs::remove(journal, ec);
    for (const fs::path& super : supers)
      if (!needed(super)) fs::remove(super, ec);
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(lock);
}

}  // namespace files
