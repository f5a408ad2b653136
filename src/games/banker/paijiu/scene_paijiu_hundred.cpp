/*
 * Sets up the PaiJiu table on top of the shared door table: its style, its cards, the pictures
 * that name a hand, and the way to the bank. CallbackShowPoint values a hand with the rules, and
 * SetCardType turns the code into pictures through NamesOf. The banker button leads to
 * ShangZhuang, which either applies for the bank or opens the top-up panel. `bankListShown_`
 * remembers whether the bank list has been brought in, so that its action is not played twice.
 */
#include "games/banker/paijiu/scene_paijiu_hundred.h"

#include "core/main_event_post.h"
#include "elements/lookups.h"
#include "engine/render/pictures.h"
#include "games/banker/paijiu/event_paijiu_hundred.h"
#include "games/rules/card.h"
#include "ui/screen_kit.h"

namespace {

constexpr hundred::BetArea kAreas[] = {{"Plate_0"},    {"Plate_1", 1}, {"Plate_2", 2},
                                       {"Plate_3", 3}, {"Plate_4", 4}, {"Plate_5", 5},
                                       {"Plate_6", 6}};
constexpr hundred::Limit kLimits[] = {{1, "Label_One_Score"},   {2, "Label_Two_Score"},
                                      {3, "Label_Three_Score"}, {4, "Label_Four_Score"},
                                      {5, "Label_Five_Score"},  {6, "Label_Six_Score"}};

// The shoe's 32 cards match the sixteen pairs of `_PAI_JIU::kPairs`.
constexpr hundred::TableStyle kStyle{.layout = "publish/ScenePaiJiuHundred.json",
                                     .panel = "Panel_PaiJiuHundred",
                                     .areaMap = "publish/paijiu.raw",
                                     .openSeconds = 18,
                                     .areas = kAreas,
                                     .limits = kLimits,
                                     .handPanels = hundred::kDoorHandPanels,
                                     .handName = "Item_Control",
                                     .cardsPerHand = 2,
                                     .flightSeconds = 0.2f,
                                     .shoe = {.size = 32, .newEveryRound = true}};

/// A type is shown as one picture, or as two side by side. Each is "paijiu_<name>.png".
struct TypeNames {
  std::string_view first;
  std::string_view second = {};
};

/// In the order of `_PAI_JIU::kPairs`.
constexpr TypeNames kPairNames[] = {
    {"shuangjiyu"},     {"mei", "point_7"}, {"mei", "point_8"},  {"shuanghoutou"},
    {"yao", "point_6"}, {"yao", "point_7"}, {"yao", "point_10"}, {"shuangfutou"},
    {"shuangbandeng"},  {"shuangchangsan"}, {"shuangmeier"},     {"shuangheer"},
    {"shuangzhenshen"}, {"shuangdidi"},     {"shuangtiantian"},  {"shuanghuangdi"}};

constexpr std::string_view kPointNames[] = {"point_0", "point_1", "point_2", "point_3", "point_4",
                                            "point_5", "point_6", "point_7", "point_8", "point_9"};

// Expects a code made by GetPokerType: a pair's place is then 1 to 16 and any class left for the
// default branch is 0 to 9, which keeps both table lookups in range. Example: 0x070F is seven
// points with a queen and gives "tian" and "point_7".
TypeNames NamesOf(_PAI_JIU::Code code) {
  const int low = _PAI_JIU::LowByte(code);
  switch (_PAI_JIU::ClassOf(code)) {
    case _PAI_JIU::kPairClass:
      // Places count from 1, the table from 0.
      return kPairNames[low - 1];
    case _PAI_JIU::kWithEightClass:
      // The class holds a queen with an eight or a two with an eight. A queen of either colour has
      // strength 15 and a two 14, both above an eight, so the low byte tells the two hands apart.
      return {low == _PAI_JIU::kQueenStrength ? "tiangang" : "digang"};
    case _PAI_JIU::kQueenWithNineClass:
      return {"tianjiu"};
    default:
      break;
  }
  const std::string_view points = kPointNames[_PAI_JIU::ClassOf(code)];
  if (low == _PAI_JIU::kQueenStrength) return {"tian", points};
  if (low == _PAI_JIU::kTwoStrength) return {"di", points};
  if (low == _PAI_JIU::kRedEightStrength) return {"ren", points};
  // Without one of the three best cards, the figure moves to the first picture and the word
  // "point" takes the second.
  return {points, "point"};
}

}  // namespace

engine::Widget* CPaiJiuItemControl::CreateCard(unsigned card) const {
  // Has to come before the byte is split, because the face-down value is a marker and not a colour
  // and rank.
  if (card == cards::kFaceDown) return CHandControl::CreateCard(card);
  const int colour = _PAI_JIU::ColourOf(card);
  const int rank = _PAI_JIU::RankOf(card);
  // A byte that is no card gives an empty widget, so the caller still gets a node to place.
  if (colour >= cards::kColours || rank < cards::kAce || rank > cards::kKing) {
    return engine::create<Widget>();
  }
  // This game counts the suits from the spades down, so that its red cards look red.
  return CHandControl::CreateCard(cards::MakeCard(cards::kColours - 1 - colour, rank));
}

