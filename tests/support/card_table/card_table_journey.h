#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/journey/journey.h"

/// A table at a blind of 100 whose cards are rigged and whose computer players move only as
/// the test tells them. The local player has seat 0, and the first draw falls on the first
/// candidate.
class CardTableJourney : public testing::Test, public Journey {
 protected:
  CardTableJourney();
  ~CardTableJourney() override;

  /// Walks from the login to the table, where each seat then holds its entry of `golds`.
  void SitDown(hall::Sign sign, const std::vector<int64_t>& golds, std::string_view deck);

  /// Waits for the turn of a computer player.
  hall::Player& AwaitTurn(int seat);
  /// The same, and then makes its move.
  void Move(int seat, hall::Skill skill, const hall::Bytes& body = {});

  /// The cards that a row shows, in the tests' notation.
  std::string CardsIn(const std::string& row) const;
  std::string HandAt(int place) const;
  std::string SeatText(int place, const std::string& label) const;
  /// What the chips in a panel are worth.
  int64_t ChipsIn(const std::string& panel) const;
  /// The gold of each occupied seat as shown, which must also be the hall's.
  std::vector<int64_t> GoldOnScreen();
  int TimesHeard(const std::string& sound) const;
  /// Fails the test for what the table draws over its own dialogs, "Panel_Help" and "Panel_Chat":
  /// a shown child of the scene, other than those, that lies at a dialog's z order or above it, or
  /// a dialog that is not a child of the scene.
  void ExpectNothingOverTheDialogs() const;
  /// Waits until so many cards have been dealt in all, expecting that at every frame.
  void AwaitDealtUnderTheDialogs(int cards);

  /// Leaves in mid-hand: no to the question stays, yes goes.
  void LeaveWithTheQuestion();

 private:
  std::vector<std::string> heard_;
};
