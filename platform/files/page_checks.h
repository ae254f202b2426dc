#pragma once
// The engine's quick check of every page of a data file, once a run, from the file's
// first open, and again before a write when something other than the engine has
// written the file meanwhile. It reads the whole file, which takes seconds for a large
// file on a cold disk, so it runs on an OS thread of its own with a read-only
// connection of its own and touches nothing else; the program goes on meanwhile.
// Everything else here runs on the GUI thread.
//
// - A check asked for starts once the program is idle (the window that opened the file
//   shows what it read), or earlier when a write needs it.
// - A write to the file first waits until the check has finished (awaitPageCheck).
//   Damage found marks the file damaged (damaged_files.h), so that every connection
//   refuses to write it, and its watchers are told on their own threads.
// - A file provably unchanged since the last check that passed on this station (the
//   same file, size, modification time and the engine's change counter, noted in the
//   profile directory) is not read again; a file another station changed since is.
// - While the program runs, the file as it was last seen here (after its check, after
//   each commit here) is kept; a write finding it changed, though the engine's change
//   counter is not, has it checked again first (recheckIfChangedOutside): something
//   else wrote over it, as a failing disk or a stray program does. A change another
//   station made through the engine raises the counter: it is no damage, and costs no
//   check.
// - A data file is read here only through the engine's own handles of it (the check's
//   connection, or the caller's, whose counter the caller reads): closing any handle of
//   a file drops every lock the engine holds on it for this process, so a handle
//   opened and closed here while a transaction runs would let another station write
//   under it.

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_error.h"

namespace files {

// How the checks meet the program's threads and its screen; the window platform
// installs its own, and the defaults suit a program without them.
struct PageCheckHooks {
  // Runs `start` once the program has shown what it read. Default: none, and a check
  // starts only when a write needs it.
  std::function<void(std::function<void()> start)> whenIdle;
  // Waits until `finished` holds, showing meanwhile that the file named `file` (its
  // name in messages) is being checked. Default: sleeps between looks.
  std::function<void(std::string_view file, const std::function<bool()>& finished)> wait;
};
// Returns the hooks installed before.
PageCheckHooks setPageCheckHooks(PageCheckHooks hooks);

// The engine's change counter of a database of `db` (four bytes of its header), read
// through the handle the engine has open on it; nothing when it cannot be read. The
// calls below take it as the caller's connection reads it now.
std::optional<std::uint32_t> changeCounterOf(sqlite3* db, const char* schema);

// Asks for the check of the file at `path` (absolute) unless this run has one that has
// not failed: passed at once when the file is unchanged since a check passed, else
// started when the program is idle.
void requestPageCheck(const std::string& path, std::optional<std::uint32_t> changes);
// A file this run has just made needs no check.
void notePagesSound(const std::string& path, std::optional<std::uint32_t> changes);
// True while the check of the file has not finished.
bool pageCheckPending(const std::string& path);
// Waits until the check of the file has finished (starting it now if it waits for the
// program to be idle); gives the damage it found (isDamage holds), or no error.
FileError awaitPageCheck(const std::string& path, std::string_view nameInMessages);

// Before the first write of a transaction to the file: when it has changed since it
// was last seen here and its change counter has not, its pages are to be checked
// again, and awaitPageCheck waits for that check. Costs a look at the file's status
// and four bytes of its header.
void recheckIfChangedOutside(const std::string& path, std::optional<std::uint32_t> changes);
// After a commit here: the file is seen as it is now when the engine has written it
// (its change counter moved); a file the commit did not write stays as last seen.
void noteEngineWrites(const std::string& path, std::optional<std::uint32_t> changes);

// Stops the checks that run (they are interrupted) and forgets every check: a test
// starts afresh, and the program calls it before it ends.
void stopPageChecks();

}  // namespace files
