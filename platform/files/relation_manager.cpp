#include "platform/files/relation_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace files {

using services::Benign;
using services::Failed;
using services::MessageId;

namespace {

const core::FieldDesc& fieldAt(const RecordFile& file, const void* address) {
  const auto offset = static_cast<const char*>(address) - static_cast<const char*>(file.buffer());
  const core::RecordLayout& layout = file.layout();
  for (std::size_t i = 0; i < layout.count; ++i)
    if (layout.fields[i].offset == offset) return layout.fields[i];
  std::fprintf(stderr, "a relation link names no field of %s\n", file.desc().name);
  std::abort();
}

bool sameValue(const void* a, const void* b, const core::FieldDesc& f) {
  return core::isText(f) ? core::compareBlankPadded(core::textOf(a, f), core::textOf(b, f)) == 0
                         : core::scaledOf(a, f) == core::scaledOf(b, f);
}

// Copies a value between fields of different widths and places: texts cut or padded
// with blanks, numbers by value.
void copyValue(const void* from, const core::FieldDesc& fromField, void* to, const core::FieldDesc& toField) {
  if (core::isText(fromField) && core::isText(toField)) {
    core::textAt(to, toField).assign(core::textOf(from, fromField));
  } else if (!core::isText(fromField) && !core::isText(toField)) {
    const std::int64_t v = core::scaledOf(from, fromField);
    const int shift = int(toField.places) - int(fromField.places);
    core::setScaled(to, toField, shift >= 0 ? v * core::pow10(shift) : v / core::pow10(-shift));
  }
}

void clearValue(void* record, const core::FieldDesc& f) {
  if (core::isText(f))
    core::textAt(record, f).assign({});
  else
    core::setScaled(record, f, 0);
}

// Keeps a file's buffer and position across a cascade that reads other records into it.
class BufferKeeper {
 public:
  explicit BufferKeeper(RecordFile& f)
      : file_(f),
        bytes_(static_cast<char*>(f.buffer()), static_cast<char*>(f.buffer()) + f.layout().size),
        position_(f.position()) {}
  ~BufferKeeper() {
    std::memcpy(file_.buffer(), bytes_.data(), bytes_.size());
    file_.setPosition(position_);
  }
  BufferKeeper(const BufferKeeper&) = delete;
  BufferKeeper& operator=(const BufferKeeper&) = delete;

 private:
  RecordFile& file_;
  std::vector<char> bytes_;
  RecordFile::Position position_;
};

bool acts(RelationMode mode) { return mode == RI_Clear || mode == RI_Restrict || mode == RI_Cascade; }

}  // namespace

void RelationManager::Init(FileManager& file, int transactionFraming) {
  Me = &file;
  UseLogout = transactionFraming;
  relations_.clear();
}

void RelationManager::Kill() { relations_.clear(); }

void RelationManager::AddRelation(RelationManager& related) {
  relations_.push_back({&related, RelationMode::None, RelationMode::None, nullptr, {}});
}

void RelationManager::AddRelation(RelationManager& related, RelationMode updateMode, RelationMode deleteMode,
                                  const KeyDesc& relatedKey) {
  relations_.push_back({&related, updateMode, deleteMode, &relatedKey, {}});
}

void RelationManager::addLink(const void* ownerField, const void* relatedField) {
  relations_.back().links.push_back({ownerField, relatedField});
}

// The related file may be initialised after this one, so fields are found at first use.
void RelationManager::resolve(Relation& r) {
  for (Link& l : r.links)
    if (!l.owner) {
      l.owner = &fieldAt(Me->File(), l.ownerAddress);
      l.related = &fieldAt(r.related->Me->File(), l.relatedAddress);
    }
}

const core::FieldDesc* RelationManager::LinkedField(RelationManager& related, const core::FieldDesc& field) {
  for (Relation& r : relations_)
    if (r.related == &related) {
      resolve(r);
      for (const Link& l : r.links)
        if (l.owner->offset == field.offset) return l.related;
    }
  for (Relation& r : related.relations_)
    if (r.related == this) {
      related.resolve(r);
      for (const Link& l : r.links)
        if (l.related->offset == field.offset) return l.owner;
    }
  return nullptr;
}

std::vector<char> RelationManager::record() const {
  const auto* b = static_cast<const char*>(Me->File().buffer());
  return {b, b + Me->File().layout().size};
}

// ---- opening ----

services::Level RelationManager::Open() {
  Visited visited;
  return openTree(visited, true);
}

