#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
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
  /// Null, with the reason in `error`, when a port cannot be had.
  static std::unique_ptr<Server> Open(Options options, std::string& error);
  ~Server();

  const Ports& ports() const { return hall_.options().ports; }
  LockedHall Lock() { return {hall_, mutex_}; }

  /// Accepts, reads, answers and writes, waiting at most this long for something to arrive.
  void Exchange(Duration wait = {});
  void SetNetwork(Network network);
  std::vector<Traffic> traffic() const;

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
  /// Last, so that its threads end before all that they use.
  std::unique_ptr<WebServer> web_;
};

}  // namespace hall
