#pragma once

#include "engine/scene/ref.h"

namespace engine {

class Node;

/// Something that a node carries under a name and keeps alive, such as a rigid body.
class Component : public Ref {
 public:
  /// Null before the component is added and after its node has died.
  Node* owner() const { return owner_; }

  /// The owner has come onto the running scene, or was on it when the component was added.
  virtual void onEnter() {}
  /// The owner is leaving the running scene, or is on it while the component is removed.
  virtual void onExit() {}

 private:
  friend class Node;

  Node* owner_ = nullptr;
};

}  // namespace engine
