#include "platform/files/damaged_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/files/page_checks.h"

namespace files {

namespace {

// All program threads are fibers of one OS thread: plain process-wide values.
std::set<std::string>& damaged() {
  static std::set<std::string> paths;
  return paths;
}

std::vector<std::pair<void*, DamageListener>>& listeners() {
  static std::vector<std::pair<void*, DamageListener>> all;
  return all;
}

}  // namespace

bool isDamage(const FileError& e) {
  if (e.code != FileSystemError) return false;
  const int primary = e.fileCode & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

FileError damagedFileError() {
  return FileError::engine(SQLITE_CORRUPT, "the file is damaged and must be restored from a copy");
}

void markDamaged(const std::string& path) {
  if (!damaged().insert(path).second) return;
  const auto copy = listeners();  // a listener may not change the list, but be safe
  for (const auto& [owner, listener] : copy) listener(owner);
}

bool isDamaged(const std::string& path) { return damaged().count(path) > 0; }

void forgetFileChecks() {
  stopPageChecks();
  damaged().clear();
}

void addDamageListener(void* owner, DamageListener listener) { listeners().emplace_back(owner, listener); }

void removeDamageListener(void* owner) {
  std::erase_if(listeners(), [owner](const auto& l) { return l.first == owner; });
}

}  // namespace files
