#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/game_event.h"
#include "elements/element_kinds.h"

/// An amount that a table shows, which an element holds as a total and notices raise bet by
/// bet: a pile, a pot, a stake or a player's own bets. A hall may tell a bet's notice and the
/// change of the total in either order, and with time between; the elements run ahead of both, so
/// that what a table draws from them may hold bets of which it hears only afterwards. Each bet
/// shows once, whichever comes first: the notices and the changes are matched in their order, the
/// oldest first. A total whose changes are never told (the pots and the areas) is matched by the
/// level that the notices reach: a drawing shows what the element holds, or that level where it is
/// higher, and a notice shows what lies above the drawing. UI thread only.
class HeardAmount {
 public:
  /// The table draws the amount afresh from the element, which holds `held`; returns what to show.
  /// It holds the bets of which the table has heard notices but no change yet, where the element
  /// does not hold them already.
  int64_t Drawn(int64_t held);
  /// A notice of `amount`: returns what of it is not shown yet, to be added.
  int64_t Noticed(int64_t amount);
  /// The element's total went from `previous` to `value`. It shows nothing by itself: a bet comes
  /// in sight with its notice. A fall begins afresh, as the table empties what it shows then.
  void Changed(int64_t previous, int64_t value);
  /// The amount has been paid out of what is shown.
  void Paid(int64_t amount);
  /// The table has emptied what it shows, and the element holds 0, as at a new hand.
  void Clear();
  /// The element's total is final, as once the betting has closed: it holds every bet, whichever
  /// notices came. The table shows `held` from then on, and the notices that it holds no change
  /// for are dropped. Returns `held`.
  int64_t Settled(int64_t held);

 private:
  /// The total that the changes heard have told: at first what the first drawing holds, or 0 where
  /// a notice comes first.
  std::optional<int64_t> told_;
  /// The total last drawn.
  int64_t drawn_ = 0;
  /// Notices heard whose changes have not come.
  int64_t noticed_ = 0;
  /// Changes heard whose notices have not come: first those that a drawing shows, then the others.
  int64_t changedShown_ = 0;
  int64_t changedHidden_ = 0;
};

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
  /// The player who sits at the seat: the one drawn there, where two elements name it; null for
  /// none.
  Ref<CPlayerElement> PlayerAt(int seat) const;
  /// For a table that has emptied every seat, and draws every player again.
  void ForgetSeats() { drawnAt_.clear(); }
  /// A mark that the table heard for a player in this hand, which it shows again where it draws
  /// his seat afresh: a hand that a payout lit, one that a comparison greyed before the hall tells
  /// his state. The marks go at a hand's start, and a player's when he leaves his seat.
  void MarkHeard(int32_t playerId) { heard_.insert(playerId); }
  bool IsHeard(int32_t playerId) const { return heard_.contains(playerId); }
  /// The seats of the players marked in this hand.
  std::vector<int> SeatsHeard() const;
  void ForgetHeard() { heard_.clear(); }
  /// Draws every element again at once, as it stands now.
  void DrawAllAgain();
  /// The slot of one of ten properties, such as 3 for `Edgepool3` of `Edgepool0`; none for another.
  static std::optional<int> SlotOf(Property property, Property first);

 private:
  /// Whether the player sits at this table: it has no room, or the local player's.
  static bool IsOfThisRoom(const CPlayerElement& player);
  /// Leaves the seat at which the player was drawn, unless it is still its own, and takes its own
  /// from whoever was drawn there. False when the player is not to be drawn.
  bool Reseat(CPlayerElement& player);
  void Leave(int32_t playerId);

  /// From a player's id to its seat.
  std::map<int32_t, int> drawnAt_;
  /// The players marked in this hand.
  std::set<int32_t> heard_;
  /// The hand that is being taken away, as an empty one at its seat.
  Ref<CItemsElement> goneHand_;
};
