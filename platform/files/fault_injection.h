#pragma once
// A test seam of the record-file layer: failures that cannot be provoked otherwise
// (a process running as root can write any file, and no disk fails on request). Off
// unless a test sets it.

#include <string>
#include <string_view>

namespace files {

struct FaultInjection {
  // Opens for writing that are refused before one succeeds (a missing file then
  // cannot be created).
  int refusedOpens = 0;
  // Record writes (add, change, delete) that succeed before `failingWrites` writes in
  // a row fail; -1: none fails.
  int writesBeforeFailure = -1;
  int failingWrites = 1;

  static FaultInjection& instance();
  // True when this write is one to fail; counts the write.
  bool writeFails();
  // True when this open for writing is refused; counts the open.
  bool openRefused();

  // Every read of the file named `name` on disk ("ITEMS.DAT"), through any connection,
  // fails as a failing device's does (EIO) until it is set again; empty: none. Kept
  // apart from the values above and safe on any OS thread, since the checks of the
  // files' pages read on threads of their own.
  static void setFailingDevice(std::string name);
  static bool deviceFailsReading(std::string_view path);
};

}  // namespace files
