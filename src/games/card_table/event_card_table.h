#pragma once

#include <string_view>
#include <vector>

#include "games/card_table/player_state.h"
#include "games/card_table/scene_card_table.h"
#include "games/card_table/seat_view.h"
#include "ui/table/table_event.h"

namespace engine {
class TimedAction;
}

/// What the sinks of the seated card tables share: who sits where, with name, gold and head, and
/// the order of the deal. An override calls its base. A seat that does not exist draws nothing.
class CEventCardTable : public SinkOf<CSceneCardTable, CTableEvent> {
 public:
  engine::Widget* GetUserPanel(int place) override { return screen().GetUserPanel(place); }
  engine::Widget* FindUserPanel(int seat) override { return screen().FindUserPanel(seat); }
  void OnEvent(MainEvent id, IMemoryStream& data) override;
  /// A dealt card has come to lie in the hand at `seat`.
  virtual void OnCardLanded(int /*seat*/) {}

 protected:
  using CTableEvent::OnUpdateBuffer;
  using CTableEvent::OnUpdateElement;

  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void OnSeatLeft(int seat, int32_t playerId) override;
  /// Empties a place.
  virtual void ClearSeat(int place);

  card_table::SeatView Seat(int seat) { return card_table::SeatView(FindUserPanel(seat)); }
  /// The cards of a hand, as many as its row has slots for.
  ByteList CardsOf(const CItemsElement& hand) const;
  int PlaceOf(int seat) const { return screen().ConvertPos(seat); }
  int PlaceCount() const { return screen().style().seats.seats; }
  static bool IsOwnSeat(int seat);
  static int getSex(int seat);
  /// Plays a sound in the voice of the player at the seat; `format` takes the sex.
  static void Speak(int seat, std::string_view format);
  void ShowFolded(int seat);

  /// The steps, to be run on the screen, that deal card by card to those who are in the hand.
  std::vector<engine::TimedAction*> DealFrom(int firstSeat);

 private:
  void OnHeadReady(IMemoryStream& data);
  void ClearAll();
};
