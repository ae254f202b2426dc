#include "platform/files/damaged_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/files/page_checks.h"

namespace files {

namespace {

struct Watcher {
  std::uint64_t id;
  const void* owner;
  std::string path;
  std::function<void(const FileError&)> told;
  std::function<void(std::function<void()>)> later;
};

// All program threads are fibers of one OS thread: plain process-wide values.
struct Registry {
  std::set<std::string> damaged;
  std::set<std::string> told;
  std::vector<std::pair<void*, DamageListener>> listeners;
  std::vector<Watcher> watchers;
  std::uint64_t lastWatcher = 0;
  CallBackHere callBackHere;
};

Registry& registry() {
  static Registry r;
  return r;
}

void tell(std::uint64_t id, const FileError& finding) {
  const auto& all = registry().watchers;
  const auto it = std::find_if(all.begin(), all.end(), [id](const Watcher& w) { return w.id == id; });
  if (it == all.end()) return;
  const auto told = it->told;  // the call may end the watch
  told(finding);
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

void markDamaged(const std::string& path, const FileError& finding) {
  Registry& r = registry();
  if (!r.damaged.insert(path).second) return;
  const auto listeners = r.listeners;  // a listener may not change the list, but be safe
  for (const auto& [owner, listener] : listeners) listener(owner);
  for (const Watcher& w : r.watchers)
    if (w.path == path && w.later) w.later([id = w.id, finding] { tell(id, finding); });
}

bool isDamaged(const std::string& path) { return registry().damaged.count(path) > 0; }

bool firstTellOf(const std::string& path) { return registry().told.insert(path).second; }

void watchDamage(const std::string& path, const void* owner, std::function<void(const FileError&)> told) {
  Registry& r = registry();
  auto later = r.callBackHere ? r.callBackHere() : nullptr;
  r.watchers.push_back({++r.lastWatcher, owner, path, std::move(told), std::move(later)});
}

void unwatchDamage(const void* owner) {
  std::erase_if(registry().watchers, [owner](const Watcher& w) { return w.owner == owner; });
}

CallBackHere setDamageCallBack(CallBackHere hook) { return std::exchange(registry().callBackHere, std::move(hook)); }

void forgetFileChecks() {
  stopPageChecks();
  Registry& r = registry();
  r.damaged.clear();
  r.told.clear();
  r.watchers.clear();
}

void addDamageListener(void* owner, DamageListener listener) { registry().listeners.emplace_back(owner, listener); }

void removeDamageListener(void* owner) {
  std::erase_if(registry().listeners, [owner](const auto& l) { return l.first == owner; });
}

}  // namespace files
