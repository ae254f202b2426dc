#pragma once
// The dictionary: per program thread, one file manager and one relation manager for
// each data file, built, configured and linked when the thread starts and shut down
// when it ends. Procedures reach them through the thread's references Access_FORMA1,
// Relate_FORMA1 and their like (data/thread_data.h).

#include <memory>

#include "platform/files/relation_manager.h"

namespace data {

struct ThreadData;

class Hide_Access_FORMA1 : public files::FileManager {
 public:
  explicit Hide_Access_FORMA1(ThreadData& thread) : thread_(thread) {}
  void Init();
  void Kill() override;
  void PrimeFields() override;  // a new certificate is "Выдано"

 private:
  ThreadData& thread_;
};

class Hide_Access_ANIM : public files::FileManager {
 public:
  explicit Hide_Access_ANIM(ThreadData& thread) : thread_(thread) {}
  void Init();
  void Kill() override;

 private:
  ThreadData& thread_;
};

class Hide_Access_KAGENT : public files::FileManager {
 public:
  explicit Hide_Access_KAGENT(ThreadData& thread) : thread_(thread) {}
  void Init();
  void Kill() override;

 private:
  ThreadData& thread_;
};

class Hide_Access_LAST : public files::FileManager {
 public:
  explicit Hide_Access_LAST(ThreadData& thread) : thread_(thread) {}
  void Init();
  void Kill() override;

 private:
  ThreadData& thread_;
};

class Hide_Relate_FORMA1 : public files::RelationManager {
 public:
  Hide_Relate_FORMA1(ThreadData& thread, Hide_Access_FORMA1& access) : thread_(thread), access_(access) {}
  void Init();
  void Kill() override;

 private:
  void AddRelations_1();
  ThreadData& thread_;
  Hide_Access_FORMA1& access_;
};

class Hide_Relate_ANIM : public files::RelationManager {
 public:
  Hide_Relate_ANIM(ThreadData& thread, Hide_Access_ANIM& access) : thread_(thread), access_(access) {}
  void Init();
  void Kill() override;

 private:
  void AddRelations_1();
  ThreadData& thread_;
  Hide_Access_ANIM& access_;
};

class Hide_Relate_KAGENT : public files::RelationManager {
 public:
  Hide_Relate_KAGENT(ThreadData& thread, Hide_Access_KAGENT& access) : thread_(thread), access_(access) {}
  void Init();
  void Kill() override;

 private:
  void AddRelations_1();
  ThreadData& thread_;
  Hide_Access_KAGENT& access_;
};

class Hide_Relate_LAST : public files::RelationManager {
 public:
  Hide_Relate_LAST(ThreadData& thread, Hide_Access_LAST& access) : thread_(thread), access_(access) {}
  void Init();
  void Kill() override;

 private:
  ThreadData& thread_;
  Hide_Access_LAST& access_;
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

  ThreadData& thread_;
  std::unique_ptr<Hide_Access_KAGENT> accessKAGENT_;
  std::unique_ptr<Hide_Relate_KAGENT> relateKAGENT_;
  std::unique_ptr<Hide_Access_LAST> accessLAST_;
  std::unique_ptr<Hide_Relate_LAST> relateLAST_;
  std::unique_ptr<Hide_Access_ANIM> accessANIM_;
  std::unique_ptr<Hide_Relate_ANIM> relateANIM_;
  std::unique_ptr<Hide_Access_FORMA1> accessFORMA1_;
  std::unique_ptr<Hide_Relate_FORMA1> relateFORMA1_;
};

}  // namespace data
