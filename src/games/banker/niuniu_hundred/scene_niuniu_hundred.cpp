/*
 * Sets up the table of four doors against the banker and supplies what is particular to NiuNiu:
 * where five cards lie, how a hand's type is shown, which hand wins and which plates light up. The
 * course of a round comes from the base class, which is given the table's measures through the
 * style. Types and wins are worked out by the rules in niuniu_hundred, so the screen holds no
 * rules of its own beyond the choice of pictures.
 */
#include "games/banker/niuniu_hundred/scene_niuniu_hundred.h"

#include "games/banker/niuniu_hundred/event_niuniu_hundred.h"
#include "games/banker/niuniu_hundred/rules/doors.h"
#include "games/banker/niuniu_rules/type_names.h"
#include "ui/screen_kit.h"

using hundred::DoorWon;
using niuniu_hundred::kDoors;

namespace {

// The entries stand in plate order. Plates 1 to 4 carry the number of their door; plates 5 to 8,
// which need two doors to win, carry none and are tied to their doors by kDoublePlates.
constexpr hundred::BetArea kAreas[] = {{"Plate_0"},    {"Plate_1", 1}, {"Plate_2", 2},
                                       {"Plate_3", 3}, {"Plate_4", 4}, {"Plate_5"},
                                       {"Plate_6"},    {"Plate_7"},    {"Plate_8"}};
constexpr hundred::Limit kLimits[] = {{1, "Label_One_Score"},
                                      {2, "Label_Two_Score"},
                                      {3, "Label_Three_Score"},
                                      {4, "Label_Four_Score"},
                                      {.slot = 5, .label = "Label_Five_Score", .perRound = false},
                                      {.slot = 6, .label = "Label_Six_Score", .perRound = false}};

constexpr hundred::TableStyle kStyle{
    .layout = "publish/SceneNiuNiuHundred.json",
    .panel = "Panel_NiuNiuHundred",
    .areaMap = "publish/niuniu.raw",
    .openSeconds = 20,
    .areas = kAreas,
    .limits = kLimits,
    .handPanels = std::span(hundred::kDoorHandPanels).first(1 + kDoors),
    .handName = "Item_Control",
    .cardsPerHand = kNiuHandSize,
    .flightSeconds = 0.2f,
    .shoe = {.size = cards::kDeckSize, .spentAt = 2}};

}  // namespace

// Lays three cards above two, both rows centred. In a row 200 wide the step is 50: cards 1 to 3
// lie at 50, 100 and 150, and cards 4 and 5 at 75 and 125, in the gaps between them.
engine::Vec2 CNiuNiuItemControl::PlaceOf(int number, float cardScale) const {
  constexpr int kFirstRow = 3;
  const float step = contentSize().width / 4;
  const float middle = contentSize().height / 2;
  if (number <= kFirstRow) return {static_cast<float>(number) * step, middle};
  return {static_cast<float>(number - kFirstRow) * step + step / 2, middle - cardScale};
}

CSceneNiuNiuHundred::CSceneNiuNiuHundred() : Creatable(kStyle) {}

void CSceneNiuNiuHundred::onEnter() {
  // Opened before the base class enters, so that the sink is present from the start.
  sink_.Open<CEventNiuNiuHundred>(*this);
  CSceneDoorTable::onEnter();
}

// Shows the type and multiple of a hand and speaks the type. Without a widget, or where the tip of
// an empty hand is to be hidden, it leaves before any picture or sound.
void CSceneNiuNiuHundred::CallbackShowPoint(int hand) {
  const CHandControl* widget = GetUserItems(hand);
  if (!widget || HidesTipOfEmptyHand(hand)) return;
  const _CARDS_RESULT result = niuniu_hundred::Evaluate(widget->GetItems());
  // Relies on the order of NiuType: the types strictly between NoNiu and NiuNiu are shown by their
  // figure, while those two and everything above them are shown by name.
  if (result.type > NiuType::NoNiu && result.type < NiuType::NiuNiu) {
    SetTipMode(hand, TipMode::Figure);
    SetPicture(HandPanel(hand), "Image_Tip", NiuFigurePicture(result.type));
  } else {
    SetTipMode(hand, TipMode::Name);
    SetPicture(HandPanel(hand), "Image_Text", NiuTypePicture(result.type));
  }
  CAudioManage::playEffect(NiuTypeSound(result.type));
  SetPicture(HandPanel(hand), "Image_Multiple", Format("point_%d.png", result.multiple));
  ShowTip(hand);
}

// Sets all three pictures each time, so that nothing of the other mode is left from an earlier
// hand.
void CSceneNiuNiuHundred::SetTipMode(int hand, TipMode mode) const {
  SetVisible(HandPanel(hand), "Image_Tip", mode == TipMode::Figure);
  SetVisible(HandPanel(hand), "Image_Point", mode == TipMode::Figure);
  SetVisible(HandPanel(hand), "Image_Text", mode == TipMode::Name);
}

// Hands the rule of this game to the base class, which knows the doors but not how their cards
// compare.
bool CSceneNiuNiuHundred::BeatsBanker(std::span<const uint8_t> door,
                                      std::span<const uint8_t> banker) const {
  return niuniu_hundred::BeatsBanker(door, banker);
}

// If doors 1, 2 and 3 won, their own plates light up, and so do 5 for doors 1 and 2 and 6 for
// doors 2 and 3. Plates 7 and 8 stay dark, as both need door 4.
void CSceneNiuNiuHundred::LightPlates(hundred::AreaWinFlags round) {
  for (int door = 1; door <= kDoors; ++door) {
    if (DoorWon(round, door)) PlayWin(door);
  }
  for (const niuniu_hundred::DoublePlate& both : niuniu_hundred::kDoublePlates) {
    if (DoorWon(round, both.firstDoor) && DoorWon(round, both.secondDoor)) PlayWin(both.plate);
  }
}
