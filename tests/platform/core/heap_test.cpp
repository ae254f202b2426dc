// A large temporary freed after another of its size has come and gone goes back to
// the system: the program's size stays what it holds. Measured in a process of its own,
// set up as the program sets itself up at its start: in a heap that earlier tests have
// used, a block can come from room they freed, and then nothing goes back.
#include "platform/core/heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A block of `megabytes` written through, so that all of it is resident.
std::unique_ptr<char[]> touchedBlock(std::size_t megabytes) {
  auto block = std::make_unique<char[]>(megabytes << 20);
  // Every page written through a volatile pointer: the compiler may not drop it.
  volatile char* bytes = block.get();
  for (std::size_t i = 0; i < megabytes << 20; i += 4096) bytes[i] = 1;
  return block;
}

// The sanitizer's allocator, or another C library's, keeps a heap of its own.
constexpr bool kOtherHeap =
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    true;
#else
    false;
#endif

TEST(HeapDeathTest, ALargeTemporaryFreedTheSecondTimeGoesBackToTheSystem) {
  if (kOtherHeap) GTEST_SKIP() << "the allocator is not the C library's";
  EXPECT_EXIT(
      {
        core::returnLargeBlocksWhenFreed();
        touchedBlock(8).reset();  // the first one: the C library would raise its limit here
        auto second = touchedBlock(8);
        const double holding = core::residentMegabytes();
        second.reset();
        const double returned = holding - core::residentMegabytes();
        std::fprintf(stderr, "%.1f MB of the freed 8 MB went back\n", returned);
        std::exit(returned > 7.0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << "the freed 8 MB stayed in the process";
}

}  // namespace
