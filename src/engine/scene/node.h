#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "engine/scene/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Action;
class Component;
class Renderer;
class Scene;

/// An element of the scene graph. UI thread only.
///
/// A parent holds its children. A removed node stays valid until the end of the frame, so a node
/// may remove itself, or any other, from inside a handler, action or timer. A node that outlives
/// its parent has no parent afterwards.
///
/// A node's own space has its origin at the lower left corner of its content; `position` is where
/// its anchor lies in the parent's space, and the point that it turns and scales about.
class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  Node();

  /// How many nodes exist, for finding leaks.
  static int liveCount();

  // Identity.

  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// A number and a pointer that belong to the caller; 0 and null until set.
  int64_t userValue() const { return userValue_; }
  void setUserValue(int64_t value) { userValue_ = value; }
  void* userData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

  // The tree.

  Node* parent() const { return parent_; }
  /// The scene at the root of this node's tree, or null.
  Scene* scene();
  /// In order of arrival until the next frame sorts them by z order. Copy the list before a loop
  /// that adds or removes.
  const std::vector<Node*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The first direct child with that tag or name, or null.
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  /// The first descendant with that name, depth first, or null.
  Node* findDescendant(std::string_view name) const;

  /// Null is ignored. A child that has a parent leaves it first, keeping its actions and timers.
  virtual void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  /// With `cleanup` the actions and timers of the child's whole tree end; without, they wait for
  /// its next entry. Every other way of removing a child comes through here.
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent(bool cleanup = true);

  /// Adds a piece of the node's own look, such as a button's picture. It is drawn, tinted and run
  /// like a child, but is not among `children()` and takes no input. With a z order of 0 or less
  /// it lies behind the node and all children, otherwise over them. `removeFromParent` removes it.
  void addDecoration(Node* decoration, int zOrder = 0);

  /// Order among siblings, ties by arrival. Children below 0 lie behind their parent.
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);
  /// When not 0, the node's whole tree is drawn in that layer of the frame, free of any clipping
  /// above it. Everything else is in layer 0.
  float globalZOrder() const { return globalZOrder_; }
  void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

  // Place and size.

  Vec2 position() const { return position_.xy(); }
  void setPosition(Vec2 position) { setPosition3D({position.x, position.y, position_.z}); }
  void setPosition(float x, float y) { setPosition({x, y}); }
  void setPositionX(float x) { setPosition(x, position_.y); }
  void setPositionY(float y) { setPosition(position_.x, y); }
  Vec3 position3D() const { return position_; }
  void setPosition3D(Vec3 position);

  /// Degrees, clockwise.
  float rotation() const { return rotation_.z; }
  void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }
  /// Degrees about x, then y, then z; z is `rotation()`.
  Vec3 rotation3D() const { return rotation_; }
  void setRotation3D(Vec3 degrees);

  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  Vec3 scale3D() const { return scale_; }
  void setScale(float scale) { setScale3D({scale, scale, scale}); }
  void setScale(float x, float y) { setScale3D({x, y, scale_.z}); }
  void setScaleX(float x) { setScale(x, scale_.y); }
  void setScaleY(float y) { setScale(scale_.x, y); }
  void setScale3D(Vec3 scale);

  /// A fraction of the content size: (0, 0) for a plain node, the centre for pictures and text.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);

  /// From the node's space to its parent's, and to the world's.
  const Mat4& localTransform() const;
  Mat4 worldTransform() const;
  Vec2 toWorld(Vec2 local) const;
  Vec2 toLocal(Vec2 world) const;
  /// The upright rectangle around the content, in the parent's space and in the world's.
  Rect boundingBox() const;
  Rect worldBoundingBox() const;
  /// Whether a world point lies on the content, shown or not.
  bool containsPoint(Vec2 world) const;

  // Look.

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible);
  /// Visible, and so is every ancestor.
  bool isShown() const;
  /// Colour and opacity multiply into those of the children, unless cascading is switched off.
  Color3B color() const { return color_; }
  void setColor(Color3B color);
  uint8_t opacity() const { return opacity_; }
  void setOpacity(uint8_t opacity);
  void setCascadeColor(bool cascade);
  void setCascadeOpacity(bool cascade);
  Color3B displayedColor() const { return displayed_.rgb(); }
  uint8_t displayedOpacity() const { return displayed_.a; }
  /// Cuts the node's tree to its upright rectangle; input outside it reaches no descendant.
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }

  // Life on the running scene. An override must call its base.

  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  /// Ends the actions and timers of the whole tree.
  void cleanup();
  /// Holds the node's own actions, timers and listeners until `resume` or its next entry.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Actions (see actions/actions.h) and timers (see `Scheduler`).

  /// Starts the action and holds it until it is done. Null is ignored. Returns `action`.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* actionByTag(int tag) const;
  int runningActionCount() const;

  void schedule(std::string_view key, float interval, Scheduler::Callback callback,
                int repeat = Scheduler::kForever, float delay = 0);
  void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
  void unschedule(std::string_view key);
  void unscheduleAll();
  bool isScheduled(std::string_view key) const;

  // Input. Listeners last as long as the node; of one node's, the latest is asked first.

  ListenerId addTouchListener(TouchListener listener);
  ListenerId addMouseListener(MouseListener listener);
  void removeListener(ListenerId id);

  // Components.

  /// Replaces any component of that name; null only removes it.
  void setComponent(std::string_view name, Component* component);
  Component* component(std::string_view name) const;

  // Drawing.

  /// Adds the visible tree to the frame. `parentMoved`: the transform differs from the last
  /// visit's.
  virtual void visit(Renderer& renderer, const Mat4& parentTransform, bool parentMoved);
  /// Adds the node's own picture. `transform` leads to the world and stays valid for the frame.
  virtual void draw(Renderer& renderer, const Mat4& transform, bool moved);
  /// Puts the children in drawing order, when one has come or changed its z order.
  virtual void sortAllChildren();

 protected:
  ~Node() override;

  /// For an override of `visit`: brings `drawTransform()` up to date; true when it has changed.
  bool updateDrawTransform(const Mat4& parentTransform, bool parentMoved);
  const Mat4& drawTransform() const { return drawTransform_; }
  /// The middle of `visit`: draws the decorations, the children and the node in their order.
  virtual void visitContent(Renderer& renderer, bool moved);
  /// For an override of `sortAllChildren`: sorts by `before` when the order may be stale.
  void sortChildrenBy(bool (*before)(const Node*, const Node*));

 private:
  friend class Director;
  friend class EventDispatcher;
  struct Activity;
  struct Listener;
  struct Attachments;

  /// Lets `seconds` pass for the timers, then the actions, of all running nodes.
  static void advanceAll(float seconds);
  /// How long until a running node has something to do: 0 while one runs an action that moves in
  /// every frame, the time to its next frame or timer otherwise, and infinity when none waits for
  /// anything.
  static float secondsUntilActive();
  Activity& activity();
  void wake();
  void stepActions(float seconds);
  Attachments& attachments();
  std::shared_ptr<Listener> listener(ListenerId id) const;
  void adopt(Node& node, std::vector<Node*>& list);
  std::vector<Node*> dependants() const;
  void leave();
  void transformChanged();
  void updateDisplayed();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<Node*> decorations_;
  bool visible_ = true;
  bool running_ = false;
  bool leaving_ = false;
  bool paused_ = false;
  bool decorates_ = false;
  bool clipsToBounds_ = false;
  bool cascadeColor_ = true;
  bool cascadeOpacity_ = true;
  bool orderStale_ = false;
  bool drawTransformStale_ = true;
  mutable bool localTransformStale_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  Color4B displayed_;
  int zOrder_ = 0;
  float globalZOrder_ = 0;
  uint64_t arrival_ = 0;

  Vec3 position_;
  Vec3 rotation_;
  Vec3 scale_{1, 1, 1};
  Vec2 anchor_;
  Size contentSize_;
  mutable Mat4 localTransform_;
  Mat4 drawTransform_;

  std::string name_;
  int tag_ = kNoTag;
  int64_t userValue_ = 0;
  void* userData_ = nullptr;
  std::unique_ptr<Activity> activity_;
  std::unique_ptr<Attachments> attachments_;
};

}  // namespace engine
