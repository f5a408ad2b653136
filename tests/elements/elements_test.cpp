/*
 * Follows game elements from the server's bytes to the events the main thread sees. `Push` sends a
 * head, property records and skill records through `CElementManage`, which creates or updates an
 * element; setters reach the same properties directly. Listed changes come out as posted events,
 * which the tests compare byte for byte. Elements are filed by ID in a shared manager, so a push
 * to a used ID updates the element that is there. `Make` drops the announcements of the set-up,
 * which would otherwise count as results.
 */
#include <thread>

#include "core/config.h"
#include "elements/lookups.h"
#include "engine/io/clock.h"
#include "tests/support/peer/core_test.h"

namespace {

using namespace script;
using testing::IsEmpty;

constexpr int32_t kId = 7;
// Type tags as records carry them; 03 and 07 also stand before the values of the expected events.
constexpr int kInt = 3;
constexpr int kInt64 = 4;
constexpr int kText = 7;

class Elements : public CoreTest {
 protected:
  /// An element whose own announcements are already out of the way.
  template <typename Kind>
  Ref<Kind> Make(int32_t id = kId) {
    Ref<Kind> element = Kind::CreateInstance();
    element->SetID(id);
    CElementManage::CreateInstance()->PushElement(element);
    TakeEvents();
    return element;
  }

