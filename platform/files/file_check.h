#pragma once
// A cheap look at a data file before it is opened: whether it is a database at all
// and whether it holds all the pages its header counts. No full integrity check. A
// file the system will not let the program read is said to be so, never taken for a
// damaged one.

#include <string>

#include "platform/files/file_error.h"

namespace files {

// Other: a directory or a device, not a file. Unreachable: the system would not say
// (a folder on the way may not be read, or a share failed).
enum class FileState { Missing, Regular, Other, Unreachable };

// `why`, when given, receives the system's refusal of an unreachable file.
FileState fileStateOf(const std::string& path, FileError* why = nullptr);
// True when the folder a file would be made in is gone: the current folder was
// removed, or the file's own folder is not there (a share that dropped).
bool folderGone(const std::string& path);
// For an existing file: an error when it cannot be read (AccessDenied when the system
// refuses it), is not a database (a file of no bytes is none either), or is shorter
// than its header says (unless a journal left by an interrupted write will restore it).
FileError checkDatabaseFile(const std::string& path);

}  // namespace files
