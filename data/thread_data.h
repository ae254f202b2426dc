#pragma once
// The program's per-thread data: the thread's record buffer of each data file (and the
// dictionary with its file and relation managers). Built at every thread's set-up and
// destroyed at its teardown by the thread platform, through the factory that
// installThreadData() installs.

#include "data/records.h"
#include "platform/threads/thread_context.h"

namespace data {

struct ThreadData : threads::ThreadExtension {
  Forma1Record forma1;
  AnimRecord anim;
  LastRecord last;
  KagentRecord kagent;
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
