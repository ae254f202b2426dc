#include "platform/services/message_table.h"

namespace services {

namespace {

constexpr MessageEntry messages[] = {
    {MessageId::ReadFailed, 5, "Record Retrieval Error",
     "Error: (%ErrorText) attempting to access a record from the %File file.  Returning to previous window."},
    {MessageId::AccessDenied, 5, "Access Denied", "Could not get write access to %File so trying read-only."},
    {MessageId::InsertFailed, 5, "Record Insert Error",
     "An error was experienced during the creation of a record.|File: %File|Error: %ErrorText."},
    {MessageId::ChangedByAnotherStation, 5, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. Use the "
     "Ditto Button or Ctrl+H to recall your changes."},
    {MessageId::ChangedOrDeletedElsewhere, 5, "Record Retrieval Error",
     "This record was changed or deleted by another station.|Error: (%ErrorText) attempting to "
     "access a record from the %File file."},
    {MessageId::ConfirmCancel, 1, "Changes will be lost!", "Are you sure you want to cancel?"},
    {MessageId::ConfirmDelete, 1, "Confirm Delete", "Are you sure you want to delete the highlighted record?"},
    {MessageId::FileNotCreated, 3, "File Creation Error", "Error: (%ErrorText) creating %File."},
    {MessageId::DeleteFailed, 5, "Record was not deleted",
     "An error (%ErrorText) was experienced when deleting a record from the %File file."},
    {MessageId::TransactionCancelled, 5, "Transaction cancelled",
     "Error: (%ErrorText) attempting to frame the transaction on %File."},
    {MessageId::NoRecords, 5, "Нет записей.", "Нет документов, удовлетворяющих запросу."},
    {MessageId::FileNotOpened, 3, "File Access Error", "File %File could not be opened.  Error: %ErrorText."},
    {MessageId::FileDamaged, 5, "File Damaged",
     "File %File is damaged (%ErrorText).|It is opened for reading only, and nothing will be written to it.|"
     "Restore it from a copy."},
    {MessageId::UpdateFailed, 5, "Record was not updated",
     "An error (%ErrorText) was experienced when making changes to the %File file."},
    {MessageId::KeyNotBuilt, 3, "Key was not built", "Error: (%ErrorText) repairing key for %File."},
    {MessageId::InvalidKey, 5, "Invalid Key", "%File key file is invalid. Key must be rebuilt."},
    {MessageId::RecordHeld, 5, "Record not read",
     "A record held by another station was encountered reading from the %File file."},
    {MessageId::DeleteRestricted, 5, "Ошибка удаления. Контрагент получал документы.",
     "Эта запись не может быть удалена. Сначала удалите документы."},
    {MessageId::AutoNumberFailed, 1, "Auto Increment Error",
     "Attempts to automatically number this record have failed.|File: %File|Key: %Key|Error: "
     "%ErrorText.|Try Again?"},
    {MessageId::RetryDelete, 1, "Record Delete Error",
     "An error was experienced deleting this record. Do you want to try to delete it again?"},
    {MessageId::RetryUpdate, 1, "Record Update Error",
     "An error was experienced changing this record. Do you want to try to save again?"},
    {MessageId::FileUsedBeforeOpen, 2, "File Usage Error", "Attempt to use file (%File) before it was opened"},
    {MessageId::ViewOpenFailed, 5, "View Open Error",
     "Error: (%ErrorText) attempting to open the current VIEW. Filter and Range Limits ignored."},
    {MessageId::UnsupportedQueryColumn, 5, "Unsupported QBE Column",
     "The saved QBE column, %Field is not supported. It will be dropped from the query."},
};

}  // namespace

std::span<const MessageEntry> defaultMessageTable() { return messages; }

}  // namespace services
