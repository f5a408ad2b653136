// Bullets, and the nets that they burst into.

#include <cmath>

#include "core/config.h"
#include "core/maths.h"
#include "elements/lookups.h"
#include "engine/layout/animations.h"
#include "games/fish/fire_config.h"
#include "games/fish/four_seat/event_fire4.h"
#include "games/fish/table/scene_fish.h"
#include "games/fish/table/seating.h"
#include "ui/screen_kit.h"

using engine::Node;
using engine::Vec2;

namespace {

Vec2 WorldCentre(const Node* node) {
  return node ? node->toWorld(node->contentSize().centre()) : Vec2{};
}

// The first child's size stands for the whole shot, and a shot without children has an empty size.
engine::Size BodySize(const Node& shot) {
  return shot.children().empty() ? engine::Size{} : shot.children().front()->contentSize();
}

void PlayShotSound(int weapon) {
  constexpr const char* kSounds[] = {"sound/fire/fire123.mp3", "sound/fire/fire456.mp3",
                                     "sound/fire/fire789.mp3", "sound/fire/fire10.mp3"};
  constexpr int kWeaponsPerSound = 3;
  constexpr int kLastWeapon = 9;
  if (weapon >= 0 && weapon <= kLastWeapon) {
    // Weapons count from 0 and the file names from 1. Three weapons share a sound, so weapon 7
    // gives 7 / 3 = 2, "fire789", and weapon 9 has the last one to itself. A number outside 0 to 9
    // stays silent.
    CAudioManage::playEffect(kSounds[weapon / kWeaponsPerSound]);
  }
}

}  // namespace

void CEventFire4::OnFire(const Shot& shot) {
  const auto shooter = Query<CPlayerElement>(CElementManage::GetElement(shot.shooterId));
  // hypot is infinite or not a number as soon as one coordinate is, so a single test covers both.
  if (!shooter || !bulletLayer_ || !std::isfinite(std::hypot(shot.x, shot.y))) return;
  const int weapon = shooter->GetItemState();
  Node* bullet = Looping(CFireConfig::GetBulletName(weapon), "run");
  Node* panel = FindUserPanel(shooter->GetPos());
  Node* mount = Find(panel, "Weapon");
  if (!bullet || !mount) return;
  if (Node* cannon = mount->childByTag(kWeaponTag)) {
    engine::playTimeline(*cannon, CFireConfig::GetWeaponImage(weapon), "fire", false);
  }

  const bool across = CheckR(*shooter);
  const Vec2 target = across ? fish::Turned({shot.x, shot.y}) : Vec2{shot.x, shot.y};
  const Vec2 pivot = WorldCentre(mount);
  const float heading = -maths::getAngle(target.x, target.y, pivot.x, pivot.y) - 90;
  // The bullet takes the heading as it is, while the weapon of a player across gets a half turn on
  // top: a heading of 30 sets that mount to 210.
  mount->setRotation(across ? heading + 180 : heading);

  const Vec2 start = WorldCentre(Find(panel, "Bullet_start_position"));
  bullet->setPosition(start);
  bullet->setRotation(heading);
  bullet->setTag(shot.bulletId);
  CBullet& record = CBullet::AttachTo(*bullet);
  record.SetID(shot.shooterId);
  record.SetItem(weapon);
  // An earlier bullet of that id would lose its body, and hang in the water for good.
  OnRemoveBullet(shot.bulletId);
  screen().AddBullet(shot.shooterId, shot.bulletId, *bullet, start, target, BodySize(*bullet));
  bulletLayer_->addChild(bullet);
  PlayShotSound(weapon);
}

bool CEventFire4::CheckR(const CPlayerElement& player) {
  const Ref<CMyPlayerElement> self = Self();
  // Halving the seat gives the side of the table: seats 0 and 1 give 0, seats 2 and 3 give 1.
  // Seats 1 and 2 are therefore across from each other. Until the player's own element is there,
  // nobody counts as across.
  return self && self->GetPos() / 2 != player.GetPos() / 2;
}

void CEventFire4::OnBlow(const ShotContact& contact) {
  const CBodyData* body = screen().GetBullet(contact.shotId);
  const CBullet* record = body ? CBullet::Of(*body->GetObj()) : nullptr;
  if (!record || !effectsLayer_) return;
  // The callback keeps its own copy of the shot's id, because the contact is only borrowed for
  // this call.
  Node* net = Passing(CFireConfig::GetNetName(record->GetItem()), "run",
                      [table = &screen(), id = contact.shotId] { table->DropBlow(id); });
  if (!net) return;

  Node& bullet = *body->GetObj();
  // The net takes over the bullet's place, so the position is read before OnClearBullet; the
  // bullet and its body are not touched after that.
  net->setPosition(bullet.position());
  screen().OnClearBullet(bullet);
  // Only a net of the player's own character is entered as a blow. The nets of others are just
  // shown.
  if (contact.playerId == CConfig::GetValue("character_id").asInt()) {
    screen().AddBlow(contact.playerId, contact.shotId, *net, BodySize(*net));
  }
  effectsLayer_->addChild(net);
  CAudioManage::playEffect("sound/fire/net.wav");
}

void CEventFire4::OnRemoveBullet(int32_t id) {
  // An id without a bullet is passed over, which lets OnFire call this ahead of every new shot.
  if (const CBodyData* body = screen().GetBullet(id)) screen().OnClearBullet(*body->GetObj());
}
