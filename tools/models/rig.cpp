/*
 * Builds the joints and their wave for each frame, and tells which two joints move a given place.
 * The constructor lays down a head joint and then the spine; limbs can be hung on only after that,
 * since AddLimb looks up its parent along the spine. Joint numbers are positions in joints_, so
 * chains are only ever appended.
 */
#include "tools/models/rig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools::models {
namespace {

/// The head answers the first bone of the spine by this share of its swing.
constexpr float kRecoil = -0.5f;
constexpr float kFullTurn = 360;

/// How far along the points a place lies, in bones; below 0 before the first point.
float BonesAlong(const std::vector<glm::vec2>& points, glm::vec2 place) {
  // Measures to the nearest bone, and the earlier one wins a tie. Only the first bone lets the
  // share fall below 0, so that places ahead of the chain can go wholly to its parent.
  float along = 0;
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec2 bone = points[i + 1] - points[i];
    const float share = glm::dot(place - points[i], bone) / glm::dot(bone, bone);
    const float within = std::clamp(share, 0.f, 1.f);
    const float distance = glm::distance(place, points[i] + bone * within);
    if (distance >= nearest) continue;
    nearest = distance;
    along = i == 0 ? std::min(share, 1.f) : i + within;
  }
  return along;
}

}  // namespace

Rig::Rig(const Description& description) : scale_(description.scale), frames_(description.frames) {
  Chain head = description.spine;
  head.points.resize(2);
  // Joint 0 sits where the spine starts and moves on the same wave. With a first swing of 10
  // degrees it turns by -5, and the first bone, which inherits this, ends up at 5.
  head.swing = {head.swing.front() * kRecoil};
  head.flap = head.pulse = {0};
  AddChain(head, -1);
  spine_ = AddChain(description.spine, 0);
}

Rig::Limb Rig::AddLimb(const Chain& chain) {
  const Blend root = BlendAt(spine_, chain.points.front());
  // A limb hangs on one joint only, the one with the larger share at its root.
  return AddChain(chain, root.share < 0.5f ? root.from : root.to);
}

Rig::Limb Rig::AddChain(const Chain& chain, int parent) {
  Limb limb{chain.points, parent, static_cast<int>(joints_.size())};
  for (int i = 0; i + 1 < std::ssize(chain.points); ++i) {
    const glm::vec2 start = chain.points[i];
    const glm::vec2 way = glm::normalize(chain.points[i + 1] - start);
    const glm::vec3 hinge(-way.y, -way.x, 0);
    Joint joint{.parent = i == 0 ? parent : limb.first + i - 1,
                .position = glm::vec3(start.x, -start.y, 0) * scale_};
    // One key more than there are frames: the last one closes the cycle, and equals the first if
    // beats is a whole number.
    for (int frame = 0; frame <= frames_; ++frame) {
      // With 30 frames, one beat, no phase and a lag of 50, bone 2 at frame 10 stands at 120 - 100
      // = 20 degrees.
      const float degrees = kFullTurn * chain.beats * frame / frames_ - chain.phase - chain.lag * i;
      const float wave = std::sin(glm::radians(degrees));
      const float swell = chain.pulse[i] * wave;
      joint.rotations.push_back(
          glm::angleAxis(glm::radians(chain.swing[i] * wave), glm::vec3(0, 0, 1)) *
          glm::angleAxis(glm::radians(chain.flap[i] * wave), hinge));
      joint.scales.emplace_back(1 - swell / 2, 1 + swell, 1);
    }
    joints_.push_back(std::move(joint));
  }
  return limb;
}

Rig::Blend Rig::BlendAt(const Limb& limb, glm::vec2 place) {
  // A bone alone moves its own middle, and shares each of its ends with its neighbour.
  const int bones = static_cast<int>(limb.points.size()) - 1;
  // The half moves the borders between bones to their middles. On a chain of two, the middle of
  // the first bone gives 1, so that bone alone; its far end gives 1.5, half of each; the very end
  // is clamped to 2, the last bone alone.
  const float along = std::clamp(BonesAlong(limb.points, place) + 0.5f, 0.f, float(bones));
  const int bone = std::min(static_cast<int>(along), bones - 1);
  return {bone == 0 ? limb.parent : limb.first + bone - 1, limb.first + bone, along - bone};
}

}  // namespace tools::models
