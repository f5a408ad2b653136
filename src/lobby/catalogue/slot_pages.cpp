#include "lobby/catalogue/slot_pages.h"

#include "core/format.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/scroll_view.h"
#include "ui/screen_kit.h"

SlotPages::SlotPages(engine::ScrollView& view, const char* pageLayout, const char* slotName)
    : view_(view), pageLayout_(pageLayout), slotName_(slotName) {
  view_.removeAllChildren();
}

engine::Widget* SlotPages::TakeSlot() {
  if (engine::Widget* slot = TakeSlotOfPage()) return slot;
  page_ = engine::loadWidgetLayout(pageLayout_);
  taken_ = 0;
  engine::Widget* slot = TakeSlotOfPage();
  if (slot) view_.addChild(page_);
  return slot;
}

engine::Widget* SlotPages::TakeSlotOfPage() {
  auto* slot = FindOptional<engine::Widget>(page_, Format(slotName_, taken_));
  if (!slot) return nullptr;
  ++taken_;
  slot->setVisible(true);
  return slot;
}
