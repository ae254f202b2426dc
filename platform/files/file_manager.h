#pragma once
// The platform's file manager: one per data file and program thread. It owns the
// file's settings (name in messages, create flag, lock recovery, keys), counts the
// openings, opens the file physically at its first use (creating it, repairing its
// keys, falling back to reading only), primes new records with automatic numbering,
// and reports every failure through the thread's error reporter as a numbered message.
// Results are levels: Benign, Failed (reported or not), Fatal.
//
// The first open of a file in a run asks for the check of its pages (page_checks.h),
// which runs apart while the file is used; every write waits until it has passed, and
// has it checked again first when something other than the engine wrote the file
// since. A file found damaged, by the check or by any use of it on any thread, is
// read only from then on: the user is told once (FileDamaged), and every write refused
// says so again. An open for writing also removes the journals left beside the file
// that no transaction needs (journal_leftovers.h).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "platform/services/error_class.h"

namespace files {

class FileManager {
 public:
  FileManager() = default;
  virtual ~FileManager();
  FileManager(const FileManager&) = delete;
  FileManager& operator=(const FileManager&) = delete;

  // Settings. The name in messages starts as the file's own name.
  void Init(RecordFile& file, services::ErrorClass& errors);
  virtual void Kill();
  void SetName(std::string_view nameInMessages) { name_ = nameInMessages; }
  const std::string& GetName() const { return name_; }
  int Create = 1;        // create the file when it is missing
  int LockRecover = 10;  // seconds a locked file is waited for
  void AddKey(const KeyDesc& key, std::string_view description, bool autoNumber = false);

  // Openings are counted; the file is opened physically at its first use.
  services::Level Open();
  services::Level Close();
  services::Level UseFile();
  bool Opened() const { return openings_ > 0; }
  // Opened for reading only, or found damaged since.
  bool ReadOnly() const;
  // What every write does first: waits until the check of the open file's pages has
  // finished, starting one when the file was written behind the engine's back since it
  // was last seen here; Failed, the damage being the last failure, when the file is
  // damaged.
  services::Level AwaitCheck();

  // New records: clears the buffer, calls PrimeFields, and numbers the auto-number key
  // by adding the record at once (held until the insert or CancelAutoInc).
  services::Level PrimeRecord();
  virtual void PrimeFields() {}
  // Called once the file has been created because it was missing, before any other use
  // of it; a file that already existed (even empty) never sees it.
  virtual void TakeCreated() {}
  bool HoldsAutoInc() const { return held_.rowid != 0; }
  // Makes the held auto-numbered record the record last read.
  void SelectHeldRecord();

  // Writing the buffer. Insert adds it (or fills the held auto-numbered record);
  // Update writes it over the record last read; Delete removes that record. The Try
  // forms report nothing.
  services::Level TryInsert();
  services::Level Insert();
  services::Level TryUpdate();
  services::Level Update();
  services::Level TryDelete();
  services::Level Delete();

  // Reading into the buffer. Fetch: the first record with the buffer's value of the
  // key. Set, then Next or Previous: in key order from the start (or end), or from
  // the buffer's key value. End of file is Failed and reports nothing.
  services::Level TryFetch(const KeyDesc& key);
  services::Level Fetch(const KeyDesc& key);
  void Set(const KeyDesc& key, bool fromBuffer = false);
  services::Level TryNext();
  services::Level Next();
  services::Level TryPrevious();
  services::Level Previous();
  // Reads the record last read again, as stored now.
  services::Level Reget();
  std::int64_t Records();
  void SetQuickScan(bool on) { file_->setQuickScan(on); }
  // Removes the held auto-numbered record, if any.
  services::Level CancelAutoInc();

  // The last failure (NoError after a success).
  const FileError& LastError() const { return error_; }
  int GetError() const { return error_.code; }
  services::ErrorClass& Errors() const { return *errors_; }
  RecordFile& File() const { return *file_; }
  // Raises message `id` for this file with the last failure's values (or with `e`,
  // which becomes the last failure).
  services::Level Throw(services::MessageId id);
  services::Level Throw(services::MessageId id, FileError e);

 private:
  struct KeyInfo {
    const KeyDesc* key;
    std::string description;
    bool autoNumber;
  };
  services::Level openPhysically();
  services::Level openExisting(bool created);
  // Opens a damaged file for reading only, after saying that it is damaged.
  services::Level openDamaged(FileError damage);
  void tellDamage(const FileError& damage);
  // UseFile, then AwaitCheck: what every write does first.
  services::Level writable();
  services::Level failOpen(services::MessageId id, FileError e);
  enum class Attempt { Opened, Refused, Failed };
  Attempt tryAttach(Connection::Mode mode);
  services::Level repairKeys();
  services::Level result(FileError e);  // Benign or Failed, remembering the failure
  services::Level reading(FileError e, bool report);
  std::size_t keyIndexOf(const KeyDesc& key);
  services::Level primeAutoNumber(const KeyInfo& key);

  RecordFile* file_ = nullptr;
  services::ErrorClass* errors_ = nullptr;
  std::string name_;
  std::string path_;  // absolute, from the physical open
  std::vector<KeyInfo> keys_;
  int openings_ = 0;
  bool readOnly_ = false;
  std::uint64_t checkedIn_ = 0;  // the transaction whose writes AwaitCheck has looked at
  RecordFile::Position held_;
  FileError error_;
};

}  // namespace files
