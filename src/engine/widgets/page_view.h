#pragma once

#include "engine/widgets/scroll_view.h"

namespace engine {

/// Pages side by side, each centred in a place as large as the view. A drag or a notch of the
/// wheel turns one page. With its touch off, only code turns them.
class PageView : public ScrollView {
 public:
  using TurnHandler = std::function<void(PageView* sender)>;

  PageView();

  /// Appends a page, as `addChild` does. Null is ignored.
  void addPage(Node* page) { addChild(page); }
  void removeAllPages() { removeAllChildren(); }
  int pageCount() const { return itemCount(); }

  /// The page that is shown, or is being scrolled to.
  int currentPage() const { return currentPage_; }
  /// An index without a page does nothing.
  void scrollToPage(int index);
  /// Called whenever a turn has changed the current page.
  void setTurnHandler(TurnHandler handler) { turnHandler_ = std::move(handler); }

  using ScrollView::addChild;
  void addChild(Node* child) override;
  void removeAllChildren(bool cleanup = true) override;

 protected:
  void arrange() override;
  void settle(float scrolled) override;
  bool onWheel(Vec2 notches) override;

 private:
  float placeOf(int page) const;

  int currentPage_ = 0;
  TurnHandler turnHandler_;
};

}  // namespace engine
