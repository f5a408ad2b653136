#pragma once

namespace engine::heap {

/// From now on, blocks of a picture's size are mapped on their own, so that they go back to the
/// system as soon as they are freed, instead of leaving holes in the heap. The director sets it.
void mapLargeBlocks();
/// Returns the free pages of every heap arena to the system; worth it after a screen has let go of
/// what only it showed.
void returnFreePages();

}  // namespace engine::heap
