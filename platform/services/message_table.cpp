#include "platform/services/message_table.h"

namespace services {

namespace {

constexpr MessageEntry messages[] = {
    {1, 5, "Record Retrieval Error",
     "Error: (%ErrorText) attempting to access a record from the %File file.  Returning to previous window."},
    {2, 5, "Access Denied", "Could not get write access to %File so trying read-only."},
    {4, 5, "Record Insert Error",
     "An error was experienced during the creation of a record.|File: %File|Error: %ErrorText."},
    {8, 5, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. Use the "
     "Ditto Button or Ctrl+H to recall your changes."},
    {9, 5, "Record Retrieval Error",
     "This record was changed or deleted by another station.|Error: (%ErrorText) attempting to "
     "access a record from the %File file."},
    {10, 1, "Changes will be lost!", "Are you sure you want to cancel?"},
    {11, 1, "Confirm Delete", "Are you sure you want to delete the highlighted record?"},
    {12, 3, "File Creation Error", "Error: (%ErrorText) creating %File."},
    {13, 5, "Record was not deleted",
     "An error (%ErrorText) was experienced when deleting a record from the %File file."},
    {24, 5, "Transaction cancelled", "Error: (%ErrorText) attempting to frame the transaction on %File."},
    {25, 5, "Нет записей.", "Нет документов, удовлетворяющих запросу."},
    {26, 3, "File Access Error", "File %File could not be opened.  Error: %ErrorText."},
    {27, 5, "File Damaged",
     "File %File is damaged (%ErrorText).|It is opened for reading only, and nothing will be written to it.|"
     "Restore it from a copy."},
    {28, 5, "Record was not updated", "An error (%ErrorText) was experienced when making changes to the %File file."},
    {29, 3, "Key was not built", "Error: (%ErrorText) repairing key for %File."},
    {30, 5, "Invalid Key", "%File key file is invalid. Key must be rebuilt."},
    {31, 5, "Record not read", "A record held by another station was encountered reading from the %File file."},
    {33, 5, "Ошибка удаления. Контрагент получал документы.",
     "Эта запись не может быть удалена. Сначала удалите документы."},
    {35, 1, "Auto Increment Error",
     "Attempts to automatically number this record have failed.|File: %File|Key: %Key|Error: "
     "%ErrorText.|Try Again?"},
    {36, 1, "Record Delete Error",
     "An error was experienced deleting this record. Do you want to try to delete it again?"},
    {37, 1, "Record Update Error", "An error was experienced changing this record. Do you want to try to save again?"},
    {42, 2, "File Usage Error", "Attempt to use file (%File) before it was opened"},
    {43, 5, "View Open Error",
     "Error: (%ErrorText) attempting to open the current VIEW. Filter and Range Limits ignored."},
    {44, 5, "Unsupported QBE Column",
     "The saved QBE column, %Field is not supported. It will be dropped from the query."},
};

}  // namespace

std::span<const MessageEntry> defaultMessageTable() { return messages; }

}  // namespace services
