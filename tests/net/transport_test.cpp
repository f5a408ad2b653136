/*
 * Drives the TCP client against a scripted server on the loopback address and checks framing,
 * reports of ends, failed connects and races, with a few tests of the bare socket beneath. Client
 * gathers packets under a lock and counts ends atomically, because other threads may deliver while
 * the test reads. A typical test connects, lets the peer write, then takes the packets, which also
 * empties the list for the next check. They are taken straight after Say, so the tests rely on Say
 * returning only once the client has handled the bytes.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "net/iocp.h"
#include "net/tcp_client.h"
#include "tests/support/peer/core_test.h"
#include "tests/support/peer/scripted_server.h"

namespace {

using namespace script;
using testing::ElementsAre;

class Client final : public CTcpClient {
 public:
  // The count rises last, after the base class has done its part and after any delay, so a test
  // that sees it knows the report has run through.
  void OnClose(IChannelItem* item) override {
    CTcpClient::OnClose(item);
    if (endsSlowly) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ++ends;
  }

  std::vector<ByteList> TakePackets() {
    const ScopedLock lock(lock_);
    return std::exchange(packets_, {});
  }

  std::atomic<int> ends = 0;
  std::atomic<bool> endsSlowly = false;

 private:
  void OnRecvPacket(IMemoryStream& packet) override {
    const ScopedLock lock(lock_);
    packets_.push_back(Rest(packet));
  }

  CLock lock_;
  std::vector<ByteList> packets_;
};

class Transport : public CoreTest {
 protected:
  ~Transport() override { client_->Close(); }

  bool Dial() { return client_->Connect("127.0.0.1", server_.Port()); }

  Peer Connect() {
    EXPECT_TRUE(Dial());
    return server_.Accept();
  }

  // The iterator's own descriptor is counted too, so a result only means something against another
  // taken the same way.
  static auto OpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  }

  ScriptedServer server_;
  const Ref<Client> client_ = MakeRef<Client>();
};

// The packets take 17, 12 and 16 bytes, twelve of each being the header, so the loop tries 46 cuts
// of 45 bytes, with an empty part at either extreme. The last payload repeats the four bytes that
// open a header and must not be taken for one.
TEST_F(Transport, PacketsArriveWholeWhereverTheStreamIsCut) {
  Peer peer = Connect();
  const ByteList glued = Literal(Packet(9, "'login'") + Packet(2) + Packet(30, "33333300"));
  for (size_t cut = 0; cut <= glued.size(); ++cut) {
    peer.Write(std::span(glued).first(cut));
    peer.Say("");
    peer.Write(std::span(glued).subspan(cut));
    peer.Say("");
    ASSERT_THAT(
        client_->TakePackets(),
        ElementsAre(Literal("09000000 'login'"), Literal("02000000"), Literal("1e000000 33333300")))
        << "cut at " << cut;
  }
  const std::string large = "'" + std::string(100'000, 'x') + "'";
  peer.Say(Packet(1, large));
  EXPECT_THAT(client_->TakePackets(), ElementsAre(Literal("01000000" + large)));
}

// Text stands where a header must begin. Packet 2 came before it and is delivered; packet 3 comes
// after it and is not, since the stream has no known boundary any more.
TEST_F(Transport, AFramingErrorEndsTheConnectionAfterTheGoodPackets) {
  Peer peer = Connect();
  peer.Say(Packet(2) + "'GET / HTTP/1.1'" + Packet(3));
  peer.ExpectEnd();
  ASSERT_TRUE(Await([&] { return client_->ends == 1; }));
  EXPECT_THAT(client_->TakePackets(), ElementsAre(Literal("02000000")));
}

// The header announces 255 bytes but only its own twelve arrive, so 243 are owed when the second
// connection replaces the first. Carried over, that debt would swallow packet 2. The replaced
// connection is not counted as an end.
TEST_F(Transport, HalfAPacketDoesNotReachIntoTheNextConnection) {
  Peer first = Connect();
  first.Say("33333300 ff000000 01000000");
  Peer second = Connect();
  first.ExpectEnd();
  second.Say(Packet(2));
  EXPECT_THAT(client_->TakePackets(), ElementsAre(Literal("02000000")));
  EXPECT_EQ(client_->ends, 0);
}

// The host name fails although the server still listens; the numeric address fails once it has
// stopped. Each failure counts as one end, read without waiting because Connect must have reported
// by then.
TEST_F(Transport, AFailedConnectIsReportedBeforeItReturns) {
  EXPECT_FALSE(client_->Connect("localhost", server_.Port()));
  server_.Stop();
  EXPECT_FALSE(Dial());
  EXPECT_EQ(client_->ends, 2);
  EXPECT_EQ(client_->GetSocketState(), SocketState::Idle);
  EXPECT_EQ(client_->CheckConnectState(), -1);
  EXPECT_LT(client_->Send(2), 1);
}

TEST_F(Transport, AConnectThatIsNeverAnsweredGivesUp) {
  // Left alone, the system would let the caller try for minutes.
  const DeafServer deaf;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  EXPECT_FALSE(client_->Connect("127.0.0.1", deaf.Port()));
  EXPECT_TRUE(std::chrono::steady_clock::now() < limit);
  EXPECT_EQ(client_->ends, 1);
}

// With the transport closed, the packet waits in the socket's receive buffer. The connection has
// to survive the stop and be picked up by the next start, without a new Connect.
TEST_F(Transport, WhatArrivesWhileItIsStoppedIsReadAfterTheNextStart) {
  Peer peer = Connect();
  CIocp::CreateInstance()->Close();
  peer.Write(Literal(Packet(2)));
  EXPECT_TRUE(CIocp::CreateInstance()->IsEmptyThread());
  ASSERT_TRUE(InitChannelModule(1));
  peer.Say("");
  EXPECT_THAT(client_->TakePackets(), ElementsAre(Literal("02000000")));
}

/// Says on its error output which of its ends it has heard.
class Witness final : public CTcpClient {
 public:
  void OnConnect(IChannelItem* item) override {
    CTcpClient::OnConnect(item);
    std::fputs("connected ", stderr);
  }

 private:
  void OnRecvPacket(IMemoryStream& /*packet*/) override {}
  void OnEnded(bool /*asked*/) override { std::fputs("lost ", stderr); }
  void OnConnectFailed() override { std::fputs("failed ", stderr); }
};

