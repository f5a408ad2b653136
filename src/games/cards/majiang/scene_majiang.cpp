/*
 * Builds the table screen from a layout, hangs rows of tiles on it for each place, and runs the
 * countdown, the dice and the result panel. init loads the pictures and the layout before
 * FurnishPlace and FurnishResult fill them in; the rows are found again later by the names given
 * to them here. Seats are turned into places on the screen by ConvertPos before a widget is looked
 * up. onEnter opens the event sink and starts the clock, and onExit closes the sink and ends the
 * timers. Countdown and dice share the scene's named timers, so unscheduleAll ends both.
 */
#include "games/cards/majiang/scene_majiang.h"

#include <algorithm>

#include "core/config.h"
#include "core/game_sign.h"
#include "core/maths.h"
#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/layout/loaders.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "games/cards/majiang/event_majiang.h"
#include "games/cards/majiang/places.h"
#include "games/cards/majiang/rows/discard_row.h"
#include "games/cards/majiang/rows/hand_row.h"
#include "games/cards/majiang/rows/meld_row.h"
#include "games/cards/majiang/tile_chooser.h"
#include "ui/screen_kit.h"
#include "ui/z_order.h"

using namespace majiang;

namespace {

namespace act = engine::act;

// Timeline of a throw: the first pair falls at 0 s, the second replaces it at 2.5 s, and the table
// is cleared at 4.5 s. The first delay has to outlast the tumbling, which takes about 1.4 s.
constexpr float kSecondRollAfter = 2.5f;
constexpr float kSecondRollLies = 2;
constexpr float kDiceApart = 60;

/// Adds a new row to its holder. Null without a holder.
template <class Row>
Row* AddRow(engine::Node* holder, std::string_view name) {
  if (!holder) return nullptr;
  auto* row = engine::create<Row>();
  row->setName(name);
  holder->addChild(row);
  return row;
}

// The row must already have a parent, as it has after AddRow.
engine::Rect AreaFor(const engine::Node& row) { return {{}, row.parent()->contentSize()}; }

// Five random faces come before the rolled one, so the last frame of each pass is the true value.
// At 0.07 s a frame, a pass of six lasts 0.42 s and three passes 1.26 s, just inside the 1.4 s of
// the two hops.
engine::TimedAction* Tumble(int value) {
  constexpr int kFramesBeforeValue = 5;
  const auto face = [](int number) {
    return engine::pictures().frame(Numbered("sz_", number, ".png"));
  };
  std::vector<engine::SpriteFrame*> frames(kFramesBeforeValue);
  std::ranges::generate(frames, [&] { return face(maths::getRandNum(6)); });
  frames.push_back(face(value));
  const auto hop = [] { return act::jumpBy(0.7f, {}, 15, 3); };
  return act::spawn({act::sequence({hop(), hop()}), act::repeat(act::animate(frames, 0.07f), 3)});
}

// A seat outside the list gives nothing, which callers can tell from a real score of 0.
std::optional<int64_t> ScoreOf(const ResultNotice& result, int seat) {
  if (seat < 0 || seat >= std::ssize(result.scores)) return std::nullopt;
  return result.scores[seat];
}

std::string ResultLabel(std::string_view label, int place) {
  return std::string(label).append(kPlaces[place].resultSuffix);
}

}  // namespace

CSceneMaJiang::CSceneMaJiang() {
  // Set before init runs, since FurnishResult reads it there. Being static, it holds the mode of
  // the scene constructed last.
  m_bIsTwoPerson = GameSign{CConfig::GetValue("game_sign").asInt()} == GameSign::MaJiangTwoPerson;
}

bool CSceneMaJiang::init() {
  for (const char* sheet : {"mj_1", "mj_2", "majiang", "game/icon"}) {
    engine::pictures().loadSheet(Format("publish/image/%s.plist", sheet));
  }
  if (!CSceneGame::init()) return false;
  engine::Node* root = engine::loadSceneFile("publish/SceneMaJiang.json");
  // On this path claims_, result_ and chooser_ stay null.
  if (!root) return true;

  // The root joins the scene first, because AtPlace searches from the scene and FurnishPlace
  // depends on what it finds.
  addChild(root);
  RegisterButtons(root);
  claims_ = Find<engine::Widget>(root, "MaJiangButtons");
  result_ = Find<engine::Widget>(root, "MaJiang_Result");
  chooser_ = engine::create<TileChooser>();
  if (claims_) chooser_->setPositionY(claims_->position().y);
  addChild(chooser_, Order(TableLayer::ChoicePanel));

  BindRequests();
  SetReadyState(true);
  ShowClaims(0);
  for (int place = 0; place < kPlaceCount; ++place) FurnishPlace(place);
  FurnishResult();
  return true;
}

void CSceneMaJiang::FurnishPlace(int place) {
  if (engine::Widget* seat = GetUserPanel(place)) {
    seat->setVisible(false);
    RegisterHead(Find<engine::Widget>(seat, "Image_Head"));
  }

  const PlaceStyle& style = kPlaces[place];
  const bool own = place == kOwnPlace;
  const engine::Vec2 anchor(0, own ? 1 : 0);
  if (auto* hand = AddRow<CItemControlMaJiang>(GetUserItemsPanel(place), "item_control")) {
    const engine::Rect area = AreaFor(*hand);
    // The margin comes off before the division, so that a full hand of tiles fits beside it in the
    // holder.
    hand->Init(area, (area.size.width - CountedRow::kMargin) / kFullHand, style.direction);
    hand->setTouchEnabled(own);
  }
  if (auto* discards = AddRow<CShowItemControl>(AtPlace("show_item_", place), "show_control")) {
    const engine::Rect area = AreaFor(*discards);
    discards->Init(area, area.size.width / CShowItemControl::kLineLength, style.direction);
    discards->SetUpDownSpace(style.discardShift);
    discards->setAnchor(anchor);
  }
  if (auto* melds = AddRow<COpenItemControl>(AtPlace("open_item_", place), "open_control")) {
    melds->Init(AreaFor(*melds));
    melds->SetDirection(style.direction);
    melds->setAnchor(anchor);
  }
}

