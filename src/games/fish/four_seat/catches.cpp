// Gold that is won, and the special catches.

#include <algorithm>
#include <vector>

#include "core/maths.h"
#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/layout/loaders.h"
#include "engine/render/particle_system.h"
#include "engine/scene/director.h"
#include "games/fish/fire_config.h"
#include "games/fish/four_seat/event_fire4.h"
#include "games/fish/table/scene_fish.h"
#include "ui/screen_kit.h"

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kGoldPerCoin = 10;
constexpr char kAmountDigits[] = "AtlasLabel_Gold";

// One entry of the catch message. OnCaptureGold reads these one after another until the data
// yields no more.
struct CaughtFish {
  int32_t id;
  int64_t gold;
};

/// Waits a second, takes another to move, and is gone.
engine::TimedAction* LeaveFor(Node& node, Vec2 destination) {
  return act::sequence({act::delay(1), act::moveTo(1, destination),
                        act::call([&node] { CSceneFish::OnClearAni(node); })});
}

// Each axis is drawn on its own, so the points fill a square: around x 300 they run from 250 to
// 349.
Vec2 SomewhereNear(Vec2 point) {
  constexpr int kScatter = 50;
  return point +
         Vec2(maths::getRandNum(-kScatter, kScatter), maths::getRandNum(-kScatter, kScatter));
}

/// The box of an amount's digits at its full size, were the amount placed at `at`.
engine::Rect AmountBox(Node& amount, Vec2 at) {
  const Node* digits = FindOptional(&amount, kAmountDigits);
  // Without digits the box has no height, which makes ClearOfShownAmounts skip its search and keep
  // the position.
  if (!digits) return {at, {}};
  // Its size, not its scale of the moment: the digits pop up from small.
  const engine::Size size = digits->contentSize();
  // A node's position is that of its anchor, so the anchor's share of the size leads back to the
  // lower left corner. Digits of 80 by 20 at (0, 0), anchored in the middle, have their corner at
  // (-40, -10); with the amount at (300, 200) the box starts at (260, 190).
  const Vec2 corner =
      digits->position() - Vec2(digits->anchor().x * size.width, digits->anchor().y * size.height);
  return {at + corner, size};
}

}  // namespace

Vec2 CEventFire4::ClearOfShownAmounts(Node& amount, Vec2 position) const {
  if (!effectsLayer_) return position;
  std::vector<engine::Rect> shown;
  for (Node* other : effectsLayer_->children()) {
    // Coins and particles share this layer, and the digits tell the amounts from them. Each box is
    // taken where its amount stands now, which may be partway through its rise.
    if (other != &amount && FindOptional(other, kAmountDigits)) {
      shown.push_back(AmountBox(*other, other->position()));
    }
  }
  // Several fish caught at once each show their gold: an amount that would cover another stands
  // a line higher or lower, the nearest that is clear and on the screen.
  const float line = AmountBox(amount, position).size.height;
  const float top = engine::director().designSize().height;
  const auto fits = [&](Vec2 at) {
    const engine::Rect box = AmountBox(amount, at);
    return box.bottom() >= 0 && box.top() <= top &&
           std::ranges::none_of(
               shown, [&box](const engine::Rect& other) { return box.intersects(other); });
  };
  constexpr int kMostLines = 12;
  // Tries the wanted place first, then one line up, one down, two up and so on. With a line of 20
  // at height 200 the order is 200, 220, 180, 240, 160.
  for (int lines = 0; line > 0 && lines <= kMostLines; ++lines) {
    for (const float side : {1.0f, -1.0f}) {
      const Vec2 at = position + Vec2(0, side * static_cast<float>(lines) * line);
      if (fits(at)) return at;
    }
  }
  // With no clear place within twelve lines, covering another amount is accepted rather than not
  // showing the gold.
  return position;
}