// In a fresh process, where no transport has started, so that no connection can be registered.
[[noreturn]] void ConnectUnregistered() {
  const ScriptedServer server;
  const Ref<Witness> client = MakeRef<Witness>();
  const bool connected = client->Connect("127.0.0.1", server.Port());
  const bool idle = client->GetSocketState() == SocketState::Idle;
  std::fputs(connected ? "true" : "false", stderr);
  std::_Exit(idle ? 0 : 1);
}

// The threadsafe style runs the test program anew for the child, which gives it the fresh process.
// The pattern is anchored at both ends, so a "connected" or "lost" in the output fails the test.
TEST(TransportDeathTest, AConnectionThatCannotBeRegisteredIsAFailedConnect) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ConnectUnregistered(), testing::ExitedWithCode(0), "^failed false$");
}

TEST(Socket, AcceptsCallersAndExchangesDatagrams) {
  CSocketEx server;
  CSocketEx client;
  CSocketEx caller;
  ASSERT_TRUE(server.Create() && server.Listen(0));
  EXPECT_FALSE(server.Accept(caller));
  ASSERT_TRUE(client.Create() && client.Connect({"127.0.0.1", server.GetLocalPort()}));
  ASSERT_TRUE(Await([&] { return server.Accept(caller); }));
  EXPECT_EQ(caller.GetRemote().port, client.GetLocalPort());

  ASSERT_TRUE(server.Create(CSocketEx::Type::Datagram) && server.Bind({"127.0.0.1", 0}));
  ASSERT_TRUE(client.Create(CSocketEx::Type::Datagram));
  ASSERT_TRUE(client.SendTo(Literal("0102"), {"127.0.0.1", server.GetLocalPort()}));
  ByteList received(3);
  Endpoint sender;
  ASSERT_TRUE(Await([&] { return server.RecvFrom(received, sender) == 2; }));
  EXPECT_EQ(received, Literal("010200"));
  EXPECT_EQ(sender.port, client.GetLocalPort());
}

