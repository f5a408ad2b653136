/*
 * Checks a ring buffer of bytes, the framing of packets, and the reading and writing of typed
 * values. A seeded random run holds the ring against a plain deque; the other tests turn hex text
 * into streams and read them back. Numbers travel little-endian and without padding, and a read
 * that cannot be met in full is expected to fail.
 */
#include <gmock/gmock.h>

#include <deque>
#include <random>

#include "core/circular_buffer.h"
#include "tests/support/peer/script.h"

namespace {

using namespace script;

TEST(CircularBuffer, BehavesAsAQueueThroughWrappingAndGrowth) {
  std::mt19937 random(1);
  CCircularBuffer ring;
  std::deque<uint8_t> model;
  for (int step = 0; step < 2000; ++step) {
    // Lengths of 0 to 699 include the empty case: an empty write reports false, while an empty
    // read has to succeed, or the size check in the last branch would fail.
    ByteList bytes(random() % 700);
    if (random() % 2 == 0) {
      for (uint8_t& byte : bytes) model.push_back(byte = static_cast<uint8_t>(random()));
      ASSERT_EQ(ring.Write(bytes.data(), bytes.size()), !bytes.empty());
    } else if (ring.Read(bytes.data(), bytes.size())) {
      ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), model.begin()));
      model.erase(model.begin(), model.begin() + std::ssize(bytes));
    } else {
      ASSERT_GT(bytes.size(), model.size());
    }
    ASSERT_EQ(ring.GetCount(), model.size());
    if (step % 50 == 0) {
      ASSERT_TRUE(std::equal(model.begin(), model.end(), ring.GetBuffer()));
    }
  }
}

TEST(CircularBuffer, KeepsOneByteFree) {
  CCircularBuffer ring;
  // 1023 bytes fill a ring of 1024 as far as it goes; the next byte doubles it, since a ring
  // filled to the end would look like an empty one.
  ring.Write(ByteList(1023).data(), 1023);
  EXPECT_EQ(ring.GetCapacity(), 1024U);
  ring.WriteChar(1);
  EXPECT_EQ(ring.GetCapacity(), 2048U);
  EXPECT_EQ(ring.GetCount(), 1024U);
}

TEST(MemoryStream, FramesPackets) {
  // The length counts the twelve-byte head. For 0e000000, or 14, the payload is two bytes; a whole
  // packet loses its first eight bytes and returns the rest, 14 - 8 = 6. Results 0 and -1 take
  // nothing from the stream.
  const struct {
    const char* bytes;
    int result;
    size_t left;
    const char* why;
  } kCases[] = {
      {"33333300 0c000000 020000", 0, 11, "the head is incomplete"},
      {"33333300 0c000000 02000000 33", 4, 5, "an empty payload, and more behind it"},
      {"33333300 0e000000 09000000 aa", 0, 13, "the payload is incomplete"},
      {"33333300 0e000000 09000000 aabb", 6, 6, "a whole packet"},
      {"33333301 0c000000 02000000", -1, 12, "a wrong magic"},
      {"33333300 08000000 02000000", -1, 12, "shorter than its head"},
      {"33333300 00000080 02000000", -1, 12, "a negative length"},
      {"33333300 00004000 02000000", 0, 12, "4 MiB may come"},
      {"33333300 01004000 02000000", -1, 12, "more may not"},
  };
  for (const auto& test : kCases) {
    const Ref<IMemoryStream> stream = Stream(test.bytes);
    EXPECT_EQ(stream->VerifyPacket(), test.result) << test.why;
    EXPECT_EQ(stream->GetCount(), test.left) << test.why;
  }
  // Text frames end at the separator, which counts: `ab;` is 3. Without one, 4096 bytes may still
  // wait and 4097 are an error.
  EXPECT_EQ(Stream("'ab;c;'")->VerifyPacket(';'), 3);
  EXPECT_EQ(MakeBody(ByteList(4096))->VerifyPacket(';'), 0);
  EXPECT_EQ(MakeBody(ByteList(4097))->VerifyPacket(';'), -1);
}

