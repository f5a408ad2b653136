#pragma once

#include "engine/scene/ref.h"

namespace engine {

class Node;

/// Something that a node does over time (`Node::runAction`). It is stepped in every frame while
/// its node is on the running scene and not paused. One action runs on one node at a time, and
/// may be run again once it has finished. UI thread only.
class Action : public Ref {
 public:
  /// An override must call its base.
  virtual void startWithTarget(Node* target) { target_ = target; }
  /// The action has finished or was stopped. An override must call its base.
  virtual void stop() { target_ = nullptr; }
  virtual void step(float seconds) = 0;
  virtual bool isDone() const = 0;
  /// How long what it shows may wait between two frames without looking worse: 0 for every frame,
  /// more for a slow or merely decorative motion.
  virtual float secondsBetweenFrames() const { return 0; }

  /// Null unless the action is running.
  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 private:
  Node* target_ = nullptr;
  int tag_ = -1;
};

/// An action of a fixed duration. Its first step only starts its clock, and so updates it with
/// fraction 0; one without duration is over at that step.
class TimedAction : public Action {
 public:
  explicit TimedAction(float duration = 0);

  /// Shows the state at a fraction of the duration. The last call has exactly 1.
  virtual void update(float fraction) = 0;
  /// Updates it, remembering the fraction shown.
  void show(float fraction) {
    shown_ = fraction;
    update(fraction);
  }
  /// The fraction last shown.
  float shown() const { return shown_; }

  void startWithTarget(Node* target) override;
  void step(float seconds) override;
  bool isDone() const override;

  float duration() const { return duration_; }
  float elapsed() const { return static_cast<float>(elapsed_); }
  /// How far what it moves goes over the whole action, in design units, where that is known: a
  /// frame is then needed only for each unit that it goes. Infinite where it is not known.
  virtual float reach() const;
  /// By its `reach`, and at its end; every frame where its reach is not known.
  float secondsBetweenFrames() const override;

 protected:
  void setDuration(float seconds);

 private:
  float duration_ = 0;
  double elapsed_ = 0;
  bool clockStarted_ = false;
  float shown_ = 0;
};

}  // namespace engine
