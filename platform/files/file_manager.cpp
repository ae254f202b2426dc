#include "platform/files/file_manager.h"

#include <QFileInfo>
#include <cstring>

#include "platform/files/damaged_files.h"
#include "platform/files/fault_injection.h"
#include "platform/files/file_check.h"
#include "platform/files/journal_leftovers.h"
#include "platform/files/page_checks.h"

namespace files {

using services::Benign;
using services::Failed;
using services::Fatal;
using services::MessageId;

void FileManager::Init(RecordFile& file, services::ErrorClass& errors) {
  file_ = &file;
  errors_ = &errors;
  name_ = file.desc().name;
  Create = 1;
  LockRecover = 10;
  keys_.clear();
}

FileManager::~FileManager() { unwatchDamage(this); }

void FileManager::Kill() {
  unwatchDamage(this);
  if (file_) file_->close();
  openings_ = 0;
  held_ = {};
}

void FileManager::AddKey(const KeyDesc& key, std::string_view description, bool autoNumber) {
  keyIndexOf(key);
  keys_.push_back({&key, std::string(description), autoNumber});
}

std::size_t FileManager::keyIndexOf(const KeyDesc& key) {
  const std::size_t k = file_->keyIndex(key);
  if (k == RecordFile::kNoKey)
    declarationError(std::string("key ") + key.name + " is not a key of " + file_->desc().name);
  return k;
}

namespace {

bool refusesWrite(MessageId id) {
  return id == MessageId::InsertFailed || id == MessageId::UpdateFailed || id == MessageId::DeleteFailed ||
         id == MessageId::TransactionCancelled;
}

}  // namespace

services::Level FileManager::Throw(MessageId id) {
  // Damage met in this file by a read or a write, however it was met, is told as such:
  // a failed read once a run, and every write it refuses again.
  const bool failedUse = id == MessageId::ReadFailed || refusesWrite(id);
  if (failedUse && isDamage(error_) && isDamaged(path_)) {
    if (!firstTellOf(path_) && !refusesWrite(id)) return Failed;
    id = MessageId::FileDamaged;
  }
  errors_->SetError(error_.code, error_.text(), error_.fileCode, error_.fileText);
  return errors_->ThrowFile(id, name_);
}

services::Level FileManager::Throw(MessageId id, FileError e) {
  error_ = std::move(e);
  return Throw(id);
}

services::Level FileManager::result(FileError e) {
  error_ = std::move(e);
  return error_ ? Failed : Benign;
}

// ---- opening ----

services::Level FileManager::Open() {
  ++openings_;
  return Benign;
}

services::Level FileManager::Close() {
  if (openings_ > 0 && --openings_ == 0) {
    unwatchDamage(this);
    file_->close();
    readOnly_ = false;
  }
  return Benign;
}

bool FileManager::ReadOnly() const { return readOnly_ || (!path_.empty() && isDamaged(path_)); }

services::Level FileManager::UseFile() {
  if (!Opened()) {
    error_ = FileError::of(FileNotOpen);
    return Throw(MessageId::FileUsedBeforeOpen) == Benign ? Failed : Fatal;
  }
  return file_->isOpen() ? Benign : openPhysically();
}

services::Level FileManager::failOpen(MessageId id, FileError e) {
  file_->close();
  error_ = std::move(e);
  Throw(id);
  return Fatal;
}

namespace {

// An open refused by the engine's lock (another station holds the file longer than
// the lock recovery) counts as refused access, like a write-protected file.
bool lockedOut(const FileError& e) {
  const int primary = e.fileCode & 0xFF;
  return e.code == FileSystemError && (primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

}  // namespace

FileManager::Attempt FileManager::tryAttach(Connection::Mode mode) {
  const bool writing = mode != Connection::Mode::ReadOnly;
  if (writing && FaultInjection::instance().openRefused()) {
    error_ = FileError::of(AccessDenied);
    return Attempt::Refused;
  }
  if (FileError e = file_->attach(mode)) {
    error_ = std::move(e);
    return writing && lockedOut(error_) ? Attempt::Refused : Attempt::Failed;
  }
  // The engine opens a write-protected file for reading without saying so, and a
  // file in a write-protected folder cannot keep its journal.
  const QFileInfo info(QString::fromStdString(file_->path()));
  if (writing && (file_->readOnly() || !QFileInfo(info.absolutePath()).isWritable())) {
    file_->close();
    error_ = FileError::of(AccessDenied);
    return Attempt::Refused;
  }
  return Attempt::Opened;
}

services::Level FileManager::openPhysically() {
  file_->connection().setLockRecovery(LockRecover);
  readOnly_ = false;
  bool created = false;
  FileError unreachable;
  switch (fileStateOf(file_->path(), &unreachable)) {
    case FileState::Unreachable: return failOpen(MessageId::FileNotOpened, std::move(unreachable));
    case FileState::Missing:
      if (!Create) return failOpen(MessageId::FileNotOpened, FileError::of(FileNotFound));
      if (folderGone(file_->path())) return failOpen(MessageId::FileNotCreated, FileError::of(PathNotFound));
      if (FaultInjection::instance().openRefused())
        return failOpen(MessageId::FileNotCreated, FileError::of(AccessDenied));
      if (FileError e = file_->createFile(created)) return failOpen(MessageId::FileNotCreated, std::move(e));
      break;
    default: break;
  }
  const services::Level opened = openExisting(created);
  if (opened == Benign && created) TakeCreated();
  return opened;
}

services::Level FileManager::openExisting(bool created) {
  const std::string path = file_->path();
  // A file of no bytes is no data file either: never taken for a missing one. A file
  // the system will not let us read is no damaged one: write access is refused too.
  if (FileError e = checkDatabaseFile(path)) {
    if (e.code == AccessDenied) Throw(MessageId::AccessDenied, e);
    return failOpen(MessageId::FileNotOpened, std::move(e));
  }
  path_ = file_->absolutePath();
  if (isDamaged(path_)) return openDamaged(damagedFileError());
  // Refused: once more after the lock recovery, then for reading only.
  Attempt attempt = tryAttach(Connection::Mode::ReadWrite);
  if (attempt == Attempt::Refused) attempt = tryAttach(Connection::Mode::ReadWrite);
  if (attempt == Attempt::Refused) {
    Throw(MessageId::AccessDenied);
    readOnly_ = true;
    attempt = tryAttach(Connection::Mode::ReadOnly);
  }
  if (attempt != Attempt::Opened) return failOpen(MessageId::FileNotOpened, error_);
  if (!readOnly_) removeJournalLeftovers(path_);
  // The pages are checked apart, while the program goes on; a write waits for the check.
  const std::optional<std::uint32_t> changes = file_->connection().changeCounter(file_->schema());
  if (created)
    notePagesSound(path_, changes);
  else
    requestPageCheck(path_, changes);
  unwatchDamage(this);
  watchDamage(path_, this, [this](const FileError& damage) { tellDamage(damage); });
  RecordFile::Health health;
  if (FileError e = file_->checkHealth(health))
    return readOnly_ && lockedOut(e) ? Benign : failOpen(MessageId::FileNotOpened, std::move(e));
  // Mending the file writes it: only once its pages have passed.
  const bool mends = health == RecordFile::Health::Empty || health == RecordFile::Health::KeysDamaged ||
                     (health == RecordFile::Health::Sound && !readOnly_ && file_->lacksListParts());
  if (mends)
    if (FileError damage = awaitPageCheck(path_, name_)) {
      file_->close();
      return openDamaged(std::move(damage));
    }
  switch (health) {
    case RecordFile::Health::Sound: break;
    case RecordFile::Health::Empty:
      if (FileError e = file_->createTable()) return failOpen(MessageId::FileNotCreated, std::move(e));
      return Benign;
    case RecordFile::Health::Foreign:
      return failOpen(MessageId::FileNotOpened, FileError::of(InvalidRecordDeclaration));
    case RecordFile::Health::KeysDamaged:
      if (const auto repaired = repairKeys(); repaired != Benign) return repaired;
      break;
  }
  // A file made before the list indexes and the kept count gets them once, when it can
  // be written. They only speed up reading: without them the lists read the rows
  // themselves, and counting counts.
  if (!readOnly_) static_cast<void>(file_->addListParts());
  return Benign;
}

services::Level FileManager::openDamaged(FileError damage) {
  markDamaged(file_->absolutePath(), damage);
  readOnly_ = true;
  firstTellOf(file_->absolutePath());
  Throw(MessageId::FileDamaged, std::move(damage));
  if (tryAttach(Connection::Mode::ReadOnly) != Attempt::Opened) return failOpen(MessageId::FileNotOpened, error_);
  // What can still be read is shown; nothing is repaired, since repairing writes.
  RecordFile::Health health;
  if (!file_->checkHealth(health) && (health == RecordFile::Health::Empty || health == RecordFile::Health::Foreign))
    return failOpen(MessageId::FileNotOpened, FileError::of(InvalidRecordDeclaration));
  return Benign;
}

// The file has been found damaged while it is open here, by a check of its pages or
// by a use of it on any thread, and no one has been told yet.
void FileManager::tellDamage(const FileError& damage) {
  if (file_->isOpen() && firstTellOf(path_)) Throw(MessageId::FileDamaged, damage);
}

services::Level FileManager::AwaitCheck() {
  if (!file_->isOpen()) return Benign;
  if (isDamaged(path_)) return result(damagedFileError());
  // Once a transaction (a write outside one is one), a file something other than the
  // engine wrote over since it was last seen here is checked again first.
  const std::uint64_t transaction = file_->connection().transaction();
  if (transaction == 0 || transaction != checkedIn_) {
    checkedIn_ = transaction;
    recheckIfChangedOutside(path_, file_->connection().changeCounter(file_->schema()));
  }
  if (!pageCheckPending(path_)) return Benign;
  return result(awaitPageCheck(path_, name_));
}

services::Level FileManager::repairKeys() {
  error_ = FileError::of(InvalidKeyFile);
  Throw(MessageId::InvalidKey);
  if (FileError e = file_->rebuildKeys()) return failOpen(MessageId::KeyNotBuilt, std::move(e));
  RecordFile::Health health;
  if (FileError e = file_->checkHealth(health)) return failOpen(MessageId::KeyNotBuilt, std::move(e));
  return health == RecordFile::Health::Sound ? Benign : failOpen(MessageId::KeyNotBuilt, FileError::of(InvalidKeyFile));
}

// ---- new records ----

services::Level FileManager::PrimeRecord() {
  core::clearRecord(file_->buffer(), file_->layout());
  PrimeFields();
  for (const KeyInfo& key : keys_)
    if (key.autoNumber) return primeAutoNumber(key);
  return Benign;
}

services::Level FileManager::primeAutoNumber(const KeyInfo& key) {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  if (AwaitCheck() != Benign) return Throw(MessageId::InsertFailed);
  const std::size_t k = keyIndexOf(*key.key);
  const std::size_t size = file_->layout().size;
  const std::vector<char> primed(static_cast<char*>(file_->buffer()), static_cast<char*>(file_->buffer()) + size);
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::memcpy(file_->buffer(), primed.data(), size);
      if (result(file_->addNumbered(k)) == Benign) {
        held_ = file_->position();
        return Benign;
      }
      if (isDamage(error_)) return Throw(MessageId::InsertFailed);
    }
    errors_->SetKey(key.description);
    if (Throw(MessageId::AutoNumberFailed) != Benign) return Failed;
  }
}

void FileManager::SelectHeldRecord() {
  if (HoldsAutoInc()) file_->setPosition(held_);
}

services::Level FileManager::CancelAutoInc() {
  if (!HoldsAutoInc()) return Benign;
  SelectHeldRecord();
  return Delete();
}

// ---- writing ----

services::Level FileManager::writable() {
  const services::Level rc = UseFile();
  return rc != Benign ? rc : AwaitCheck();
}

services::Level FileManager::TryInsert() {
  if (const services::Level rc = writable(); rc != Benign) return rc;
  if (!HoldsAutoInc()) return result(file_->add());
  // The held auto-numbered record becomes the new record.
  file_->setPosition(held_);
  if (result(file_->put()) != Benign) return Failed;
  held_ = {};
  return Benign;
}

services::Level FileManager::Insert() {
  const services::Level rc = TryInsert();
  return rc == Failed ? Throw(MessageId::InsertFailed) : rc;
}

services::Level FileManager::TryUpdate() {
  if (const services::Level rc = writable(); rc != Benign) return rc;
  return result(file_->put());
}

services::Level FileManager::Update() {
  const services::Level rc = TryUpdate();
  return rc == Failed ? Throw(MessageId::UpdateFailed) : rc;
}

services::Level FileManager::TryDelete() {
  if (const services::Level rc = writable(); rc != Benign) return rc;
  if (result(file_->erase()) != Benign) return Failed;
  if (file_->position().rowid == held_.rowid) held_ = {};
  return Benign;
}

services::Level FileManager::Delete() {
  const services::Level rc = TryDelete();
  return rc == Failed ? Throw(MessageId::DeleteFailed) : rc;
}

// ---- reading ----

// Damage is told even where the read reports nothing else.
services::Level FileManager::reading(FileError e, bool report) {
  error_ = std::move(e);
  if (!error_) return Benign;
  if (isDamage(error_) || (report && error_.code != RecordNotAvailable && error_.code != RecordNotFound))
    Throw(MessageId::ReadFailed);
  return Failed;
}

services::Level FileManager::TryFetch(const KeyDesc& key) {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->fetch(keyIndexOf(key)), false);
}

services::Level FileManager::Fetch(const KeyDesc& key) {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->fetch(keyIndexOf(key)), true);
}

void FileManager::Set(const KeyDesc& key, bool fromBuffer) {
  // Opened first, so that opening does not forget the position; a failure shows at
  // the next read.
  if (UseFile() == Benign) file_->set(keyIndexOf(key), fromBuffer);
}

services::Level FileManager::TryNext() {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->next(), false);
}

services::Level FileManager::Next() {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->next(), true);
}

services::Level FileManager::TryPrevious() {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->previous(), false);
}

services::Level FileManager::Previous() {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->previous(), true);
}

services::Level FileManager::Reget() {
  if (const services::Level rc = UseFile(); rc != Benign) return rc;
  return reading(file_->reget(false), true);
}

std::int64_t FileManager::Records() {
  std::int64_t count = 0;
  if (UseFile() == Benign) reading(file_->records(count), true);
  return count;
}

}  // namespace files
