// The stages of a NiuNiu round, and the sequences that show them.

#include <algorithm>
#include <set>
#include <utility>

#include "core/maths.h"
#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "games/banker/niuniu/event_niuniu.h"
#include "games/banker/niuniu/hand_row.h"
#include "ui/screen_kit.h"

namespace {

namespace act = engine::act;

// The clock only shows this time; when it reaches 0, nothing here ends the stage.
constexpr int kWaitingSeconds = 10;
constexpr int kFewestJumps = 10;
constexpr int kMostJumps = 14;
constexpr float kSecondsPerJump = 0.2f;
constexpr float kSecondsBeforeOwnType = 0.5f;
// Covers the second that a row waits before turning and the second that the turn takes, so a
// hand's type is named when its cards lie open.
constexpr float kSecondsPerOpenedHand = 2;

/// The seats of those who asked for the bank or, when nobody did, of all who play.
std::vector<int> BankCandidates() {
  // Both lists are filled in one pass. If seats 0, 2 and 4 play and only 2 and 4 asked, the result
  // is 2 and 4; if nobody asked, it is all three.
  std::vector<int> playing;
  std::vector<int> asking;
  for (const auto& player : AllElements<CPlayerElement>()) {
    if (!card_table::IsInHand(*player)) continue;
    playing.push_back(player->GetPos());
    if (player->GetHost() == CEventNiuNiu::kWantsBank) asking.push_back(player->GetPos());
  }
  return asking.empty() ? playing : asking;
}

}  // namespace

std::optional<CEventNiuNiu::Stage> CEventNiuNiu::CurrentStage() {
  const auto room = FindRoom();
  if (!room) return std::nullopt;
  // The number is taken over as it is, so the enumerators must keep the order and values of the
  // room's GameState.
  return Stage{room->GetGameState()};
}

// Brings the table up to date from the whole room, as for a player who joins in mid-round. It sets
// the end state of each stage without replaying the sequences, which belong to a change of
// GameState.
void CEventNiuNiu::OnUpdateElement(CRoomElement& room) {
  UpdateBaseScore(room.GetBaseScore());
  screen().SetBanker(room.GetBanker());
  const Stage stage{room.GetGameState()};
  if (stage == Stage::Waiting) {
    // Announced again while the players get ready, the table keeps its clock.
    if (!screen().ShowsTime()) screen().SetTimeOver(kWaitingSeconds);
    MessageTip("ready");
  }
  // Once the payment has begun, the stakes lie where it took them.
  if (stage >= Stage::Deal && !screen().IsPaidOut()) InitChips(room.GetBaseScore());
}

// Starts what belongs to the new stage. The stage comes from the change itself, since the room may
// already be further on. The buttons are brought up to date before the switch, so that
// StartGrabbing can still put up its own.
void CEventNiuNiu::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  if (change.property != Property::GameState) return;
  ShowControl();
  // Dealing and opening begin at the banker. The double remainder keeps the seat in range even for
  // a negative banker: with five places, -1 gives -1 + 5 = 4.
  const int firstSeat = (room.GetBanker() % PlaceCount() + PlaceCount()) % PlaceCount();
  switch (change.value.As<Stage>()) {
    case Stage::Waiting:
      ClearGame();
      return ShowWaiting();
    case Stage::GrabBanker:
      // Clearing again does no harm, and it covers a table that did not see the waiting stage of
      // this round.
      ClearGame();
      return StartGrabbing();
    case Stage::BankerChosen:
      StopRings();
      return CreateBankerAni(room.GetBanker());
    case Stage::Deal:
      SendCards(firstSeat);
      return InitChips(room.GetBaseScore());
    case Stage::BankerDoubles:
      CAudioManage::playEffect("sound/niuniu/zhuangjiaqingjiabei.mp3");
      return MessageTip("wait_banker");
    case Stage::PlayersDouble:
      CAudioManage::playEffect("sound/niuniu/xianjiaqingjiabei.mp3");
      return MessageTip("wait_busy");
    case Stage::OpenCards:
      return OpenCards(firstSeat);
  }
}

void CEventNiuNiu::ShowWaiting() {
  screen().SetTimeOver(kWaitingSeconds);
  MessageTip("ready");
}

// Takes the clock away, puts up the grab buttons and rings the seats that play. The rings go on
// until BankerChosen stops them. The change of gold is reset for all players, also for those who
// sit this round out.
void CEventNiuNiu::StartGrabbing() {
  screen().SetTimeOver(CSceneNiuNiu::kNoCountdown);
  CAudioManage::playEffect("sound/niuniu/qingqiangzhuang.mp3");
  CAudioManage::playEffect("sound/tips.wav");
  SetControlButtonVisable(_NIUNIU_CONTROL_BUTTON_STATE::Grab);
  MessageTip("grab_banker");
  for (const auto& player : AllElements<CPlayerElement>()) {
    player->ResetChangeGold();
    if (card_table::IsInHand(*player)) StartRing(player->GetPos());
  }
}