  static Ref<CElement> Push(const std::string& push) {
    return CElementManage::CreateInstance()->PushElement(*Stream(push), CreateElement);
  }
};

TEST_F(Elements, ReadDefaultsUntilTheServerSaysOtherwise) {
  const auto player = Make<CPlayerElement>();
  EXPECT_EQ(player->GetPos(), -1);
  EXPECT_EQ(player->GetIsPlay(), 1);
  EXPECT_EQ(player->GetHead(), std::nullopt);
  EXPECT_EQ(player->GetName(), "");
  EXPECT_EQ(Make<CRoomElement>(8)->GetBanker(), -1);

  player->SetChips(5, 10);
  player->SetChips(5, -1);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  const auto scene = Make<CSceneElement>(9);
  // The time comes back in 32 bits, so 2^32 + 5 reads as 5.
  scene->SetMatchTime((int64_t{1} << 32) + 5);
  EXPECT_EQ(scene->GetMatchTime(), 5);
}

TEST(PropertyValues, AConversionReadsTheBytesWhateverTheTag) {
  // A hall's char -1 is the byte 0xFF, and an int -1 read wide is its four bytes and four zeros.
  struct Case {
    ValueType type;
    std::array<uint8_t, 8> bytes;
    int32_t asInt;
    int64_t asInt64;
  };
  constexpr uint8_t x = 0xFF;
  const Case kCases[] = {
      {ValueType::Char, {x, 0, 0, 0, 0, 0, 0, 0}, 0xFF, 0xFF},
      {ValueType::Short, {x, x, 0, 0, 0, 0, 0, 0}, 0xFFFF, 0xFFFF},
      {ValueType::Int, {x, x, x, x, 0, 0, 0, 0}, -1, 0xFFFFFFFF},
      {ValueType::Char, {5, x, x, x, x, x, x, x}, -251, -251},
      {ValueType::Int, {5, 0, 0, 0, x, x, x, x}, 5, -(int64_t{1} << 32) + 5},
      {ValueType::Longlong, {x, x, x, x, x, x, x, x}, -1, -1},
      {ValueType::Longlong, {0, 0, 0, 0, 1, 0, 0, 0}, 0, int64_t{1} << 32},
      {ValueType::Text, {3, 0, 0, 0, 0, 0, 0, 0}, 3, 3},
  };
  for (const Case& c : kCases) {
    // `AsInt` reads the low four bytes and `AsInt64` all eight. Five followed by seven 0xFF bytes
    // is therefore 0xFFFFFF05, or -251, even under the tag `Char`.
    const _VALUE value{c.type, c.bytes};
    EXPECT_EQ(value.AsInt(), c.asInt) << static_cast<int>(c.type);
    EXPECT_EQ(value.AsInt64(), c.asInt64) << static_cast<int>(c.type);
  }
}

TEST_F(Elements, AChangeCarriesBothValuesAndThePreviousText) {
  const auto self = Make<CMyPlayerElement>();
  self->SetName("Alice");
  self->SetName("Bo");
  const std::string head = "07000000 e9030000 07000000";
  const std::string first = head + "07 0500000000000000  00 0000000000000000 0000";
  // For text the eight value bytes hold its length: 2 for the new name, 5 for the old, whose
  // characters follow at the end because the element no longer has them.
  const std::string second = head + "07 0200000000000000  07 0500000000000000 0000 'Alice'";
  // Each change of the local player's name is posted twice, as 31 and as 32; a plain player posts
  // 31 alone.
  EXPECT_EQ(TakeEvents(),
            Events({Posted(31, first), Posted(32, first), Posted(31, second), Posted(32, second)}));
}

TEST_F(Elements, EachKindAnnouncesOnlyItsListedProperties) {
  const auto announced = [this](CElement& element) {
    for (uint32_t id = 0; id < 1100; ++id) {
      element.AddBuffer({{.BufferID = Property{id}, .ObjectID = kId}, CValue(1)});
    }
    std::vector<uint32_t> ids;
    for (const PostedEvent& event : TakeEvents()) {
      const auto change = Read<_UPDATE_BUFFER>(*MakeBody(event.payload));
      ids.push_back(static_cast<uint32_t>(change.value_or(_UPDATE_BUFFER{}).property));
    }
    return ids;
  };
  const auto runs = [](std::initializer_list<std::pair<uint32_t, uint32_t>> bounds) {
    std::vector<uint32_t> ids;
    for (auto [id, last] : bounds) {
      while (id <= last) ids.push_back(id++);
    }
    return ids;
  };
  EXPECT_EQ(announced(*Make<CRoomElement>()), runs({{1, 3},
                                                    {1000, 1007},
                                                    {1011, 1013},
                                                    {1015, 1018},
                                                    {1020, 1039},
                                                    {1056, 1061},
                                                    {1065, 1065}}));
  // Differs from the room's list by 1062 and 1063 alone.
  EXPECT_EQ(announced(*Make<CPlayerElement>()), runs({{1, 3},
                                                      {1000, 1007},
                                                      {1011, 1013},
                                                      {1015, 1018},
                                                      {1020, 1039},
                                                      {1056, 1063},
                                                      {1065, 1065}}));
  EXPECT_EQ(announced(*Make<CSceneElement>()), runs({{1016, 1016}, {1050, 1055}}));
  EXPECT_THAT(announced(*Make<CElement>()), IsEmpty());
}

TEST_F(Elements, ListsKeepWithinTheirLimits) {
  const auto hand = Make<CItemsElement>();
  hand->SetItems(ByteList(126, 0));
  // 126 + 2 is over the limit of 127, and nothing is added, not even the one item that would fit.
  hand->AddItems(ByteList{1, 2});
  EXPECT_EQ(hand->GetItems(), ByteList(126, 0));
  hand->AddItems(ByteList{0});
  EXPECT_EQ(hand->GetItems(), ByteList(127, 0));
  EXPECT_THAT(hand->GetItems(Property::HandItems, 126), IsEmpty());
  hand->SetItems(ByteList(128, 0));
  EXPECT_THAT(hand->GetItems(), IsEmpty());
  hand->SetItems(ByteList{1}, Property::Name);
  EXPECT_EQ(hand->GetName(), "");
}

TEST_F(Elements, APushUpdatesInPlaceAndAnnouncesOnlyTheId) {
  // The head's last two numbers say how many properties and skills follow: gold (1005), name
  // (1001) and one skill. Of all that the push sets, only the ID, property 1000 or e8030000, is
  // posted.
  Push(PushHead(kId, 1, 2, 1) + Record(1005, kId, kInt64, 900) + TextRecord(1001, kId, "Alice") +
       SkillRecord(1007, 1));
  EXPECT_EQ(TakeEvents(), Events({Posted(31,
                                         "07000000 e8030000 00000000 03 0700000000000000"
                                         "00 0000000000000000 0000")}));

  // Names another kind and an empty text: the player stays a player, its name is cleared, and the
  // gold and skill that the push leaves out remain.
  Push(PushHead(kId, 4, 1, 0) + TextRecord(1001, kId, ""));
  const auto player = GetElement<CPlayerElement>(kId);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->GetName(), "");
  EXPECT_EQ(player->GetGold(), 900);
  EXPECT_TRUE(player->GetSkill(Skill::Bet));
}