// Card 0 stands at the left edge and card 1 a third of the width further on, both at half the
// height. The scale plays no part.
engine::Vec2 CPaiJiuItemControl::PlaceOf(int number, float /*cardScale*/) const {
  return {static_cast<float>(number) * contentSize().width / 3, contentSize().height / 2};
}

CScenePaiJiuHundred::CScenePaiJiuHundred() : Creatable(kStyle) {}

// The sheet is loaded first, so that its frames are there for whatever the base sets up.
bool CScenePaiJiuHundred::init() {
  engine::pictures().loadSheet("publish/image/paijiu1.plist");
  return CSceneDoorTable::init();
}

void CScenePaiJiuHundred::Furnish() {
  OnTap(Root(), "Button_Zhuang_Close", Click::Silent, [this] { HideZhuangPanel(); });
  OnTap(Root(), "Button_banker", Click::Sound, [this] { ShangZhuang(); });
  OnTap(Root(), "Image_Charge/Btn_Charge", Click::Silent, [this] { OnClickCharge(); });
  OnTap(Root(), "Image_Charge/Btn_Close", Click::Silent, [this] { OnClickClose(); });
  // Starts the panel hidden and untouchable, whatever the layout file says.
  ShowTopUp(false);
}

void CScenePaiJiuHundred::onEnter() {
  // Opened before the base enters, so that the sink is in place for anything the base sets off.
  sink_.Open<CEventPaiJiuHundred>(*this);
  CSceneDoorTable::onEnter();
}

void CScenePaiJiuHundred::CallbackShowPoint(int hand) {
  const CHandControl* widget = GetUserItems(hand);
  if (!widget || HidesTipOfEmptyHand(hand)) return;
  // The pictures are changed before the tip is shown, so it does not come up with the type of an
  // earlier hand.
  SetCardType(HandPanel(hand), _PAI_JIU::GetPokerType(widget->GetItems()));
  ShowTip(hand);
}

// Sets all three images each time, so nothing of the last hand stays visible. A type with one name
// uses "Image_BaoZi" alone; one with two uses "Image_Tip" and "Image_Point". Example: 0xF010 is
// place 16 and shows "paijiu_shuanghuangdi.png" by itself.
void CScenePaiJiuHundred::SetCardType(engine::Node* panel, _PAI_JIU::Code code) {
  const auto show = [panel](std::string_view image, std::string_view name) {
    SetVisible(panel, image, !name.empty());
    if (!name.empty()) SetPicture(panel, image, Format("paijiu_%s.png", name));
  };
  const TypeNames names = NamesOf(code);
  const bool single = names.second.empty();
  show("Image_BaoZi", single ? names.first : "");
  show("Image_Tip", single ? "" : names.first);
  show("Image_Point", names.second);
}

void CScenePaiJiuHundred::SetTipMode(int hand, int mode) const {
  SetVisible(HandPanel(hand), "Image_Tip", true);
  SetVisible(HandPanel(hand), "Image_Point", mode == 1);
}

void CScenePaiJiuHundred::LightPlates(hundred::AreaWinFlags round) {
  // Hand 0 is the banker, so doors start at 1 while the win actions start at 0: door 3 plays
  // action 2.
  for (int door = 1; door < HandCount(); ++door) {
    if (hundred::DoorWon(round, door)) PlayWin(door - 1);
  }
}

void CScenePaiJiuHundred::ApplyBankerCallBack() {
  // A repeated call while the list is out must not play its entrance again.
  if (!bankListShown_) PlayAction("Show_Zhuang_List");
  bankListShown_ = true;
}

void CScenePaiJiuHundred::WayListCallBack() {
  CSceneDoorTable::WayListCallBack();
  // Clears the flag without playing the hiding action, so the next ApplyBankerCallBack brings the
  // list in again.
  bankListShown_ = false;
}

void CScenePaiJiuHundred::HideZhuangPanel() {
  PlayAction("Hide_Zhuang_List");
  bankListShown_ = false;
}

void CScenePaiJiuHundred::ShangZhuang() {
  const auto self = Self();
  if (!self) return;
  const auto room = FindRoom();
  // While no room is known the need is 0, and any gold above that is enough to apply.
  const int64_t need = room ? room->GetChips0() : 0;
  if (uicommon::GetGold(*self) > need) return UseSelfSkill(Skill::ApplyBanker);
  ShowTopUp(true);
  SetText(Root(), "Image_Charge/Label_Gold", LanguageText("charge_gold", need));
}

// Touch is switched together with visibility, so a hidden panel takes no taps meant for the table
// beneath it.
void CScenePaiJiuHundred::ShowTopUp(bool shown) const {
  auto* panel = Find<engine::Widget>(Root(), "Image_Charge");
  if (!panel) return;
  panel->setEnabled(shown);
  panel->setTouchEnabled(shown);
  panel->setVisible(shown);
}

// Asks for the pay dialog and closes the panel at once, without waiting for a result. It does not
// apply for the bank; the player has to tap the banker button again.
void CScenePaiJiuHundred::OnClickCharge() const {
  PostMainEvent(MainEvent::ShowPayDialog);
  ShowTopUp(false);
}