struct Seat {
  uint8_t number;
  int64_t gold;
};

struct Deal {
  int16_t round;
  std::array<uint8_t, 3> cards;
  std::array<Seat, 2> seats;
  float share = 1;
};

TEST(Wire, ARecordTravelsWithoutPaddingAndIsReadWholeOrNotAtAll) {
  // Two bytes, three, twice 1 + 8, then four make 27, whatever padding `Seat` and `Deal` have in
  // memory. The share of 0.5 differs from the default 1 that a failed read would leave.
  const std::string bytes = "feff 0a0b0c 01 0100000001000000 02 ffffffffffffffff 0000003f";
  const Ref<IMemoryStream> stream = Stream(bytes);
  const Deal deal = Read<Deal>(*stream).value_or(Deal{});
  EXPECT_EQ(deal.round, -2);
  EXPECT_EQ(deal.cards[2], 12);
  EXPECT_EQ(deal.seats[0].gold, 0x100000001);
  EXPECT_EQ(deal.seats[1].gold, -1);
  EXPECT_EQ(deal.share, 0.5F);

  Append(*stream, deal);
  EXPECT_EQ(Rest(*stream), Literal(bytes));
  stream->HeadIncrease(1);
  EXPECT_FALSE(Read<Deal>(*stream));
  EXPECT_EQ(stream->GetCount(), kWireSize<Deal> - 1);
}

TEST(Wire, WritesEachValueAtItsOwnWidth) {
  const Ref<IMemoryStream> body = MakeBody(uint8_t{1}, -1, int64_t{2}, "ab", SizedText{"cd"},
                                           ByteList{7}, std::vector<int16_t>{3, 4});
  EXPECT_EQ(Rest(*body), Literal("01 ffffffff 0200000000000000 'ab' 02000000 'cd' 07 0300 0400"));
}

TEST(Wire, CountsFromTheWireCannotOverrun) {
  const Ref<IMemoryStream> stream = Stream("01000000 02000000");
  // Nine is one more than the eight bytes present, and 2^62 times four would wrap to zero in 64
  // bits. The later read of two numbers shows that the refusals took nothing.
  for (const int64_t count : {int64_t{-1}, int64_t{9}, int64_t{1} << 62}) {
    EXPECT_FALSE(ReadText(*stream, count));
    EXPECT_FALSE(ReadList<int32_t>(*stream, count));
  }
  EXPECT_EQ(ReadList<int32_t>(*stream, 2), std::vector<int32_t>({1, 2}));
  EXPECT_FALSE(ReadSizedText(*Stream("03000000 'abc'"), 2));
  EXPECT_EQ(ReadRestAsText(*Stream("'ab' 00 'c'")), "ab");
}

TEST(Wire, AnOverlongTextIsCutWithoutSplittingACharacter) {
  struct Case {
    std::string text;
    size_t limit;
    std::string kept;
  };
  const Case kCases[] = {
      {"abc", 3, "abc"}, {"abcd", 3, "abc"},
      {"a牌", 3, "a"},  // 牌 takes three bytes, of which only two would fit
      {"a牌", 4, "a牌"}, {"牌", 0, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(CutText(c.text, c.limit), c.kept) << c.text;
  // What a cut of bytes leaves of 牌 (e7 89 8c) and of a character of four bytes.
  for (const std::string cut : {"a\xe7", "a\xe7\x89", "a\xf0\x9f\x82"}) {
    EXPECT_EQ(DropCutCharacter(cut), "a");
  }
  for (const std::string whole : {"", "a", "a牌", "\x89"})
    EXPECT_EQ(DropCutCharacter(whole), whole);

  const Ref<IMemoryStream> stream = Stream("05000000 'abcde' 'f'");
  EXPECT_EQ(ReadSizedCutText(*stream, 3), "abc");
  EXPECT_EQ(ReadRestAsText(*stream), "f") << "the cut bytes are read all the same";
  EXPECT_FALSE(ReadSizedCutText(*Stream("05000000 'abc'"), 3));
}

}  // namespace
