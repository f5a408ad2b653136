/*
 * Turns a list of possible claims into one request, asking the player when there is a real choice.
 * Ask either sends at once or builds one row of tiles per choice, side by side, and shows the
 * panel. A touch that ends on a row sends the detail of the choice with the same index, so rows
 * and choices_ must stay in step. Close empties both and hides the panel.
 */
#include "games/cards/majiang/tile_chooser.h"

#include "elements/lookups.h"
#include "engine/layout/loaders.h"
#include "games/cards/majiang/places.h"
#include "games/cards/majiang/rows/hand_row.h"
#include "ui/screen_kit.h"

namespace majiang {
namespace {

struct Look {
  const char* name;
  float rowWidth;
  /// How far each row moves the chooser's left edge from the middle of the screen.
  float indent;
};

// Two chi rows make a panel 344 wide whose left edge lies 162 left of the middle; two gang rows
// make 452 and 216.
constexpr Look kChiLook{"layer_chi", 172, 81};
constexpr Look kGangLook{"layer_gang", 226, 108};
constexpr std::array kRowNames = {"first_row", "second_row", "third_row"};
constexpr float kRowHeight = 78;
constexpr float kSpacing = 54;

}  // namespace

bool TileChooser::init() {
  if (!Panel::init()) return false;
  setAnchor({0, 0});
  setContentSize({kChiLook.rowWidth, kRowHeight});
  setTouchHandler([this](Widget*, engine::TouchEventType phase) { TouchChooseCardEvent(phase); });
  tray_ = engine::loadWidgetLayout("publish/MaJiangChooser.json");
  // Added as a decoration and not as a child: Ask still moves the tray after Close has removed the
  // children.
  if (tray_) addDecoration(tray_);
  Close();
  return true;
}

void TileChooser::Ask(Claim claim, std::vector<Choice> choices) {
  // An earlier question is dropped first, even when there is nothing new to ask.
  Close();
  if (choices.empty()) return;
  if (choices.size() == 1) return UseSelfSkill(Skill::Claim, claim, choices.front().detail);

  claim_ = claim;
  choices_ = std::move(choices);
  // There are names for three rows, and AddRow indexes that list; of four choices the last is left
  // out.
  if (choices_.size() > kRowNames.size()) choices_.resize(kRowNames.size());
  const Look& look = claim == Claim::Chi ? kChiLook : kGangLook;
  for (size_t index = 0; index < choices_.size(); ++index) AddRow(index, look.rowWidth);

  const auto rows = static_cast<float>(choices_.size());
  setName(look.name);
  setContentSize({rows * look.rowWidth, kRowHeight});
  // Needs a parent, so the chooser must have been added to the scene before it is asked to show
  // several choices.
  setPositionX(parent()->contentSize().width / 2 - rows * look.indent);
  if (tray_) tray_->setPositionX(contentSize().width / 2);
  uicommon::Show(this);
}

void TileChooser::Close() {
  choices_.clear();
  removeAllChildren();
  uicommon::Hide(this);
}

void TileChooser::AddRow(size_t index, float width) {
  CountedRow* row = nullptr;
  if (claim_ == Claim::Chi) {
    row = engine::create<CChooseItemControl>();
  } else {
    auto* gang = engine::create<CItemControlMaJiang>();
    gang->DropDrawSlot();
    row = gang;
  }
  row->setName(kRowNames[index]);
  row->Init({static_cast<float>(index) * width, 0, width, kRowHeight}, kSpacing);
  row->SetItems(choices_[index].tiles, MakerOf({"mj_"}));
  // The count is taken from the row's children, so it has to follow SetItems.
  row->SetCount(row->childCount());
  addChild(row);
}

void TileChooser::TouchChooseCardEvent(engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::Ended) return;
  for (size_t index = 0; index < choices_.size(); ++index) {
    if (!uicommon::hitTest(Find<Widget>(this, kRowNames[index]), touchEndPosition())) continue;
    // The detail is read before Close clears choices_. Returning straight away also keeps the loop
    // off the emptied list.
    UseSelfSkill(Skill::Claim, claim_, choices_[index].detail);
    return Close();
  }
}

}  // namespace majiang
