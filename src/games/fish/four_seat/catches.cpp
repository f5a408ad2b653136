// Gold that is won, and the special catches.

#include "core/maths.h"
#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/layout/loaders.h"
#include "engine/render/particle_system.h"
#include "games/fish/fire_config.h"
#include "games/fish/four_seat/event_fire4.h"
#include "games/fish/table/scene_fish.h"
#include "ui/screen_kit.h"

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kGoldPerCoin = 10;

struct CaughtFish {
  int32_t id;
  int64_t gold;
};

/// Waits a second, takes another to move, and is gone.
engine::TimedAction* LeaveFor(Node& node, Vec2 destination) {
  return act::sequence({act::delay(1), act::moveTo(1, destination),
                        act::call([&node] { CSceneFish::OnClearAni(node); })});
}

Vec2 SomewhereNear(Vec2 point) {
  constexpr int kScatter = 50;
  return point +
         Vec2(maths::getRandNum(-kScatter, kScatter), maths::getRandNum(-kScatter, kScatter));
}

}  // namespace

void CEventFire4::OnCaptureGold(int32_t shooterId, IMemoryStream& data) {
  const std::optional<int32_t> special = Read<int32_t>(data);
  if (!special) return;
  while (const std::optional<CaughtFish> caught = Read<CaughtFish>(data)) {
    const CBodyData* body = screen().GetPery(caught->id);
    if (!body) continue;
    const int32_t kind = body->GetPlayerID();
    const Vec2 position = body->GetObj()->position();
    if (caught->gold > 0) {
      const int leastGold = CFireConfig::GetPreyGold(kind, CFireConfig::GoldMode::Minimum);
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
    SetText(label, "AtlasLabel_Gold", gold);
    AddEffect(label, position);
    label->runAction(LeaveFor(*label, position + kLabelRise));
  }

  const Ref<CPlayerElement> shooter = GetElement<CPlayerElement>(shooterId);
  const Node* purse = shooter ? Find(FindUserPanel(shooter->GetPos()), "Text_Coin") : nullptr;
  if (!purse) return;
  for (int i = 0; i < coins; ++i) {
    Node* coin = Looping("FireGold.csb", "run");
    if (!coin) return;
    AddEffect(coin, position);
    coin->runAction(act::sequence({act::moveTo(kScatterSeconds, SomewhereNear(position)),
                                   LeaveFor(*coin, purse->toWorld({}))}));
  }
}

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
    if (node->userValue() == kind) node->stopAllActions();
  }
}

void CEventFire4::AddEffect(Node* effect, Vec2 position) {
  if (!effect || !effectsLayer_) return;
  effect->setPosition(position);
  effectsLayer_->addChild(effect);
}