TEST_F(Elements, APushAgainThatMovesAnElementIsAlsoAChangeOfItsSeat) {
  // New and previous value are both 7: an ID pushed again is posted although it did not change.
  const std::string idAgain =
      "07000000 e8030000 00000000 03 0700000000000000 03 0700000000000000 0000";
  Push(PushHead(kId, 1, 1, 0) + Record(1013, kId, kInt, 2));
  TakeEvents();
  // The kind in the head is not the element's: it stays a player.
  Push(PushHead(kId, 2, 1, 0) + Record(1013, kId, kInt, 2));
  EXPECT_EQ(TakeEvents(), Events({Posted(31, idAgain)})) << "the same seat is no change";
  // From seat 2 to 5 a second event follows, for property 1013 (f5030000), with 5 before 2.
  Push(PushHead(kId, 2, 1, 0) + Record(1013, kId, kInt, 5));
  EXPECT_EQ(TakeEvents(),
            Events({Posted(31, idAgain), Posted(31,
                                                "07000000 f5030000 07000000 03 0500000000000000"
                                                "03 0200000000000000 0000")}));
  EXPECT_EQ(GetElement<CPlayerElement>(kId)->GetPos(), 5);
}

TEST_F(Elements, TheRoomAskedForDecidesWhichOfTheLocalPlayersPushesIsTaken) {
  constexpr int32_t kLeft = 10;
  constexpr int kNoRequest = -1;
  /// A request (or none), then pushes of the local player with their rooms, and whether each is
  /// taken.
  struct Case {
    const char* what;
    int asked;
    std::vector<std::pair<int32_t, bool>> pushes;
  };
  const Case cases[] = {
      {"the last table told after the asked one", 20, {{20, true}, {kLeft, false}}},
      {"told before the player is at the asked one", 20, {{kLeft, true}, {20, true}}},
      {"moved by the hall, after which the newest push decides",
       20,
       {{20, true}, {30, true}, {kLeft, true}}},
      {"a table of the hall's choosing, then the last table", 0, {{40, true}, {kLeft, false}}},
      {"the hall's choice is the table left", 0, {{kLeft, true}, {kLeft, true}}},
      {"nothing asked", kNoRequest, {{20, true}, {kLeft, true}}},
  };
  for (const Case& c : cases) {
    CElementManage::CreateInstance()->Clear();
    const auto self = Make<CMyPlayerElement>();
    Push(PushHead(kId, 1, 1, 0) + Record(1012, kId, kInt, kLeft));
    // A request for 0 leaves the table to the hall, which is not the same as no request, where
    // nothing is called.
    if (c.asked != kNoRequest) CElementManage::CreateInstance()->AskedToEnter(c.asked);
    int32_t named = kLeft;
    int64_t gold = 0;
    for (const auto& [room, taken] : c.pushes) {
      // Gold rises by 100 with each push taken, which tells pushes apart even where the room stays
      // the same, as with 10 and 10.
      const int64_t pushedGold = gold + 100;
      Push(PushHead(kId, 1, 2, 0) + Record(1012, kId, kInt, room) +
           Record(1005, kId, kInt64, pushedGold));
      // A refused push must leave both room and gold: after 20 is taken and 10 refused, the player
      // still has room 20 and gold 100, though 200 was pushed.
      if (taken) std::tie(named, gold) = std::pair(room, pushedGold);
      EXPECT_EQ(self->GetRoomID(), named) << c.what << ", pushed into " << room;
      EXPECT_EQ(self->GetGold(), gold) << c.what << ", pushed into " << room;
    }
  }
}

