#pragma once
// The program's per-thread data: the thread's record buffer of each data file, its
// connection to the data files with its instance of each file, and the dictionary with
// its file and relation managers. Built at every thread's set-up and destroyed at its
// teardown by the thread platform, through the factory that installThreadData()
// installs.

#include "data/dictionary.h"
#include "data/files.h"
#include "data/records.h"
#include "platform/files/record_file.h"
#include "platform/threads/thread_context.h"

namespace data {

// The thread's references to its managers, one per data file; set while the
// dictionary's objects live.
template <typename Manager>
struct ManagerReferences {
  Manager* FORMA1 = nullptr;
  Manager* ANIM = nullptr;
  Manager* KAGENT = nullptr;
  Manager* LAST = nullptr;
};

struct ThreadData : threads::ThreadExtension {
  Forma1Record forma1;
  AnimRecord anim;
  LastRecord last;
  KagentRecord kagent;

  // One connection per thread: a cascade across the files commits as one.
  files::Connection connection;
  files::RecordFile forma1File{connection, FORMA1, &forma1};
  files::RecordFile animFile{connection, ANIM, &anim};
  files::RecordFile kagentFile{connection, KAGENT, &kagent};
  files::RecordFile lastFile{connection, LAST, &last};

  ManagerReferences<files::FileManager> Access;
  ManagerReferences<files::RelationManager> Relate;
  // Last: built after everything above and destroyed before it.
  Dictionary dictionary{*this};
};

// Installs the per-thread set-up of the program's data on every program thread.
void installThreadData();
// The running thread's data.
ThreadData& threadData();

}  // namespace data

// The running thread's record buffers: FRM.NOMSV is the NOMSV field of this thread's
// certificate buffer.
#define FRM (::data::threadData().forma1)
#define ANI (::data::threadData().anim)
#define LAS (::data::threadData().last)
#define KAG (::data::threadData().kagent)

// The running thread's file and relation managers.
#define Access_FORMA1 (::data::threadData().Access.FORMA1)
#define Access_ANIM (::data::threadData().Access.ANIM)
#define Access_KAGENT (::data::threadData().Access.KAGENT)
#define Access_LAST (::data::threadData().Access.LAST)
#define Relate_FORMA1 (::data::threadData().Relate.FORMA1)
#define Relate_ANIM (::data::threadData().Relate.ANIM)
#define Relate_KAGENT (::data::threadData().Relate.KAGENT)
#define Relate_LAST (::data::threadData().Relate.LAST)
