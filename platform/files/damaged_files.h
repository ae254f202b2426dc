#pragma once
// Data files found damaged while this process runs. A damaged file is read, never
// written: every connection refuses writes to it from the moment it is known, so
// the damage cannot spread into records written on top of it. The user restores
// the file from a copy.

#include <string>

#include "platform/files/file_error.h"

namespace files {

// True for an engine failure that means the file's contents are damaged.
bool isDamage(const FileError& e);
// The error a write to a damaged file gets.
FileError damagedFileError();

// By absolute path.
void markDamaged(const std::string& path);
bool isDamaged(const std::string& path);

// Forgets every damaged file and every check of a file's pages (page_checks.h), which
// it stops first: a test starts afresh.
void forgetFileChecks();

// Called whenever a file is marked damaged, so that each connection re-checks the
// writes it has prepared.
using DamageListener = void (*)(void* owner);
void addDamageListener(void* owner, DamageListener listener);
void removeDamageListener(void* owner);

}  // namespace files
