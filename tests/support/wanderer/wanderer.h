#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/widget.h"
#include "tests/support/journey/journey.h"

/// A journey that goes anywhere: through every table of every sign, and wherever a tap or a drag
/// leads. Where it goes is the walker's choice; the soak makes its choices in one place.
class Wanderer : public Journey {
 public:
  using Journey::Journey;

  static const std::vector<hall::Sign>& Signs();

  bool IsAtTable() const;
  /// Whether the way out is in reach, with nothing over it.
  bool CanLeaveTable() const;
  /// Leaves the table as a player would, through its back button or its menu, and answers yes to
  /// the question; runs frames until the table is gone.
  void LeaveTable();

  /// Gives the player back the gold of a new character, if he has lost it, so that every table
  /// lets him in.
  void TopUp();

  /// Whether the busy overlay is up.
  bool IsBusy() const;
  /// What the client shows against what the hall holds: empty when they agree. A client that is
  /// not signed in agrees with any hall.
  std::string Disagreement();
  /// No busy overlay, no word of a reconnection, and a screen that agrees with the hall.
  bool Agrees();
  /// Runs frames until the client is back from a mishap: no busy overlay and no word of a
  /// reconnection, and a screen that agrees with the hall. Throws when it does not get there.
  void AwaitAgreement(const std::string& after);

  /// Confirms the box that ends the login, and runs frames until the login scene is there.
  void ReadTheWordAndSignOut();

  /// The hall's table of the signed-in player while the client shows it; null otherwise.
  hall::Table* OpenTable();
  /// What the hall does at a free moment of its own, for the moves of the walk: moves a player to a
  /// free seat, or takes a computer player away; false, doing nothing, when it cannot.
  bool TryMoveSeat(int from, int to);
  bool TryTakeAway(int seat);

  /// The widgets that take touches and that a player could reach.
  std::vector<engine::Widget*> Reachable();
  /// Taps the widget; when that gives a field the keyboard, types the text into it.
  void TapAndType(engine::Widget& widget, std::string_view text);

  /// Starts the client again in front of a configuration list that it cannot read, and signs in
  /// once the list is whole again.
  void SpoilConfiguration(hall::ConfigurationAnswer spoilt);
};