services::Level RelationManager::openTree(Visited& visited, bool owner) {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return Benign;
  visited.push_back(this);
  Me->Open();
  if (owner)
    if (const services::Level rc = Me->UseFile(); rc != Benign) return rc;
  for (Relation& r : relations_)
    if (const services::Level rc = r.related->openTree(visited, false); rc != Benign) return rc;
  return Benign;
}

services::Level RelationManager::Close() {
  Visited visited;
  closeTree(visited);
  return Benign;
}

void RelationManager::closeTree(Visited& visited) {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
  visited.push_back(this);
  Me->Close();
  for (Relation& r : relations_) r.related->closeTree(visited);
}

void RelationManager::SetQuickScan(bool on, int propagation) {
  if (propagation != 1) return Me->SetQuickScan(on);
  Visited visited;
  quickScanTree(on, visited);
}

void RelationManager::quickScanTree(bool on, Visited& visited) {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
  visited.push_back(this);
  Me->SetQuickScan(on);
  for (Relation& r : relations_)
    if (!r.key) r.related->quickScanTree(on, visited);
}

// The files an update or delete reaches through relations that act.
void RelationManager::collect(bool deleting, Visited& visited) {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
  visited.push_back(this);
  for (Relation& r : relations_)
    if (acts(deleting ? r.deleteMode : r.updateMode)) r.related->collect(deleting, visited);
}

// Every file taking part is opened before the transaction begins (a file cannot join
// the connection inside one), and the checks of their pages have passed.
services::Level RelationManager::useParticipants(bool deleting) {
  Visited visited;
  collect(deleting, visited);
  for (const RelationManager* rm : visited)
    if (const services::Level rc = rm->Me->UseFile(); rc != Benign) return rc;
  for (const RelationManager* rm : visited)
    if (rm->Me->AwaitCheck() != Benign)
      return raise({deleting ? MessageId::DeleteFailed : MessageId::UpdateFailed, rm->Me, rm->Me->LastError()});
  return Benign;
}

// ---- writing ----

void RelationManager::Save() { saved_ = record(); }

// The link values that Save recorded; without a Save, those of the stored record.
std::vector<char> RelationManager::linksBefore() {
  if (!saved_.empty()) return saved_;
  BufferKeeper keeper(Me->File());
  return Me->File().reget(false) ? std::vector<char>(Me->File().layout().size) : record();
}

services::Level RelationManager::raise(const Failure& f) {
  f.file->Throw(f.message, f.error);
  return Failed;
}

// The related records that carry the owner's value `ownerBefore`, found through the
// relation's key (an empty value is in no key, so it has no related records). A text
// key wider than the owner's field links on the owner's width, as the owner's value
// would hold the related one: the records whose key begins with the value are read,
// and those whose text cut to that width has the value are taken.
RelationManager::Failure RelationManager::linkedRecords(Relation& r, const std::vector<char>& ownerBefore,
                                                        std::vector<RecordFile::Position>& found) {
  RecordFile& related = r.related->Me->File();
  const std::size_t key = related.keyIndex(*r.key);
  const core::FieldDesc& keyField = related.keyField(key);
  std::vector<char> probe(static_cast<char*>(related.buffer()),
                          static_cast<char*>(related.buffer()) + related.layout().size);
  std::size_t width = core::textWidth(keyField);
  for (const Link& l : r.links) {
    copyValue(ownerBefore.data(), *l.owner, probe.data(), *l.related);
    if (l.related->offset == keyField.offset && core::isText(*l.owner) && core::isText(keyField))
      width = std::min(width, core::textWidth(*l.owner));
  }
  const KeyValue value = keyValueOf(probe.data(), keyField);
  if (!core::isText(keyField) || width == core::textWidth(keyField)) {
    if (FileError e = related.positionsWithKey(key, value, found)) return {MessageId::ReadFailed, r.related->Me, e};
    return {};
  }
  std::vector<RecordFile::Position> candidates;
  if (FileError e = related.positionsWithKeyPrefix(key, value, candidates))
    return {MessageId::ReadFailed, r.related->Me, e};
  BufferKeeper keeper(related);
  for (const RecordFile::Position& p : candidates) {
    if (FileError e = related.getAt(p.rowid)) return {MessageId::ReadFailed, r.related->Me, e};
    if (keyValueOf(related.buffer(), keyField, width) == value) found.push_back(p);
  }
  return {};
}

