/*
 * Describes the Baccarat table to the shared table scene through kStyle, and adds the roads
 * dialog, the administrators' boxes, and the points and result of a round. JudgeRound() packs a
 * round into a byte from the room's cards, and ShowResult() unpacks such a byte into a sound and
 * the win actions. The points are counted separately, from the cards in the hand widgets.
 */
#include "games/banker/baccarat/scene_baccarat.h"

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/widgets/check_box.h"
#include "games/banker/baccarat/event_baccarat.h"
#include "games/banker/baccarat/rules/round.h"
#include "games/rules/slots.h"
#include "ui/screen_kit.h"

using _BACCARAT::kBankerHand;
using _BACCARAT::kPlayerHand;

namespace {

enum Slot { kBankerSlot, kPlayerSlot, kTieSlot };

constexpr float kRoadsFadeSeconds = 0.2f;

// A bet on one side makes room for as much more on the other.
constexpr hundred::BetArea kAreas[] = {{"Banker", kBankerSlot, kPlayerSlot},
                                       {"Busy", kPlayerSlot, kBankerSlot},
                                       {"Banker_God"},
                                       {"Busy_God"},
                                       {"Banker_Same"},
                                       {"Busy_Same"},
                                       {"Draw", kTieSlot},
                                       {"Draw_Same", kTieSlot}};
constexpr hundred::Limit kLimits[] = {{kBankerSlot, "Label_Banker_Score"},
                                      {kPlayerSlot, "Label_Busy_Score"},
                                      {kTieSlot, "Label_Draw_Score"}};
// In the order of kBankerHand and kPlayerHand.
constexpr std::string_view kHandPanels[] = {"Panel_Banker_Item", "Panel_Busy_Item"};

constexpr hundred::TableStyle kStyle{.layout = "publish/SceneBaccarat.json",
                                     .panel = "Panel_Baccarat",
                                     .areaMap = "publish/Baccarat.raw",
                                     .openSeconds = 15,
                                     .areas = kAreas,
                                     .limits = kLimits,
                                     .handPanels = kHandPanels,
                                     .handName = "item_control",
                                     .cardsPerHand = 3,
                                     .flightSeconds = 0.5f,
                                     .shoe = {.size = 208}};

struct Victory {
  _BACCARAT::Area area;
  std::string_view sound;
};

/// By `_BACCARAT::Winner`.
constexpr Victory kVictories[] = {{_BACCARAT::Banker, "sound/Baccarat/BANKER_WIN.mp3"},
                                  {_BACCARAT::Busy, "sound/Baccarat/PLAYER_WIN.mp3"},
                                  {_BACCARAT::Draw, "sound/Baccarat/TIE_WIN.mp3"},
                                  {_BACCARAT::DrawSame, "sound/Baccarat/TIE_WIN.mp3"}};

bool IsAdministrator() {
  const auto self = Self();
  return self && self->GetAdmin() > 0;
}

}  // namespace

engine::Vec2 CBaccaratItemControl::PlaceOf(int number, float /*cardScale*/) const {
  // In a control 200 wide, numbers 1, 2 and 3 stand at 50, 100 and 150, halfway up.
  return {static_cast<float>(number) * contentSize().width / 4, contentSize().height / 2};
}

CSceneBaccarat::CSceneBaccarat() : Creatable(kStyle) {}

void CSceneBaccarat::Furnish() {
  OnTap(Root(), "Button_Way", Click::Sound, [this] { WayListCallBack(); });
  // The roads are a dialog of their own, over the cards that fly while it is open.
  Raise(Root(), "Panel_Way", TableLayer::Roads);
  for (int area = 0; area < std::ssize(kAreas); ++area) {
    // The boxes are numbered like kAreas, and UpdateCheat() uses the same numbers for its bits. A
    // box that is not found is left unbound.
    const std::string name = Numbered("Image_Plate/CheckBox_", area);
    SetShown(Root(), name, IsAdministrator());
    auto* box = Find<engine::CheckBox>(Root(), name);
    if (box && IsAdministrator()) BindCheatBox(*box);
  }
}

void CSceneBaccarat::WayListCallBack() {
  engine::Node* roads = Find(this, "Panel_Way");
  if (!roads) return;
  // Another tap during the fade starts it afresh. The opacity drops to 0 before the dialog becomes
  // visible, so it does not flash up at full strength.
  roads->stopAllActions();
  roads->setOpacity(0);
  roads->setVisible(true);
  roads->runAction(engine::act::fadeIn(kRoadsFadeSeconds));
}

