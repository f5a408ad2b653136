#include "games/cards/poker_table/scene_poker.h"

#include "engine/actions/actions.h"
#include "engine/layout/loaders.h"
#include "engine/render/pictures.h"
#include "games/cards/poker_table/seat_view.h"
#include "games/rules/card.h"
#include "ui/screen_kit.h"
#include "ui/table/progress_timer.h"

namespace {

namespace act = engine::act;

constexpr int kTurnSeconds = 20;
constexpr int kWarningSeconds = 6;
constexpr char kWarningTick[] = "warning tick";
constexpr int kFlyingCardOrder = 999;

}  // namespace

engine::Widget* poker::CreateCard(unsigned card) {
  const bool drawable = card < cards::kDeckSize || card == cards::kFaceDown;
  return drawable ? uicommon::CreateCard(card) : nullptr;
}

engine::Vec2 poker::CentreOf(const engine::Node& node) {
  return node.toWorld(node.contentSize().centre());
}

bool CScenePoker::init() {
  engine::pictures().loadSheet("publish/image/game/icon.plist");
  engine::pictures().loadSheet("publish/image/cards.plist");
  if (!CSceneGame::init()) return false;
  engine::Node* root = engine::loadSceneFile(style_.layout);
  if (!root) return true;

  addChild(root);
  RegisterButtons(root);
  for (int place = 1; place <= style_.seats.seats; ++place) {
    const poker::SeatView seat(GetUserPanel(place));
    seat.Vacate();
    RegisterHead(seat.Head());
  }
  Furnish(*root);
  return true;
}

void CScenePoker::onEnter() {
  CSceneGame::onEnter();
  ChatInit(style_.phrases);
  setBackGround(style_.panel);
}

void CScenePoker::onExit() {
  sink_.Close();
  CAudioManage::stopAllEffect();
  CSceneGame::onExit();
}

int CScenePoker::ConvertPos(int seat) const {
  return style_.seats.HasSeat(seat) ? style_.seats.PlaceOf(seat) : 0;
}

engine::Widget* CScenePoker::AtPlace(std::string_view prefix, int place) {
  if (place < 1 || place > style_.seats.seats) return nullptr;
  return Find<engine::Widget>(this, Numbered(prefix, place));
}

void CScenePoker::CardMoveToUser(int seat, float seconds) {
  const int place = ConvertPos(seat);
  const engine::Node* hand = GetUserItemsPanel(place);
  const engine::Node* deck = Find(this, "Panel_Card");
  engine::Widget* card = uicommon::CreateCard(cards::kFaceDown);
  if (!hand || !deck || !card) return;

  CAudioManage::playEffect("sound/send_card.wav");
  card->setAnchor(engine::kAnchorCentre);
  card->setScale(deck->contentSize().height / card->contentSize().height);
  card->setPosition(toLocal(poker::CentreOf(*deck)));
  addChild(card, kFlyingCardOrder);
  card->runAction(
      act::sequence({act::moveTo(seconds, toLocal(poker::CentreOf(*hand))),
                     act::call([this, place] { ShowOneCard(place); }), act::removeSelf()}));
}

void CScenePoker::ShowProgress(int seat) {
  StopProgress();
  ringHolder_ = FindUserPanel(seat);
  if (!ringHolder_) return;
  CProgressTimer::Start(ringHolder_, kTurnSeconds);
  timeOver_ = kTurnSeconds;
  schedule(
      kWarningTick, 1, [this](float) { setScudule(); }, kTurnSeconds - 1);
}

void CScenePoker::StopProgress() {
  CProgressTimer::Stop(ringHolder_);
  unschedule(kWarningTick);
}

void CScenePoker::setScudule() {
  if (timeOver_-- <= kWarningSeconds) CAudioManage::playEffect("sound/time_warning.wav");
}
