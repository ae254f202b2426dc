#include "platform/services/message_table.h"

namespace services {

namespace {

constexpr MessageEntry messages[] = {
    {MessageId::ReadFailed, Notify, "Record Retrieval Error",
     "Error: (%ErrorText) attempting to access a record from the %File file.  Returning to previous window."},
    {MessageId::AccessDenied, Notify, "Access Denied", "Could not get write access to %File so trying read-only."},
    {MessageId::InsertFailed, Notify, "Record Insert Error",
     "An error was experienced during the creation of a record.|File: %File|Error: %ErrorText."},
    {MessageId::ChangedByAnotherStation, Notify, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. Use the "
     "Ditto Button or Ctrl+H to recall your changes."},
    {MessageId::ChangedOrDeletedElsewhere, Notify, "Record Retrieval Error",
     "This record was changed or deleted by another station.|Error: (%ErrorText) attempting to "
     "access a record from the %File file."},
    {MessageId::ConfirmCancel, User, "Changes will be lost!", "Are you sure you want to cancel?"},
    {MessageId::ConfirmDelete, User, "Confirm Delete", "Are you sure you want to delete the highlighted record?"},
    {MessageId::FileNotCreated, Fatal, "File Creation Error", "Error: (%ErrorText) creating %File."},
    {MessageId::DeleteFailed, Notify, "Record was not deleted",
     "An error (%ErrorText) was experienced when deleting a record from the %File file."},
    {MessageId::TransactionCancelled, Notify, "Transaction cancelled",
     "Error: (%ErrorText) attempting to frame the transaction on %File."},
    {MessageId::NoRecords, Notify, "Нет записей.", "Нет документов, удовлетворяющих запросу."},
    {MessageId::FileNotOpened, Fatal, "File Access Error", "File %File could not be opened.  Error: %ErrorText."},
    {MessageId::FileDamaged, Notify, "File Damaged",
     "File %File is damaged (%ErrorText).|It is opened for reading only, and nothing will be written to it.|"
     "Restore it from a copy."},
    {MessageId::UpdateFailed, Notify, "Record was not updated",
     "An error (%ErrorText) was experienced when making changes to the %File file."},
    {MessageId::KeyNotBuilt, Fatal, "Key was not built", "Error: (%ErrorText) repairing key for %File."},
    {MessageId::InvalidKey, Notify, "Invalid Key", "%File key file is invalid. Key must be rebuilt."},
    {MessageId::RecordHeld, Notify, "Record not read",
     "A record held by another station was encountered reading from the %File file."},
    {MessageId::DeleteRestricted, Notify, "Ошибка удаления. Контрагент получал документы.",
     "Эта запись не может быть удалена. Сначала удалите документы."},
    {MessageId::AutoNumberFailed, User, "Auto Increment Error",
     "Attempts to automatically number this record have failed.|File: %File|Key: %Key|Error: "
     "%ErrorText.|Try Again?"},
    {MessageId::RetryDelete, User, "Record Delete Error",
     "An error was experienced deleting this record. Do you want to try to delete it again?"},
    {MessageId::RetryUpdate, User, "Record Update Error",
     "An error was experienced changing this record. Do you want to try to save again?"},
    {MessageId::FileUsedBeforeOpen, Program, "File Usage Error", "Attempt to use file (%File) before it was opened"},
    {MessageId::ViewOpenFailed, Notify, "View Open Error",
     "Error: (%ErrorText) attempting to open the current VIEW. Filter and Range Limits ignored."},
    {MessageId::UnsupportedQueryColumn, Notify, "Unsupported QBE Column",
     "The saved QBE column, %Field is not supported. It will be dropped from the query."},
    {MessageId::UnexpectedError, Notify, "Unexpected Error",
     "Error: (%Message) in %Procedure.|What was being done there has been stopped."},
};

}  // namespace

std::span<const MessageEntry> defaultMessageTable() { return messages; }

}  // namespace services
