/*
 * Wires the close button and tabs of a dialog's layout, and offers small lookups for list rows,
 * typed numbers and the player's gold.
 */
#include "lobby/account/dialog_parts.h"

#include <cstdlib>

#include "elements/lookups.h"
#include "engine/widgets/list_view.h"
#include "ui/screen_kit.h"

void BuildDialog(engine::Node& dialog, std::string_view layout) {
  OnTap(AddLayout(&dialog, layout), "Button_Close", Click::Sound,
        [&dialog] { dialog.removeFromParent(); });
}

void BindTabs(engine::Node& dialog, std::string_view group,
              const std::function<void(int)>& choose) {
  for (engine::Widget* tab : uicommon::ChildrenOf<engine::Widget>(Find(&dialog, group))) {
    // The handler keeps its own copy of `choose`, as it runs long after the caller's function
    // object may be gone. The tab is marked as selected before its tag is reported.
    OnTap(tab, Click::Sound, [choose](engine::Widget& tapped) {
      uicommon::SelectInGroup(&tapped);
      choose(tapped.tag());
    });
  }
}

engine::Node* RowOf(engine::Node& dialog, std::string_view list, int index) {
  const auto* view = Find<engine::ListView>(&dialog, list);
  return view ? view->item(index) : nullptr;
}

// Text after the digits is ignored: "250 gold" gives 250.
int64_t LeadingNumber(const std::string& text) {
  constexpr int kDecimal = 10;
  return std::strtoll(text.c_str(), nullptr, kDecimal);
}

void ShowOwnGold(engine::Node& dialog, std::string_view label) {
  if (const auto self = Self()) SetText(&dialog, label, self->GetGold());
}
