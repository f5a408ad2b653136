/*
 * Judges from boxes, clipping and stacking order whether a node can be seen and touched. OpeningOf
 * cuts the screen down by the clipping ancestors, and IsInView and TouchPointOf measure the node
 * against what is left. ObstacleTo checks the node's own state first, then follows its touch point
 * down from the scene through FirstInTheWay.
 */
#include "tests/support/sight.h"

#include "engine/scene/director.h"
#include "engine/widgets/widgets.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;
using engine::Widget;

namespace {

/// What the screen and the node's clipping ancestors leave open.
Rect OpeningOf(const Node& node) {
  Rect opening({0, 0}, engine::director().designSize());
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->clipsToBounds()) opening = opening.intersection(above->worldBoundingBox());
  }
  return opening;
}

bool IsInView(const Node& node) {
  const Rect box = node.worldBoundingBox();
  const Rect opening = OpeningOf(node);
  // An empty box has no area to share with the opening, so its centre decides. Any other box needs
  // one unit of open width and height: a strip 0.5 wide is out of view.
  if (box.size.width == 0 || box.size.height == 0) return opening.contains(box.centre());
  const engine::Size open = opening.intersection(box).size;
  return open.width >= 1 && open.height >= 1;
}

/// Going from the topmost node down: the first that is `target` or takes a touch at the point.
Node* FirstInTheWay(Node& node, const Node& target, Vec2 point) {
  // The target is answered before its touch or its children are asked about, so a plain picture
  // can be reached and a node's own children never cover it.
  if (&node == &target) return &node;
  if (!node.isVisible()) return nullptr;
  if (node.clipsToBounds() && !node.worldBoundingBox().contains(point)) return nullptr;
  const auto* widget = dynamic_cast<const Widget*>(&node);
  const bool takes = widget && widget->takesTouchAt(point);

  // The walk from the back of the list meets the topmost child first only when the children are
  // sorted.
  node.sortAllChildren();
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    // Children with a negative z-order lie behind their parent, so a parent that takes the touch
    // comes before them.
    if (takes && (*child)->zOrder() < 0) break;
    if (Node* found = FirstInTheWay(**child, target, point)) return found;
  }
  return takes ? &node : nullptr;
}

std::string NearestName(const Node& node) {
  const Node* named = &node;
  while (named->name().empty() && named->parent()) named = named->parent();
  return (named == &node ? "\"" : "a widget in \"") + named->name() + '"';
}

}  // namespace

bool IsInSight(const Node& node) {
  return node.isShown() && node.displayedOpacity() > 0 && IsInView(node);
}

Vec2 TouchPointOf(const Node& node) {
  const Rect box = node.worldBoundingBox();
  const Rect opening = OpeningOf(node);
  // With a box from 0 to 100 across and an opening from 60 to 200, the centre 50 is clipped, and
  // the touch goes to 80, the middle of the open part.
  return opening.contains(box.centre()) ? box.centre() : opening.intersection(box).centre();
}

std::optional<std::string> ObstacleTo(Node& node) {
  if (!node.isRunning()) return "is not on the running scene";
  if (!node.isShown()) return "is hidden";
  if (!IsInView(node)) return "is out of view";
  const auto* widget = dynamic_cast<const Widget*>(&node);
  if (widget && !widget->isEnabledInTree()) return "is disabled";
  const Node* first = FirstInTheWay(*node.scene(), node, TouchPointOf(node));
  if (first && first != &node) return "is covered by " + NearestName(*first);
  return std::nullopt;
}

std::optional<std::string> TextOfNode(const Node& node) {
  if (const auto* text = dynamic_cast<const engine::Text*>(&node)) return text->text();
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->text();
  if (const auto* atlas = dynamic_cast<const engine::TextAtlas*>(&node)) return atlas->text();
  if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) return field->text();
  if (const auto* titled = dynamic_cast<const engine::TitledWidget*>(&node)) return titled->title();
  return std::nullopt;
}