// Lets the mark jump around the candidates and come to rest on the banker. The sequence runs on
// the scene that its steps refer to, so they cannot outlive it. With a single candidate there is
// nothing to go round, and the mark is set at once.
void CEventNiuNiu::CreateBankerAni(int banker) {
  CSceneNiuNiu& scene = screen();
  // An older mark would otherwise stay until the first step runs.
  scene.SetBanker(kNoSeat);
  const auto markSeat = [&scene](int seat) {
    return act::call([&scene, seat] { scene.SetBanker(seat); });
  };

  std::vector<engine::TimedAction*> steps;
  const std::vector<int> candidates = BankCandidates();
  if (const auto count = std::ssize(candidates); count > 1) {
    // The mark starts so far before the banker that going round brings it there.
    const int jumps = maths::getRandNum(kFewestJumps, kMostJumps + 1);
    const auto goal = std::find(candidates.begin(), candidates.end(), banker) - candidates.begin();
    // With 3 candidates, the banker at index 1 and 11 jumps, the start is 1 - 2 + 3 = 2. The
    // eleven jumps then end on index (2 + 10) % 3 = 0, and the closing step marks index 1. Adding
    // the count keeps the start from being negative, which the remainder below could not turn into
    // a valid index.
    const auto start = goal - jumps % count + count;
    for (int jump = 0; jump < jumps; ++jump) {
      steps.push_back(markSeat(candidates[(start + jump) % count]));
      steps.push_back(act::delay(kSecondsPerJump));
    }
  }
  // Stands outside the loop, so the mark ends on the banker even if that seat is not among the
  // candidates.
  steps.push_back(markSeat(banker));
  scene.runAction(act::sequence(steps));
}

// The player's own type is named at the end of the same sequence as the deal, because ShowPoint
// needs all five cards in the row.
void CEventNiuNiu::SendCards(int firstSeat) {
  CSceneNiuNiu& scene = screen();
  std::vector<engine::TimedAction*> steps = DealFrom(firstSeat);
  steps.push_back(act::delay(kSecondsBeforeOwnType));
  steps.push_back(act::call([&scene] { scene.ShowMeTip(); }));
  scene.runAction(act::sequence(steps));
}

// LayChips sets a pile instead of adding to it, so a stage change and a room update may both come
// here without doubling a stake.
void CEventNiuNiu::InitChips(int64_t baseScore) {
  for (const auto& player : AllElements<CPlayerElement>()) {
    if (card_table::IsInHand(*player)) LayChips(player->GetPos(), baseScore);
  }
}

// Opens the hands one after another, from the banker's seat on. With five places and a first seat
// of 3, the order is 3, 4, 0, 1, 2. Each hand takes two seconds, so the third begins to open after
// four; seats that are skipped cost no time.
void CEventNiuNiu::OpenCards(int firstSeat) {
  CSceneNiuNiu& scene = screen();
  std::vector<engine::TimedAction*> steps;
  std::set<int> seats;
  for (int step = 0; step < PlaceCount(); ++step) {
    const int seat = (firstSeat + step) % PlaceCount();
    const auto player = PlayerAt(seat);
    if (!player || card_table::StateOf(*player) != card_table::PlayerState::Waiting) continue;
    seats.insert(seat);
    steps.push_back(act::call([&scene, seat] { scene.CallbackOpenCardToUser(seat); }));
    steps.push_back(act::delay(kSecondsPerOpenedHand));
    steps.push_back(act::call([&scene, seat] { scene.OpenCardToUser(seat); }));
  }
  // The set must be in place before the sequence runs, since each step takes its own seat out of
  // it. Until then AwaitsTurning holds for the seat, and afterwards HasTurned.
  scene.AwaitTurning(std::move(seats));
  scene.runAction(act::sequence(steps));
}

// Takes the last round off the table: marks, pictures, totals, cards and the automatic bet.
void CEventNiuNiu::ClearGame() {
  screen().SetBanker(kNoSeat);
  // Also drops the payment mark; if it stayed, a room update in the new round would lay no stakes.
  screen().ForgetOpening();
  for (int place = 1; place <= PlaceCount(); ++place) {
    engine::Widget* panel = GetUserPanel(place);
    card_table::SeatView(panel).setWinImg(false);
    SetVisible(panel, "Image_Fold", false);
    SetText(panel, "player_total_chips", "0");
    screen().HidePoint(place);
    if (CItemControl* row = screen().GetUserItems(place)) row->SetCount(0);
  }
  SetChecked(&screen(), "CheckBox_Auto_Bet", false);
}

void CEventNiuNiu::UpdateBaseScore(int64_t baseScore) {
  SetText(&screen(), "Panel_NiuNiu/Image_Room_Info/Label_Base_Chips", baseScore);
}

void CEventNiuNiu::HideMessageTip() {
  engine::Node* table = Find(&screen(), "Panel_NiuNiu");
  // A timeline that is still playing could show the image again after it has been hidden.
  uicommon::StopAction(table, "ShowMessage");
  SetVisible(table, "Image_Message", false);
}

void CEventNiuNiu::MessageTip(std::string_view key) {
  engine::Node* table = Find(&screen(), "Panel_NiuNiu");
  SetText(table, "Label_Message", LanguageText(key));
  uicommon::PlayAction(table, "ShowMessage");
}
