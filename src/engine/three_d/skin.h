#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {

/// The joints that bend a mesh, with their animation.
class Skin {
 public:
  /// As many as the shaders' palettes hold.
  static constexpr int kMostJoints = 32;

  /// One property of a joint over time: a constant, or keys with straight ways between them.
  struct Track {
    /// Rising, one for each value; empty for a constant.
    std::vector<float> times;
    /// Never empty.
    std::vector<glm::vec4> values;
  };
  struct Joint {
    /// An earlier joint, or -1.
    int parent = -1;
    glm::mat4 inverseBind{1};
    Track translation;
    /// A quaternion, w last.
    Track rotation;
    Track scale;

    /// From the joint's space to its parent's.
    glm::mat4 matrixAt(float seconds) const;
  };

  explicit Skin(std::vector<Joint> joints) : joints_(std::move(joints)) {}

  bool isAnimated() const;
  /// Fills `palette` with the three upper rows of each joint's matrix at that time.
  void pose(float seconds, std::vector<float>& palette) const;

 private:
  std::vector<Joint> joints_;
};

}  // namespace engine
