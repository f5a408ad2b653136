#include "engine/io/heap.h"

#include <malloc.h>

namespace engine::heap {

void returnFreePages() { malloc_trim(0); }

}  // namespace engine::heap
