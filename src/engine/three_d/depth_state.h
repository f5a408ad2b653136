#pragma once

namespace engine {

/// GL's depth settings, for a command that changes them and must put them back.
struct DepthState {
  bool test = false;
  bool write = false;
  unsigned function = 0;

  static DepthState current();
  void restore() const;

  bool operator==(const DepthState&) const = default;
};

/// Switches depth testing and writing on and face culling off, as models are drawn.
void enableDepth();

}  // namespace engine
