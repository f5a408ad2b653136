#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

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

/// The hall on real sockets. The web API answers on threads of its own. The TCP servers move only
/// inside `Exchange`, which belongs with `SetNetwork` to one thread: the owner's.
class Server {
 public:
  /// Null, with the reason in `error`, when a port cannot be had.
  static std::unique_ptr<Server> Open(Options options, std::string& error);
  ~Server();

  const Ports& ports() const { return hall_.options().ports; }
  LockedHall Lock() { return {hall_, mutex_}; }

  /// Accepts, reads, answers and writes, waiting at most this long for something to arrive.
  /// False when nothing happened.
  bool Exchange(Duration wait = {});
  void SetNetwork(Network network);

 private:
  struct Connection;

  Server(Options options, std::map<Port, Socket> listeners, std::unique_ptr<WebServer> web);
  void Await(Duration wait);
  bool Stalled(const Connection& connection) const;
  bool Accept();
  bool Read(Connection& connection);
  bool Write(Connection& connection);
  bool Reap();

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
