#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/journey/journey.h"

/// A journey to one of the hundred-player tables. Areas are named by their widgets' stems.
class HundredJourney : public Journey, public testing::Test {
 public:
  enum class State { Free, Betting, Open };
  using Names = std::vector<std::string>;

  static constexpr int64_t kStartingGold = 100'000;

  explicit HundredJourney(hall::Options options = DefaultHall());
  ~HundredJourney() override;

  /// Takes seat 0. Each of the decks lies on top after one shuffle.
  void SitDown(hall::Sign sign, const std::vector<hall::Bytes>& decks = {}, int computers = 0);
  void AwaitState(State state);
  /// Waits for the open state, and then until the hall has paid.
  void AwaitPayout();
  /// The hall's hand of a door gets these cards after its own, and the client comes back to it.
  void LengthenHand(int hand, const hall::Bytes& more);
  void Bet(int chip, const std::string& stem);

  int64_t PileOn(const std::string& stem) const;
  /// The areas that are lit as winners, in the order of their numbers.
  Names LitAreas() const;
  /// The cards in sight, as they are drawn from left to right.
  std::string CardsIn(const std::string& panel) const;
  /// The pictures of a list's items, or of a panel's children.
  Names PicturesIn(const std::string& path) const;
  Names Queue() const;
  /// The gold in the user panel, which must be the hall's too.
  int64_t GoldOnScreen();
  int TimesHeard(const std::string& sound) const;

 private:
  Names heard_;
};
