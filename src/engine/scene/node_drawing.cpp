// Where a node is and how it is drawn: transforms, colours and the visit.

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A turn that takes axis `from` towards axis `to` (0 is x, 1 is y, 2 is z).
Mat4 turn(int from, int to, float degrees) {
  // Column c, row r is at m[c * 4 + r], so column `from` holds where that axis goes. For turn(1,
  // 0, 90), column 1 becomes (1, 0): up turns to the right, which is clockwise.
  Mat4 matrix;
  const float radians = toRadians(degrees);
  matrix.m[from * 4 + from] = matrix.m[to * 4 + to] = std::cos(radians);
  matrix.m[from * 4 + to] = std::sin(radians);
  matrix.m[to * 4 + from] = -std::sin(radians);
  return matrix;
}

Mat4 rotationOf(Vec3 degrees) {
  // The product is z * y * x, so a point is turned about x first and z last. Angles of 0 are
  // skipped, which leaves an unturned node with the exact identity.
  Mat4 matrix = degrees.z == 0 ? Mat4{} : turn(1, 0, degrees.z);
  if (degrees.y != 0) matrix = matrix * turn(2, 0, degrees.y);
  if (degrees.x != 0) matrix = matrix * turn(1, 2, degrees.x);
  return matrix;
}

}  // namespace

// The local matrix depends on this node alone, the draw transform on its ancestors too.
// Descendants need no mark, because the next visit passes the move down to them.
void Node::transformChanged() { localTransformStale_ = drawTransformStale_ = true; }

void Node::setPosition3D(Vec3 position) {
  if (std::exchange(position_, position) != position) transformChanged();
}

void Node::setRotation3D(Vec3 degrees) {
  if (std::exchange(rotation_, degrees) != degrees) transformChanged();
}

void Node::setScale3D(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) transformChanged();
}

void Node::setAnchor(Vec2 anchor) {
  if (std::exchange(anchor_, anchor) != anchor) transformChanged();
}

void Node::setContentSize(Size size) {
  // The size matters to the transform because the pivot is the anchor times the size.
  if (std::exchange(contentSize_, size) != size) transformChanged();
}

const Mat4& Node::localTransform() const {
  if (!localTransformStale_) return localTransform_;
  localTransformStale_ = false;
  localTransform_ = rotationOf(rotation_);
  float* m = localTransform_.m;
  const float position[] = {position_.x, position_.y, position_.z};
  // The pivot is the anchor point in the node's own space, and the translation is chosen so that
  // it lands on `position_`. With size 100 x 40, anchor (0.5, 0.5), position (200, 100) and scale
  // 2, the pivot is (50, 20) and the origin lands at (100, 60).
  const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  for (int row = 0; row < 3; ++row) {
    m[row] *= scale_.x;
    m[4 + row] *= scale_.y;
    m[8 + row] *= scale_.z;
    // Uses the columns just scaled above, so it has to come after them.
    m[12 + row] = position[row] - m[row] * pivot.x - m[4 + row] * pivot.y;
  }
  return localTransform_;
}

