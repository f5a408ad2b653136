/*
 * Answers the requests with which a player moves between the list of games, a game, its rooms and
 * a table. Progress is kept in the `Visit`: `Enter` sets the listing and clears the gold to carry,
 * `Carry` fills that in and sends the rooms, and `EnterRoom` checks both before it seats the
 * player. Matches skip the rooms, as `SignUp` seats at once. On the way from one table to the
 * next, `Leave` can keep the old table's elements and `Linger` repeats them beside the new one's.
 */
#include "hall/services/lobby_requests.h"

#include <utility>

#include "hall/carry.h"
#include "hall/hall.h"

namespace hall {
namespace {

constexpr int32_t kOrdinaryMode = 0;
constexpr int32_t kSitAndGoMode = 3;
constexpr int64_t kNoSignupGold = -1;
constexpr int32_t kNoMatchTime = 0;

Bytes Awards(const MatchTerms& match) {
  Writer awards;
  int place = 0;
  for (const int64_t prize : match.prizes) {
    const std::string line =
        "第" + std::to_string(++place) + "名 " + std::to_string(prize) + "金币";
    awards.LengthOf(line).Text(line);
  }
  return awards;
}

Bytes GameRecord(const Rooms& rooms, const Listing& listing) {
  const Level& level = listing.level;
  const TableRules& rules = listing.game.rules;
  int32_t players = 0;
  for (const int32_t roomId : listing.roomIds)
    players += rooms.OccupancyOf(listing, roomId).players;
  const std::optional<MatchTerms>& match = level.match;
  const std::string_view timeText;
  // The fixed fields and the lengths come first and the texts after them, so the `Text` calls must
  // keep the order of their `LengthOf` calls. The seats are those of all rooms together: three
  // rooms of four seats give 12.
  return Writer()
      .Int32(static_cast<int32_t>(listing.game.sign))
      .Int32(listing.signOrder)
      .Int32(listing.levelIndex)  // The category's icon.
      .LengthOf(level.name)
      .Int32(listing.id)
      .Int32(listing.levelIndex)  // The game's icon.
      .Int32(match ? kSitAndGoMode : kOrdinaryMode)
      .Int32(static_cast<int32_t>(level.blind))
      .Int64(level.leastGold)
      .Int64(level.carryLimit)
      .Int32(players)
      .Int32(match ? match->players : rules.leastPlayers)
      .Int32(rules.seats * static_cast<int32_t>(listing.roomIds.size()))
      .Int64(match ? match->fee : kNoSignupGold)
      .Int32(match ? static_cast<int32_t>(match->length.count()) : kNoMatchTime)
      .LengthOf(level.name)
      .LengthOf(timeText)
      .Text(level.name)
      .Text(level.name)
      .Text(timeText)
      .Append(match ? Awards(*match) : Bytes());
}

void SendRoomList(const Rooms& rooms, const Visit& visit) {
  const Listing& listing = *visit.listing;
  Writer list;
  list.Int32(static_cast<int32_t>(listing.roomIds.size()));
  for (const int32_t roomId : listing.roomIds) {
    const Occupancy occupancy = rooms.OccupancyOf(listing, roomId);
    list.Int32(roomId).Int32(occupancy.players).Int32(listing.game.rules.seats);
    list.Int32(occupancy.playing);
  }
  visit.Send(Command::RoomList, list);
}

/// Under the manner that leaves the last table's elements with the client.
void Leave(Table& table, Visit& visit) {
  if (table.manners().oldTableLingers) {
    // Taken before `Dismiss`, while the player still has a place at the table.
    visit.lingering = table.Sight(*visit.player);
    visit.lingeringLast = table.manners().oldTableAfterNew;
    visit.lingeringRoom = table.roomId();
  }
  table.Dismiss(*visit.player);
}

/// Tells the last table's elements once more, as a hall that never said they were gone, before
/// or after the next table's as the manner of the last one has it. Told after a new table of the
/// same room, they would be the word of that table itself, which no client can tell apart.
void Linger(Visit& visit, const Table& next, bool seated) {
  // Called on both sides of the seating, and one of the two calls passes. With `lingeringLast`
  // set, a last room 5 and a next room 6 give true, which matches `seated` after the seating; room
  // 5 again gives false, so the pushes go out before it.
  if ((visit.lingeringLast && visit.lingeringRoom != next.roomId()) != seated) return;
  for (const Bytes& push : visit.lingering) visit.Send(Command::PushElement, push);
  visit.lingering.clear();
}

void Enter(Visit& visit, const Listing& listing) {
  visit.listing = &listing;
  // An amount chosen for one game must not count for the next.
  visit.carry.reset();
  visit.Send(Command::EnterGame,
             Writer().Int32(listing.id).Int32(static_cast<int32_t>(listing.game.sign)));
}

bool ListGames(Rooms& rooms, Visit& visit, Reader&) {
  for (const Listing& listing : rooms.listings()) {
    visit.Send(Command::AddGame, GameRecord(rooms, listing));
  }
  visit.Send(Command::GamesListed);
  return true;
}

/// A match has no rooms to choose from: the player is seated at once.
bool SignUp(Rooms& rooms, Visit& visit, const Listing& listing) {
  // Before `Enter`, so that a full match leaves the visit's listing as it was.
  Table* table = rooms.OpenMatch(listing);
  if (!table) {
    visit.ShowMessage(BoxKind::Ok, "比赛场地已满，请稍后再来");
    return false;
  }
  Enter(visit, listing);
  Linger(visit, *table, false);
  table->Admit(*visit.player);
  Linger(visit, *table, true);
  return true;
}

bool EnterGame(Rooms& rooms, const Rig& rig, Visit& visit, Reader& body) {
  const Listing* listing = rooms.FindListing(body.Int32());
  if (!body.finished() || !listing) {
    visit.ShowMessage(BoxKind::Ok, "这个场次暂未开放");
    return false;
  }
  Player& player = *visit.player;
  if (Table* table = rooms.TableOf(player)) {
    const bool done = table->match() && table->match()->IsOverFor(player);
    // Coming back to the same game shows the table again, unless the match is over for this
    // player. Otherwise the old table is left, before the gold is checked.
    if (rooms.ListingOfRoom(table->roomId()) == listing && !done) {
      Enter(visit, *listing);
      table->Show(player);
      return true;
    }
    Leave(*table, visit);
  }
  if (player.gold() < listing->level.leastGold) {
    visit.Send(Command::TooLittleGold);
    return false;
  }
  if (listing->level.match) return SignUp(rooms, visit, *listing);
  Enter(visit, *listing);
  // The question comes before the rooms: asking for a room raises an overlay that would cover it.
  if (listing->game.rules.carry && !rig.askToCarryOnEnteringRoom) {
    // The room list follows from `Carry`, once the amount is accepted.
    AskToCarry(player, listing->level, CarryMode::Ask);
  } else {
    SendRoomList(rooms, visit);
  }
  return true;
}

bool Carry(Rooms& rooms, Visit& visit, Reader& body) {
  Player& player = *visit.player;
  // Decided before the amount is read, so that the table gets the body whole.
  if (Table* table = rooms.TableOf(player)) return table->Use(player, Skill::Carry, body.Rest());

  const int64_t amount = body.Int64();
  const Listing* listing = visit.listing;
  if (!body.finished() || !listing || !listing->game.rules.carry ||
      !MayCarry(player, listing->level, amount)) {
    return false;
  }
  visit.carry = amount;
  SendRoomList(rooms, visit);
  return true;
}

bool WishToCarry(Rooms& rooms, Visit& visit, Reader&) {
  Table* table = rooms.TableOf(*visit.player);
  if (table && table->match()) visit.ShowMessage(BoxKind::Tip, "比赛中不能补充积分");
  return table && table->Use(*visit.player, Skill::AskToCarry);
}

bool EnterRoom(Rooms& rooms, const Rig& rig, Visit& visit, Reader& body) {
  Player& player = *visit.player;
  const auto refuse = [&player](std::string_view why) {
    player.EmitTo(player, Cast::EnterFailed, Writer().Text(why));
    return false;
  };
  const int32_t roomId = body.Int32();
  const Listing* listing = rooms.ListingOfRoom(roomId);
  if (!body.finished() || !listing || listing != visit.listing || listing->level.match) {
    return refuse("这个房间不存在");
  }
  if (rooms.TableOf(player)) return refuse("您已经在房间里了");
  // A chosen amount replaces the game's minimum here: with 5000 to carry, 4000 gold is refused.
  // The gold may have changed since the choice.
  if (player.gold() < visit.carry.value_or(listing->level.leastGold)) return refuse("您的金币不足");
  if (listing->game.rules.carry && !visit.carry) {
    if (!rig.askToCarryOnEnteringRoom) return refuse("请先选择携带的金币");
    // Nobody is seated yet: `Carry` takes the answer and sends the rooms, and the player chooses a
    // room again.
    AskToCarry(player, listing->level, CarryMode::Ask);
    return true;
  }

  Table& table = rooms.Open(*listing, roomId);
  if (table.full()) return refuse("这个房间已经坐满了");
  // A copy, as a late entry can run after the visit has ended.
  const std::optional<int64_t> carry = visit.carry;
  const auto admit = [&rooms, &table, &player, carry] {
    // Checked again for the late entry: meanwhile the player may sit elsewhere or the table may
    // have filled.
    if (rooms.TableOf(player) || table.full()) return;
    if (carry) player.Carry(*carry);
    table.Admit(player);
  };
  Linger(visit, table, false);
  // Cleared as it is read, so the manner holds for one entry.
  if (std::exchange(table.manners().enterLate, false)) {
    table.AdmitLate(kLateEntry, admit);
  } else {
    admit();
  }
  Linger(visit, table, true);
  return true;
}

bool LeaveRoom(Rooms& rooms, Visit& visit, Reader&) {
  Player& player = *visit.player;
  if (Table* table = rooms.TableOf(player)) Leave(*table, visit);
  // Also sent when the player had no table. The listing stays, so another room of the game can be
  // chosen.
  ConfirmLeaving(player);
  return true;
}

bool QuitGame(Rooms& rooms, Visit& visit, Reader&) {
  if (Table* table = rooms.TableOf(*visit.player)) Leave(*table, visit);
  // From here `EnterRoom` refuses until a game is entered again.
  visit.listing = nullptr;
  visit.Send(Command::QuitGame);
  return true;
}

}  // namespace

void ServeLobby(Hall& hall) {
  GameService& game = hall.game();
  // Bound by reference, as `bind_front` would otherwise copy the rooms into each handler.
  const auto rooms = std::ref(hall.rooms());
  game.OnCommand(Command::ListGames, std::bind_front(ListGames, rooms));
  game.OnCommand(Command::EnterGame, std::bind_front(EnterGame, rooms, std::cref(hall.rig())));
  game.OnCommand(Command::QuitGame, std::bind_front(QuitGame, rooms));
  game.OnSkill(Skill::Carry, std::bind_front(Carry, rooms));
  game.OnSkill(Skill::AskToCarry, std::bind_front(WishToCarry, rooms));
  game.OnSkill(Skill::EnterRoom, std::bind_front(EnterRoom, rooms, std::cref(hall.rig())));
  game.OnSkill(Skill::LeaveRoom, std::bind_front(LeaveRoom, rooms));
}

}  // namespace hall
