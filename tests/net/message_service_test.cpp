/*
 * Checks how the push-message service finds a server and stays with it. Register opens a
 * connection to a balancing server, whose list in packet 1001 names the candidates. Each is
 * probed, and five seconds later the service connects to the chosen one, logs in and joins its
 * channels. The tests play all these servers with scripted peers and step the clock to close the
 * probe window, send heartbeats and trigger reconnects.
 */
#include "net/message_service.h"

#include "engine/io/clock.h"
#include "tests/support/peer/core_test.h"
#include "tests/support/peer/scripted_server.h"

namespace {

using namespace script;

const std::string kLogin = Packet(1003, "02000000 '77'");
const std::string kJoin = Packet(1004, "04000000 'chat'");
// A bare header with command 1000, unlike the game connection's heartbeat with command 2.
const std::string kHeartbeat = "33333300 0c000000 e8030000";

class MessageService : public CoreTest {
 protected:
  // The channel is joined before any message server is known. The service remembers it and sends
  // the join after the login is answered.
  Peer Register() {
    service_->Register("77", "127.0.0.1", balancer_.Port());
    service_->JoinChannel("chat");
    return balancer_.Accept();
  }

  /// Offers one server and lets the probe window pass.
  static Peer Offer(Peer& balancing, const ScriptedServer& server) {
    balancing.Say(Packet(1001, "01000000" + ServerRecord(server.Port())));
    // The first caller is the probe and the second the real connection. The probe is not answered
    // here, yet a sole candidate is still chosen. It stays open until the window has passed.
    const Peer probe = server.Accept();
    StepTime(5);
    return server.Accept();
  }

