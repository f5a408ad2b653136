#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/layout/document.h"
#include "engine/scene/node.h"

namespace engine {

/// The action that plays one animation of a layout on a node and the nodes under it. Only for this
/// folder.
class Playback : public Action {
 public:
  /// The tags that playbacks run under, out of the way of the client's own.
  static constexpr int kTimelineTag = -1000;
  static constexpr int kFirstLayoutActionTag = -2000;

  /// `onEnd` runs whenever the end is reached.
  Playback(std::shared_ptr<const LayoutDocument> document, const format::Animation& animation,
           bool loop, std::function<void()> onEnd = {});

  /// Runs on `node` in place of the action with that tag.
  void replace(Node& node, int tag);

  void startWithTarget(Node* target) override;
  void step(float seconds) override;
  bool isDone() const override { return done_; }
  /// A timeline that loops decorates the screen, and fifteen frames a second show it well. One
  /// that plays once needs a frame for each unit that it moves, each level of opacity and each key.
  float secondsBetweenFrames() const override;

 private:
  /// A track with the node that it moves.
  struct Binding {
    const format::Track* track;
    /// Null for the action's own target, which must not be kept alive by its action.
    RefPtr<Node> node;
    /// What a track whose first key comes later sets out from.
    float startValue;
    Color3B startColor;
    /// Past its last key a track leaves the node alone.
    bool finished = false;
  };

  /// Where a track stands at a time: the keys passed and next, and its value between them.
  struct Place {
    const format::Key* passed = nullptr;
    const format::Key* next = nullptr;
    float fraction = 0;
    float value = 0;
  };
  static Place placeOf(const Binding& binding, float time);

  void show();
  void show(Binding& binding, Node& node) const;

  std::shared_ptr<const LayoutDocument> document_;
  const format::Animation& animation_;
  std::function<void()> onEnd_;
  std::vector<Binding> bindings_;
  float time_ = 0;
  bool loop_;
  bool clockStarted_ = false;
  bool done_ = false;
};

}  // namespace engine
