/// The depth settings of GL, which the fish and the previews change and put back. Inside render
/// commands only.
#pragma once

namespace fish {

struct SavedDepth {
  bool test = false;
  bool write = false;
  unsigned function = 0;

  /// What GL has now.
  static SavedDepth Read();
  /// Switches testing and writing off again where they were off, and sets the function back.
  void Restore() const;
};

/// How models are drawn: their depth tested and written, and both their faces.
void DepthForModels();

}  // namespace fish
