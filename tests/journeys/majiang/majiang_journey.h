#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "games/cards/majiang/places.h"
#include "tests/support/journey/journey.h"
#include "tests/support/tile_notation.h"

/// A MaJiang table at a blind of 100 whose wall is rigged and whose computer players move only as
/// the test tells them. The local player has seat 0 and begins.
class MaJiangJourney : public testing::Test, public Journey {
 protected:
  /// The local player's hand, those to the right, opposite and to the left, then the draws.
  static constexpr char kFourSeats[] =
      "34678m 99s 555p 166z  19m 12478s 29p 1177z  28m 35569s 158p 555z  5m 26s 113477p 3333z "
      "2z 4z 9m 8p 4z 4z 1p 2z 2z 6s 6m";

  MaJiangJourney();
  ~MaJiangJourney() override;

  /// Walks from the login to the table. The wall holds thirteen tiles a seat, then the draws.
  void SitDown(hall::Sign sign, std::string_view wall);
  /// The same, and on to the first turn.
  void Begin(hall::Sign sign, std::string_view wall);

  /// Waits until the seat must discard or may claim.
  hall::Player& AwaitTurn(int seat);
  /// Four seats from the first turn until the local player may chi the five of characters of the
  /// seat before: each of the others has made a claim on the way.
  void PlayToAChiOfFourSeats();
  /// The local player taps the tile twice; any other seat asks the hall.
  void Discard(int seat, std::string_view tile);
  /// A computer player's claim.
  void Declare(int seat, const hall::Bytes& body);
  engine::Node& OwnTile(std::string_view tile);

  /// What a place shows, in the tests' notation.
  std::string HandAt(int place) const { return TilesIn("user_item_", place); }
  std::string DiscardsAt(int place) const { return TilesIn("show_item_", place); }
  std::string MeldsAt(int place) const { return TilesIn("open_item_", place); }
  /// The claim buttons that can be tapped, as "Chi Peng Pass".
  std::string Offered() const;
  /// The bodies of the requests that the hall has received.
  std::vector<hall::Bytes> Sent(hall::Skill skill);
  int TimesHeard(const std::string& voice) const;

 private:
  std::string TilesIn(std::string_view holder, int place) const;

  std::vector<std::string> heard_;
};
