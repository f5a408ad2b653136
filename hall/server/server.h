#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "hall/hall.h"
#include "hall/server/socket.h"
#include "hall/server/web_server.h"

namespace hall {

/// The hall, locked for as long as this lives.
class LockedHall {
 public:
  LockedHall(Hall& hall, std::recursive_mutex& mutex) : hall_(hall), lock_(mutex) {}
  Hall* operator->() const { return &hall_; }
  Hall& operator*() const { return hall_; }

 private:
  Hall& hall_;
  std::unique_lock<std::recursive_mutex> lock_;
};

/// The state of the network between the game server and its clients, for tests to spoil.
enum class Network {
  Up,
  /// Connections stay open, but nothing passes.
  Stalled,
  /// Connections end, and new ones are refused.
  Down,
};

/// A packet that the game server is yet to send: the `count`-th from now of `command`, or of any
/// command when there is none.
struct PacketMark {
  std::optional<Command> command;
  int count = 1;
};

/// How far one connection has come, for a test to hold against its client's counts.
struct Traffic {
  uint16_t peerPort = 0;
  uint64_t received = 0;
  uint64_t sent = 0;
  bool stalled = false;
};

/// The hall on real sockets. The web API answers on threads of its own. The TCP servers move only
/// inside `Exchange`, which belongs with the operations after it to the owner's thread.
class Server {
 public:
  /// Null, with the reason in `error`, when a port cannot be had or the world cannot be read.
  static std::unique_ptr<Server> Open(Options options, std::string& error);
  ~Server();

  const Ports& ports() const { return hall_.options().ports; }
  LockedHall Lock() { return {hall_, mutex_}; }

  /// Accepts, reads, answers and writes, waiting at most this long for something to arrive.
  void Exchange(Duration wait = {});
  /// `Network::Up` also lifts every control below.
  void SetNetwork(Network network);
  std::vector<Traffic> traffic() const;

  // Test controls: what a hall may do to the game connections that are open now, within the
  // protocol, at a moment that a test chooses.

  /// Once the marked packet has gone out, closes the connection (`Network::Down`) or lets nothing
  /// more pass either way (`Network::Stalled`), holding what follows until the network is `Up`.
  /// Without an open connection, the next one's.
  void EndAfter(PacketMark mark, Network then);
  /// Sends a header that announces a body of `announced` bytes, then only `part` of it, and nothing
  /// more; it goes on reading. False without an open connection.
  bool SendHalfPacket(Command command, uint32_t announced, const Bytes& part);
  /// Goes on reading, but answers nothing. False without an open connection.
  bool Silence();
  /// Closes the connections, and holds the next one that comes, unanswered, until the network is
  /// `Up` again: the client then has a new connection while it still handles the end of the last.
  void ReplaceConnection();

 private:
  struct Connection;

  Server(Options options, std::map<Port, Socket> listeners, std::unique_ptr<WebServer> web);
  void Await(Duration wait);
  bool Stalled(const Connection& connection) const;
  void Accept();
  void Read(Connection& connection);
  void Write(Connection& connection);
  void Reap();

  std::recursive_mutex mutex_;
  std::list<Connection> connections_;
  Hall hall_;
  std::map<Port, Socket> listeners_;
  /// Keeps the game server's port from others while the network is down.
  Socket reservation_;
  Network network_ = Network::Up;
  bool holdNext_ = false;
  std::optional<std::pair<PacketMark, Network>> nextMark_;
  /// Last, so that its threads end before all that they use.
  std::unique_ptr<WebServer> web_;
};

}  // namespace hall
