/*
 * Checks the hall's binary protocol at three depths: the packet codec alone, the digests, and
 * whole requests that a guest puts to a hall. Expected bytes are spelled out as hex text with
 * quoted strings, and integers are little-endian, so a changed field order or width fails against
 * a literal. The codec tests need no hall, while the Wire tests build a new hall and guest for
 * each test. Within a Wire test the requests build on one another: the account comes before the
 * character, and a game's room before its table.
 */
#include <gmock/gmock.h>

#include "build_settings.h"
#include "hall/signing.h"
#include "tests/hall/literal_bytes.h"
#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"

namespace hall {
namespace {

using testing::ElementsAre;

TEST(Codec, CutsPacketsWhereverTheStreamBreaks) {
  // A header is three 32-bit words: a fixed marker, the length of the whole packet with its
  // header, and the command. The first packet is 12 bytes long and has no body; the second is 0x0e
  // = 14, so two bytes of body follow command 0x1e = 30.
  const Bytes stream = Literal("33333300 0c000000 02000000  33333300 0e000000 1e000000 abcd");
  EXPECT_EQ(Frame({30, {0xab, 0xcd}}), Bytes(stream.begin() + 12, stream.end()));

  PacketCutter cutter;
  std::vector<Packet> packets;
  for (const uint8_t& byte : stream) {
    // Feeding single bytes splits the stream at every possible place, inside headers as well as
    // between header and body.
    cutter.Feed({&byte, 1});
    while (auto packet = cutter.Next()) packets.push_back(*packet);
  }
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].command, 2u);
  EXPECT_EQ(packets[1].body, Literal("abcd"));
}

TEST(Codec, AWrongHeaderBreaksTheStream) {
  // In turn: a wrong marker, a length of 11 that is shorter than the header itself, a length with
  // only the top bit set, which is negative if read as signed, and a length of 0x01000000, about
  // 16 million.
  for (const char* header : {"34333300 0c000000 02000000", "33333300 0b000000 02000000",
                             "33333300 00000080 02000000", "33333300 00000001 02000000"}) {
    PacketCutter cutter;
    cutter.Feed(Literal(header));
    EXPECT_FALSE(cutter.Next()) << header;
    EXPECT_TRUE(cutter.broken()) << header;
  }
}

TEST(Codec, AReadPastTheEndSpoilsTheReader) {
  // These are -2 as a 32-bit integer, 0x3fc00000 = 1.5 as a float, and one byte left over, which
  // keeps finished() false while ok() still holds.
  const Bytes bytes = Literal("feffffff 0000c03f 01");
  Reader reader(bytes);
  EXPECT_EQ(reader.Int32(), -2);
  EXPECT_EQ(reader.Float(), 1.5f);
  EXPECT_TRUE(reader.ok());
  EXPECT_FALSE(reader.finished());
  // A negative length must give an empty text and clear ok(), not be taken for a huge size.
  EXPECT_EQ(reader.Text(-1), "");
  EXPECT_FALSE(reader.ok());
}

TEST(Signing, SaltsAndDigests) {
  // The literal digests hold for the practice salt; a build with another salt checks their form.
  if (std::string_view(build_settings::kSigningSalt) == "practice-salt-16") {
    EXPECT_EQ(PasswordDigest("secret"), "F2FD6AA6681D48C9B9A762D96CBA044F");
    EXPECT_EQ(RequestKey("13800138000"), "21df158988d1a5436e822bd582b3376e");
  }
  EXPECT_TRUE(IsPasswordDigest(PasswordDigest("secret")));
  EXPECT_NE(PasswordDigest("secret"), "5EF50BDFAEBA5BE9DABDC9804099A663") << "an unsalted MD5";
  EXPECT_THAT(RequestKey("13800138000"), testing::MatchesRegex("[0-9a-f]{32}"));
}

class Wire : public testing::Test {
 protected:
  // The guest is built from the hall, so the hall has to be declared first; it is then also
  // destroyed last.
  Hall hall{TestOptions({HighCardGame({.seats = 4, .computers = 2, .carry = true})})};
  Guest guest{hall};
};

