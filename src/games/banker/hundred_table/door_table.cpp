/*
 * Reads, judges and deals the hands of a table where each door plays against hand 0. SendCards
 * queues the whole deal as timed steps and hands it to the scene, whose callbacks then show the
 * cards and points. JudgeRound packs the outcome into one byte, which lights the plates and picks
 * the sound in ShowResult and which DrawDoorRoad reads back door by door. ClearAni takes the tips
 * and win lights away again.
 */
#include "games/banker/hundred_table/door_table.h"

#include <bit>

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "games/banker/hundred_table/hand_control.h"
#include "games/rules/slots.h"
#include "ui/screen_kit.h"

namespace act = engine::act;

namespace {

constexpr float kPauseSeconds = 0.2f;
constexpr float kOpeningSeconds = 1;

}  // namespace

void hundred::DrawDoorRoad(int list, int door, std::span<const AreaWinFlags> rounds,
                           std::string_view won, std::string_view lost) {
  auto* road = Find<engine::ListView>(RunningScene(), Numbered("ListView_Way_", list));
  if (!road) return;
  road->removeAllItems();
  for (const AreaWinFlags round : rounds) {
    auto* mark = engine::create<engine::ImageView>();
    // Door 0 must not reach DoorWon, which would shift by -1; its marks stay blank but still take
    // a place for each round.
    if (door > 0) mark->setPicture(DoorWon(round, door) ? won : lost);
    road->addItem(mark);
  }
}

std::vector<uint8_t> CSceneDoorTable::ReadHand(int hand) const {
  const auto items = FindAtSeat<CItemsElement>(hand);
  return items ? cards::FirstSlots(items->GetItems(), style().cardsPerHand) : ByteList();
}

uint8_t CSceneDoorTable::JudgeRound() const {
  const ByteList banker = ReadHand(0);
  hundred::AreaWinFlags round = 0;
  for (int door = 1; door < HandCount(); ++door) {
    // Wins of doors 1 and 3 give 1 | 4 = 5.
    if (BeatsBanker(ReadHand(door), banker)) round |= 1 << (door - 1);
  }
  return round;
}

void CSceneDoorTable::ShowResult(uint8_t round) {
  // Every door's bit set means that the banker lost to all of them; 0 means that he beat them all.
  LightPlates(round);
  // The sounds speak for the banker.
  if (std::popcount(round) == HandCount() - 1) CAudioManage::playEffect("sound/alllose.mp3");
  if (round == 0) CAudioManage::playEffect("sound/allwin.mp3");
}

void CSceneDoorTable::PlayWin(int number) const { PlayAction(Numbered("Win_Plate_", number)); }

void CSceneDoorTable::ShowTip(int hand) const { PlayAction(Numbered("Tip_Plate_", hand)); }

bool CSceneDoorTable::HidesTipOfEmptyHand(int hand) const {
  const CHandControl* widget = GetUserItems(hand);
  // A missing widget counts as an empty hand.
  if (widget && !widget->GetItems().empty()) return false;
  PlayAction(Numbered("Hide_Tip_Plate_", hand));
  return true;
}

void CEventDoorTable::OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) {
  // New cards are placed with none in sight; the deal uncovers them.
  if (change.property == Property::HandItems) SetItems(hand.GetPos(), 0);
}

void CEventDoorTable::SendCards() {
  CSceneHundredTable& scene = screen();
  std::vector<engine::TimedAction*> steps;
  // Deals one card to each hand in turn before the second round of cards. HasCard is asked while
  // the steps are built, so a hand lacking that card costs no pause.
  for (int card = 0; card < style().cardsPerHand; ++card) {
    for (int hand = 0; hand < scene.HandCount(); ++hand) {
      if (!scene.HasCard(hand, card)) continue;
      steps.push_back(act::call([&scene, hand] { scene.CallbackSendCard(hand); }));
      steps.push_back(act::delay(kPauseSeconds));
    }
  }
  steps.push_back(act::delay(kPauseSeconds));
  for (int hand = 0; hand < scene.HandCount(); ++hand) {
    // The steps run after this loop has ended, so hand is captured by value. Each hand takes 1.2
    // seconds to open and show its points.
    steps.push_back(act::call([&scene, hand] { scene.CallbackOpenCard(hand); }));
    steps.push_back(act::delay(kOpeningSeconds));
    steps.push_back(act::call([&scene, hand] { scene.CallbackShowPoint(hand); }));
    steps.push_back(act::delay(kPauseSeconds));
  }
  scene.RunDeal(steps);
}

void CEventDoorTable::ClearAni() {
  // Holds only while this sink's screen is a CSceneDoorTable.
  const auto& scene = static_cast<const CSceneDoorTable&>(screen());
  for (int hand = 0; hand < scene.HandCount(); ++hand) {
    uicommon::StopAction(Root(), Numbered("Tip_Plate_", hand));
    uicommon::PlayAction(Root(), Numbered("Hide_Tip_Plate_", hand));
  }
  for (int number = 0; number < scene.WinActionCount(); ++number) {
    uicommon::StopAction(Root(), Numbered("Win_Plate_", number));
  }
  uicommon::PlayAction(Root(), "Hide_Win");
}
