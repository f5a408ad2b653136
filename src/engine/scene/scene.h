#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node as large as the design area.
class Layer : public Node {
 public:
  Layer();
};

/// The root of what the director shows, as large as the design area.
class Scene : public Node {
 public:
  Scene();

  /// Called in every frame after all timers and actions: where a physics world takes its step.
  virtual void simulate(float seconds);
  /// Whether `simulate` may move something in the next frame, so that frames must not rest.
  virtual bool isSimulating() const { return false; }
};

}  // namespace engine
