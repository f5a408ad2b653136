#include "hall/server/server.h"

#include <poll.h>

#include <utility>
#include <vector>

namespace hall {

struct Server::Connection : Link {
  Connection(Port arrivedAt, Socket accepted)
      : port(arrivedAt), socket(std::move(accepted)), traffic{socket.peerPort()} {}

  void Send(const Packet& packet) override {
    if (closing) return;
    const Bytes bytes = Frame(packet);
    unsent.insert(unsent.end(), bytes.begin(), bytes.end());
  }

  void Close() override { closing = true; }

  void Abort() {
    closing = true;
    unsent.clear();
  }

  Port port;
  Socket socket;
  Traffic traffic;
  PacketCutter cutter;
  Bytes unsent;
  bool closing = false;
};

std::unique_ptr<Server> Server::Open(Options options, std::string& error) {
  const auto fail = [&error](uint16_t port) {
    error = std::string("cannot listen on ") + kLoopback + ":" + std::to_string(port);
    return nullptr;
  };
  Ports& ports = options.ports;
  std::map<Port, Socket> listeners;
  for (const auto& [kind, port] :
       {std::pair(Port::Game, &ports.game), std::pair(Port::Balancing, &ports.balancing),
        std::pair(Port::Message, &ports.message)}) {
    listeners[kind] = Socket::Listen(*port);
    if (!listeners[kind]) return fail(*port);
    *port = listeners[kind].port();
  }
  auto web = std::make_unique<WebServer>(ports.web);
  if (web->port() == 0) return fail(ports.web);
  ports.web = web->port();
  return std::unique_ptr<Server>(
      new Server(std::move(options), std::move(listeners), std::move(web)));
}

Server::Server(Options options, std::map<Port, Socket> listeners, std::unique_ptr<WebServer> web)
    : hall_(std::move(options)), listeners_(std::move(listeners)), web_(std::move(web)) {
  web_->Serve([this](const WebRequest& request) { return Lock()->web().Answer(request); });
}

Server::~Server() = default;

void Server::Exchange(Duration wait) {
  if (wait > Duration::zero()) Await(wait);
  const std::lock_guard lock(mutex_);
  Accept();
  for (Connection& connection : connections_) Read(connection);
  for (Connection& connection : connections_) Write(connection);
  Reap();
}

void Server::SetNetwork(Network network) {
  const std::lock_guard lock(mutex_);
  Socket& listener = listeners_.at(Port::Game);
  network_ = network;
  if (network != Network::Down) {
    if (!listener) listener = Socket::Listen(ports().game);
    return;
  }
  listener = {};
  if (!reservation_) reservation_ = Socket::Reserve(ports().game);
  for (Connection& connection : connections_) {
    if (connection.port == Port::Game) connection.Abort();
  }
  Reap();
}

std::vector<Traffic> Server::traffic() const {
  std::vector<Traffic> all;
  for (const Connection& connection : connections_) {
    all.emplace_back(connection.traffic).stalled = Stalled(connection);
  }
  return all;
}

void Server::Await(Duration wait) {
  std::vector<pollfd> watched;
  {
    const std::lock_guard lock(mutex_);
    for (const auto& [port, listener] : listeners_)
      watched.push_back({listener.descriptor(), POLLIN});
    for (const Connection& connection : connections_) {
      if (Stalled(connection)) continue;
      const short events = connection.unsent.empty() ? POLLIN : POLLIN | POLLOUT;
      watched.push_back({connection.socket.descriptor(), events});
    }
  }
  poll(watched.data(), watched.size(), static_cast<int>(wait.count()));
}

bool Server::Stalled(const Connection& connection) const {
  return network_ == Network::Stalled && connection.port == Port::Game;
}

void Server::Accept() {
  for (const auto& [port, listener] : listeners_) {
    while (Socket accepted = listener.Accept()) {
      hall_.Connect(port, connections_.emplace_back(port, std::move(accepted)));
    }
  }
}

void Server::Read(Connection& connection) {
  if (Stalled(connection)) return;
  Bytes bytes;
  const bool open = connection.socket.Read(bytes);
  connection.traffic.received += bytes.size();
  connection.cutter.Feed(bytes);
  while (const std::optional<Packet> packet = connection.cutter.Next()) {
    if (!connection.closing) hall_.Receive(connection.port, connection, *packet);
  }
  if (!open || connection.cutter.broken()) connection.Abort();
}

void Server::Write(Connection& connection) {
  const size_t waiting = connection.unsent.size();
  if (waiting == 0 || Stalled(connection)) return;
  if (!connection.socket.Write(connection.unsent)) connection.Abort();
  connection.traffic.sent += waiting - connection.unsent.size();
}

void Server::Reap() {
  connections_.remove_if([this](Connection& connection) {
    const bool ended = connection.closing && connection.unsent.empty() && !Stalled(connection);
    if (ended) hall_.Disconnect(connection.port, connection);
    return ended;
  });
}

}  // namespace hall
