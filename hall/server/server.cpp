/*
 * Carries bytes between the sockets and the hall, and lets tests disturb that traffic. Exchange is
 * one round of it: wait, accept, read packets into the hall, write what the hall has queued, and
 * drop the connections that have ended. Send only queues and Close only marks, so the hall can
 * call them while the list of connections is being walked; removal is left to Reap. The controls
 * that change the network take the same `mutex_` as a round does, so they fall between rounds.
 */
#include "hall/server/server.h"

#include <poll.h>

#include <tuple>
#include <utility>
#include <vector>

namespace hall {

// One accepted socket and the bytes still to go out on it. Once `closing` is set nothing more is
// queued, but the connection lives on until Reap finds the queue empty. That is how Close lets the
// last packets out, while Abort throws them away.
struct Server::Connection : Link {
  Connection(Port arrivedAt, Socket accepted)
      : port(arrivedAt), socket(std::move(accepted)), traffic{socket.peerPort()} {}

  void Send(const Packet& packet) override {
    if (closing || mute) return;
    const Bytes bytes = Frame(packet);
    unsent.insert(unsent.end(), bytes.begin(), bytes.end());
    // A mark without a command counts every packet. With a count of 2 the first match passes and
    // the second one acts, after it has been queued.
    if (!mark || (mark->command && static_cast<uint32_t>(*mark->command) != packet.command)) return;
    if (--mark->count > 0) return;
    mark.reset();
    // Close still lets the marked packet out. A stall is set at the end of the queue as a position
    // in the whole stream: with 100 bytes sent and 40 queued, at 140.
    if (then == Network::Down) return Close();
    // What follows waits behind the stall, as on any stream, and goes out once it is lifted.
    stallAt = traffic.sent + unsent.size();
  }

  // Queues the bytes unframed, and without counting them towards the mark.
  void SendRaw(const Bytes& bytes) {
    if (closing || mute) return;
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

  // The test controls.
  /// Sends nothing more.
  bool mute = false;
  /// Reads and writes nothing once this many bytes have gone out.
  std::optional<uint64_t> stallAt;
  std::optional<PacketMark> mark;
  Network then = Network::Down;
};

std::unique_ptr<Server> Server::Open(Options options, std::string& error) {
  const auto fail = [&error](uint16_t port) {
    error = std::string("cannot listen on ") + kLoopback + ":" + std::to_string(port);
    return nullptr;
  };
  // A reference into `options`, so that the ports picked for 0 go along when `options` is moved
  // into the server.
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
  try {
    return std::unique_ptr<Server>(
        new Server(std::move(options), std::move(listeners), std::move(web)));
  } catch (const StoreError& failure) {
    error = failure.what();
    return nullptr;
  }
}

Server::Server(Options options, std::map<Port, Socket> listeners, std::unique_ptr<WebServer> web)
    : hall_(std::move(options)), listeners_(std::move(listeners)), web_(std::move(web)) {
  // Set in the constructor's body, when the hall that the handler reaches through Lock() has been
  // built.
  web_->Serve([this](const WebRequest& request) { return Lock()->Answer(request); });
}

// Defined here, where Connection is a complete type and can be destroyed.
Server::~Server() = default;

void Server::Exchange(Duration wait) {
  // Waits before taking the lock, so that the hall is free for others meanwhile. A wait of zero
  // skips the poll and handles what is ready.
  if (wait > Duration::zero()) Await(wait);
  const std::lock_guard lock(mutex_);
  Accept();
  // All are read before any is written, so what one client's packet makes the hall send to others
  // can leave in the same round.
  for (Connection& connection : connections_) Read(connection);
  for (Connection& connection : connections_) Write(connection);
  Reap();
}

void Server::SetNetwork(Network network) {
  const std::lock_guard lock(mutex_);
  Socket& listener = listeners_.at(Port::Game);
  network_ = network;
  // Up also cancels what was meant for a connection that has not arrived yet.
  if (network == Network::Up) {
    holdNext_ = false;
    nextMark_.reset();
    for (Connection& connection : connections_) {
      connection.mute = false;
      connection.stallAt.reset();
      connection.mark.reset();
    }
  }
  if (network != Network::Down) {
    if (!listener) listener = Socket::Listen(ports().game);
    return;
  }
  listener = {};
  // Made once: a second Down keeps the reservation there is.
  if (!reservation_) reservation_ = Socket::Reserve(ports().game);
  for (Connection& connection : connections_) {
    if (connection.port == Port::Game) connection.Abort();
  }
  Reap();
}

void Server::EndAfter(PacketMark mark, Network then) {
  const std::lock_guard lock(mutex_);
  bool applied = false;
  for (Connection& connection : connections_) {
    if (connection.port != Port::Game || connection.closing) continue;
    connection.mark = mark;
    connection.then = then;
    applied = true;
  }
  // With no open game connection to mark, the mark waits, and Accept gives it to the next one that
  // arrives.
  if (!applied) nextMark_ = {mark, then};
}

// Frames the part alone and then overwrites bytes 4 to 7, the length, so the client expects
// `announced` bytes.
bool Server::SendHalfPacket(Command command, uint32_t announced, const Bytes& part) {
  const std::lock_guard lock(mutex_);
  Bytes bytes = Frame({static_cast<uint32_t>(command), part});
  // The length follows the magic in the header.
  const Bytes length = Writer().Int32(static_cast<int32_t>(announced));
  std::copy(length.begin(), length.end(), bytes.begin() + sizeof(uint32_t));
  bool sent = false;
  for (Connection& connection : connections_) {
    if (connection.port != Port::Game) continue;
    // Has to come before `mute`, which would make SendRaw drop the bytes.
    connection.SendRaw(bytes);
    connection.mute = true;
    sent = true;
  }
  return sent;
}

// The connections stay open and are still read, and what was queued before still goes out.
bool Server::Silence() {
  const std::lock_guard lock(mutex_);
  bool silenced = false;
  for (Connection& connection : connections_) {
    if (connection.port != Port::Game) continue;
    connection.mute = true;
    silenced = true;
  }
  return silenced;
}

void Server::ReplaceConnection() {
  const std::lock_guard lock(mutex_);
  for (Connection& connection : connections_) {
    if (connection.port == Port::Game) connection.Abort();
  }
  Reap();
  holdNext_ = true;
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
      // Nobody reads a stalled socket, so its waiting input would end every poll at once and make
      // the loop spin.
      if (Stalled(connection)) continue;
      // POLLOUT is asked for only with bytes to send; an idle socket is nearly always writable and
      // would cut the wait short.
      const short events = connection.unsent.empty() ? POLLIN : POLLIN | POLLOUT;
      watched.push_back({connection.socket.descriptor(), events});
    }
  }
  poll(watched.data(), watched.size(), static_cast<int>(wait.count()));
}

