#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "hall/account/members.h"
#include "hall/game.h"
#include "hall/link.h"
#include "hall/rig.h"
#include "hall/services/accounts.h"
#include "hall/services/game_service.h"
#include "hall/services/message_service.h"
#include "hall/services/rooms.h"
#include "hall/store/store.h"
#include "hall/web/web_api.h"

namespace hall {

constexpr char kLoopback[] = "127.0.0.1";

struct Ports {
  uint16_t web = 0;
  uint16_t game = 0;
  uint16_t balancing = 0;
  uint16_t message = 0;
};

struct Options {
  std::vector<Game> games;
  /// 0 lets `Server` pick a free port.
  Ports ports;
  uint64_t seed = 1;
  /// The wall clock's time at the start of the hall's own, for the dates in its logs.
  std::time_t openingTime = 1'750'000'000;
  /// The accounts whose characters are administrators.
  std::vector<std::string> administrators;
  /// Between two banners; none when zero.
  Duration bannerPeriod{};
  /// Keeps every request for a test to look at.
  bool keepJournal = false;
  /// The folder of the hall's world, its accounts and all that they own; when empty, the world is
  /// kept in memory and goes with the hall.
  std::string state;
  /// Takes the lines meant for whoever runs the hall, such as the SMS codes.
  std::function<void(const std::string&)> console = [](const std::string&) {};
};

/// The whole hall but its sockets. Given the same packets and the same steps of time, it says the
/// same. Not thread-safe: `Server` keeps it under one lock.
///
/// It reads its world from the store before anything else, and throws `StoreError`, naming the
/// file, when it cannot; after each packet, step of time, disconnection and web request, what
/// changed goes to the store in one transaction.
class Hall {
 public:
  explicit Hall(Options options);

  /// The link must stay alive until it is disconnected, which its owner does after a close too.
  void Connect(Port port, Link& link);
  void Receive(Port port, Link& link, const Packet& packet);
  void Disconnect(Port port, Link& link);
  void Advance(Duration time);
  /// Answers a request of the web API.
  WebAnswer Answer(const WebRequest& request);

  /// The full address of a path of the web API.
  std::string WebAddress(const std::string& path) const;

  const Options& options() const { return options_; }
  Rig& rig() { return rig_; }
  Timers& timers() { return timers_; }
  Accounts& accounts() { return accounts_; }
  Rooms& rooms() { return rooms_; }
  Members& members() { return members_; }
  Store& store() { return store_; }
  GameService& game() { return game_; }
  MessageService& messages() { return messages_; }
  WebApi& web() { return web_; }

 private:
  Options options_;
  Rig rig_;
  Timers timers_;
  Accounts accounts_;
  Rooms rooms_;
  Members members_;
  Store store_;
  GameService game_;
  MessageService messages_;
  WebApi web_;
};

}  // namespace hall
