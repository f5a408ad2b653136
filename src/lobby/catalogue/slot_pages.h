#pragma once

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

/// Fills a page view or a list with copies of a layout that has numbered slots, adding a copy
/// whenever the last one is full. The view starts empty.
class SlotPages {
 public:
  /// `slotName` is a format for the slot's number, which starts at 0 on every page.
  SlotPages(engine::ScrollView& view, const char* pageLayout, const char* slotName);

  /// The next free slot, made visible. Null, and no page is added, when the layout has no slots.
  engine::Widget* TakeSlot();

 private:
  engine::Widget* TakeSlotOfPage();

  engine::ScrollView& view_;
  const char* pageLayout_;
  const char* slotName_;
  engine::Widget* page_ = nullptr;
  int taken_ = 0;
};
