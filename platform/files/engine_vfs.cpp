#include "platform/files/engine_vfs.h"

#include <sqlite3.h>

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/files/fault_injection.h"

namespace files {

namespace {

// A file as the engine holds it: the system layer's file follows in the same block.
struct EngineFile {
  sqlite3_file base;
  const char* path;  // the engine keeps the name valid until the file is closed
  sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(EngineFile) % alignof(std::max_align_t) == 0);

sqlite3_vfs* systemVfs() {
  static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
  return vfs;
}

// Passes a call of the engine on to the system layer's file.
template <typename Method>
struct Forward;
template <typename R, typename... A>
struct Forward<R (*)(sqlite3_file*, A...)> {
  template <R (*sqlite3_io_methods::*method)(sqlite3_file*, A...)>
  static R call(sqlite3_file* file, A... args) {
    sqlite3_file* system = reinterpret_cast<EngineFile*>(file)->system();
    return (system->pMethods->*method)(system, args...);
  }
};
template <auto method>
constexpr auto forward =
    Forward<std::remove_cvref_t<decltype(std::declval<sqlite3_io_methods&>().*method)>>::template call<method>;

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  const int rc = FaultInjection::deviceFailsReading(reinterpret_cast<EngineFile*>(file)->path)
                     ? SQLITE_IOERR_CORRUPTFS  // what the system layer gives for EIO
                     : forward<&sqlite3_io_methods::xRead>(file, buffer, amount, offset);
  return rc == SQLITE_IOERR_CORRUPTFS ? SQLITE_IOERR_READ : rc;
}

constexpr sqlite3_io_methods kMethods = {
    3,
    forward<&sqlite3_io_methods::xClose>,
    read,
    forward<&sqlite3_io_methods::xWrite>,
    forward<&sqlite3_io_methods::xTruncate>,
    forward<&sqlite3_io_methods::xSync>,
    forward<&sqlite3_io_methods::xFileSize>,
    forward<&sqlite3_io_methods::xLock>,
    forward<&sqlite3_io_methods::xUnlock>,
    forward<&sqlite3_io_methods::xCheckReservedLock>,
    forward<&sqlite3_io_methods::xFileControl>,
    forward<&sqlite3_io_methods::xSectorSize>,
    forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    forward<&sqlite3_io_methods::xShmMap>,
    forward<&sqlite3_io_methods::xShmLock>,
    forward<&sqlite3_io_methods::xShmBarrier>,
    forward<&sqlite3_io_methods::xShmUnmap>,
    forward<&sqlite3_io_methods::xFetch>,
    forward<&sqlite3_io_methods::xUnfetch>,
};

int open(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags) {
  auto* own = reinterpret_cast<EngineFile*>(file);
  own->path = path;
  const int rc = systemVfs()->xOpen(systemVfs(), path, own->system(), flags, outFlags);
  // The engine closes only a file whose open succeeded; the system layer's file then
  // has its methods, which close it.
  own->base.pMethods = rc == SQLITE_OK && own->system()->pMethods ? &kMethods : nullptr;
  return rc;
}

}  // namespace

const char* engineVfs() {
  static const char* const name = [] {
    // The rest of the system layer serves as it is: its calls use nothing of the
    // layer's record but the data copied with it.
    static sqlite3_vfs vfs = *systemVfs();
    vfs.zName = "kestrow";
    vfs.pNext = nullptr;
    vfs.szOsFile = int(sizeof(EngineFile)) + systemVfs()->szOsFile;
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
  }();
  return name;
}

}  // namespace files
