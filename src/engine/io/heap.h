#pragma once

namespace engine::heap {

/// Returns the free pages of every heap arena to the system; worth it after a screen has let go of
/// what only it showed.
void returnFreePages();

}  // namespace engine::heap
