/*
 * Drives the hall's message port without sockets: a test hands a command and its body, spelled in
 * hexadecimal, to Hall::Receive, and the Listener that stands for the connection records the
 * replies. The fixture first signs a guest in on the game side, because a message login is
 * answered only for a player who is there. Tests then compare the recorded bodies byte for byte.
 */
#include <gmock/gmock.h>

#include "tests/hall/literal_bytes.h"
#include "tests/support/hall/guest.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps each packet without its magic and length.
struct Listener : Link {
  void Send(const Packet& packet) override {
    // What is left after the first eight bytes starts with the command as a little-endian int32,
    // so a reply 1003 is recorded as eb030000.
    const Bytes framed = Frame(packet);
    heard.emplace_back(framed.begin() + 8, framed.end());
  }
  void Close() override {}

  std::vector<Bytes> heard;
};

class Messages : public testing::Test {
 protected:
  Messages() { guest.SignIn(); }

  void Say(Listener& who, uint32_t command, const char* body = "") {
    hall.Receive(Port::Message, who, {command, Literal(body)});
  }

  // Forgets the replies to the login and the channel, so that a test sees only what follows. Texts
  // carry their length first: 05000000 for the five characters of 10001.
  void Join(Listener& who, const char* login = "05000000 '10001'") {
    Say(who, 1003, login);
    Say(who, 1004, "0a000000 'world_chat'");
    who.heard.clear();
  }

  Hall hall{{.ports = {.message = 0x9c41}, .bannerPeriod = 30s, .keepJournal = true}};
  Guest guest{hall};
  Listener first;
  Listener second;
};

TEST_F(Messages, BalancingLeadsToTheMessageServer) {
  hall.Receive(Port::Balancing, first, {1001});
  Say(first, 1002);
  Say(first, 1003, "05000000 '10001'");
  // The port 0x9c41 from the options arrives low byte first, as 41 9c, behind the address
  // 127.0.0.1.
  EXPECT_THAT(first.heard, ElementsAre(Literal("e9030000 01000000 7f000001 419c"),
                                       Literal("ea030000"), Literal("eb030000")));
}

TEST_F(Messages, OnlyAPlayerOnTheGameServerLogsIn) {
  Say(first, 1003, "05000000 '99999'");
  guest.Disconnect();
  Say(second, 1003, "05000000 '10001'");
  EXPECT_THAT(first.heard, IsEmpty());
  EXPECT_THAT(second.heard, IsEmpty());
  guest.SignIn();
  Say(second, 1003, "05000000 '10001'");
  EXPECT_THAT(second.heard, ElementsAre(Literal("eb030000")));
}

TEST_F(Messages, WorldChatReachesTheChannelAlone) {
  Listener stranger;
  Join(stranger, "05000000 '99999'");
  Join(first);
  Join(second);
  // Four of these messages must vanish or stay partial: the stranger's login was refused, the
  // second has 00 where 01 belongs, the third announces nine bytes and brings five, and 'bye'
  // comes after the second listener left. The first listener hears its own 'hi' and 'bye'.
  Say(stranger, 1007, "0a000000 'world_chat' 01 0200 'no'");
  Say(first, 1007, "0a000000 'world_chat' 00 0600 'forged'");
  Say(first, 1007, "0a000000 'world_chat' 01 0900 'short'");
  Say(first, 1007, "0a000000 'world_chat' 01 0200 'hi'");
  Say(second, 1005, "0a000000 'world_chat'");
  Say(first, 1007, "0a000000 'world_chat' 01 0300 'bye'");
  EXPECT_THAT(second.heard, ElementsAre(Literal("f0030000 01 0200 'hi'")));
  EXPECT_EQ(first.heard.size(), 2u);
  EXPECT_THAT(stranger.heard, IsEmpty());
}

TEST_F(Messages, BannersOfEachKindComeInTurnAndFitTheWire) {
  Join(first);
  hall.Advance(6min);
  // Six minutes at one banner in 30 seconds make twelve, four of each kind.
  ASSERT_EQ(first.heard.size(), 12u);
  for (size_t i = 0; i < first.heard.size(); ++i) {
    Reader banner(first.heard[i]);
    EXPECT_EQ(banner.Int32(), 1008);
    EXPECT_EQ(banner.Byte(), i % 3);
    EXPECT_LE(banner.Text(banner.Int16()).size(), kLongestList);
    EXPECT_TRUE(banner.finished());
  }
}

}  // namespace
}  // namespace hall