Mat4 Node::worldTransform() const {
  // Multiplied afresh up to the root rather than read from `drawTransform_`, which is only as
  // recent as the last visit.
  return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toWorld(Vec2 local) const { return worldTransform().transform(local); }

Vec2 Node::toLocal(Vec2 world) const { return worldTransform().untransform(world); }

Rect Node::boundingBox() const { return localTransform().transform(Rect{{}, contentSize_}); }

Rect Node::worldBoundingBox() const { return worldTransform().transform(Rect{{}, contentSize_}); }

bool Node::containsPoint(Vec2 world) const {
  // The edges count as inside, so without the size test an empty node would contain its own
  // origin. Testing in local space makes a turned node match its real outline, not its bounding
  // box.
  return contentSize_.width > 0 && contentSize_.height > 0 &&
         Rect{{}, contentSize_}.contains(toLocal(world));
}

void Node::setVisible(bool visible) {
  // A hidden node is not visited, so it has missed the moves of its ancestors.
  if (std::exchange(visible_, visible) != visible) drawTransformStale_ = true;
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setColor(Color3B color) {
  color_ = color;
  updateDisplayed();
}

void Node::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  updateDisplayed();
}

void Node::setCascadeColor(bool cascade) {
  cascadeColor_ = cascade;
  // The node's own displayed colour has not changed, so the children are updated directly.
  // Decorations inherit whatever the flag says.
  for (Node* child : children_) child->updateDisplayed();
}

void Node::setCascadeOpacity(bool cascade) {
  cascadeOpacity_ = cascade;
  for (Node* child : children_) child->updateDisplayed();
}

void Node::updateDisplayed() {
  Color4B inherited;
  if (parent_) {
    if (parent_->cascadeColor_ || decorates_) inherited = parent_->displayed_.rgb();
    if (parent_->cascadeOpacity_ || decorates_) inherited.a = parent_->displayed_.a;
  }
  const Color4B displayed{modulate(color_, inherited.rgb()), modulate(opacity_, inherited.a)};
  // An unchanged result ends the walk, since everything below was worked out from the same values.
  if (std::exchange(displayed_, displayed) == displayed) return;
  for (Node* decoration : decorations_) decoration->updateDisplayed();
  for (Node* child : children_) child->updateDisplayed();
}

bool Node::updateDrawTransform(const Mat4& parentTransform, bool parentMoved) {
  if (!parentMoved && !drawTransformStale_) return false;
  drawTransformStale_ = false;
  drawTransform_ = parentTransform * localTransform();
  // True makes `visit` pass the move on, so that the whole subtree recomputes its draw transforms.
  return true;
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform, bool parentMoved) {
  if (!visible_) return;
  const bool moved = updateDrawTransform(parentTransform, parentMoved);
  // With 0 the node stays in whatever layer an ancestor has set.
  const bool ownLayer = globalZOrder_ != 0;
  // Both choices are fixed before the content is visited, so that each push keeps its pop even if
  // a visit changes the node's settings.
  const bool clips = clipsToBounds_;
  const float outerLayer = ownLayer ? renderer.setGlobalZOrder(globalZOrder_) : 0;
  // The clip is upright, so a turned node cuts to its bounding rectangle.
  if (clips) renderer.pushClip(drawTransform_.transform(Rect{{}, contentSize_}));
  visitContent(renderer, moved);
  if (clips) renderer.popClip();
  if (ownLayer) renderer.setGlobalZOrder(outerLayer);
}

void Node::visitContent(Renderer& renderer, bool moved) {
  if (children_.empty() && decorations_.empty()) {
    draw(renderer, drawTransform_, moved);
    return;
  }
  // The loops below stop at the first z order past their limit and so rely on sorted lists.
  sortAllChildren();
  // By index, because a visit may change the lists.
  size_t decoration = 0;
  size_t child = 0;
  // Decorations at 0 lie behind the node, children at 0 in front. With decorations at 0 and 5 and
  // children at -2 and 3, the order is decoration 0, child -2, the node, child 3, decoration 5.
  while (decoration < decorations_.size() && decorations_[decoration]->zOrder_ <= 0) {
    decorations_[decoration++]->visit(renderer, drawTransform_, moved);
  }
  while (child < children_.size() && children_[child]->zOrder_ < 0) {
    children_[child++]->visit(renderer, drawTransform_, moved);
  }
  draw(renderer, drawTransform_, moved);
  while (child < children_.size()) children_[child++]->visit(renderer, drawTransform_, moved);
  while (decoration < decorations_.size()) {
    decorations_[decoration++]->visit(renderer, drawTransform_, moved);
  }
}

// A plain node has no picture of its own and only groups its children.
void Node::draw(Renderer&, const Mat4&, bool) {}

}  // namespace engine