bool Server::Stalled(const Connection& connection) const {
  if (connection.stallAt && connection.traffic.sent >= *connection.stallAt) return true;
  return network_ == Network::Stalled && connection.port == Port::Game;
}

void Server::Accept() {
  for (const auto& [port, listener] : listeners_) {
    while (Socket accepted = listener.Accept()) {
      Connection& connection = connections_.emplace_back(port, std::move(accepted));
      // Zero bytes sent already reaches a limit of 0, so the connection is stalled from the start.
      // The exchange clears the flag, so one new game connection is held and not those after it.
      if (port == Port::Game && std::exchange(holdNext_, false)) connection.stallAt = 0;
      if (port == Port::Game && nextMark_) {
        std::tie(connection.mark, connection.then) = *std::exchange(nextMark_, std::nullopt);
      }
      // Comes after the mark is set, so that anything the hall sends on connecting counts towards
      // it.
      hall_.Connect(port, connection);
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
    // Handling a packet may close the connection; the packets behind it are then taken from the
    // cutter and dropped.
    if (!connection.closing) hall_.Receive(connection.port, connection, *packet);
  }
  // Checked after the loop, so that packets read together with the end of the stream still reach
  // the hall.
  if (!open || connection.cutter.broken()) connection.Abort();
}

void Server::Write(Connection& connection) {
  // Noted before the write, which shortens the queue: 500 waiting and 200 left adds 300 to the
  // count.
  const size_t waiting = connection.unsent.size();
  if (waiting == 0 || Stalled(connection)) return;
  if (!connection.socket.Write(connection.unsent)) connection.Abort();
  connection.traffic.sent += waiting - connection.unsent.size();
}

void Server::Reap() {
  connections_.remove_if([this](Connection& connection) {
    // A stalled connection is kept even when it is closing, so its client does not see it end
    // during the stall. The hall is told while the object still exists, since it knows the
    // connection by reference.
    const bool ended = connection.closing && connection.unsent.empty() && !Stalled(connection);
    if (ended) hall_.Disconnect(connection.port, connection);
    return ended;
  });
}

}  // namespace hall