// The shooter's id has already been read from the stream; what remains is one value for the whole
// message that switches special effects on, then the caught fish.
void CEventFire4::OnCaptureGold(int32_t shooterId, IMemoryStream& data) {
  const std::optional<int32_t> special = Read<int32_t>(data);
  if (!special) return;
  while (const std::optional<CaughtFish> caught = Read<CaughtFish>(data)) {
    const CBodyData* body = screen().GetPery(caught->id);
    if (!body) continue;
    // Kind and position must be taken before RemoveFish, which takes the node off its layer and
    // the body out of the scene.
    const int32_t kind = body->GetPlayerID();
    const Vec2 position = body->GetObj()->position();
    if (caught->gold > 0) {
      const int leastGold = CFireConfig::GetPreyGold(kind, CFireConfig::GoldMode::Minimum);
      // The number of coins follows the least gold of the kind, not the amount won: a least gold
      // of 25 gives 3 coins, and 0 still gives one.
      AddGold(shooterId, position, caught->gold, leastGold / kGoldPerCoin + 1);
    }
    RemoveFish(caught->id);
    const Ref<CItemsElement> item = GetElement<CItemsElement>(caught->id);
    if (*special != 0 && item) Special(item->GetFlag(), kind, position);
    CAudioManage::playEffect("sound/fire/die.wav");
  }
}

void CEventFire4::AddGold(int32_t shooterId, Vec2 position, int64_t gold, int coins) {
  constexpr Vec2 kLabelRise{0, 30};
  constexpr float kScatterSeconds = 0.3f;

  if (Node* label = engine::loadNodeFile("FireGoldNumber.csb")) {
    SetText(label, kAmountDigits, gold);
    const Vec2 at = ClearOfShownAmounts(*label, position);
    AddEffect(label, at);
    label->runAction(LeaveFor(*label, at + kLabelRise));
  }

  const Ref<CPlayerElement> shooter = GetElement<CPlayerElement>(shooterId);
  // A shooter who is gone or has no panel leaves the coins without a destination; the amount is
  // shown all the same.
  const Node* purse = shooter ? Find(FindUserPanel(shooter->GetPos()), "Text_Coin") : nullptr;
  if (!purse) return;
  for (int i = 0; i < coins; ++i) {
    Node* coin = Looping("FireGold.csb", "run");
    if (!coin) return;
    AddEffect(coin, position);
    // A coin takes 0.3 seconds to scatter, waits one and flies for one, so it lasts 2.3 seconds.
    coin->runAction(act::sequence({act::moveTo(kScatterSeconds, SomewhereNear(position)),
                                   LeaveFor(*coin, purse->toWorld({}))}));
  }
}

// The flag of the caught fish is read as a buffer kind; kinds without a case here have no effect
// of their own.
void CEventFire4::Special(int32_t flag, int32_t kind, Vec2 position) {
  switch (static_cast<fish::Buffer>(flag)) {
    case fish::Buffer::Lock:
      return Ice(position);
    case fish::Buffer::SmallBomb:
      return DoLaser(kind);
    case fish::Buffer::Bomb:
      return Bomb(position);
    default:
      return;
  }
}

void CEventFire4::Ice(Vec2 position) {
  CAudioManage::playEffect("sound/fire/ice.wav");
  AddEffect(engine::create<engine::ParticleSystem>("publish/Particle/Ice.plist"), position);
}

void CEventFire4::Bomb(Vec2 position) {
  CAudioManage::playEffect("sound/fire/bomb.wav");
  AddEffect(engine::create<engine::ParticleSystem>("publish/Particle/Bomb.plist"), position);
}

void CEventFire4::DoLaser(int32_t kind) {
  for (Node* node : fishLayer_->children()) {
    // SwimmingFish stores the kind as the user value. Stopping the actions ends both the path and
    // the swimming of every fish of that kind.
    if (node->userValue() == kind) node->stopAllActions();
  }
}

void CEventFire4::AddEffect(Node* effect, Vec2 position) {
  // Accepting null lets callers pass on a freshly created effect without a check.
  if (!effect || !effectsLayer_) return;
  effect->setPosition(position);
  effectsLayer_->addChild(effect);
}
