/*
 * Plays one client of the hall by direct calls and keeps a mirror of what the hall tells it.
 * Requests go out through Request, and the hall answers through Send, which stores each packet and
 * also updates elements or casts from its body. SignIn must succeed before player, self or
 * EnterTable are used, since it sets the id they look up. A heartbeat timer of the hall runs from
 * construction to destruction and outlasts a lost connection. Packets and casts also survive a
 * disconnect, while elements do not.
 */
#include "tests/support/hall/guest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "hall/signing.h"

namespace hall {
namespace {

constexpr Duration kStep = 50ms;
constexpr Duration kHeartbeatPeriod = 5s;
constexpr uint8_t kInt32Type = 3;
constexpr uint8_t kListType = 7;

/// A property's record without the list that may follow it.
struct Record {
  // Stops before the list, because ChangeProperty puts the element's id between the record and its
  // list, while PushElement has the list follow at once. StoreIn reads the list when the caller
  // has come to it.
  explicit Record(Reader& in) {
    in.Int32();
    property = static_cast<Property>(in.Int32());
    in.Take(sizeof(int32_t) + sizeof(int64_t));
    type = in.Byte();
    value = in.Int64();
  }

  void StoreIn(Mirror& mirror, Reader& in) const {
    if (type == kListType) {
      // For a list, value is its length in bytes and not a number of its own.
      mirror.lists[property] = in.Take(value);
    } else {
      // The cast keeps the low 32 bits with their sign, so a 64-bit field holding 4294967295 is
      // stored as -1.
      mirror.numbers[property] = type == kInt32Type ? static_cast<int32_t>(value) : value;
    }
  }

