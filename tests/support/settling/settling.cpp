/*
 * Waits in real time until a hall and this process's client have handled what the other sent.
 * SettleNetwork repeats Settled with short pauses; Settled wants two looks in a row in which the
 * client is idle and CountsAgree finds the same bytes per port on both sides.
 */
#include "tests/support/settling/settling.h"

#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "core/timer_manage.h"
#include "engine/io/http_client.h"
#include "net/channel.h"
#include "net/heartbeat_client.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 1min;
constexpr auto kPause = 50us;

/// The client's port, the bytes towards the hall and the bytes towards the client.
using Counts = std::multiset<std::tuple<uint16_t, uint64_t, uint64_t>>;

bool CountsAgree(const hall::Server& server) {
  Counts atHall;
  std::set<uint16_t> stalled;
  for (const hall::Traffic& traffic : server.traffic()) {
    atHall.emplace(traffic.peerPort, traffic.received, traffic.sent);
    if (traffic.stalled) stalled.insert(traffic.peerPort);
  }
  Counts atClient;
  for (const ConnectionTraffic& traffic : GetOpenConnections()) {
    // Both tuples put the bytes towards the hall second, so what the hall received is held against
    // what the client sent.
    atClient.emplace(traffic.localPort, traffic.bytesSent, traffic.bytesHandled);
  }
  const auto isStalled = [&stalled](const auto& counts) {
    return stalled.contains(std::get<0>(counts));
  };
  // A stalled port leaves both sides, since dropping it from one alone would make the counts
  // differ.
  std::erase_if(atHall, isStalled);
  std::erase_if(atClient, isStalled);
  return atHall == atClient;
}

/// One look can see a packet as handled and miss what its handler sent, so it takes two.
bool Settled(hall::Server& server) {
  for (int look = 0; look < 2; ++look) {
    const bool idle = CreateTimerManage()->IsIdle() && !IsConnectingAside() &&
                      engine::HttpClient::instance().idle();
    // The exchange runs even when the client is not idle, so a failed look still gives the server
    // its turn.
    server.Exchange();
    if (!idle || !CountsAgree(server)) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<hall::Server> OpenHall(hall::Options options) {
  std::string error;
  std::unique_ptr<hall::Server> server = hall::Server::Open(std::move(options), error);
  if (!server) throw std::runtime_error(error);
  return server;
}

void SettleNetwork(hall::Server& server) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!Settled(server)) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("the network between client and hall does not settle");
    }
    std::this_thread::sleep_for(kPause);
  }
}
