// How each kind of element turns the skills that the server casts on it into main events.
// A body that is too short for what its event needs yields no event.

#include "core/config.h"
#include "core/main_event_post.h"
#include "core/wire.h"
#include "elements/element_kinds.h"

namespace {

// Takes 12 bytes on the wire, 4 and 8, whatever padding the compiler adds in memory.
struct Stake {
  int32_t area;
  int64_t amount;
};

// Takes 20 bytes on the wire. The unused field must stay: without it, amount would be read from
// the 8 bytes before its own.
struct Winnings {
  int32_t pot;
  int64_t unused;
  int64_t amount;
};

/// Posts the leading values, then the record that the body starts with.
template <typename Record, typename... Leading>
void PostRecord(MainEvent event, IMemoryStream& body, const Leading&... leading) {
  // Bytes after the record are ignored. With a Stake, a body of 11 bytes posts nothing and one of
  // 16 posts its first 12.
  if (const auto record = Read<Record>(body)) PostMainEvent(event, leading..., *record);
}

}  // namespace

// Covers what any player at the table may do. Events name the player by GetPos or GetID, or carry
// only the body, so a listener has to know which form its event uses. Bodies handed on through
// Unread are neither decoded nor consumed here.
void CPlayerElement::OnCastSkill(Skill id, IMemoryStream& body) {
  switch (id) {
    case Skill::LookCards:
      return PostMainEvent(MainEvent::LookCards, GetPos());
    case Skill::Chat:
      return PostMainEvent(MainEvent::TableChat, GetID(), Unread(body));
    case Skill::BetPlaced:
      return PostRecord<Stake>(MainEvent::BetChips, body, GetPos());
    case Skill::ChipsWon:
      // Decoded rather than posted whole, so that the unused field is left out of the event.
      if (const auto won = Read<Winnings>(body)) {
        PostMainEvent(MainEvent::WinChips, GetPos(), won->pot, won->amount);
      }
      return;
    case Skill::Called:
      return PostMainEvent(MainEvent::Call, Unread(body));
    case Skill::Passed:
      return PostMainEvent(MainEvent::Pass, Unread(body));
    case Skill::Played:
      return PostMainEvent(MainEvent::Play, Unread(body));
    case Skill::Fire:
      return PostMainEvent(MainEvent::Fire, GetID(), Unread(body));
    case Skill::Capture:
      return PostMainEvent(MainEvent::Capture, Unread(body));
    case Skill::GoldWon:
      return PostMainEvent(MainEvent::WinGold, GetID(), Unread(body));
    default:
      return;
  }
}

// Adds the events that concern only the user's own player to those of every player. One BetPlaced
// thus posts BetChips with the seat first, then SelfBetChips without it.
void CMyPlayerElement::OnCastSkill(Skill id, IMemoryStream& body) {
  // The base handler reads from a copy because reading a record consumes it; otherwise the Stake
  // would be gone when BetPlaced is handled below. If no copy can be made, the common events are
  // skipped and the own ones still follow.
  if (const Ref<IMemoryStream> copy = MakeBody(Unread(body))) {
    CPlayerElement::OnCastSkill(id, *copy);
  }
  switch (id) {
    case Skill::ChangePassword:
      // The limit of 59 bytes counts the whole body, including a closing zero byte. A longer body
      // leaves the stored value unchanged.
      if (body.GetCount() <= kNameLimit) {
        CConfig::SetValue("password", ReadRestAsText(body));
      }
      return;
    case Skill::BetPlaced:
      return PostRecord<Stake>(MainEvent::SelfBetChips, body);
    case Skill::RoomEntered:
      return PostMainEvent(MainEvent::EnterRoom);
    case Skill::EnterRoomFailed:
      return PostMainEvent(MainEvent::EnterRoomFailed, Unread(body));
    case Skill::RoomLeft:
      // The game id is read from the configuration at the moment of posting, and follows the body
      // in the event.
      return PostMainEvent(MainEvent::ExitRoom, Unread(body), CConfig::GetValue("game_id").asInt());
    case Skill::LeaveRoomFailed:
      return PostMainEvent(MainEvent::ExitRoomFailed, Unread(body));
    case Skill::CarryGoldOffered:
      return PostMainEvent(MainEvent::CarryGold, Unread(body));
    default:
      return;
  }
}

// Turns a bet on this element into its position and the Stake; every other skill is ignored.
void CChipsElement::OnCastSkill(Skill id, IMemoryStream& body) {
  if (id == Skill::BetPlaced) PostRecord<Stake>(MainEvent::EdgePool, body, GetPos());
}

// Handles skills cast on the room as a whole, so no seat or id is added to the events. Those
// posted through PostRecord need at least 4 bytes of body; the others pass on whatever came, even
// an empty body.
void CRoomElement::OnCastSkill(Skill id, IMemoryStream& body) {
  switch (id) {
    case Skill::Ready:
      return PostRecord<int32_t>(MainEvent::RoomValue, body);
    case Skill::PK:
      return PostMainEvent(MainEvent::PK, Unread(body));
    case Skill::ChipsWon:
      // The same event as for a player, but with the undecoded body as its only argument instead
      // of seat, pot and amount.
      return PostMainEvent(MainEvent::WinChips, Unread(body));
    case Skill::BankerAdded:
      return PostRecord<int32_t>(MainEvent::BankerAdded, body);
    case Skill::BankerRemoved:
      return PostRecord<int32_t>(MainEvent::BankerRemoved, body);
    case Skill::Call:
      return PostMainEvent(MainEvent::Turn, Unread(body));
    case Skill::Dice:
      return PostMainEvent(MainEvent::Dice, Unread(body));
    case Skill::Freeze:
      return PostMainEvent(MainEvent::Freeze, Unread(body));
    default:
      return;
  }
}