TEST_F(Elements, AMalformedPushKeepsWhatCameBeforeTheFault) {
  const std::string seat = Record(1013, kId, kInt, 2);
  const std::string bet = SkillRecord(1007, 1);
  // Every push here opens with seat 2, which has to stay whatever goes wrong behind it. The skill
  // survives only where reading still reaches it: a text length of -5 takes no bytes, so the skill
  // record after it is read as usual.
  const struct {
    std::string push;
    bool hasSkill;
    const char* why;
  } kCases[] = {
      {PushHead(kId, 1, 2, 1) + seat + bet, false, "a short record is no skill"},
      {PushHead(kId, 1, 2, 1) + seat + Record(1001, kId, kText, 128) + bet, false, "text too long"},
      {PushHead(kId, 1, 2, 1) + seat + Record(1001, kId, kText, 13) + bet, false, "text cut short"},
      {PushHead(kId, 1, INT32_MAX, INT32_MAX) + seat, false, "a huge property count"},
      {PushHead(kId, 1, 1, INT32_MAX) + seat + bet + "00", true, "a huge skill count"},
      {PushHead(kId, 1, 2, 1) + seat + Record(1001, kId, kText, -5) + bet, true, "no text bytes"},
  };
  for (const auto& test : kCases) {
    const auto player = Query<CPlayerElement>(Push(test.push));
    EXPECT_EQ(player->GetPos(), 2) << test.why;
    EXPECT_EQ(player->GetName(), "") << test.why;
    EXPECT_EQ(player->GetSkill(Skill::Bet).has_value(), test.hasSkill) << test.why;
    EXPECT_FALSE(player->GetInit()) << test.why;
    // The next case must create its own player, or seat 2 would be left over from this one.
    CElementManage::RemoveElement(kId);
  }
  // Fifteen bytes of a sixteen-byte head make no element at all.
  EXPECT_FALSE(Push("07000000 01000000 00000000 000000"));
}

TEST_F(Elements, AnOverlongTextIsCutAndWhatFollowsItIsKept) {
  // One byte over the limit of 127. The seat and skill behind it come out right only if all 128
  // announced bytes are skipped.
  const std::string name(128, 'n');
  const auto player =
      Query<CPlayerElement>(Push(PushHead(kId, 1, 2, 1) + TextRecord(1001, kId, name) +
                                 Record(1013, kId, kInt, 2) + SkillRecord(1007, 1)));
  EXPECT_EQ(player->GetName(), name.substr(0, 127));
  EXPECT_EQ(player->GetPos(), 2);
  EXPECT_TRUE(player->GetSkill(Skill::Bet));
}

TEST_F(Elements, AnOverlongListKeepsAllItsBytesAndAnOverlongTextItsWholeCharacters) {
  // 牌 is e7 89 8c: of a cut after 127 bytes, only its first byte would stay.
  const std::string split = std::string(126, 'n') + "牌";
  const std::string bytes = std::string(126, '\x01') + "\xe7\x89\x8c";
  const auto player =
      Query<CPlayerElement>(Push(PushHead(kId, 1, 1, 0) + TextRecord(1001, kId, split)));
  EXPECT_EQ(player->GetName(), split.substr(0, 126));
  const auto hand =
      Query<CItemsElement>(Push(PushHead(kId + 1, 2, 1, 0) + TextRecord(1020, kId + 1, bytes)));
  EXPECT_EQ(hand->GetItems(), ByteList(bytes.begin(), bytes.begin() + 127));
}

