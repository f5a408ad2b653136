#include "engine/io/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::heap {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TIVRA_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TIVRA_OWN_ALLOCATOR 1
#endif
#endif

// A sanitizer's allocator keeps its own pages, so the watch has nothing to give back there, and the
// test is left out of those builds rather than skipped.
#ifndef TIVRA_OWN_ALLOCATOR

/// The anonymous pages of this process, in bytes.
long AnonymousBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  long size = 0;
  long resident = 0;
  long fileBacked = 0;
  EXPECT_EQ(std::fscanf(statm, "%ld %ld %ld", &size, &resident, &fileBacked), 3);
  std::fclose(statm);
  return (resident - fileBacked) * sysconf(_SC_PAGESIZE);
}

/// Eight megabytes of blocks too small to be mapped on their own, touched and freed, and one block
/// after them that keeps the heap from shrinking by itself.
class FreedBlocks {
 public:
  FreedBlocks() {
    for (int i = 0; i < 2048; ++i) {
      blocks_.push_back(new char[4000]);
      std::memset(blocks_.back(), 1, 4000);
    }
    pin_ = new char[64];
    for (char* block : blocks_) delete[] block;
  }
  ~FreedBlocks() { delete[] pin_; }
  FreedBlocks(const FreedBlocks&) = delete;
  FreedBlocks& operator=(const FreedBlocks&) = delete;

 private:
  std::vector<char*> blocks_;
  char* pin_ = nullptr;
};

TEST(FreePageWatch, GivesBackWhatWasFreedAtItsNextLookAndNotBefore) {
  FreePageWatch watch;
  watch.returnNow();
  const long before = AnonymousBytes();
  const FreedBlocks freed;
  const long held = AnonymousBytes();
  ASSERT_GT(held - before, 3 << 20) << "the freed blocks hold no pages to give back";

  watch.pass(0.6f);
  EXPECT_GT(AnonymousBytes(), held - (1 << 20)) << "looked before a second had passed";
  watch.pass(0.6f);
  EXPECT_LT(AnonymousBytes(), before + (1 << 20)) << "the freed pages were kept";
}
#endif

}  // namespace
}  // namespace engine::heap
