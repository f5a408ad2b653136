#pragma once

#include <random>
#include <string>
#include <vector>

#include "tests/support/journey/journey.h"

/// A journey that goes anywhere: through every table of every sign, and, at random, wherever a
/// tap or a drag leads.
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
  /// Runs frames until the client is back from a mishap: no busy overlay and no word of a
  /// reconnection, and a screen that agrees with the hall. Throws when it does not get there.
  void AwaitAgreement(const std::string& after);

  /// At a table, makes the hall do one of the things that the protocol allows it at any moment:
  /// announce the table again, move a player (the local one too) to a free seat, take a computer
  /// player away, or send a property of the room again with another tag. Says what it did; empty
  /// when there was nothing to do.
  std::string Meddle(std::mt19937& random);

  /// Taps a widget that takes touches and that a player could reach, or a point when there is
  /// none; types into a field that takes the keyboard.
  void TapSomething(std::mt19937& random);
  void DragSomewhere(std::mt19937& random);
};