TEST_F(Elements, AnElementIsWrittenAsThePushThatMadeIt) {
  const std::string push =
      PushHead(kId, 5, 1, 1) + TextRecord(1053, kId, "abc") + SkillRecord(4, 2);
  const Ref<IMemoryStream> written = CreateMemoryStream();
  // Written out and wrapped as packet 11, the element must give the very bytes of its push, counts
  // included.
  Push(push)->SerializationPacket(*written, _SERIALIZATION_TYPE::Everything);
  EXPECT_EQ(Rest(*written), Literal(Packet(11, push)));
}

TEST_F(Elements, ARecycledElementRemembersNothing) {
  const CRoomElement* used = nullptr;
  {
    // The block drops the last reference held here, so the room can go back to the pool; `used`
    // keeps just its address.
    const auto room = Make<CRoomElement>();
    room->SetBlind(-1);
    room->SetPosScore(5, 0);
    room->SetFreeze(true);
    room->SetGameID(3);
    room->AddSkill({1, Skill::Bet, 1});
    used = room.get();
    CElementManage::RemoveElement(kId);
  }
  // Takes rooms until the pool hands out that same object; the old pointer is compared and never
  // read through.
  Ref<CRoomElement> room;
  while (room.get() != used) room = CRoomElement::CreateInstance();
  EXPECT_EQ(room->GetID(), 0);
  room->SetID(kId);
  EXPECT_EQ(room->GetBlind(), 0);
  EXPECT_EQ(room->GetPosScore(0), 0);
  EXPECT_FALSE(room->GetFreeze());
  EXPECT_EQ(room->GetGameID(), 0);
  EXPECT_FALSE(room->GetSkill(Skill::Bet));
}

TEST_F(Elements, AreFoundByKindAndSeatAndAnnouncedAgain) {
  Make<CElement>(1);
  Make<CItemsElement>(2)->SetPos(4);
  Make<CPlayerElement>(3)->SetPos(4);
  Make<CMyPlayerElement>(4);
  EXPECT_FALSE(Self());
  CConfig::SetValue("character_id", 4);
  EXPECT_EQ(Self()->GetID(), 4);
  // The items element 2 also has seat 4, so the kind must be checked as well as the seat.
  EXPECT_EQ(FindAtSeat<CPlayerElement>(4)->GetID(), 3);
  EXPECT_EQ(AllElements<CPlayerElement>().size(), 2U);
  EXPECT_FALSE(GetElement<CPlayerElement>(2));
  EXPECT_FALSE(FindRoom());

  // The plain element 1 posts nothing, and the local player posts both 28 and 29.
  CElementManage::CreateAllElement();
  EXPECT_EQ(TakeEvents(), Events({Posted(28, Int32(2)), Posted(28, Int32(3)), Posted(28, Int32(4)),
                                  Posted(29, Int32(4))}));
}

