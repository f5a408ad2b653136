/*
 * Starts and stops animations on a node from two sources. Actions that came with the node's own
 * layout are found through its `LayoutActions` component, while a timeline is looked up by name in
 * a separate document, which is loaded on demand. Both end up as a `Playback` on the node.
 */
#include "engine/layout/animations.h"

#include "engine/io/misses.h"
#include "engine/layout/layout_actions.h"
#include "engine/layout/playback.h"

namespace engine {
namespace {

// The cast relies on nothing but a `LayoutActions` being stored under this name.
LayoutActions* actionsOf(const Node& node) {
  return static_cast<LayoutActions*>(node.component(LayoutActions::kName));
}

bool withAction(Node& node, std::string_view name, void (LayoutActions::*operation)(int)) {
  if (!hasLayoutAction(node, name)) {
    reportMiss(Miss::Action, name);
    return false;
  }
  // The check above has shown that the component exists and that `find` gives a valid index.
  LayoutActions& actions = *actionsOf(node);
  (actions.*operation)(actions.find(name));
  return true;
}

}  // namespace

bool hasLayoutAction(const Node& node, std::string_view name) {
  const LayoutActions* actions = actionsOf(node);
  return actions && actions->find(name) >= 0;
}

bool playLayoutAction(Node& node, std::string_view name) {
  return withAction(node, name, &LayoutActions::play);
}

void stopLayoutAction(Node& node, std::string_view name) {
  withAction(node, name, &LayoutActions::stop);
}

bool playTimeline(Node& node, std::string_view file, std::string_view name, bool loop,
                  std::function<void()> onLastFrame) {
  const std::shared_ptr<const LayoutDocument> document = LayoutDocument::load(file);
  if (!document) return false;
  const Animations* timelines = document->layout().timelines();
  const int index = indexOf(timelines, name);
  if (index < 0) {
    reportMiss(Miss::Action, name);
    return false;
  }
  // The animation lies inside the document's buffer, so the document is handed over along with it.
  create<Playback>(document, *timelines->Get(index), loop, std::move(onLastFrame))
      ->replace(node, Playback::kTimelineTag);
  return true;
}

}  // namespace engine
