#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "tools/models/description.h"
#include "tools/pictures/bitmap.h"

namespace tools::models {

/// A part's drawing, blown up like a cushion: a grid of triangles that covers all its paint and
/// rises from the outline towards the middle. Places are the description's; z runs up.
struct Relief {
  struct Point {
    glm::vec3 position;
    glm::vec3 normal;
    /// In `paint`.
    glm::vec2 pixel;
  };

  /// The drawing, cut to the triangles.
  Bitmap paint{0, 0};
  std::vector<Point> points;
  /// Three points for each triangle.
  std::vector<int> corners;
  /// Places at which the paint is thick, closely spaced.
  std::vector<glm::vec2> filled;
};

/// Throws SourceError when the part draws nothing.
Relief Inflate(const Part& part);

}  // namespace tools::models
