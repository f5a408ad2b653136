/// A finished model, in design units with y running up, and how it is written.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "tools/pipeline/step.h"

namespace tools::models {

inline constexpr float kFramesPerSecond = 30;

struct Joint {
  /// An earlier joint; -1 for the first.
  int parent = -1;
  /// In the model, at rest.
  glm::vec3 position{0};
  /// One for each frame.
  std::vector<glm::quat> rotations;
  std::vector<glm::vec3> scales;
};

struct Figure {
  std::vector<glm::vec3> positions;
  /// Three for each triangle.
  std::vector<uint16_t> indices;

  // A bare mesh leaves the rest empty.

  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  /// The file's name, without a folder.
  std::string texture;
  std::vector<glm::u8vec4> jointsOfVertices;
  std::vector<glm::vec4> weights;
  std::vector<Joint> joints;
};

/// Binary glTF.
Bytes ToGlb(const Figure& figure);

}  // namespace tools::models
