#pragma once

#include <vector>

#include "engine/widgets/panel.h"

namespace engine {

/// A clipping panel whose content is scrolled by drag and by wheel, up and down unless it is
/// horizontal.
///
/// Its one direct child is the inner container. Whatever is added to the view hangs under that, so
/// read `items()`, not `children()`.
class ScrollView : public Panel {
 public:
  ScrollView();

  Widget* innerContainer() const { return inner_; }
  /// The children of the inner container.
  const std::vector<Node*>& items() const { return inner_->children(); }
  int itemCount() const { return inner_->childCount(); }
  /// The inner container is never smaller than the view.
  void setInnerSize(Size size);

  bool isHorizontal() const { return horizontal_; }
  void setHorizontal(bool horizontal);
  void setScrollBarEnabled(bool enabled);

  /// How far the content is scrolled from its top, or its left, and how far it can be.
  float scrolled() const { return scrolled_; }
  float scrollRange() const;
  void jumpTo(float scrolled);
  void jumpToTop() { jumpTo(0); }

  using Panel::addChild;
  void addChild(Node* child) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren(bool cleanup = true) override;

 protected:
  /// Scrolls there smoothly.
  void glideTo(float scrolled);
  /// The drag is over and its momentum would carry the content to `scrolled`.
  virtual void settle(float scrolled) { glideTo(scrolled); }

  void arrange() override;
  DragClaim claimDrag(Vec2 travel) const override;
  void onDrag(const Touch& touch) override;
  void onDragEnd() override;
  bool onWheel(Vec2 notches) override;

 private:
  void glide(float seconds);
  void showScrolled(float scrolled);

  Widget* inner_;
  ColorRect* scrollBar_;
  Size wantedInnerSize_;
  float scrolled_ = 0;
  float destination_ = 0;
  float dragSpeed_ = 0;
  double lastDragTime_ = 0;
  bool horizontal_ = false;
  bool scrollBarEnabled_ = true;
};

}  // namespace engine
