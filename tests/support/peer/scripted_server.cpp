/*
 * Plays the server's side of the client's connections over loopback sockets, on the test's thread.
 * A listener hands out peers, and each peer counts the bytes it writes and compares them with what
 * the client reports as handled, so a scripted step returns only once it has taken effect. A
 * second kind of listener leaves its callers unanswered.
 */
#include "tests/support/peer/scripted_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "net/channel.h"
#include "tests/support/peer/await.h"
#include "tests/support/peer/script.h"

namespace {

constexpr int kPatienceMs = 30'000;

// Also true when the other end has hung up, since poll reports that too; the read that follows
// then tells the end from data.
bool Readable(int handle, int waitMs) {
  pollfd watch{.fd = handle, .events = POLLIN};
  return handle >= 0 && poll(&watch, 1, waitMs) == 1;
}

uint16_t PortOf(int handle, int (*query)(int, sockaddr*, socklen_t*)) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  query(handle, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

void Peer::Write(std::span<const uint8_t> bytes) { EXPECT_TRUE(Offer(bytes)); }

bool Peer::Offer(std::span<const uint8_t> bytes) {
  // Counted before the outcome is known: after a failed send the total is never reached, and only
  // a hang-up ends `AwaitHandled`.
  written_ += bytes.size();
  return send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void Peer::Say(const std::string& script) {
  Write(script::Literal(script));
  AwaitHandled();
}

void Peer::SayByteByByte(const std::string& script) {
  for (const uint8_t& byte : script::Literal(script)) {
    Write({&byte, 1});
    AwaitHandled();
  }
}

// The total runs from the start of the connection: after 12 bytes and then 16, the client must
// have handled 28. Its local port is this socket's peer port, which picks out the right
// connection.
void Peer::AwaitHandled() const {
  const uint16_t port = PortOf(handle_, getpeername);
  const auto caughtUp = [&](const ConnectionTraffic& traffic) {
    return traffic.localPort == port && traffic.bytesHandled == written_;
  };
  // A client that drops the connection may never handle the rest, and without this the wait would
  // run to its limit.
  const auto hungUp = [&] {
    pollfd watch{.fd = handle_, .events = POLLRDHUP};
    return poll(&watch, 1, 0) == 1;
  };
  EXPECT_TRUE(
      Await([&] { return std::ranges::any_of(GetOpenConnections(), caughtUp) || hungUp(); }));
}

std::vector<uint8_t> Peer::Read(size_t count) const {
  std::vector<uint8_t> bytes(count);
  size_t filled = 0;
  while (filled < count) {
    if (!Readable(handle_, kPatienceMs)) {
      ADD_FAILURE() << "the client neither writes nor hangs up";
      break;
    }
    const ssize_t got = recv(handle_, bytes.data() + filled, count - filled, 0);
    // An orderly end and a reset both stop here, with the bytes so far.
    if (got <= 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

void Peer::Expect(const std::string& script) const {
  const std::vector<uint8_t> expected = script::Literal(script);
  EXPECT_EQ(Read(expected.size()), expected) << script;
}

// Looks only at this moment, without waiting, so the client must have finished its answer before.
void Peer::ExpectSilence() const { EXPECT_FALSE(Readable(handle_, 0)); }

void Peer::ExpectEnd() const { EXPECT_EQ(Read(1), std::vector<uint8_t>()); }

void Peer::Close() {
  if (handle_ >= 0) close(handle_);
  handle_ = -1;
}

void Peer::Reset() {
  // Lingering for zero seconds makes close send a reset.
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(handle_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  Close();
}

ScriptedServer::ScriptedServer() : handle_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(bind(handle_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(listen(handle_, SOMAXCONN), 0);
  port_ = PortOf(handle_, getsockname);
}

Peer ScriptedServer::Accept() const {
  const int handle = Readable(handle_, kPatienceMs) ? accept(handle_, nullptr, nullptr) : -1;
  EXPECT_GE(handle, 0) << "nobody connects";
  const int on = 1;
  setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return Peer(handle);
}

bool ScriptedServer::HasCaller() const { return Readable(handle_, 0); }

void ScriptedServer::Stop() {
  if (handle_ >= 0) close(handle_);
  handle_ = -1;
}

DeafServer::DeafServer() {
  EXPECT_TRUE(listener_.Create() && listener_.Bind({"127.0.0.1", 0}));
  // On Linux a backlog of 0 still holds one connection; `queued_` takes that place and is never
  // accepted.
  EXPECT_EQ(listen(listener_.GetHandle(), 0), 0);
  EXPECT_TRUE(queued_.Create() && queued_.Connect({"127.0.0.1", Port()}));
}

bool DeafServer::HasCaller() const {
  // In the system's table of TCP sockets, a connect that the full queue leaves unanswered waits
  // in SYN_SENT towards the port.
  constexpr char kSynSent[] = "02";
  // The table prints the address as a little-endian number and the port in hexadecimal: port 8080
  // gives 0100007F:1F90.
  const std::string towards = Format("0100007F:%04X", Port());
  std::ifstream table("/proc/net/tcp");
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (remote == towards && state == kSynSent) return true;
  }
  return false;
}

bool DeafServer::AwaitCaller() const {
  return Await([this] { return HasCaller(); });
}
