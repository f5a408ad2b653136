#pragma once

#include "engine/widgets/scroll_view.h"

namespace engine {

/// A scroll view that lines its items up from the top, or from the left. An item may change its
/// size or be removed from its parent at any time; the rest close up before the next drawing.
///
/// The list's touch handler also gets the touches of those widgets in it that have no handler.
class ListView : public ScrollView {
 public:
  /// Appends an item, as `addChild` does. Null is ignored.
  void addItem(Node* item) { addChild(item); }
  /// Null when there is no such item.
  Node* item(int index) const;
  void removeItem(int index);
  void removeAllItems();

  void setGap(float gap) { gap_ = gap; }
  /// Where an item lies across the list: 0 at the left or the top, 1 at the other side.
  void setItemAlignment(float share) { itemAlignment_ = share; }
  /// Lines the items up now.
  void refresh();

  using ScrollView::addChild;
  void addChild(Node* child) override;

 protected:
  void visitContent(Renderer& renderer, bool moved) override;
  bool hearsDescendants() const override { return true; }

 private:
  float gap_ = 0;
  float itemAlignment_ = 0;
};

}  // namespace engine