void CSceneBaccarat::QuitWayListCallBack() { SetVisible(this, "Panel_Way", false); }

void CSceneBaccarat::BindCheatBox(engine::CheckBox& box) {
  // A box turns itself at any release inside it, but only a tap is sent: a release that is no tap
  // turns it back, so that the box shows what was sent or what the table's `Cheat` says.
  box.setTouchHandler([](engine::Widget* sender, engine::TouchEventType phase) {
    const bool tapped = uicommon::IsClick(sender, phase);
    auto* check = dynamic_cast<engine::CheckBox*>(sender);
    if (!check || phase != engine::TouchEventType::Ended) return;
    if (tapped) return CheatBack(*check);
    // Widget::report() calls the box's onTouch() before this handler, so the box has already
    // turned and one more turn restores it.
    check->setSelected(!check->isSelected());
  });
}

void CSceneBaccarat::onEnter() {
  // The sink is opened first, so that it is there for whatever the base class does on entering.
  sink_.Open<CEventBaccarat>(*this);
  CSceneHundredTable::onEnter();
}

// The rank is checked again at each tap, as Furnish() looked at it only when it bound the box.
// What is sent is the box's tag and its new state.
void CSceneBaccarat::CheatBack(engine::CheckBox& box) {
  // The tap has changed the box already.
  if (IsAdministrator()) UseSelfSkill(Skill::Cheat, int32_t{box.tag()}, int32_t{box.isSelected()});
}

std::vector<uint8_t> CSceneBaccarat::ReadHand(int hand) const {
  const auto room = FindRoom();
  // These are the lists that CEventBaccarat::OnUpdateBuffer() ties to each hand. Without a room
  // the hand is empty.
  const Property list = hand == kBankerHand ? Property::HandItems : Property::ShownItems;
  return room ? cards::FirstSlots(room->GetItems(list), kStyle.cardsPerHand) : ByteList();
}

int CSceneBaccarat::GetCardPoint(std::span<const uint8_t> hand) {
  constexpr uint8_t kFirstNonCard = 100;
  int sum = 0;
  // Bytes from 100 up, such as the 255 of a missing card, count 0. A seven, an eight and a 255
  // make 15, so 5 points.
  for (const uint8_t card : hand) sum += card < kFirstNonCard ? _BACCARAT::CardValue(card) : 0;
  return sum % 10;
}

// Takes the cards from the hand's widget, not from the room, and does nothing if there is no
// widget. The point is 0 to 9, so ten pictures and ten sounds cover it.
void CSceneBaccarat::ShowPoint(int hand, size_t cardCount) {
  const CHandControl* widget = GetUserItems(hand);
  if (!widget) return;
  const int point = GetCardPoint(widget->GetItems(cardCount));
  SetPicture(HandPanel(hand), "Image_Point", Format("point_%d.png", point));
  CAudioManage::playEffect(Format("sound/point/point%d.mp3", point));
  PlayAction(hand == kBankerHand ? "Banker_Show_Point" : "Busy_Show_Point");
}

void CSceneBaccarat::ShowAllPoints() {
  CallbackShowPoint3(kPlayerHand);
  CallbackShowPoint3(kBankerHand);
}

uint8_t CSceneBaccarat::JudgeRound() const {
  return _BACCARAT::GetCardsResult(_BACCARAT::MakeHand(ReadHand(kBankerHand)),
                                   _BACCARAT::MakeHand(ReadHand(kPlayerHand)))
      .byte;
}

void CSceneBaccarat::ShowResult(uint8_t round) {
  const _BACCARAT::_GAME_RESULT result{round};
  // The winner is two bits wide, so the four entries cover any byte.
  const Victory& victory = kVictories[static_cast<int>(result.winner())];
  CAudioManage::playEffect(victory.sound);
  PlayWin(victory.area);
  if (result.IsTie()) return;
  for (const _BACCARAT::SideBet& side : _BACCARAT::kSideBets) {
    // A byte of 12 is a banker's win with a natural and a pair: after Banker_Win this plays
    // Banker_God_Win and Banker_Same_Win.
    if (result.Has(side.flag)) PlayWin(side.area);
  }
}

// The index is a _BACCARAT::Area, so kAreas must keep the order of that enum: Draw is 6 and finds
// the seventh entry.
void CSceneBaccarat::PlayWin(int area) const { PlayAction(Format("%s_Win", kAreas[area].stem)); }
