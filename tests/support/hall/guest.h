#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hall/hall.h"

namespace hall {

/// A hall that offers these games and keeps the journal that guests need.
Options TestOptions(std::vector<Game> games, uint64_t seed = 1);

/// Advances the hall until the condition holds. False when it has not by the limit.
bool AdvanceUntil(Hall& hall, const std::function<bool()>& condition, Duration limit = 10min);

/// An element as a guest has been told of it.
struct Mirror {
  /// -1 for an unset Pos, else 0 for an unset number.
  int64_t Get(Property property) const;
  Bytes GetBytes(Property property) const;

  ElementKind kind{};
  std::map<Property, int64_t> numbers;
  std::map<Property, Bytes> lists;
};

struct SeenCast {
  int32_t element;
  Cast cast;
  Bytes body;
};

/// A client of the game server without sockets or screens, for the tests of the hall and its
/// dealers. Every answer has arrived when its request returns. The hall must outlive it.
class Guest : private Link {
 public:
  explicit Guest(Hall& hall);
  ~Guest() override;

  /// Both tell whether the hall accepted the request.
  bool Request(Command command, const Bytes& body = {});
  bool Use(Skill skill, const Bytes& body = {});

  bool Login(const std::string& account, const std::string& password);
  /// Logs in, creates the character if need be, selects it and goes back to a seat that was kept.
  void SignIn(const std::string& account = "tester");
  /// Sits down in the level's first room, carrying the most where the game asks.
  /// The table is gone when its last human has left.
  Table& EnterTable(Sign sign, int level = 0);
  /// Loses the connection and all it knew. `SignIn` connects again.
  void Disconnect();
  bool connected() const { return connected_; }

  /// The hall's own element of this guest.
  Player& player() const;
  const Mirror& self() const { return elements.at(id_); }
  /// The first known element of this kind at this seat; null when there is none.
  const Mirror* Find(ElementKind kind, int seat = kNoSeat) const;
  /// The bodies of what has been received, oldest first.
  std::vector<Bytes> Bodies(Command command) const;
  std::vector<Bytes> Bodies(Cast cast) const;

  std::map<int32_t, Mirror> elements;
  std::vector<Packet> packets;
  std::vector<SeenCast> casts;

 private:
  void Send(const Packet& packet) override;
  void Close() override { connected_ = false; }
  void Connect();
  void Beat();

  Hall& hall_;
  bool connected_ = false;
  int32_t id_ = 0;
  TimerId heartbeat_;
};

}  // namespace hall