RelationManager::Failure RelationManager::carryOver(Relation& r, const std::vector<char>& ownerBefore,
                                                    RelationMode mode, bool deleting) {
  resolve(r);
  RecordFile& related = r.related->Me->File();
  std::vector<RecordFile::Position> found;
  if (Failure f = linkedRecords(r, ownerBefore, found)) return f;
  if (found.empty()) return {};
  if (mode == RI_Restrict) return {MessageId::DeleteRestricted, r.related->Me, {}};
  BufferKeeper keeper(related);
  for (const RecordFile::Position& p : found) {
    if (FileError e = related.getAt(p.rowid)) return {MessageId::ReadFailed, r.related->Me, e};
    if (deleting && mode == RI_Cascade) {
      if (Failure f = r.related->deleteWithCascades()) return f;
      continue;
    }
    const std::vector<char> before = r.related->record();
    for (const Link& l : r.links) {
      if (mode == RI_Cascade)
        copyValue(Me->File().buffer(), *l.owner, related.buffer(), *l.related);
      else
        clearValue(related.buffer(), *l.related);
    }
    if (Failure f = r.related->writeWithCascades(before)) return f;
  }
  return {};
}

// Writes the buffer over the record last read, then carries every changed link over.
RelationManager::Failure RelationManager::writeWithCascades(const std::vector<char>& before) {
  if (Me->TryUpdate() != Benign) return {MessageId::UpdateFailed, Me, Me->LastError()};
  for (Relation& r : relations_) {
    if (!acts(r.updateMode)) continue;
    resolve(r);
    const bool changed = std::any_of(r.links.begin(), r.links.end(), [&](const Link& l) {
      return !sameValue(before.data(), Me->File().buffer(), *l.owner);
    });
    if (changed)
      if (Failure f = carryOver(r, before, r.updateMode, false)) return f;
  }
  return {};
}

// Deletes the record in the buffer (as read) after its relations have acted.
RelationManager::Failure RelationManager::deleteWithCascades() {
  const std::vector<char> owner = record();
  for (Relation& r : relations_)
    if (acts(r.deleteMode))
      if (Failure f = carryOver(r, owner, r.deleteMode, true)) return f;
  if (Me->TryDelete() != Benign) return {MessageId::DeleteFailed, Me, Me->LastError()};
  return {};
}

services::Level RelationManager::Update(bool fromForm) {
  if (const services::Level rc = useParticipants(false); rc != Benign) return rc;
  const RecordFile::Position position = Me->File().position();
  Transaction transaction(Me->File().connection());
  if (UseLogout)
    if (FileError e = transaction.start()) return raise({MessageId::TransactionCancelled, Me, e});
  Failure f = writeWithCascades(linksBefore());
  if (!f)
    if (FileError e = transaction.commit()) f = {MessageId::UpdateFailed, Me, e};
  if (!f) {
    Save();
    return Benign;
  }
  transaction.rollback();
  Me->File().setPosition(position);
  if (fromForm && f.file == Me && f.error.code == RecordChanged) {
    // The stored record is shown; the user's values stay in the history copy.
    Me->Reget();
    Save();
    f.message = MessageId::ChangedByAnotherStation;
  }
  return raise(f);
}

services::Level RelationManager::Delete(bool askFirst) {
  if (askFirst && Me->Errors().Throw(MessageId::ConfirmDelete) != Benign) return Failed;
  for (;;) {
    if (const services::Level rc = useParticipants(true); rc != Benign) return rc;
    Transaction transaction(Me->File().connection());
    if (UseLogout)
      if (FileError e = transaction.start()) return raise({MessageId::TransactionCancelled, Me, e});
    // The stored record decides what the relations act on; a record changed since it
    // was read is read anew (and a repeated delete then takes it as it is now).
    Failure f;
    if (FileError e = Me->File().reget(true))
      f = {MessageId::DeleteFailed, Me, e};
    else
      f = deleteWithCascades();
    if (!f)
      if (FileError e = transaction.commit()) f = {MessageId::DeleteFailed, Me, e};
    if (!f) return Benign;
    transaction.rollback();
    raise(f);
    if (f.file != Me || f.message != MessageId::DeleteFailed || Me->Errors().Throw(MessageId::RetryDelete) != Benign)
      return Failed;
  }
}

services::Level RelationManager::CancelAutoInc() {
  if (!Me->HoldsAutoInc()) return Benign;
  Me->SelectHeldRecord();
  return Delete(false);
}

}  // namespace files
