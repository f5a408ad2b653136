#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "hall/protocol.h"

namespace hall {

/// The hall's choices where the protocol allows more than one order of events. Its normal play
/// keeps the defaults; each table draws its own from its seed when the rig leaves them to chance
/// (`Rig::manners`), and a test may set them on an open table (`Table::manners`). README.md lists
/// what each one sends.
struct Manners {
  /// What the others hear of the seat of a player taken away with command 12.
  enum class Unseat : uint8_t {
    /// Nothing: only the one taken away hears its seat become -1.
    Silent,
    /// A `Pos` of -1 before the removal.
    PosBefore,
    /// A `Pos` of -1 after the removal.
    PosAfter,
  };
  Unseat unseat = Unseat::Silent;

  /// LandLord's room carries a `Pos`: the seat of the last call, whose points are its `BaseScore`.
  bool roomCarriesPos = false;
  /// The room is pushed again whole at each turn and at the end of each hand, and tells whose turn
  /// it is (`CurPos`) only so. Read when the table opens.
  bool announceEveryTurn = false;
  /// A change of a player's seat, and the state that begins a turn, are told by pushing the player
  /// again (command 11) in place of a property change...
  bool pushInsteadOfChange = false;
  /// ... with this kind in the push's head, which the client must not take for the player's.
  std::optional<ElementKind> pushedKind;
  /// The player who takes over a seat is announced there before its last holder is taken away.
  bool seatBeforeRemoval = false;
  /// A player who goes on to another game is not told that the last table's elements are gone,
  /// and hears them once more as it enters.
  bool oldTableLingers = false;
  /// ... after the new table's, which it is seated at and told of first.
  bool oldTableAfterNew = false;
  /// Once the character is selected, it is pushed and said to be pushed (commands 11 and 13) a
  /// second time on the same connection.
  bool secondCharacterAnswer = false;

  /// Rows hold more than their slots: a Texas board of six cards.
  bool rowsOverflow = false;
  /// A pot is paid as soon as the last stake is in, not once the clients' figure of that stake has
  /// closed.
  bool payAtOnce = false;
  /// Which comes first of a stake's cast and the change of the totals that hold it (an area's total
  /// and the player's own bet, a pot, a seat's stake): as the dealer does it, or this way round.
  /// The hundred-player dealers change the totals first; the poker dealers cast first.
  enum class Staking : uint8_t { Dealer, CastFirst, TotalsFirst };
  Staking staking = Staking::Dealer;
  /// Sends the stake's two parts in the order of `staking`, where the dealer's own is `own`.
  template <class Cast, class Totals>
  void TellStake(Staking own, const Cast& cast, const Totals& totals) const {
    if ((staking == Staking::Dealer ? own : staking) == Staking::CastFirst) {
      cast();
      totals();
    } else {
      totals();
      cast();
    }
  }
  /// The first player to ask to enter the table is seated only after the client's overlay has gone
  /// (`kLateEntry`). Never drawn: a journey names it.
  bool enterLate = false;

  /// Every choice drawn from the seed. A new choice is drawn after the others, so that a seed
  /// keeps the manners it had.
  static Manners Draw(uint64_t seed);
};

/// How late the answer of `Manners::enterLate` comes: well after the client's ten seconds.
inline constexpr std::chrono::seconds kLateEntry{15};

}  // namespace hall
