#pragma once

#include <vector>

#include "tools/models/description.h"
#include "tools/models/figure.h"

namespace tools::models {

/// The joints of a model with their swimming cycle, and which of them move which place.
class Rig {
 public:
  /// A chain whose bones are the joints from `first` on.
  struct Limb {
    std::vector<glm::vec2> points;
    int parent = 0;
    int first = 0;
  };
  /// Two joints and the share of the second.
  struct Blend {
    int from;
    int to;
    float share;
  };

  explicit Rig(const Description& description);

  const Limb& Spine() const { return spine_; }
  /// Hangs the chain on the spine, where its first point is.
  Limb AddLimb(const Chain& chain);
  const std::vector<Joint>& Joints() const { return joints_; }

  static Blend BlendAt(const Limb& limb, glm::vec2 place);

 private:
  Limb AddChain(const Chain& chain, int parent);

  float scale_;
  int frames_;
  std::vector<Joint> joints_;
  Limb spine_;
};

}  // namespace tools::models
