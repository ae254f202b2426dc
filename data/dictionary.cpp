#include "data/dictionary.h"

#include <span>
#include <utility>

#include "data/thread_data.h"

namespace data {

struct KeySetup {
  const files::KeyDesc* key;
  const char* description;
  bool autoNumber;
};

struct DictionaryFile {
  files::RecordFile ThreadData::*file;  // the thread's instance of the file
  files::FileManager* ManagerReferences<files::FileManager>::*access;
  files::RelationManager* ManagerReferences<files::RelationManager>::*relate;
  const char* nameInMessages;  // none: the file's own name
  std::span<const KeySetup> keys;
  void (*primeFields)(ThreadData&);                            // new-record values, or none
  void (*addRelations)(files::RelationManager&, ThreadData&);  // AddRelations_1, or none
  void (*takeCreated)(files::FileManager&, ThreadData&);       // first records of a new file, or none
};

namespace {

FirstLayout firstLayout = nullptr;

// The thread's buffer is left as it was: the record is written from it and put back.
void writeFirstLayout(files::FileManager& access, ThreadData& thread) {
  if (!firstLayout) return;
  const LastRecord kept = thread.last;
  core::clearRecord(&thread.last, LastRecord::layout());
  firstLayout(thread.last);
  access.TryInsert();
  thread.last = kept;
}

constexpr KeySetup kForma1Keys[] = {{&FRM_K1, "По номеру свидетельства", false}, {&FRM_K2, "По контрагенту", false}};
constexpr KeySetup kAnimKeys[] = {{&ANI_K1, "ani:k1", false}};
constexpr KeySetup kKagentKeys[] = {{&KAG_K1, "kag:k1", true}, {&KAG_K2, "kag:k2", false}};
constexpr KeySetup kLastKeys[] = {{&LAS_K1, "LAS:k1", false}};

// The files in the order they are set up and shut down.
const DictionaryFile kFiles[] = {
    {&ThreadData::kagentFile, &ManagerReferences<files::FileManager>::KAGENT,
     &ManagerReferences<files::RelationManager>::KAGENT, "kagent", kKagentKeys, nullptr,
     [](files::RelationManager& relate, ThreadData& thread) {
       relate.AddRelation(*thread.Relate.FORMA1, files::RI_Cascade, files::RI_Restrict, FRM_K2);
       relate.AddRelationLink(thread.kagent.NAME, thread.forma1.F2);
     },
     nullptr},
    {&ThreadData::lastFile, &ManagerReferences<files::FileManager>::LAST,
     &ManagerReferences<files::RelationManager>::LAST, nullptr, kLastKeys, nullptr, nullptr, writeFirstLayout},
    {&ThreadData::animFile, &ManagerReferences<files::FileManager>::ANIM,
     &ManagerReferences<files::RelationManager>::ANIM, "anim", kAnimKeys, nullptr,
     [](files::RelationManager& relate, ThreadData& thread) { relate.AddRelation(*thread.Relate.FORMA1); }, nullptr},
    {&ThreadData::forma1File, &ManagerReferences<files::FileManager>::FORMA1,
     &ManagerReferences<files::RelationManager>::FORMA1, "forma1", kForma1Keys,
     [](ThreadData& thread) { thread.forma1.COMMENT = "Выдано"; },
     [](files::RelationManager& relate, ThreadData& thread) {
       relate.AddRelation(*thread.Relate.KAGENT);
       relate.AddRelation(*thread.Relate.ANIM, files::RI_Cascade, files::RI_Cascade, ANI_K1);
       relate.AddRelationLink(thread.forma1.NOMSV, thread.anim.NFORM);
     },
     nullptr},
};

}  // namespace

// ---- file managers ----

// The platform's Init with the thread's instance of the file and its error reporter,
// then the program's values: name in messages, create, lock recovery, keys.
void Hide_Access::Init() {
  FileManager::Init(thread_.*file_.file, threads::ThreadContext::current().GlobalErrors);
  if (file_.nameInMessages) SetName(file_.nameInMessages);
  Create = 1;
  LockRecover = 10;
  for (const KeySetup& k : file_.keys) AddKey(*k.key, k.description, k.autoNumber);
  thread_.Access.*file_.access = this;
}

void Hide_Access::Kill() {
  FileManager::Kill();
  thread_.Access.*file_.access = nullptr;
}

void Hide_Access::PrimeFields() {
  if (file_.primeFields) file_.primeFields(thread_);
  FileManager::PrimeFields();
}

void Hide_Access::TakeCreated() {
  if (file_.takeCreated) file_.takeCreated(*this, thread_);
}

FirstLayout setFirstLayout(FirstLayout fill) { return std::exchange(firstLayout, fill); }

// ---- relation managers ----

void Hide_Relate::Init() {
  access_.Init();
  RelationManager::Init(*(thread_.Access.*file_.access), 1);
  if (file_.addRelations) file_.addRelations(*this, thread_);
}

void Hide_Relate::Kill() {
  access_.Kill();
  RelationManager::Kill();
  thread_.Relate.*file_.relate = nullptr;
}

// ---- the dictionary ----

Dictionary::Dictionary(ThreadData& thread) : thread_(thread) { DctInit(); }

Dictionary::~Dictionary() { DctKill(); }

void Dictionary::DctInit() {
  for (const DictionaryFile& file : kFiles) {
    auto access = std::make_unique<Hide_Access>(thread_, file);
    auto relate = std::make_unique<Hide_Relate>(thread_, file, *access);
    files_.push_back({std::move(access), std::move(relate)});
  }
  for (std::size_t i = 0; i < files_.size(); ++i) thread_.Relate.*kFiles[i].relate = files_[i].relate.get();
  FilesInit();
}

void Dictionary::FilesInit() {
  for (Managers& m : files_) m.relate->Init();
}

void Dictionary::DctKill() {
  // Per file: the relation manager's Kill (which kills the file manager), then both
  // objects are disposed of.
  for (Managers& m : files_) {
    m.relate->Kill();
    m.access.reset();
    m.relate.reset();
  }
}

}  // namespace data
