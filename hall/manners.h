#pragma once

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

  /// LandLord's room carries a `Pos`, the seat whose call sign it shows, and the last call.
  bool roomCarriesPos = false;
  /// The room is pushed again whole at each turn, trick and round.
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
  /// The character is pushed and loaded a second time on the same connection, once selected.
  bool secondCharacterAnswer = false;

  /// Every choice drawn from the seed. A new choice is drawn after the others, so that a seed
  /// keeps the manners it had.
  static Manners Draw(uint64_t seed);
};

}  // namespace hall
