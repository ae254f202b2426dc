#pragma once
// The platform's relation manager: one per data file and program thread. It knows the
// file's relations to other files, opens and closes the related files together, and
// writes or deletes the file's record with the relations' cascades, restrictions and
// clears in one transaction across all the files involved. Every message is raised
// after the transaction has been rolled back, never while it is open.

#include <cstdint>
#include <vector>

#include "platform/files/file_manager.h"

namespace files {

// What a relation does to the related records when the owner's link changes or the
// owner is deleted; None does nothing.
enum class RelationMode : std::uint8_t { None = 0, Clear = 1, Restrict = 2, Cascade = 3 };
inline constexpr RelationMode RI_Clear = RelationMode::Clear;
inline constexpr RelationMode RI_Restrict = RelationMode::Restrict;
inline constexpr RelationMode RI_Cascade = RelationMode::Cascade;

class RelationManager {
 public:
  RelationManager() = default;
  virtual ~RelationManager() = default;
  RelationManager(const RelationManager&) = delete;
  RelationManager& operator=(const RelationManager&) = delete;

  // `transactionFraming`: cascading writes run in one transaction (non-zero).
  void Init(FileManager& file, int transactionFraming);
  virtual void Kill();
  // A look-up relation: opened with this file, nothing carried over.
  void AddRelation(RelationManager& related);
  void AddRelation(RelationManager& related, RelationMode updateMode, RelationMode deleteMode,
                   const KeyDesc& relatedKey);
  // A link of the relation added last: a field of this file's record buffer and the
  // field of the related file's buffer that carries the same value (a text wider than
  // the owner's carries it in as many characters as the owner's has).
  template <typename OwnerField, typename RelatedField>
  void AddRelationLink(const OwnerField& ownerField, const RelatedField& relatedField) {
    addLink(&ownerField, &relatedField);
  }

  // Opens this file at once and the related files (counted, opened at first use),
  // each once, recursively; closes along the same paths.
  services::Level Open();
  services::Level Close();
  // Records the link values of the record in the buffer; Update compares against them.
  void Save();
  // Writes the buffer over the record last read and carries changed links over to the
  // related records. From a form, a record changed by another station is read back
  // and ChangedByAnotherStation is shown.
  services::Level Update(bool fromForm = false);
  // Deletes the record last read with its relations' cascades, restrictions and
  // clears, asking first when told to.
  services::Level Delete(bool askFirst = true);
  // Deletes the record held for an automatic number, if any.
  services::Level CancelAutoInc();
  // Quick scan of this file and, with propagation 1, of every file this one reaches
  // through look-up relations (relations without a key of the related file), each once.
  void SetQuickScan(bool on, int propagation = 0);
  // The field of `related`'s record that a relation between the two files (declared
  // on either of them) links to `field` of this file's record; nullptr when none does.
  const core::FieldDesc* LinkedField(RelationManager& related, const core::FieldDesc& field);

  FileManager* Me = nullptr;
  int UseLogout = 1;

 private:
  struct Link {
    const void* ownerAddress;
    const void* relatedAddress;
    const core::FieldDesc* owner = nullptr;
    const core::FieldDesc* related = nullptr;
  };
  struct Relation {
    RelationManager* related;
    RelationMode updateMode;
    RelationMode deleteMode;
    const KeyDesc* key;
    std::vector<Link> links;
  };
  // A failure inside a transaction, raised as message `message` on `file` afterwards.
  struct Failure {
    services::MessageId message{};
    FileManager* file = nullptr;
    FileError error;
    explicit operator bool() const { return file != nullptr; }
  };
  using Visited = std::vector<const RelationManager*>;

  void addLink(const void* ownerField, const void* relatedField);
  void resolve(Relation& r);
  services::Level openTree(Visited& visited, bool owner);
  void closeTree(Visited& visited);
  void quickScanTree(bool on, Visited& visited);
  void collect(bool deleting, Visited& visited);
  services::Level useParticipants(bool deleting);
  std::vector<char> record() const;
  std::vector<char> linksBefore();

  Failure writeWithCascades(const std::vector<char>& before);
  Failure deleteWithCascades();
  Failure carryOver(Relation& r, const std::vector<char>& ownerBefore, RelationMode mode, bool deleting);
  Failure linkedRecords(Relation& r, const std::vector<char>& ownerBefore, std::vector<RecordFile::Position>& found);
  services::Level raise(const Failure& f);

  std::vector<Relation> relations_;
  std::vector<char> saved_;
};

}  // namespace files