TEST_F(Wire, AFirstLoginMakesTheAccountAndItsCharacter) {
  // The three lengths 2, 6 and 0x20 = 32 come first, and the texts follow in the same order.
  ASSERT_TRUE(guest.Request(Command{9}, Literal("02000000 06000000 20000000 'my' 'tester'"
                                                "'0123456789ABCDEF0123456789ABCDEF'")));
  ASSERT_EQ(guest.packets.size(), 1u);
  EXPECT_EQ(guest.packets[0].command, 13u);

  // After the name's length come 1 and 7, which return below as the values of properties 0x3ea and
  // 0x3eb.
  ASSERT_TRUE(guest.Request(Command{14}, Literal("03000000 01000000 07000000 'Bob'")));
  // Character 0x2711 = 10001 has 5 properties and 0x2b = 43 skills. A property record ends in a
  // type byte and an eight-byte value; for the text type 07 that value is the length, and the text
  // follows it.
  const Bytes start = Literal(
      "11270000 01000000 05000000 2b000000"
      "00000000 e9030000 11270000 0000000000000000 07 0300000000000000 'Bob'"
      "00000000 ea030000 11270000 0000000000000000 03 0100000000000000"
      "00000000 eb030000 11270000 0000000000000000 03 0700000000000000"
      "00000000 ed030000 11270000 0000000000000000 04 a086010000000000"
      "00000000 ee030000 11270000 0000000000000000 04 0000000000000000"
      "01000000 e9030000 01000000");
  Bytes push = guest.Bodies(Command{11}).at(0);
  EXPECT_EQ(push.size(), start.size() + 42 * size_t{12}) << "all 43 skills";
  // The literal holds only the first 12-byte skill, so the other 42 are checked by size and then
  // cut off.
  push.resize(start.size());
  EXPECT_EQ(push, start);
  EXPECT_EQ(guest.packets.back().command, 13u);

  ASSERT_TRUE(guest.Request(Command{15}, Literal("11270000")));
  EXPECT_EQ(guest.Bodies(Command{11}).size(), 2u) << "selecting loses properties";
  EXPECT_THAT(guest.Bodies(Command{16}), ElementsAre(Literal("00000000 00000000")));
}

TEST_F(Wire, TheCatalogueHasARecordForEachLevel) {
  guest.SignIn();
  ASSERT_TRUE(guest.Request(Command{18}));
  const std::vector<Bytes> games = guest.Bodies(Command{19});
  ASSERT_EQ(games.size(), 4u);
  // Both 09000000 words are text lengths in bytes: each title is three characters of three UTF-8
  // bytes. They stand among the numbers, well ahead of the titles.
  EXPECT_EQ(games[1], Literal("41120000 00000000 01000000 09000000 8bb60000 01000000 00000000"
                              "f4010000 1027000000000000 a086010000000000 0c000000 02000000"
                              "18000000 ffffffffffffffff 00000000 09000000 00000000"
                              "'初级场' '初级场'"));
  EXPECT_EQ(guest.packets.back().command, 20u);
}

TEST_F(Wire, TheWayToATableAndBack) {
  guest.SignIn();
  ASSERT_TRUE(guest.Request(Command{22}, Literal("8ab60000")));
  EXPECT_THAT(guest.Bodies(Command{22}), ElementsAre(Literal("8ab60000 41120000")));
  EXPECT_THAT(guest.Bodies(Command{31}),
              ElementsAre(Literal("11270000 0c040000 00000000 a086010000000000 0000000000000000"
                                  "d007000000000000 204e000000000000 00000000")));

  // Carries 0x1388 = 5000 to the table; the push checked after entering the room shows property
  // 0x3ed with 5000, no longer the full 100000.
  ASSERT_TRUE(guest.Request(Command{30}, Literal("0d040000 8813000000000000")));
  Bytes rooms = guest.Bodies(Command{24}).at(0);
  EXPECT_EQ(rooms.size(), 4 + 6 * size_t{16});
  // Keeps the count and the first 16-byte room: number 0x65 = 101, with the 2 computers and 4
  // seats that the fixture asked for.
  rooms.resize(20);
  EXPECT_EQ(rooms, Literal("06000000 65000000 02000000 04000000 00000000"));

  ASSERT_TRUE(guest.Request(Command{30}, Literal("e9030000 65000000")));
  EXPECT_EQ(guest.Bodies(Command{28}).at(0),
            Literal("00000000 ed030000 11270000 0000000000000000 04 8813000000000000 11270000"));
  EXPECT_EQ(guest.packets.back().body, Literal("11270000 fa030000 00000000"));

  // Set on the room directly, with no request from the guest, to show that a change reaches
  // whoever sits there. In this push the owner's number is repeated between the length 2 and the
  // bytes 01 02.
  hall.rooms().TableOf(guest.player())->room().SetBytes(Property::WayList, {1, 2});
  EXPECT_EQ(guest.packets.back().body,
            Literal("00000000 0f040000 42420f00 0000000000000000 07 0200000000000000"
                    "42420f00 0102"));

  ASSERT_TRUE(guest.Request(Command{30}, Literal("ea030000")));
  EXPECT_EQ(guest.packets.back().body, Literal("11270000 fc030000 00000000 00000000"));
  ASSERT_TRUE(guest.Request(Command{23}));
  EXPECT_EQ(guest.packets.back().command, 23u);
}

}  // namespace
}  // namespace hall
