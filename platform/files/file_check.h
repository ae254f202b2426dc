#pragma once
// A cheap look at a data file before it is opened: whether it is a database at all
// and whether it holds all the pages its header counts. No full integrity check.

#include <string>

#include "platform/files/file_error.h"

namespace files {

// Other: a directory or a device, not a file.
enum class FileState { Missing, Regular, Other };

FileState fileStateOf(const std::string& path);
// For an existing file: an error when it is not a database (a file of no bytes is
// none either), or is shorter than its header says (unless a journal left by an
// interrupted write will restore it).
FileError checkDatabaseFile(const std::string& path);

}  // namespace files
