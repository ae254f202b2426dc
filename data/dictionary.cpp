#include "data/dictionary.h"

#include "data/thread_data.h"

namespace data {

namespace {

struct KeySetup {
  const files::KeyDesc* key;
  const char* description;
  bool autoNumber;
};

// The platform's Init with the thread's instance of the file and its error reporter,
// then the program's values: name in messages, create, lock recovery, keys.
template <std::size_t N>
void initAccess(files::FileManager& access, files::RecordFile& file, const char* nameInMessages,
                const KeySetup (&keys)[N]) {
  access.Init(file, threads::ThreadContext::current().GlobalErrors);
  if (nameInMessages) access.SetName(nameInMessages);
  access.Create = 1;
  access.LockRecover = 10;
  for (const KeySetup& k : keys) access.AddKey(*k.key, k.description, k.autoNumber);
}

}  // namespace

// ---- file managers ----

void Hide_Access_FORMA1::Init() {
  initAccess(*this, thread_.forma1File, "forma1",
             {KeySetup{&FRM_K1, "По номеру свидетельства", false}, KeySetup{&FRM_K2, "По контрагенту", false}});
  thread_.Access.FORMA1 = this;
}

void Hide_Access_FORMA1::Kill() {
  FileManager::Kill();
  thread_.Access.FORMA1 = nullptr;
}

void Hide_Access_FORMA1::PrimeFields() {
  thread_.forma1.COMMENT = "\xC2\xFB\xE4\xE0\xED\xEE";  // "Выдано" in Windows-1251
  FileManager::PrimeFields();
}

void Hide_Access_ANIM::Init() {
  initAccess(*this, thread_.animFile, "anim", {KeySetup{&ANI_K1, "ani:k1", false}});
  thread_.Access.ANIM = this;
}

void Hide_Access_ANIM::Kill() {
  FileManager::Kill();
  thread_.Access.ANIM = nullptr;
}

void Hide_Access_KAGENT::Init() {
  initAccess(*this, thread_.kagentFile, "kagent",
             {KeySetup{&KAG_K1, "kag:k1", true}, KeySetup{&KAG_K2, "kag:k2", false}});
  thread_.Access.KAGENT = this;
}

void Hide_Access_KAGENT::Kill() {
  FileManager::Kill();
  thread_.Access.KAGENT = nullptr;
}

void Hide_Access_LAST::Init() {
  initAccess(*this, thread_.lastFile, nullptr, {KeySetup{&LAS_K1, "LAS:k1", false}});
  thread_.Access.LAST = this;
}

void Hide_Access_LAST::Kill() {
  FileManager::Kill();
  thread_.Access.LAST = nullptr;
}

// ---- relation managers ----

void Hide_Relate_FORMA1::Init() {
  access_.Init();
  RelationManager::Init(*thread_.Access.FORMA1, 1);
  AddRelations_1();
}

void Hide_Relate_FORMA1::AddRelations_1() {
  AddRelation(*thread_.Relate.KAGENT);
  AddRelation(*thread_.Relate.ANIM, files::RI_Cascade, files::RI_Cascade, ANI_K1);
  AddRelationLink(thread_.forma1.NOMSV, thread_.anim.NFORM);
}

void Hide_Relate_FORMA1::Kill() {
  access_.Kill();
  RelationManager::Kill();
  thread_.Relate.FORMA1 = nullptr;
}

void Hide_Relate_ANIM::Init() {
  access_.Init();
  RelationManager::Init(*thread_.Access.ANIM, 1);
  AddRelations_1();
}

void Hide_Relate_ANIM::AddRelations_1() { AddRelation(*thread_.Relate.FORMA1); }

void Hide_Relate_ANIM::Kill() {
  access_.Kill();
  RelationManager::Kill();
  thread_.Relate.ANIM = nullptr;
}

void Hide_Relate_KAGENT::Init() {
  access_.Init();
  RelationManager::Init(*thread_.Access.KAGENT, 1);
  AddRelations_1();
}

void Hide_Relate_KAGENT::AddRelations_1() {
  AddRelation(*thread_.Relate.FORMA1, files::RI_Cascade, files::RI_Restrict, FRM_K2);
  AddRelationLink(thread_.kagent.NAME, thread_.forma1.F2);
}

void Hide_Relate_KAGENT::Kill() {
  access_.Kill();
  RelationManager::Kill();
  thread_.Relate.KAGENT = nullptr;
}

void Hide_Relate_LAST::Init() {
  access_.Init();
  RelationManager::Init(*thread_.Access.LAST, 1);
}

void Hide_Relate_LAST::Kill() {
  access_.Kill();
  RelationManager::Kill();
  thread_.Relate.LAST = nullptr;
}

// ---- the dictionary ----

Dictionary::Dictionary(ThreadData& thread) : thread_(thread) { DctInit(); }

Dictionary::~Dictionary() { DctKill(); }

void Dictionary::DctInit() {
  accessKAGENT_ = std::make_unique<Hide_Access_KAGENT>(thread_);
  relateKAGENT_ = std::make_unique<Hide_Relate_KAGENT>(thread_, *accessKAGENT_);
  accessLAST_ = std::make_unique<Hide_Access_LAST>(thread_);
  relateLAST_ = std::make_unique<Hide_Relate_LAST>(thread_, *accessLAST_);
  accessANIM_ = std::make_unique<Hide_Access_ANIM>(thread_);
  relateANIM_ = std::make_unique<Hide_Relate_ANIM>(thread_, *accessANIM_);
  accessFORMA1_ = std::make_unique<Hide_Access_FORMA1>(thread_);
  relateFORMA1_ = std::make_unique<Hide_Relate_FORMA1>(thread_, *accessFORMA1_);
  thread_.Relate.KAGENT = relateKAGENT_.get();
  thread_.Relate.LAST = relateLAST_.get();
  thread_.Relate.ANIM = relateANIM_.get();
  thread_.Relate.FORMA1 = relateFORMA1_.get();
  FilesInit();
}

void Dictionary::FilesInit() {
  relateKAGENT_->Init();
  relateLAST_->Init();
  relateANIM_->Init();
  relateFORMA1_->Init();
}

void Dictionary::DctKill() {
  // Per file: the relation manager's Kill (which kills the file manager), then both
  // objects are disposed of.
  const auto kill = [](auto& relate, auto& access) {
    relate->Kill();
    access.reset();
    relate.reset();
  };
  kill(relateKAGENT_, accessKAGENT_);
  kill(relateLAST_, accessLAST_);
  kill(relateANIM_, accessANIM_);
  kill(relateFORMA1_, accessFORMA1_);
}

}  // namespace data
