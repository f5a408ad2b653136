/// A <model> as its source describes it. Places are in the units of its drawing, from the drawing's
/// centre with y running down.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "tools/pictures/drawing.h"

namespace tools::models {

/// A chain of bones and the wave that runs along it.
struct Chain {
  /// One more than there are bones; empty for no chain.
  std::vector<glm::vec2> points;
  /// For each bone: degrees from side to side, degrees up and down, and a share of its width.
  std::vector<float> swing;
  std::vector<float> flap;
  std::vector<float> pulse;
  /// Degrees of the wave: by which each bone follows the one before, and the first follows the
  /// clock.
  float lag = 0;
  float phase = 0;
  /// Waves in one cycle of the animation.
  float beats = 1;

  /// The same on the other side of the body.
  Chain Mirrored() const;
};

/// The area that is drawn on, as square cells; each cell that has paint becomes two triangles.
struct Canvas {
  int columns = 0;
  int rows = 0;
  float cellUnits = 0;
  int cellPixels = 0;

  glm::vec2 Corner(int column, int row) const {
    return glm::vec2(column - columns / 2.0f, row - rows / 2.0f) * cellUnits;
  }
};

struct Part {
  Canvas canvas;
  Drawing drawing;
  /// How far its middle bulges.
  float height = 0;
  /// Drawn once, and set on both sides.
  bool pair = false;
  /// Belongs to the collision mesh.
  bool solid = false;
  /// Without bones of its own it bends with the spine.
  Chain bones;
};

struct Description {
  std::string name;
  Place place;
  /// Design units for each unit of the drawing.
  float scale = 1;
  int frames = 0;
  Chain spine;
  /// From the lowest to the highest.
  std::vector<Part> parts;
  /// The blurred outline of all parts.
  Part shadow;
};

/// Throws SourceError for what is missing or no number.
Description ReadDescription(const Element& model);

}  // namespace tools::models
