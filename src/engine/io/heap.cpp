#include "engine/io/heap.h"

#include <malloc.h>

namespace engine::heap {
namespace {

/// The allocator's own starting point; left alone, it rises with every large block freed.
constexpr int kMappedFrom = 128 * 1024;

}  // namespace

void mapLargeBlocks() { mallopt(M_MMAP_THRESHOLD, kMappedFrom); }

void returnFreePages() { malloc_trim(0); }

}  // namespace engine::heap
