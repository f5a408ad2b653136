#include "engine/io/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace engine::heap {
namespace {

/// The allocator's own starting point; left alone, it rises with every large block freed.
constexpr int kMappedFrom = 128 * 1024;
constexpr float kLookEverySeconds = 1;
/// Less is not worth the page faults of taking the pages again.
constexpr long kWorthGivingBack = 1 << 19;

/// The anonymous bytes of the process: what the heap has in use, its free pages that hold memory,
/// and what is not the heap's (stacks, other mappings). Cheaper to read than what the heap has in
/// use, which walks every arena.
long anonymousBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long size = 0;
  long resident = 0;
  long fileBacked = 0;
  const bool read = std::fscanf(statm, "%ld %ld %ld", &size, &resident, &fileBacked) == 3;
  std::fclose(statm);
  return read ? (resident - fileBacked) * sysconf(_SC_PAGESIZE) : 0;
}

}  // namespace

void mapLargeBlocks() { mallopt(M_MMAP_THRESHOLD, kMappedFrom); }

void returnFreePages() { malloc_trim(0); }

void FreePageWatch::pass(float seconds) {
  sinceLook_ += seconds;
  if (sinceLook_ < kLookEverySeconds) return;
  sinceLook_ = 0;
  // What was let go since lowers the mark, so that the growth is counted from the least.
  const long anonymous = anonymousBytes();
  anonymous_ = std::min(anonymous_, anonymous);
  if (anonymous - anonymous_ >= kWorthGivingBack) returnNow();
}

void FreePageWatch::returnNow() {
  returnFreePages();
  anonymous_ = anonymousBytes();
  sinceLook_ = 0;
}

}  // namespace engine::heap
