/*
 * Works out where each joint stands at a given time and writes the matrices that a shader needs to
 * bend the mesh. Each property is sampled from its track, the three are joined into a local
 * matrix, and parents are multiplied in from the root down.
 */
#include "engine/three_d/skin.h"

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// The keys around a time, and how far it is from the one to the other.
struct Between {
  glm::vec4 from;
  glm::vec4 to;
  float fraction;

  glm::vec3 vector() const { return glm::mix(from, to, fraction); }
  glm::quat rotation() const {
    // The keys hold w last, but this constructor takes it first.
    return glm::slerp(glm::quat(from.w, glm::vec3(from)), glm::quat(to.w, glm::vec3(to)), fraction);
  }
};

Between sample(const Skin::Track& track, float seconds) {
  const std::vector<float>& times = track.times;
  // The first key later than the time. Keys at 0, 1 and 3 seconds and a time of 2 give 2, and a
  // fraction of (2 - 1) / (3 - 1) = 0.5. The divisor is above zero, as the later key lies strictly
  // beyond the time. Outside the keys the nearest value holds, and a constant, having no times,
  // takes the first return.
  const size_t next = std::upper_bound(times.begin(), times.end(), seconds) - times.begin();
  if (next == 0) return {track.values.front(), track.values.front(), 0};
  if (next == times.size()) return {track.values.back(), track.values.back(), 0};
  const float fraction = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
  return {track.values[next - 1], track.values[next], fraction};
}

}  // namespace

glm::mat4 Skin::Joint::matrixAt(float seconds) const {
  glm::mat4 matrix = glm::mat4_cast(sample(rotation, seconds).rotation());
  const glm::vec3 factors = sample(scale, seconds).vector();
  // Scaling the columns of the rotation applies the scale before the turn.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= factors[axis];
  matrix[3] = glm::vec4(sample(translation, seconds).vector(), 1);
  return matrix;
}

bool Skin::isAnimated() const {
  return std::any_of(joints_.begin(), joints_.end(), [](const Joint& joint) {
    return !joint.translation.times.empty() || !joint.rotation.times.empty() ||
           !joint.scale.times.empty();
  });
}

void Skin::pose(float seconds, std::vector<float>& palette) const {
  palette.clear();
  std::array<glm::mat4, kMostJoints> placed;
  for (size_t i = 0; i < joints_.size(); ++i) {
    const Joint& joint = joints_[i];
    placed[i] = joint.matrixAt(seconds);
    // The parent's matrix must already be placed, so parents have to come before their children.
    if (joint.parent >= 0) placed[i] = placed[joint.parent] * placed[i];
    const glm::mat4 matrix = placed[i] * joint.inverseBind;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 4; ++column) palette.push_back(matrix[column][row]);
    }
  }
}

}  // namespace engine