// A peer that has vanished sends no end; only the probes find it out, or, while heartbeats are in
// flight (which holds the probes back), the want of acknowledgements.
TEST(Socket, AStreamGivesUpOnAVanishedPeerWithinHalfAMinute) {
  CSocketEx stream;
  ASSERT_TRUE(stream.Create());
  const auto option = [&stream](int level, int name) {
    int value = 0;
    socklen_t size = sizeof value;
    getsockopt(stream.GetHandle(), level, name, &value, &size);
    return value;
  };
  EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
  // Seconds of silence before the first probe plus the time for all probes; 10 + 5 * 4, for
  // instance, would just pass.
  EXPECT_LE(option(IPPROTO_TCP, TCP_KEEPIDLE) +
                option(IPPROTO_TCP, TCP_KEEPINTVL) * option(IPPROTO_TCP, TCP_KEEPCNT),
            30);
  // This one is in milliseconds, and zero would leave the limit to the system.
  EXPECT_GT(option(IPPROTO_TCP, TCP_USER_TIMEOUT), 0);
  EXPECT_LE(option(IPPROTO_TCP, TCP_USER_TIMEOUT), 30'000);
}

TEST_F(Transport, EveryKindOfEndIsReportedOnceAndLeavesNothingOpen) {
  const auto files = OpenFiles();
  const std::function<void(Peer&)> kEndings[] = {&Peer::Close, &Peer::Reset,
                                                 [&](Peer&) { client_->Close(); }};
  for (const auto& end : kEndings) {
    {
      Peer peer = Connect();
      EXPECT_EQ(client_->CheckConnectState(), 0);
      end(peer);
      ASSERT_TRUE(Await([] { return GetOpenConnections().empty(); }));
    }
    // A further Close must not report again; the exchange then resets the count for the next kind
    // of end.
    client_->Close();
    EXPECT_EQ(client_->ends.exchange(0), 1);
    EXPECT_TRUE(Await([&] { return OpenFiles() == files; }));
    // Release returns the references left. One is the fixture's own, so a finished connection must
    // hold none.
    client_->AddRef();
    EXPECT_EQ(client_->Release(), 1);
  }
}

// Whoever waits for the open connections to settle also waits for what their ends bring about.
TEST_F(Transport, AConnectionCountsAsOpenUntilItsEndHasBeenReported) {
  client_->endsSlowly = true;
  Connect().Close();
  ASSERT_TRUE(Await([] { return GetOpenConnections().empty(); }));
  // Read without waiting: had the connection left the open ones before its slowed report was
  // through, this could still be 0.
  EXPECT_EQ(client_->ends, 1);
}

TEST_F(Transport, WritingToABrokenSocketIsAnErrorAndNoSignal) {
  CSocketEx socket;
  ASSERT_TRUE(socket.Create() && socket.Connect({"127.0.0.1", server_.Port()}));
  EXPECT_EQ(socket.GetRemote().port, server_.Port());
  server_.Accept().Reset();
  // The first writes may still succeed until the reset arrives, so this polls. An unhandled
  // SIGPIPE would end the whole test process.
  ASSERT_TRUE(Await([&] { return !socket.Send(ByteList(1)); }));
  EXPECT_FALSE(socket.Send(ByteList(1)));
}

TEST_F(Transport, PacketsOfTwoThreadsNeverMix) {
  constexpr size_t kLargerThanTheSendBuffer = 300'000;
  constexpr int kEach = 8;
  Peer peer = Connect();
  const auto write = [&](uint8_t filling) {
    for (int i = 0; i < kEach; ++i) client_->Send(1, ByteList(kLargerThanTheSendBuffer, filling));
  };
  const std::jthread first(write, 1);
  const std::jthread second(write, 2);
  for (int i = 0; i < 2 * kEach; ++i) {
    // Each header announces 300,012 bytes, header included. Which thread comes next is left open,
    // so the payload is compared with its own first byte; a mix would break the header or the
    // filling.
    peer.Expect("33333300" + Int32(kLargerThanTheSendBuffer + 12) + Int32(1));
    const ByteList payload = peer.Read(kLargerThanTheSendBuffer);
    EXPECT_TRUE(payload == ByteList(kLargerThanTheSendBuffer, payload.at(0)));
  }
}

// The failure of one attempt says nothing of another that has connected meanwhile.
TEST_F(Transport, AFailedConnectLeavesAnotherThreadsConnectionStanding) {
  const DeafServer deaf;
  // The two ends race, so that each round may show a slip.
  for (int round = 0; round < 10; ++round) {
    std::jthread waiting([&] { client_->Connect("127.0.0.1", deaf.Port()); });
    // Its connect is under way, and the next one's breaks it off.
    ASSERT_TRUE(deaf.AwaitCaller());
    Peer peer = Connect();
    waiting.join();
    ASSERT_EQ(client_->GetSocketState(), SocketState::Connected) << "round " << round;
    peer.Say(Packet(2));
    ASSERT_THAT(client_->TakePackets(), ElementsAre(Literal("02000000")));
    client_->Close();
  }
}

TEST_F(Transport, ConnectWriteAndCloseMayRace) {
  const auto files = OpenFiles();
  {
    // On leaving the block each jthread requests a stop and joins, so the Close below races with
    // nobody.
    const auto repeat = [](auto action) {
      return std::jthread([action](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::yield()) action();
      });
    };
    const std::jthread writer = repeat([&] { client_->Send(2, "beat"); });
    const std::jthread closer = repeat([&] { client_->Close(); });
    for (int i = 0; i < 300; ++i) {
      Dial();
      while (server_.HasCaller()) server_.Accept().Offer(Literal(Packet(1, "'news'") + "3333"));
    }
  }
  client_->Close();
  EXPECT_TRUE(Await([&] { return GetOpenConnections().empty() && OpenFiles() == files; }));
  // The stray half header behind each packet must never surface as a packet. How many got through
  // is open, and an empty list passes too.
  EXPECT_THAT(client_->TakePackets(), testing::Each(Literal("01000000 'news'")));

  while (server_.HasCaller()) server_.Accept();
  Connect().Say(Packet(2));
  EXPECT_THAT(client_->TakePackets(), ElementsAre(Literal("02000000")));
}

}  // namespace
