// What a seat has called or played, as a sign and a voice.

#include <algorithm>
#include <array>

#include "core/maths.h"
#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/widgets/image_view.h"
#include "games/cards/landlord/event_landlord.h"
#include "ui/screen_kit.h"

using landlord::RoomState;

namespace {

namespace act = engine::act;

// Fade and FlyAndFade start transparent and come into view; Stay and FlyAndVanish start opaque.
// Move sets that first opacity.
enum class Motion { Stay, Fade, FlyAndFade, FlyAndVanish };

/// An empty text is none. A saying may take a number.
struct Sign {
  int kind;
  std::string_view saying;
  std::string_view effect = {};
  std::string_view picture = {};
  Motion motion = Motion::Stay;
};

// One row per kind, found by SignOf. A row without a picture is only heard, and one without a
// saying has no voice. A "%d" is filled by doudizhuPlayEffect, so a pair of point 12 says "dui12".
// The calls follow kNoCallSign in order, which SetScore relies on when it adds the score.
constexpr Sign kSigns[] = {
    {landlord::kRocket, "", "huojian", "ddz-huojian.png", Motion::FlyAndVanish},
    {landlord::kBomb, "bomb", "zhadan", "ddz-zhadan.png", Motion::Fade},
    {landlord::kTriple, "sanzhang"},
    {landlord::kTripleWithSingle, "three1"},
    {landlord::kTripleWithPair, "three2"},
    {landlord::kPlane, "feiji", "feiji", "ddz-feiji.png", Motion::FlyAndFade},
    {landlord::kPlaneWithSingles, "feiji", "feiji", "ddz-feiji.png", Motion::FlyAndFade},
    {landlord::kPlaneWithPairs, "feiji", "feiji", "ddz-feiji.png", Motion::FlyAndFade},
    {landlord::kPair, "dui%d"},
    {landlord::kRunOfPairs, "duiduishun", "liandui", "ddz-liandui.png", Motion::Fade},
    {landlord::kSingle, "%d"},
    {landlord::kRun, "shunzi", "shunzi", "ddz-shunzi.png", Motion::Fade},
    {landlord::kClearSign, "", "", "null.png"},
    {landlord::kPassSign, "pass%d", "", "pass.png"},
    {landlord::kNoCallSign, "bujiao", "", "no_call.png"},
    {landlord::kNoCallSign + 1, "score1", "", "1score.png"},
    {landlord::kNoCallSign + 2, "score2", "", "2score.png"},
    {landlord::kNoCallSign + 3, "score3", "", "3score.png"},
};

/// By place.
constexpr std::array<engine::Vec2, landlord::kSeats> kSignPositions = {
    {{440, 476}, {560, 191}, {654, 476}}};

constexpr int kHighestCall = 3;
constexpr int kWaysToPass = 4;
constexpr uint8_t kOpaque = 255;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFadeSeconds = 0.8f;

// A kind that has no row yields a sign with empty texts, so it makes no sound and SetShowType
// leaves the image hidden.
Sign SignOf(int kind) {
  const auto* found = std::ranges::find(kSigns, kind, &Sign::kind);
  return found == std::end(kSigns) ? Sign{kind, ""} : *found;
}

/// 1 to 13 for the points, and then the jokers.
int SpokenNumber(cards::Card card) {
  // Jokers continue after the king: the small joker becomes kKing + 1, and a code one above it
  // kKing + 2.
  return cards::IsFaceUp(card) ? cards::Point(card) : cards::kKing + 1 + card - cards::kSmallJoker;
}

engine::TimedAction* Flight() {
  // The path is the same for all seats: it runs from x 800 through 600 to 400, and so takes the
  // image away from its seat's position.
  return act::splineTo(kFlightSeconds, {{800, 380}, {600, 300}, {400, 380}}, 0);
}

// The two halves last 0.8 s each, 1.6 s together, so beside a flight of 1.5 s the image is gone
// just after it arrives.
engine::TimedAction* FadeInAndOut() {
  return act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds)});
}

void Move(engine::Node& image, Motion motion) {
  const bool opaque = motion == Motion::Stay || motion == Motion::FlyAndVanish;
  image.setOpacity(opaque ? kOpaque : 0);
  if (motion == Motion::Fade) image.runAction(FadeInAndOut());
  if (motion == Motion::FlyAndFade) image.runAction(act::spawn({Flight(), FadeInAndOut()}));
  if (motion == Motion::FlyAndVanish) {
    // This fade starts at once and takes 0.8 s, shorter than the 1.5 s flight beside it.
    image.runAction(act::spawn({Flight(), act::fadeOut(kFadeSeconds)}));
  }
}

}  // namespace

void CEventLandLord::SetScore(int seat, int score) {
  // Scores 1 to 3 have signs of their own and any other shows as no call: 2 becomes kNoCallSign +
  // 2, which says "score2". A 0 does not touch the call score.
  const bool called = score >= 1 && score <= kHighestCall;
  SetShowType(seat, landlord::kNoCallSign + (called ? score : 0));
  if (score != 0) SetCallScore(score);
}

// Sounds the kind and draws its picture. The sound needs a player at the seat; the picture does
// not.
void CEventLandLord::SetShowType(int seat, int kind, cards::Card card) {
  if (seat < 0) return;
  if (const auto player = PlayerAt(seat)) {
    doudizhuPlayEffect(kind, card, player->GetSex());
  }
  const int place = _LANDLORD::ConvertPos(seat);
  engine::ImageView* image = GetCardType(place);
  if (!image) return;
  // An earlier sign may still be flying or fading. Its actions are stopped before the position is
  // reset, or they would go on moving the image. Opacity 0 then hides the old picture in case the
  // new kind has none.
  image->stopAllActions();
  image->setPosition(kSignPositions[place]);
  image->setOpacity(0);
  const Sign sign = SignOf(kind);
  if (sign.picture.empty()) return;
  image->setPicture(sign.picture);
  Move(*image, sign.motion);
}

engine::ImageView* CEventLandLord::GetCardType(int place) {
  return Find<engine::ImageView>(&screen(), Numbered("card_type_", place));
}

void CEventLandLord::ClearSign(int place) {
  if (engine::ImageView* image = GetCardType(place)) image->setPicture("null.png");
}

void CEventLandLord::doudizhuPlayEffect(int kind, cards::Card card, int sex) {
  const RoomState state = landlord::StateOfRoom();
  // Signs set in any other room state are drawn in silence.
  if (state != RoomState::Calling && state != RoomState::Playing) return;
  const Sign sign = SignOf(kind);
  if (!sign.effect.empty()) {
    CAudioManage::playEffect(Format("sound/doudizhu/%s_eff.mp3", sign.effect));
  }
  if (sign.saying.empty()) return;
  // A pass picks one of its numbered recordings at random, and the card is ignored; for every
  // other kind the number comes from the card. Sayings without "%d" make no use of it.
  const int number =
      kind == landlord::kPassSign ? 1 + maths::getRandNum(kWaysToPass) : SpokenNumber(card);
  Speak(sex, Format(sign.saying, number));
}

void CEventLandLord::Speak(int sex, std::string_view saying) {
  // The sex is the name of the folder, so sex 0 with "bomb" plays "sound/doudizhu/0/bomb.mp3".
  CAudioManage::playEffect(Format("sound/doudizhu/%d/%s.mp3", sex, saying));
}
