// Weapons, the top score, and the ready and start of the room.

#include "elements/lookups.h"
#include "games/fish/fire_config.h"
#include "games/fish/four_seat/event_fire4.h"
#include "games/fish/table/scene_fish.h"
#include "ui/screen_kit.h"

using engine::Node;

namespace {

enum class RoomState : int32_t { Ready = 1, Started = 2 };

constexpr int kAnnouncementTag = 1111;
constexpr int kSeatArrowTag = 1112;
/// From a seat panel's position to its weapon.
constexpr float kArrowOffset = 50;

}  // namespace

void CEventFire4::OnUpdateElement(CMyPlayerElement& self) {
  screen().BindWeaponButtons(FindUserPanel(self.GetPos()));
}

// Passing false keeps a game that is found already started from being announced as if it began
// now. A room that is ready is announced either way.
void CEventFire4::OnUpdateElement(CRoomElement& room) { SetRoomState(room, false); }

void CEventFire4::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  if (change.property == Property::GameState) SetRoomState(room, true);
}

void CEventFire4::SetWeapon(int seat, int weapon) {
  Node* mount = Find(FindUserPanel(seat), "Weapon");
  if (!mount) return;
  // Emptied first, so that the mount holds no more than one cannon under kWeaponTag, the tag by
  // which OnFire finds it. If the new image does not load, the mount stays empty.
  mount->removeAllChildren();
  if (Node* cannon = Looping(CFireConfig::GetWeaponImage(weapon), "idle")) {
    cannon->setPosition(mount->contentSize().centre());
    mount->addChild(cannon, 0, kWeaponTag);
  }
}

// Starting from -1 lets a player with a score of 0 lead. Of equal scores the first one met wins:
// with 0, 50 and 50 the second player's seat is returned. With nobody seated the answer is
// kNoSeat.
int CEventFire4::SeatOfBestScore() const {
  int seat = kNoSeat;
  int64_t best = -1;
  for (const Ref<CPlayerElement>& player : AllElements<CPlayerElement>()) {
    // Only a player who sits at the table, not one who is leaving it.
    if (player->GetMatchScore() <= best || DrawnAt(player->GetPos()) != player->GetID()) continue;
    best = player->GetMatchScore();
    seat = player->GetPos();
  }
  return seat;
}

void CEventFire4::SetMaxScoreEffect() {
  const int best = SeatOfBestScore();
  // An unchanged leader returns here, so that the looping effect is not started over at each call.
  if (best == topSeat_) return;
  ShowTopScore(topSeat_, false);
  topSeat_ = best;
  ShowTopScore(topSeat_, true);
}

void CEventFire4::ShowTopScore(int seat, bool shown) {
  Node* panel = FindUserPanel(seat);
  SetVisible(panel, "Image_HeadBg", shown);
  Node* effect = Find(panel, "Head_Effect");
  if (!effect) return;
  effect->setVisible(shown);
  // Needed in both cases: hiding ends the loop, and showing begins a fresh one instead of adding
  // to one that still runs.
  effect->stopAllActions();
  if (shown) uicommon::PlayActionNew(effect, "HeadEffect.csb", "run", true);
}

void CEventFire4::SetRoomState(const CRoomElement& room, bool changed) {
  if (!effectsLayer_) return;
  const engine::Vec2 centre = effectsLayer_->contentSize().centre();
  const auto show = [this](const char* layout, const char* timeline, int tag, engine::Vec2 at) {
    Node* node = Passing(layout, timeline);
    // The tag is how the start of the game finds this node again, should it still be on the layer.
    if (node) node->setTag(tag);
    AddEffect(node, at);
  };

  const auto state = static_cast<RoomState>(room.GetGameState());
  if (state == RoomState::Ready) {
    show("MatchReadyTime.csb", "animation0", kAnnouncementTag, centre);
    CAudioManage::playEffect("sound/dingding.mp3");
    const Ref<CMyPlayerElement> self = Self();
    if (const Node* panel = self ? FindUserPanel(self->GetPos()) : nullptr) {
      // The arrow takes its x from the player's own panel and its y from the middle of the layer:
      // a panel at x 300 puts it at 350.
      show("PosArrow.csb", "show_arrow", kSeatArrowTag,
           {panel->position().x + kArrowOffset, centre.y});
    }
  } else if (state == RoomState::Started && changed) {
    // What the ready state put up goes before the new announcement is added. That one reuses
    // kAnnouncementTag, so removing by tag afterwards could take away the wrong node.
    effectsLayer_->removeChildByTag(kAnnouncementTag);
    effectsLayer_->removeChildByTag(kSeatArrowTag);
    show("GameStart.csb", "animation0", kAnnouncementTag, centre);
    CAudioManage::playEffect("sound/go.mp3");
  }
}
