/*
 * Holds bets in a queue and turns the oldest into a text that drifts to the left, fades and
 * removes itself. The queue and the lane counter are the state shared between calls.
 */
#include "games/banker/paijiu/pop_screen.h"

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "ui/screen_kit.h"

namespace act = engine::act;

namespace {

/// Notices take the lanes in turn, from these starts.
constexpr engine::Vec2 kLanes[] = {{500, 37}, {440, 0}, {480, -37}};
constexpr float kFadeFromX = -340;
constexpr float kEndX = -500;
constexpr float kFloatSeconds = 3;
constexpr float kFadeSeconds = 1;

constexpr float kFontSize = 24;
constexpr engine::Size kNoticeSize{300, 27};

}  // namespace

void CPopScreen::PopNext(engine::Node* root) {
  if (waiting_.empty()) return;
  const _PLAYER_BET bet = waiting_.front();
  // Taken off before the checks below, so a notice that cannot be shown does not block those
  // behind it.
  waiting_.pop_front();
  const auto player = FindAtSeat<CPlayerElement>(bet.seat);
  engine::Node* lanes = Find(root, "Image_Bet");
  if (!player || !lanes) return;

  const std::string text = LanguageText("bet_info", player->GetName(), bet.area, bet.amount);
  // The counter moves on for shown notices alone, so dropped ones leave no gap in the turn of the
  // lanes.
  const engine::Vec2 start = kLanes[count_++ % std::size(kLanes)];
  auto* notice = engine::create<engine::Text>(text, kFontSize, "font/simhei.ttf");
  notice->setContentSize(kNoticeSize);
  notice->setAlignment(engine::HAlign::Centre, engine::VAlign::Centre);
  notice->setPosition(start);
  lanes->setVisible(true);
  lanes->addChild(notice);
  // Three seconds from the start to x = -340, then one more to -500 while fading. The last step
  // takes the text out of its parent, where finished notices would otherwise pile up.
  notice->runAction(act::sequence(
      {act::moveTo(kFloatSeconds, {kFadeFromX, start.y}),
       act::spawn({act::moveTo(kFadeSeconds, {kEndX, start.y}), act::fadeOut(kFadeSeconds)}),
       act::removeSelf()}));
}
