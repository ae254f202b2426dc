#pragma once
// The platform's default table of numbered messages that every thread's error
// reporter loads.

#include <span>
#include <string_view>

namespace services {

// The numbered messages, named after what they say; the numbers are the ones the
// messages have always had.
enum class MessageId : int {
  ReadFailed = 1,                 // "Record Retrieval Error"
  AccessDenied = 2,               // opened for reading only
  InsertFailed = 4,               // "Record Insert Error"
  ChangedByAnotherStation = 8,    // "Record Was Not Updated"
  ChangedOrDeletedElsewhere = 9,  // "Record Retrieval Error" of a list's read-back
  ConfirmCancel = 10,             // "Changes will be lost!"
  ConfirmDelete = 11,             // "Confirm Delete"
  FileNotCreated = 12,            // "File Creation Error"
  DeleteFailed = 13,              // "Record was not deleted"
  TransactionCancelled = 24,      // "Transaction cancelled"
  NoRecords = 25,                 // "Нет записей."
  FileNotOpened = 26,             // "File Access Error"
  FileDamaged = 27,               // "File Damaged": opened for reading only
  UpdateFailed = 28,              // "Record was not updated"
  KeyNotBuilt = 29,               // "Key was not built"
  InvalidKey = 30,                // "Invalid Key": the keys are rebuilt
  RecordHeld = 31,                // "Record not read": held by another station
  DeleteRestricted = 33,          // the record has related records that forbid the delete
  AutoNumberFailed = 35,          // "Auto Increment Error": try again?
  RetryDelete = 36,               // "Record Delete Error": delete again?
  RetryUpdate = 37,               // "Record Update Error": save again?
  FileUsedBeforeOpen = 42,        // "File Usage Error"
  ViewOpenFailed = 43,            // "View Open Error": filter and range ignored
  UnsupportedQueryColumn = 44,    // "Unsupported QBE Column"
  UnexpectedError = 47,           // "Unexpected Error": a failure the program met no other way
};

// Levels of messages and of the results of window and file operations. A message's
// level says how it is shown: benign (not at all), a question to the user, a program
// error, fatal, cancel (asked as a question) or a notice. Of the results, Benign goes
// on and anything else stops; Notify's number has a name for each meaning it has there:
//   Handled  an event operation's: the event is handled, its dispatch stops and the
//            platform takes no default action for it;
//   Failed   a file, report or window operation's (Insert, Next, OpenReport, Init …):
//            it was not done, and the failure has been reported unless the operation
//            reports nothing (the Try forms, the end of a file, a second Kill).
// A failed file operation answers what the message that reported it answered, a notice
// Notify, so Failed is Notify's number.
enum class Level : int {
  Benign = 0,
  User = 1,
  Program = 2,
  Fatal = 3,
  Cancel = 4,
  Notify = 5,
  Handled = Notify,
  Failed = Notify,
};
using enum Level;

struct MessageEntry {
  MessageId id;
  Level level;             // a level outside the named ones acts as a program error
  std::string_view title;  // UTF-8
  std::string_view text;   // UTF-8; a vertical bar starts a new line
};

std::span<const MessageEntry> defaultMessageTable();

}  // namespace services
