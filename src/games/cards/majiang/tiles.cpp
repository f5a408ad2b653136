// The tiles on a MaJiang table: hands, discards, melds and the deal.

#include <algorithm>

#include "elements/lookups.h"
#include "games/cards/majiang/event_majiang.h"
#include "games/cards/majiang/places.h"
#include "games/cards/majiang/rows/discard_row.h"
#include "games/cards/majiang/rows/hand_row.h"
#include "games/cards/majiang/rows/meld_row.h"
#include "games/cards/majiang/scene_majiang.h"
#include "games/rules/slots.h"
#include "ui/by_name.h"

using namespace majiang;

namespace {

// Pace of the deal: 13 tiles take about 2.6 s to appear.
constexpr float kSecondsBetweenTiles = 0.2f;

}  // namespace

void CEventMaJiang::OnUpdateElement(CItemsElement& items) {
  // The tiles of a player taken away go with him; the player drawn at the seat draws them too.
  if (!DrawnAt(items.GetPos())) return;
  // Drawn again in mid-turn, the hand of whoever is to discard keeps the drawn tile apart.
  const auto holder = PlayerAt(items.GetPos());
  // The hand goes in directly and not through Draw, which would sort the drawn tile in among the
  // others.
  SetItems(items.GetPos(), items.GetItems(), holder && holder->GetGameState() == kActing);
  for (const Property list : {Property::ShownItems, Property::MeldItems}) Draw(items, list);
  CItemControlMaJiang* hand = screen().GetUserItems(ConvertPos(items.GetPos()));
  // SetItemsAt sets the count to 0 for an empty hand but does not raise it for a filled one, so a
  // full redraw opens the row here. A change to the list alone leaves the count as it is.
  if (hand && !items.GetItems().empty()) hand->SetCount(kFullHand);
}

void CEventMaJiang::OnUpdateBuffer(CItemsElement& items, const _UPDATE_BUFFER& change) {
  if (DrawnAt(items.GetPos())) Draw(items, change.property);
}

// Handles one list per call and ignores other properties. A changed hand is sorted whole; NewItem
// sets the drawn tile apart when the player's state is drawn.
void CEventMaJiang::Draw(const CItemsElement& items, Property list) {
  if (list == Property::HandItems) SetItems(items.GetPos(), items.GetItems(list), false);
  if (list == Property::ShownItems) SetShowItems(items.GetPos(), items.GetItems(list));
  if (list == Property::MeldItems) SetOpenItems(items.GetPos(), items.GetItems(list));
}

void CEventMaJiang::SetItems(int seat, Tiles tiles, bool lastIsNew) {
  SetItemsAt(ConvertPos(seat), std::move(tiles), lastIsNew);
}

// Takes a place instead of a seat, so that ClearPlace can empty a row without knowing who sat
// there.
void CEventMaJiang::SetItemsAt(int place, Tiles tiles, bool lastIsNew) {
  CItemControlMaJiang* hand = screen().GetUserItems(place);
  if (!hand) return;
  // The row has slots for a full hand; a hall's longer one shows its first tiles.
  tiles = cards::FirstSlots(std::move(tiles), kFullHand);
  // Leaving here also protects the sort below, which steps back one from the end when the last
  // tile is new.
  if (tiles.empty()) {
    hand->SetIsNew(false);
    return hand->SetCount(0);
  }

  // The new tile stays out of the sort and keeps its last position: 5, 3, 9, 1 becomes 3, 5, 9, 1
  // with a new tile, and 1, 3, 5, 9 without.
  std::sort(tiles.begin(), tiles.end() - (lastIsNew ? 1 : 0));
  const auto room = FindRoom();
  // Hands at the side show their backs unless the room is known to be waiting; with no room at all
  // they stay turned.
  hand->SetIsBack(kPlaces[place].atSide() && !(room && room->GetGameState() == kRoomWaiting));
  hand->SetItems(tiles, MakerOf(kPlaces[place].hand, kFaceDown));
  hand->SetIsNew(lastIsNew);
}

void CEventMaJiang::SetShowItems(int seat, Bytes tiles) {
  SetShowItemsAt(ConvertPos(seat), std::move(tiles));
}

// An empty list is passed on to the row like any other, which is how ClearPlace takes the discards
// away.
void CEventMaJiang::SetShowItemsAt(int place, Bytes tiles) {
  if (auto* row = Find<CShowItemControl>(screen().AtPlace("show_item_", place), "show_control")) {
    row->SetItems(tiles, MakerOf(kPlaces[place].discards));
  }
}

void CEventMaJiang::SetOpenItems(int seat, Bytes list) {
  const int place = ConvertPos(seat);
  if (auto* row = Find<COpenItemControl>(screen().AtPlace("open_item_", place), "open_control")) {
    row->SetItems(list, MakerOf(kPlaces[place].melds, kFaceDownSideways));
  }
}

// Serves both ends of a turn: while the player is acting the last tile stands apart, and on any
// other state the same call sorts it into the hand.
void CEventMaJiang::NewItem(const CPlayerElement& player) {
  if (const auto items = FindAtSeat<CItemsElement>(player.GetPos())) {
    SetItems(player.GetPos(), items->GetItems(), player.GetGameState() == kActing);
  }
}

void CEventMaJiang::Deal() {
  for (const auto& player : AllElements<CPlayerElement>()) {
    const auto items = FindAtSeat<CItemsElement>(player->GetPos());
    CItemControlMaJiang* hand = screen().GetUserItems(ConvertPos(player->GetPos()));
    // Players not in the hand, or without tiles or a row, are passed over and keep what they show.
    if (player->GetGameState() < kInHand || !items || !hand) continue;
    hand->SetCount(0);
    // One more than the number of tiles, so 13 tiles give 14, and the timer does not run out
    // before the last one.
    const int repeats = static_cast<int>(items->GetItems().size()) + 1;
    // The timer is set on the hand it captures and not on the scene, so each row is dealt
    // independently of the others.
    hand->schedule(
        "deal", kSecondsBetweenTiles, [hand](float) { hand->ShowOneCard(); }, repeats);
  }
}