  ScriptedServer balancer_;
  ScriptedServer server_;
  const Ref<CMessageService> service_ = CMessageService::CreateInstance();
};

TEST_F(MessageService, ChoosesTheServerThatAnswersSoonest) {
  const ScriptedServer silent;
  const ScriptedServer slow;
  Peer balancing = Register();
  balancing.Expect("33333300 0c000000 e9030000");
  balancing.SayByteByByte(Packet(1001, "03000000" + ServerRecord(silent.Port()) +
                                           ServerRecord(slow.Port()) +
                                           ServerRecord(server_.Port())));
  const Peer silentProbe = silent.Accept();
  Peer slowProbe = slow.Accept();
  Peer fastProbe = server_.Accept();
  // The clock moves 15 ms before each answer, so the fast server takes 15 ms and the slow one 30.
  // The list names the fast one last, so its place there cannot decide the choice.
  for (Peer* probe : {&fastProbe, &slowProbe}) {
    probe->Expect(Packet(1002));
    StepTime(0.015);
    probe->Say(Packet(1002));
  }
  // The first answer does not settle it: no connection follows before the window ends.
  EXPECT_FALSE(server_.HasCaller());

  StepTime(5);
  server_.Accept().Expect(kLogin);
  EXPECT_FALSE(silent.HasCaller() || slow.HasCaller());
  EXPECT_LE(slowProbe.Read(100).size(), 12U) << "at most a heartbeat, and then the end";
}

TEST_F(MessageService, ACandidateThatCannotBeReachedHoldsUpNoOtherProbe) {
  const DeafServer deaf;
  Peer balancing = Register();
  balancing.Expect("33333300 0c000000 e9030000");
  // The deaf server comes first in the list, so a probe that blocked would keep the second from
  // being tried.
  balancing.Say(
      Packet(1001, "02000000" + ServerRecord(deaf.Port()) + ServerRecord(server_.Port())));
  Peer probe = server_.Accept();
  probe.Expect(Packet(1002));
  EXPECT_TRUE(IsConnectingAside()) << "the first probe still waits";
  probe.Say(Packet(1002));
  StepTime(5);
  server_.Accept().Expect(kLogin);
}

TEST_F(MessageService, ABadOrEmptyListLeadsNowhere) {
  Peer balancing = Register();
  const std::string record = ServerRecord(server_.Port());
  // The lists are, in turn, one byte too long, one record too short, one with a count of
  // 0x2aaaaaab and two bytes behind it, and an empty one. A length that does not match the count
  // discards the whole list, including the good record in it.
  balancing.Say(Packet(1001, "01000000" + record + "00") + Packet(1001, "02000000" + record) +
                Packet(1001, "abaaaa2a 0000") + Packet(1001, "00000000"));
  StepTime(5);
  EXPECT_FALSE(server_.HasCaller());
  // The balancing connection outlives the bad lists and keeps beating.
  balancing.Expect(Packet(1001) + kHeartbeat);
}

TEST_F(MessageService, JoinsAfterEachLoginAndSendsOnlyToJoinedChannels) {
  Peer balancing = Register();
  Peer first = Offer(balancing, server_);
  first.Expect(kLogin);
  first.Say(Packet(1003));
  // This channel was not joined, so the message is dropped and does not appear in what the server
  // receives.
  service_->SendMessageToChannel("other", *Stream("'lost'"));
  service_->SendMessageToChannel("chat", *Stream("01 0200 'hi'"));
  StepTime(5);
  first.Expect(kJoin + Packet(1007, "04000000 'chat' 01 0200 'hi'") + kHeartbeat);

  first.Close();
  // Only the balancing connection is left once the loss has been noticed. Stepping earlier could
  // let the beat pass before there is anything to reconnect.
  ASSERT_TRUE(Await([] { return GetOpenConnections().size() == 1; }));
  StepTime(5);
  // The reconnect goes straight to the same server, without a new list or probe.
  Peer second = server_.Accept();
  second.Say(Packet(1003));
  service_->LeaveChannel("chat");
  // Leaving twice sends one packet 1005, since the channel is already gone the second time.
  service_->LeaveChannel("chat");
  second.Expect(kLogin + kJoin + Packet(1005, "04000000 'chat'"));
  second.ExpectSilence();
}

TEST_F(MessageService, AQuietServerIsKeptAndAHalfSentPacketIsALoss) {
  Peer balancing = Register();
  Peer first = Offer(balancing, server_);
  first.Expect(kLogin);
  for (int beat = 0; beat < 12; ++beat) {
    StepTime(5);
    first.Expect(kHeartbeat);
  }

  // The header announces 4 MiB, of which one byte comes.
  first.Say("33333300 00004000 f0030000 01");
  // At 25 seconds the unfinished body is still awaited and heartbeats go on. By 35 the client
  // closes the connection, and the next beat connects again.
  StepTime(25);
  first.Expect(kHeartbeat);
  EXPECT_FALSE(server_.HasCaller()) << "a body may take its time";
  StepTime(10);
  first.ExpectEnd();
  StepTime(5);
  server_.Accept().Expect(kLogin);
}

TEST_F(MessageService, RetiredConnectionsNeverComeBack) {
  const ScriptedServer successor;
  Peer balancing = Register();
  const Peer first = Offer(balancing, server_);
  // A second list moves the service to the successor and retires the connection to the first
  // server.
  const Peer second = Offer(balancing, successor);
  second.Expect(kLogin);

  service_->Unregister();
  second.ExpectEnd();
  // Three beats leave time for a reconnect, yet neither the balancing connection nor either
  // message connection calls again.
  for (int beat = 0; beat < 3; ++beat) StepTime(5);
  EXPECT_FALSE(balancer_.HasCaller() || server_.HasCaller() || successor.HasCaller());
}

/// A connection of the push-message kind on its own, which only keeps itself connected.
class Plain final : public CMessageClient {
 private:
  void OnRecvPacket(IMemoryStream& /*packet*/) override {}
};

// Whichever heartbeat comes first, a connection that waits on an address that does not answer
// holds up no other's reconnect.
TEST_F(MessageService, AConnectionThatCannotBeReachedHoldsUpNoOtherReconnect) {
  const DeafServer deaf;
  const Ref<Plain> unreachable = MakeRef<Plain>();
  EXPECT_FALSE(unreachable->Connect("127.0.0.1", deaf.Port()));
  // The second connection starts a second later, so its beats fall behind those of the unreachable
  // one, which is the order this test needs.
  StepTime(1);
  const Ref<Plain> reachable = MakeRef<Plain>();
  EXPECT_TRUE(reachable->Connect("127.0.0.1", server_.Port()));
  server_.Accept().Close();
  // The loss has to be noticed before the clock moves, otherwise the beat would find the
  // connection still up.
  ASSERT_TRUE(Await([&] { return reachable->GetSocketState() == SocketState::Idle; }));

  // The unreachable one's heartbeat is due first, and its connect waits for 5 seconds.
  engine::Clock::step(5);
  ASSERT_TRUE(deaf.AwaitCaller());
  const Peer again = server_.Accept();
  EXPECT_TRUE(deaf.HasCaller()) << "the other one still waits";
  // Retiring both ends their reconnects before the servers go away.
  unreachable->Retire();
  reachable->Retire();
}

}  // namespace
