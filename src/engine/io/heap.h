#pragma once

namespace engine::heap {

/// From now on, blocks of a picture's size are mapped on their own, so that they go back to the
/// system as soon as they are freed, instead of leaving holes in the heap. The window sets it as it
/// opens: it costs every picture read a few page faults, and spares tens of megabytes in a tour of
/// the tables.
void mapLargeBlocks();
/// Returns the free pages of every heap arena to the system; worth it after a screen has let go of
/// what only it showed.
void returnFreePages();

}  // namespace engine::heap
