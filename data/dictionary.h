#pragma once
// The dictionary: per program thread, one file manager and one relation manager for
// each data file, built, configured and linked when the thread starts and shut down
// when it ends. Procedures reach them through the thread's references Access_FORMA1,
// Relate_FORMA1 and their like (data/thread_data.h).

#include <memory>
#include <vector>

#include "platform/files/relation_manager.h"

namespace data {

struct ThreadData;
struct LastRecord;
// Fills the layout record that a LAST file created because it was missing starts with;
// without one such a file stays empty. Set once at process start (a test sets its own
// and puts back the one returned, which was set before).
using FirstLayout = void (*)(LastRecord& record);
FirstLayout setFirstLayout(FirstLayout fill);

// What the dictionary sets up for one data file: a row of its table of files.
struct DictionaryFile;

// The file manager of a data file (Hide_Access_FORMA1 and its like of the design):
// one class, the file's own values coming from its row of the table.
class Hide_Access : public files::FileManager {
 public:
  Hide_Access(ThreadData& thread, const DictionaryFile& file) : thread_(thread), file_(file) {}
  // Opens on the thread's instance of the file with its keys; sets the thread's reference.
  void Init();
  void Kill() override;
  void PrimeFields() override;  // the file's own new-record values, if any (a new certificate is "Выдано")
  void TakeCreated() override;  // the first records of a file created because it was missing, if any

 private:
  ThreadData& thread_;
  const DictionaryFile& file_;
};

// The relation manager of a data file (Hide_Relate_FORMA1 and its like of the design).
class Hide_Relate : public files::RelationManager {
 public:
  Hide_Relate(ThreadData& thread, const DictionaryFile& file, Hide_Access& access)
      : thread_(thread), file_(file), access_(access) {}
  // Initialises the file manager, then itself on it, then adds the file's relations.
  void Init();
  void Kill() override;

 private:
  ThreadData& thread_;
  const DictionaryFile& file_;
  Hide_Access& access_;
};

// Built with the thread's data: construction runs DctInit, destruction DctKill.
class Dictionary {
 public:
  explicit Dictionary(ThreadData& thread);
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

 private:
  void DctInit();
  void DctKill();
  void FilesInit();

  struct Managers {
    std::unique_ptr<Hide_Access> access;
    std::unique_ptr<Hide_Relate> relate;
  };
  ThreadData& thread_;
  std::vector<Managers> files_;  // in the order of the table of files
};

}  // namespace data