  Property property;
  uint8_t type;
  int64_t value;
};

}  // namespace

Options TestOptions(std::vector<Game> games, uint64_t seed) {
  return {.games = std::move(games), .seed = seed, .keepJournal = true};
}

bool AdvanceUntil(Hall& hall, const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the first step and again after the last. With a limit of 100 ms
  // that makes up to two steps and three tests.
  for (Duration waited{}; !condition(); waited += kStep) {
    if (waited >= limit) return false;
    hall.Advance(kStep);
  }
  return true;
}

int64_t Mirror::Get(Property property) const {
  if (const auto found = numbers.find(property); found != numbers.end()) return found->second;
  return property == Property::Pos ? kNoSeat : 0;
}

Bytes Mirror::GetBytes(Property property) const {
  const auto found = lists.find(property);
  return found == lists.end() ? Bytes() : found->second;
}

Guest::Guest(Hall& hall) : hall_(hall) {
  Connect();
  Beat();
}

Guest::~Guest() {
  // The pending callback captures this, so it has to go before the guest does.
  hall_.timers().Cancel(heartbeat_);
  Disconnect();
}

bool Guest::Request(Command command, const Bytes& body) {
  if (!connected_) return false;
  hall_.Receive(Port::Game, *this, {static_cast<uint32_t>(command), body});
  // Receive returns after the request has been handled, so the newest journal entry is the one for
  // this request. The hall must therefore keep its journal.
  return hall_.game().journal().back().accepted;
}

bool Guest::Use(Skill skill, const Bytes& body) {
  return Request(Command::UseSkill, Writer().Int32(static_cast<int32_t>(skill)).Append(body));
}

bool Guest::Login(const std::string& account, const std::string& password) {
  if (!connected_) Connect();
  const std::string digest = PasswordDigest(password);
  // Lengths come first, then the texts in the same order, with the digest in place of the
  // password.
  Writer lengths = Writer().LengthOf("my").LengthOf(account).LengthOf(digest);
  return Request(Command::Login, lengths.Text("my").Text(account).Text(digest));
}

void Guest::SignIn(const std::string& account) {
  ASSERT_TRUE(Login(account, "secret"));
  // The login pushes the account's character if it has one, so an empty mirror means that one must
  // be created.
  if (elements.empty()) {
    ASSERT_TRUE(Request(Command::CreateCharacter,
                        Writer().LengthOf(account).Int32(0).Int32(0).Text(account)));
  }
  // The map is ordered by id, so this is the lowest id known.
  id_ = elements.begin()->first;
  ASSERT_TRUE(Request(Command::SelectCharacter, Writer().Int32(id_)));
  // The last body counts, because packets from earlier connections are still in the list. A game
  // id above 0 names the game where a seat was kept.
  const Bytes loaded = Bodies(Command::CharacterLoaded).back();
  if (const int32_t gameId = Reader(loaded).Int32(); gameId > 0) {
    ASSERT_TRUE(Request(Command::EnterGame, Writer().Int32(gameId)));
  }
}

Table& Guest::EnterTable(Sign sign, int level) {
  const Listing& listing = *hall_.rooms().FindListing(GameId(sign, level));
  EXPECT_TRUE(Request(Command::EnterGame, Writer().Int32(listing.id)));
  if (listing.game.rules.carry) {
    // With a wealth of 1000 and a limit of 400 the guest carries 400; with a wealth of 300 it
    // carries all 300.
    const int64_t most = std::min(player().wealth(), listing.level.carryLimit);
    EXPECT_TRUE(Use(Skill::Carry, Writer().Int64(most)));
  }
  EXPECT_TRUE(Use(Skill::EnterRoom, Writer().Int32(listing.roomIds.front())));
  return hall_.rooms().Open(listing, listing.roomIds.front());
}

void Guest::Disconnect() {
  connected_ = false;
  hall_.Disconnect(Port::Game, *this);
  elements.clear();
}

Player& Guest::player() const { return *hall_.accounts().FindCharacter(id_); }

const Mirror* Guest::Find(ElementKind kind, int seat) const {
  for (const auto& [id, mirror] : elements) {
    if (mirror.kind == kind && mirror.Get(Property::Pos) == seat) return &mirror;
  }
  return nullptr;
}

std::vector<Bytes> Guest::Bodies(Command command) const {
  std::vector<Bytes> bodies;
  for (const Packet& packet : packets) {
    if (static_cast<Command>(packet.command) == command) bodies.push_back(packet.body);
  }
  return bodies;
}

std::vector<Bytes> Guest::Bodies(Cast cast) const {
  std::vector<Bytes> bodies;
  for (const SeenCast& seen : casts) {
    if (seen.cast == cast) bodies.push_back(seen.body);
  }
  return bodies;
}

void Guest::Send(const Packet& packet) {
  packets.push_back(packet);
  Reader in(packet.body);
  switch (static_cast<Command>(packet.command)) {
    case Command::PushElement: {
      // A repeated push reuses the mirror: it overwrites the properties it names and leaves the
      // others as they were.
      Mirror& mirror = elements[in.Int32()];
      mirror.kind = static_cast<ElementKind>(in.Int32());
      const int32_t records = in.Int32();
      in.Int32();
      for (int32_t i = 0; i < records; ++i) Record(in).StoreIn(mirror, in);
      break;
    }
    case Command::ChangeProperty: {
      const Record record(in);
      const auto element = elements.find(in.Int32());
      ASSERT_TRUE(element != elements.end()) << "a change of an element that was never pushed";
      record.StoreIn(element->second, in);
      break;
    }
    case Command::ClearElement:
      elements.erase(in.Int32());
      break;
    case Command::CastSkill: {
      // Braces evaluate from left to right, so the element is read before the cast, as the body
      // has them.
      SeenCast seen{in.Int32(), static_cast<Cast>(in.Int32())};
      in.Int32();
      seen.body = in.Rest();
      casts.push_back(seen);
      break;
    }
    case Command::QuitGame:
      // Leaving a game drops everything but the guest's own character, which self() still needs.
      std::erase_if(elements, [this](const auto& element) { return element.first != id_; });
      break;
    default:
      break;
  }
  EXPECT_TRUE(in.ok()) << "command " << packet.command << " ends early";
}

void Guest::Connect() {
  // Cleared and marked as connected before the hall is told, so that anything it sends during
  // Connect is kept.
  elements.clear();
  connected_ = true;
  hall_.Connect(Port::Game, *this);
}

void Guest::Beat() {
  // Each beat books the next one even while disconnected, when Request merely returns false. A
  // later connection is thus served by the same chain, and Connect must not start another.
  heartbeat_ = hall_.timers().After(kHeartbeatPeriod, [this] {
    Request(Command::Heartbeat);
    Beat();
  });
}

}  // namespace hall