void CSceneMaJiang::FurnishResult() {
  uicommon::Hide(result_);
  SetShown(result_, "Button_Share", false);
  for (const int place : {kLeftPlace, kRightPlace}) {
    // At a table for two nobody sits to the left or right, so those lines of the result are hidden
    // once, here.
    SetVisible(result_, ResultLabel("txt_name", place), !m_bIsTwoPerson);
    SetVisible(result_, ResultLabel("txt_score", place), !m_bIsTwoPerson);
  }
}

void CSceneMaJiang::onEnter() {
  // Opened before the base class enters, so that an event raised during that step already finds
  // the sink open.
  sink_.Open<CEventMaJiang>(*this);
  CSceneGame::onEnter();
  ChatInit("language/zh/MaJong.plist");
  StartCountdown();
}

void CSceneMaJiang::onExit() {
  sink_.Close();
  CSceneGame::onExit();
  unscheduleAll();
}

engine::Widget* CSceneMaJiang::AtPlace(std::string_view prefix, int place) {
  // The range check sits here so that GetUserPanel and GetUserItemsPanel give null for a bad place
  // as well.
  if (place < 0 || place >= kPlaceCount) return nullptr;
  return Find<engine::Widget>(this, Numbered(prefix, place));
}

engine::Widget* CSceneMaJiang::FindUserPanel(int seat) {
  return seat < 0 ? nullptr : GetUserPanel(_MAJIANG::ConvertPos(seat));
}

CItemControlMaJiang* CSceneMaJiang::GetUserItems(int place) {
  return Find<CItemControlMaJiang>(GetUserItemsPanel(place), "item_control");
}

void CSceneMaJiang::SetResultPanel(const ResultNotice& result) {
  uicommon::Show(result_);
  const auto self = Self();
  if (!self) return;
  // Without a win, or without a score for this seat, the value is 0 and the neutral picture is
  // chosen; 12 gives hu.png and -12 gives lose.png.
  const int64_t own = result.won() ? ScoreOf(result, self->GetPos()).value_or(0) : 0;
  SetPicture(result_, "img_result", own > 0 ? "hu.png" : own < 0 ? "lose.png" : "null.png");

  const auto write = [&](const CPlayerElement& player) {
    // A player with a negative seat is written at the seat the result itself names.
    const int seat = player.GetPos() < 0 ? result.seat : player.GetPos();
    const std::optional<int64_t> score = ScoreOf(result, seat);
    if (!score) return;
    const int place = _MAJIANG::ConvertPos(seat);
    SetText(result_, ResultLabel("txt_name", place), player.GetName());
    // The plus sign is added by hand: 12 reads "+12", -8 reads "-8" and 0 stays "0".
    SetText(result_, ResultLabel("txt_score", place),
            Format("%s%lld", *score > 0 ? "+" : "", *score));
  };
  for (const auto& player : AllElements<CPlayerElement>()) write(*player);
  // Last, so that a player without a seat cannot take the local player's line.
  write(*self);
}

void CSceneMaJiang::SetTimer(int seconds) {
  countdown_ = seconds;
  SetText(this, "Panel_MaJiang/Image_Time/Label_Time", countdown_);
  // A running countdown is started anew so that its first second is a whole one. A stopped one
  // stays stopped and merely shows the number.
  if (isScheduled("countdown")) StartCountdown();
}

void CSceneMaJiang::StartCountdown() {
  schedule("countdown", 1, [this](float) { OnTime(); });
}

void CSceneMaJiang::StopTimers() {
  // This also drops a pending second throw or clearing, so dice still on the table have to be
  // removed directly.
  unscheduleAll();
  RemoveRoll();
}

void CSceneMaJiang::OnTime() {
  // The timer goes on ticking at the end while the number stays put: 2, 1, 0, 0.
  countdown_ = std::max(countdown_ - 1, 0);
  SetText(this, "Panel_MaJiang/Image_Time/Label_Time", countdown_);
}

void CSceneMaJiang::RollDice(const DiceNotice& dice) {
  RollOnce(dice.first);
  // The notice is copied into the callback, since the caller's reference may be gone 2.5 s later.
  scheduleOnce("dice", kSecondRollAfter, [this, dice] { RollTwice(dice.second); });
}

void CSceneMaJiang::RollTwice(DicePair values) {
  RollOnce(values);
  scheduleOnce("dice", kSecondRollLies, [this] { RemoveRoll(); });
}

void CSceneMaJiang::RollOnce(DicePair values) {
  // The first pair still lies there when RollTwice arrives, and would otherwise stay under the
  // second.
  RemoveRoll();
  // With 60 between them, two dice lie 30 to the left and 30 to the right of the middle.
  engine::Vec2 spot = contentSize().centre() - engine::Vec2(kDiceApart / 2, 0);
  for (const int value : values) {
    auto* die = engine::create<engine::Sprite>();
    die->setName("dice");
    die->setPosition(spot);
    addChild(die, Order(TableLayer::Dice));
    die->runAction(Tumble(value));
    dice_.push_back(die);
    spot.x += kDiceApart;
  }
}

void CSceneMaJiang::RemoveRoll() {
  for (engine::Node* die : dice_) die->removeFromParent();
  // The list holds plain pointers, so it is emptied as the dice leave the scene; a second call
  // then finds nothing to touch.
  dice_.clear();
}
