#pragma once
// Helpers shared by the thread platform's tests: a numbered event, and a per-thread
// extension that counts how often threads are set up and torn down.

#include <gtest/gtest.h>

#include <memory>

#include "platform/threads/program_thread.h"

namespace threads::testing {

struct Note : ThreadEvent {
  explicit Note(int v) : value(v) {}
  int value;
};

inline void postNote(ProgramThread& to, int value) { to.post(std::make_unique<Note>(value)); }

// The value of the next note the calling thread receives.
inline int takeNote() {
  std::unique_ptr<ThreadEvent> event = currentThread().waitEvent();
  auto* note = dynamic_cast<Note*>(event.get());
  return note ? note->value : -1;
}

// Counts set-ups and teardowns, and checks that each runs with its own context current.
struct CountingExtension : ThreadExtension {
  static inline int built = 0;
  static inline int destroyed = 0;
  static inline int destroyedElsewhere = 0;  // destroyed with another context current
  ThreadContext* owner = nullptr;            // the context current while it was built

  CountingExtension() {
    ++built;
    owner = &ThreadContext::current();
  }
  ~CountingExtension() override {
    ++destroyed;
    if (&ThreadContext::current() != owner) ++destroyedElsewhere;
  }
};

// Installs the counting extension for one test and puts the previous factory back.
class CountedThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    CountingExtension::built = CountingExtension::destroyed = CountingExtension::destroyedElsewhere = 0;
    previous_ = setThreadExtensionFactory([] { return std::make_unique<CountingExtension>(); });
  }
  void TearDown() override { setThreadExtensionFactory(std::move(previous_)); }

  static CountingExtension& extensionOf(ProgramThread& thread) {
    return *static_cast<CountingExtension*>(thread.context().extension());
  }

 private:
  ThreadExtensionFactory previous_;
};

}  // namespace threads::testing
