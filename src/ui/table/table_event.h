#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/game_event.h"
#include "elements/element_kinds.h"

/// The base of a table's sink. It knows at which seat it last drew each player, so that a player
/// is drawn at one seat only, the one that its element says now, however it got there: a change of
/// its seat, a push again, a removal, or another player announced at its seat. A seat shows one
/// player, the last announced, and a player of another room is not drawn at all.
///
/// A table draws a player through the typed calls, and empties a seat in `OnSeatLeft`, which comes
/// before the player who takes the seat is drawn. An override of a call below calls this one first.
class CTableEvent : public CGameEvent {
 protected:
  using CGameEvent::OnUpdateBuffer;
  using CGameEvent::OnUpdateElement;

  void OnUpdateElement(CElement& element) override;
  void OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change) override;
  /// Empties the seat at which the element was drawn, whatever its seat says by now.
  void OnClearElement(CElement& element) override;
  /// A hand taken away alone is drawn empty at its seat once it has gone, as a client that comes
  /// in then sees the seat; a hand pushed again in the same frame stays.
  void ClearElement(IMemoryStream& data) override;
  /// The hand `empty` at its seat has been taken away alone. A table draws it as it draws a hand
  /// announced there; one that draws its hands at other moments overrides this.
  virtual void OnHandGone(CItemsElement& empty) { OnUpdateElement(empty); }

  /// The player `playerId` drawn at the server's `seat` sits there no longer: it has moved, has
  /// left, or another player is announced there. The table empties the seat; for the local player
  /// its own place, where it was drawn whatever its seat says by now.
  virtual void OnSeatLeft(int /*seat*/, int32_t /*playerId*/) {}
  static bool IsSelf(int32_t playerId);

  /// The player last drawn at the seat; 0 for none.
  int32_t DrawnAt(int seat) const;
  /// For a table that has emptied every seat, and draws every player again.
  void ForgetSeats() { drawnAt_.clear(); }
  /// Draws every element again at once, as it stands now.
  void DrawAllAgain();

  /// The table has drawn amounts from the elements in this frame: its piles, its pots or its own
  /// bets. The elements run ahead of the notices that tell of them, so what it drew holds already
  /// what the notices delivered in the same frame tell.
  void DrawnFromElements();
  /// What of a notice's amount is still to be shown, where `shown` is drawn and `held` is what the
  /// element holds: all of it, unless the table drew from the elements in this frame.
  int64_t NotDrawnYet(int64_t amount, int64_t shown, int64_t held) const;

 private:
  /// Whether the player sits at this table: it has no room, or the local player's.
  static bool IsOfThisRoom(const CPlayerElement& player);
  /// Leaves the seat at which the player was drawn, unless it is still its own, and takes its own
  /// from whoever was drawn there. False when the player is not to be drawn.
  bool Reseat(CPlayerElement& player);
  void Leave(int32_t playerId);

  /// From a player's id to its seat.
  std::map<int32_t, int> drawnAt_;
  /// The hand that is being taken away, as an empty one at its seat.
  Ref<CItemsElement> goneHand_;
  /// The frame of `DrawnFromElements`.
  std::optional<unsigned long> drawnInFrame_;
};
