/*
 * Keeps the seats of a card table in step with the player elements. Updates arrive through OnEvent
 * and are routed to the overloads, which draw through a SeatView of the seat's panel. Seats are
 * the room's numbers, while places are positions on the screen, and PlaceOf converts one to the
 * other. When the local player's own seat changes, that mapping changes too, so the table is
 * cleared and drawn anew.
 */
#include "games/card_table/event_card_table.h"

#include "app/main_event.h"
#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "games/rules/slots.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

namespace act = engine::act;

void CEventCardTable::OnEvent(MainEvent id, IMemoryStream& data) {
  if (id == MainEvent::HeadReady) {
    OnHeadReady(data);
  } else {
    RouteElementEvent(id, data);
  }
}

void CEventCardTable::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  // Without a panel there is nothing to fill, and no head is requested either.
  if (!FindUserPanel(seat)) return;
  Seat(seat).Occupy(player);
  // The seat goes along with the request, so that OnHeadReady can tell from the notice's index
  // where the picture belongs.
  CMainEvent::DownHead(PictureKind::SeatHead, player.GetID(), seat, player.GetHead());
}

void CEventCardTable::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  const int seat = player.GetPos();
  switch (change.property) {
    case Property::Name:
      Seat(seat).SetPlayerName(player.GetName());
      break;
    case Property::Gold:
    // Both properties share one label, so GetGold picks the figure to show, while the tip works
    // from the value before the change.
    case Property::MatchScore:
      Seat(seat).SetPlayerGold(uicommon::GetGold(player));
      TipChangeGold(player, change.previous.AsInt64(), change.property);
      break;
    default:
      break;
  }
}

void CEventCardTable::OnUpdateBuffer(CMyPlayerElement& /*self*/, const _UPDATE_BUFFER& change) {
  if (change.property != Property::Pos) return;
  // The table turns with the local player's seat. Who stands up watches the others on, drawn from
  // no seat of one's own at once, while the local player is known: the hall may be taking it away.
  ClearAll();
  if (change.value.AsInt() >= 0) {
    CElementManage::CreateAllElement();
  } else {
    DrawAllAgain();
  }
}

void CEventCardTable::OnSeatLeft(int seat, int32_t playerId) {
  // The local player is cleared at the fixed own place, without going through the seat conversion.
  ClearSeat(IsSelf(playerId) ? screen().style().seats.ownPlace : PlaceOf(seat));
}

void CEventCardTable::ClearSeat(int place) { card_table::SeatView(GetUserPanel(place)).Vacate(); }

void CEventCardTable::ClearAll() {
  ForgetSeats();
  // Places count from 1, unlike the seats in DealFrom, which count from 0.
  for (int place = 1; place <= PlaceCount(); ++place) ClearSeat(place);
}

void CEventCardTable::OnHeadReady(IMemoryStream& data) {
  const std::optional<HeadNotice> head = ReadHeadNotice(data, PictureKind::SeatHead);
  // A notice that yields no seat head is ignored.
  if (!head) return;
  UpdateHead(head->playerId, PlaceOf(head->index), head->path);
  Seat(head->index).UncoverHead();
}

bool CEventCardTable::IsOwnSeat(int seat) {
  const auto self = Self();
  return self && self->GetPos() == seat;
}

void CEventCardTable::Speak(int seat, std::string_view format) {
  CAudioManage::playEffect(Format(format, getSex(seat)));
}

int CEventCardTable::getSex(int seat) {
  const auto player = FindAtSeat<CPlayerElement>(seat);
  // An empty seat gives 0, so Speak still has a number for its format.
  return player ? player->GetSex() : 0;
}

void CEventCardTable::ShowFolded(int seat) {
  Seat(seat).SetMark("mark_fold.png");
  Seat(seat).playPiPaoAni("fold_string");
}

// Builds the steps but moves no card until they are run; who takes part is settled here, at
// building time. With five places, two cards each and first seat 3, the order is 3, 4, 0, 1, 2 and
// then the same again. `firstSeat` must not be negative, since the remainder would be negative
// too.
std::vector<engine::TimedAction*> CEventCardTable::DealFrom(int firstSeat) {
  constexpr float kSecondsBetweenCards = 0.3f;
  CSceneCardTable& scene = screen();
  std::vector<engine::TimedAction*> deal;
  for (int step = 0; step < scene.style().cardsDealt * PlaceCount(); ++step) {
    const int seat = (firstSeat + step) % PlaceCount();
    const auto player = PlayerAt(seat);
    // A seat that is skipped adds no delay either, so the deal runs on without a pause.
    if (!player || !card_table::WasDealt(*player)) continue;
    deal.push_back(
        act::call([&scene, seat] { scene.CardMoveToUser(seat, scene.style().flightSeconds); }));
    deal.push_back(act::delay(kSecondsBetweenCards));
  }
  return deal;
}

ByteList CEventCardTable::CardsOf(const CItemsElement& hand) const {
  return cards::FirstSlots(hand.GetItems(), screen().style().handSlots);
}
