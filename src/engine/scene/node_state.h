#pragma once

#include <map>

#include "engine/actions/action.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// The parts of a node that most nodes never need, and that are made on first use.
namespace engine {

struct Node::Activity {
  Activity() = default;
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;
  ~Activity();

  Scheduler scheduler;
  std::vector<RefPtr<Action>> actions;
  /// The node's place in the list that each frame goes through; -1 when it is not listed.
  int slot = -1;
};

struct Node::Listener {
  ListenerId id = 0;
  TouchListener touch;
  MouseListener mouse;
};

struct Node::Attachments {
  std::vector<std::shared_ptr<Listener>> listeners;
  ListenerId lastListener = 0;
  std::map<std::string, RefPtr<Component>, std::less<>> components;
};

}  // namespace engine
