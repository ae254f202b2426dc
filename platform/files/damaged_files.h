#pragma once
// Data files found damaged while this process runs. A damaged file is read, never
// written: every connection refuses writes to it from the moment it is known, so
// the damage cannot spread into records written on top of it. The user restores
// the file from a copy. Damage is known wherever the engine first meets it (the check
// of the file's pages, a read, a count, a write, a commit), and those who watch the
// file are told on their own program threads.

#include <functional>
#include <string>

#include "platform/files/file_error.h"

namespace files {

// True for an engine failure that means the file's contents are damaged.
bool isDamage(const FileError& e);
// The error a write to a damaged file gets.
FileError damagedFileError();

// By absolute path. `finding` is what was found: the file's watchers are told it.
void markDamaged(const std::string& path, const FileError& finding);
bool isDamaged(const std::string& path);
// Damage met while a file is used is told once a run: true the first time this is
// asked for the file.
bool firstTellOf(const std::string& path);

// `told` runs with the finding when the file at `path` is found damaged, on the
// program thread that asked (through the hook below), until unwatchDamage(owner).
void watchDamage(const std::string& path, const void* owner, std::function<void(const FileError&)> told);
void unwatchDamage(const void* owner);
// A way to run a call later on the program thread that asks now; empty when there is
// none. The window platform installs its own; without one, a watcher learns of
// damage at its next use of the file. Returns the hook installed before.
using CallBackHere = std::function<std::function<void(std::function<void()>)>()>;
CallBackHere setDamageCallBack(CallBackHere hook);

// Forgets every damaged file, its watchers and every check of a file's pages
// (page_checks.h), which it stops first: a test starts afresh.
void forgetFileChecks();

// Called whenever a file is marked damaged, so that each connection re-checks the
// writes it has prepared.
using DamageListener = void (*)(void* owner);
void addDamageListener(void* owner, DamageListener listener);
void removeDamageListener(void* owner);

}  // namespace files
