/*
 * Seats the player at a MaJiang table with a known wall and lets a test play all four seats. The
 * rig is set before the table is entered, and each move first waits for its seat's turn. The local
 * player acts through taps, the computers through direct calls to the hall's table. Results are
 * read back from the tile rows, the claim buttons, the received requests and the sounds heard.
 */
#include "tests/journeys/majiang/majiang_journey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "games/cards/majiang/rules/mahjong_algorithm.h"
#include "ui/by_name.h"

using namespace majiang;

MaJiangJourney::MaJiangJourney() {
  engine::audio().setObserver(
      [this](auto, std::string_view file, bool) { heard_.emplace_back(file); });
}

// The observer holds `this`, so it must be removed before the object goes.
MaJiangJourney::~MaJiangJourney() { engine::audio().setObserver(nullptr); }

void MaJiangJourney::SitDown(hall::Sign sign, std::string_view wall) {
  Rig() = {.decks = {Parse(wall)}, .rolls = {0, 2, 4, 1, 5}, .seat = 0, .computersWait = true};
  EnterTable(sign);
}

void MaJiangJourney::Begin(hall::Sign sign, std::string_view wall) {
  SitDown(sign, wall);
  TapWhenReady("Button_ready");
  AwaitTurn(0);
}

hall::Player& MaJiangJourney::AwaitTurn(int seat) {
  Await(
      Numbered("the turn of seat ", seat), [&] { return Table().HasTurn(*Table().At(seat)); }, 12);
  Step(2);
  return *Table().At(seat);
}

void MaJiangJourney::Discard(int seat, std::string_view tile) {
  hall::Player& player = AwaitTurn(seat);
  if (player.computer()) {
    EXPECT_TRUE(Table().Use(player, hall::Skill::Play, Parse(tile))) << tile;
  } else {
    // The place is worked out once, before the first tap, so both taps hit the same point even if
    // the tile moves.
    const engine::Vec2 spot = OwnTile(tile).worldBoundingBox().centre();
    TapAt(spot);
    TapAt(spot);
  }
  Step(2);
}

void MaJiangJourney::PlayToAChiOfFourSeats() {
  Begin(hall::Sign::MaJiang, kFourSeats);
  Discard(0, "1z");
  // Seat 1 claims the 1z with its pair, seat 2 puts the 4s between its 3s and 5s, and seat 3
  // declares its four 3z. The 5m then fits the local 34678m.
  Declare(1, {1});
  Discard(1, "4s");
  Declare(2, {0, kChiMiddle});
  Discard(2, "2m");
  Declare(3, {2, ParseOne("3z")});
  Discard(3, "5m");
}

void MaJiangJourney::Declare(int seat, const hall::Bytes& body) {
  EXPECT_TRUE(Table().Use(AwaitTurn(seat), hall::Skill::Declare, body)) << "seat " << seat;
  Step(2);
}

engine::Node& MaJiangJourney::OwnTile(std::string_view tile) {
  for (engine::Node* held : Get<TileRow>("user_item_1/item_control").tiles()) {
    if (TileRow::CodeOf(*held) == ParseOne(tile)) return *held;
  }
  // Throwing ends the test at once instead of tapping a tile that is not there.
  throw std::runtime_error("the hand lacks " + std::string(tile));
}

std::string MaJiangJourney::TilesIn(std::string_view holder, int place) const {
  Tiles shown;
  for (const engine::Node* tile : Get<TileRow>(Numbered(holder, place, "/[0]")).tiles()) {
    // Hidden tiles stay in the row and must not be counted.
    if (tile->isShown()) shown.push_back(TileRow::CodeOf(*tile));
  }
  return Names(shown);
}

std::string MaJiangJourney::Offered() const {
  std::string offered;
  // This order fixes that of the result, wherever the buttons stand.
  for (const std::string claim : {"Chi", "Peng", "Gang", "Ting", "Hu", "Pass"}) {
    if (CanTap("Button_" + claim)) offered += (offered.empty() ? "" : " ") + claim;
  }
  return offered;
}

std::vector<hall::Bytes> MaJiangJourney::Sent(hall::Skill skill) {
  std::vector<hall::Bytes> bodies;
  for (const hall::Request& request : Received(skill)) bodies.push_back(request.body);
  return bodies;
}

int MaJiangJourney::TimesHeard(const std::string& voice) const {
  return static_cast<int>(std::ranges::count(heard_, "sound/majiang/woman" + voice + ".mp3"));
}
