/*
 * Gives the poker tests their moves, waits and readings. Moves of other seats go to the hall as
 * request bodies, waits watch the screen or the hall's table, and BetsSent decodes what the hall
 * received.
 */
#include "tests/journeys/poker/poker_journey.h"

#include "ui/by_name.h"

void PokerJourney::Bet(std::initializer_list<int> seats, int64_t amount) {
  for (const int seat : seats) Move(seat, hall::Skill::Bet, hall::Writer().Int32(0).Int64(amount));
}

void PokerJourney::AwaitOwnTurn() {
  Await("the own turn", [this] { return CanTap("Button_Giveup"); });
}

void PokerJourney::AwaitWinner(int place) {
  const std::string mark = Numbered("Panel_Player_", place, "/Image_Win");
  Await(mark, [&] { return IsShown(mark); });
}

void PokerJourney::AwaitHandsEnd() {
  Await("the hand's end", [this] { return !Table().playing(); });
  Step(2);
}

std::vector<int> PokerJourney::MarkedPlaces() const {
  std::vector<int> places;
  constexpr int kMostPlaces = 7;
  for (int place = 1; place <= kMostPlaces; ++place) {
    const std::string mark = Numbered("Panel_Player_", place, "/Image_Fold");
    // FiveCard has four places, so Find asks first whether the panel exists.
    if (Find(mark) && IsShown(mark)) places.push_back(place);
  }
  return places;
}

std::vector<int64_t> PokerJourney::BetsSent() {
  std::vector<int64_t> bets;
  for (const hall::Request& request : Received(hall::Skill::Bet)) {
    hall::Reader body(request.body);
    // This read also steps over the leading zero, so that the remaining bytes are the bet alone:
    // eight for an amount, four for an option.
    EXPECT_EQ(body.Int32(), 0);
    bets.push_back(body.remaining() == sizeof(int64_t) ? body.Int64() : body.Int32());
  }
  return bets;
}