TEST_F(Elements, CastSkillsBecomeMainEvents) {
  CConfig::SetValue("game_id", 9);
  const auto player = Make<CPlayerElement>();
  const auto self = Make<CMyPlayerElement>(8);
  const auto chips = Make<CChipsElement>(9);
  const auto room = Make<CRoomElement>(10);
  // Seats lead several of the events below; `player` has none, which shows as ffffffff, or -1.
  self->SetPos(2);
  chips->SetPos(3);
  TakeEvents();

  // A 32-bit 1 and a 64-bit 500 (f401). The same numbers in `won` have eight bytes between them,
  // which a player's event leaves out and a room's keeps.
  const std::string stake = "01000000 f401000000000000";
  const std::string won = "01000000 aaaaaaaaaaaaaaaa f401000000000000";
  // One skill can give different events for different elements: 1017 posts 39 for a player, 39 and
  // 41 for the local one, 40 for chips. Bodies a byte short, of 11 or 3 bytes, post nothing.
  const struct {
    Ref<CElement> element;
    uint32_t skill;
    std::string body;
    Events events;
  } kCases[] = {
      {player, 1006, "", {Posted(51, "ffffffff")}},
      {player, 1016, "'hi'", {Posted(45, "07000000 'hi'")}},
      {player, 1017, stake, {Posted(39, "ffffffff" + stake)}},
      {player, 1017, "01000000 f4010000000000", {}},
      {player, 1018, "", {}},
      {player, 1022, won, {Posted(42, "ffffffff" + stake)}},
      {player, 1029, "ab", {Posted(46, "ab")}},
      {player, 1030, "ab", {Posted(48, "ab")}},
      {player, 1031, "ab", {Posted(47, "ab")}},
      {player, 1039, "ab", {Posted(61, "07000000 ab")}},
      {player, 1040, "ab", {Posted(64, "ab")}},
      {player, 1041, "ab", {Posted(65, "07000000 ab")}},
      {self, 1017, stake, {Posted(39, "02000000" + stake), Posted(41, stake)}},
      {self, 1018, "ab", {Posted(22)}},
      {self, 1019, "'full'", {Posted(23, "'full'")}},
      {self, 1020, "00000000", {Posted(24, "00000000 09000000")}},
      {self, 1021, "'busy'", {Posted(25, "'busy'")}},
      {self, 1036, "ab", {Posted(58, "ab")}},
      {chips, 1017, stake, {Posted(40, "03000000" + stake)}},
      {room, 1004, "05000000 ab", {Posted(38, "05000000")}},
      {room, 1009, "ab", {Posted(50, "ab")}},
      {room, 1022, won, {Posted(42, won)}},
      {room, 1023, "05000000", {Posted(43, "05000000")}},
      {room, 1024, "05000000", {Posted(44, "05000000")}},
      {room, 1024, "050000", {}},
      {room, 1025, "ab", {Posted(71, "ab")}},
      {room, 1035, "ab", {Posted(55, "ab")}},
      {room, 1042, "ab", {Posted(66, "ab")}},
  };
  for (const auto& test : kCases) {
    test.element->OnCastSkill(Skill{test.skill}, *Stream(test.body));
    EXPECT_EQ(TakeEvents(), test.events) << "skill " << test.skill;
  }

  self->OnCastSkill(Skill::ChangePassword, *MakeBody(std::string(59, 'a')));
  // Sixty characters are one too many, so the 59 from before stay.
  self->OnCastSkill(Skill::ChangePassword, *MakeBody(std::string(60, 'b')));
  EXPECT_EQ(CConfig::GetValue("password").asString(), std::string(59, 'a'));
}

TEST_F(Elements, GoldChangesWithinASecondAddUp) {
  const auto player = Make<CPlayerElement>();
  const auto changeAt = [&](int64_t second, int64_t gold) {
    engine::Clock::setWallSeconds(second);
    const int64_t previous = player->GetGold();
    player->SetGold(gold);
    return player->GetChanageGold(previous);
  };
  player->SetGold(100);
  EXPECT_EQ(changeAt(10, 150), 50);
  // One second after the last change, 170 - 150 = 20 is added to its 50; two seconds on, -10
  // stands alone.
  EXPECT_EQ(changeAt(11, 170), 70);
  EXPECT_EQ(changeAt(13, 160), -10);

  player->SetMatchScore(2000);
  // In game state 2 the match score counts as the current gold, not the 160 set above.
  Make<CSceneElement>(8)->SetGameState(2);
  EXPECT_EQ(player->GetCurrentGold(), 2000);
}

TEST_F(Elements, AReaderNeverSeesHalfAChange) {
  const auto player = Make<CPlayerElement>();
  // The names differ in letter and length, so a mixture of the two would match neither.
  const std::string names[] = {std::string(100, 'a'), std::string(20, 'b')};
  player->SetName(names[0]);
  const std::jthread worker([&] {
    for (int i = 0; i < 3000; ++i) player->SetName(names[i % 2]);
  });
  for (int i = 0; i < 3000; ++i) ASSERT_THAT(player->GetName(), testing::AnyOfArray(names));
}

}  // namespace
