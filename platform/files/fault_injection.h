#pragma once
// A test seam of the record-file layer: failures that cannot be provoked otherwise
// (a process running as root can write any file). Off unless a test sets it.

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
};

}  // namespace files
