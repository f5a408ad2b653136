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

/// Gives the heap's free pages back whenever the process's anonymous memory has grown by half a
/// megabyte over the least that it had since they were last given back; what grew in use stays,
/// and the next growth is counted from there. Pages freed after a scene has let go (a settling
/// glyph page, a round's bets, a dialog closed) would otherwise stay with the process until the
/// next scene. It looks once a second of frames, for a read of the process's page counts.
class FreePageWatch {
 public:
  /// `seconds` more of frames have passed.
  void pass(float seconds);
  /// Gives them back now, and looks next a second from now: after a new scene has let go of what
  /// only the last one showed, and while its first second allocates what it goes on to draw.
  void returnNow();

 private:
  float sinceLook_ = 0;
  /// The anonymous bytes as the pages were last given back.
  long anonymous_ = 0;
};

}  // namespace engine::heap
