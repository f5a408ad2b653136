/*
 * Shows the possible readings of a selection as rows and sends the one tapped. `Offer` stores the
 * selection and readings and adds the rows; a tap is matched to a row by name, and the row's index
 * picks the reading. `Withdraw` ends an offer and also clears the ground for the next.
 */
#include "games/cards/landlord/choice_panel.h"

#include <algorithm>
#include <array>

#include "engine/io/console.h"
#include "engine/layout/loaders.h"
#include "games/cards/landlord/card_faces.h"
#include "games/cards/landlord/requests.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "ui/screen_kit.h"

namespace landlord {
namespace {

// The number of names is also the limit on the readings offered.
constexpr std::array kRowNames = {"first_row", "second_row", "third_row"};
constexpr float kRowPitch = 85;
constexpr float kGrowthPerRow = 265;

}  // namespace

bool ChoicePanel::init() {
  setName("Panel_Choice");
  setContentSize(kRowSize);
  OnTap(this, Click::Silent, [this] { TouchChooseCardEvent(); });
  Withdraw();
  return true;
}

void ChoicePanel::Offer(CardView selection, const Plays& readings) {
  Withdraw();
  selection_.assign(selection.begin(), selection.end());
  readings_.assign(readings.begin(),
                   readings.begin() + std::min(std::ssize(readings), std::ssize(kRowNames)));
  for (int index = 0; index < std::ssize(readings_); ++index) AddRow(index);
  AddLayout(this, "publish/LandLordChoiceHint.json");
  setTouchEnabled(true);
}

void ChoicePanel::Withdraw() {
  removeAllChildren();
  readings_.clear();
  setTouchEnabled(false);
}

void ChoicePanel::AddRow(int index) {
  const auto below = static_cast<float>(index);
  auto* row = CItemControl::create();
  // Rows are 80 high and start 85 apart, at 0, 85 and 170, which leaves a gap of 5.
  row->Init({{0, kRowPitch * below}, kRowSize}, kPlaySpacing);
  row->setName(kRowNames[index]);
  if (auto* ground = engine::loadWidgetLayout("publish/LandLordChoiceRow.json")) {
    row->addDecoration(ground);
  }
  addChild(row);
  setContentSize({kRowSize.width, kRowSize.height + kGrowthPerRow * below});

  // A copy, because the sort below is for display only; `readings_` keeps the order in which the
  // reading is sent.
  Cards shown = readings_[index];
  const Cards substitutes =
      CCardLogic::Instance().GetLaziReplaceInfo(selection_, shown).substitutes;
  CCardLogic::SortCards(shown, CCardLogic::SortMode::ByGroups);
  ShowPlay(row, shown, FacesWithSubstitutes(substitutes));
}

void ChoicePanel::TouchChooseCardEvent() {
  // A tap that hits no row leaves the offer standing.
  for (size_t index = 0; index < readings_.size(); ++index) {
    if (!uicommon::hitTest(Find<engine::Widget>(this, kRowNames[index]), touchEndPosition())) {
      continue;
    }
    engine::log("choose %s", kRowNames[index]);
    // Sent before `Withdraw`, which empties `readings_`; for the same reason the loop must not go
    // on afterwards.
    SendPlay(selection_, readings_[index]);
    return Withdraw();
  }
}

}  // namespace landlord
