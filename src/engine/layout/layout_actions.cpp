/*
 * Plays and stops the actions of one node by their place in the layout's list. `actions_` is a
 * reference into the buffer of `document_`, which this component holds so that the list stays
 * valid.
 */
#include "engine/layout/layout_actions.h"

#include "engine/layout/playback.h"

namespace engine {

LayoutActions::LayoutActions(std::shared_ptr<const LayoutDocument> document,
                             const Animations& actions)
    : document_(std::move(document)), actions_(actions) {}

void LayoutActions::play(int index) {
  const format::Animation& action = *actions_.Get(index);
  // Counting down from the first tag gives each action its own, so playing one again replaces only
  // itself. `stop` must compute the tag the same way.
  create<Playback>(document_, action, action.loop())
      ->replace(*owner(), Playback::kFirstLayoutActionTag - index);
}

void LayoutActions::stop(int index) {
  owner()->stopActionByTag(Playback::kFirstLayoutActionTag - index);
}

void LayoutActions::onEnter() {
  for (unsigned index = 0; index < actions_.size(); ++index) {
    if (actions_.Get(index)->automatic()) play(static_cast<int>(index));
  }
}

}  // namespace engine
