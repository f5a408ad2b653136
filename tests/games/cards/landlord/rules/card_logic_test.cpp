/*
 * Tests the landlord rules as loaded from the rule file: naming a combination, comparing two
 * plays, offering hints and reading wild cards. Hand turns point letters into cards and Listed
 * turns plays back into letters, so most tables can leave colours out. CCardTypeManage holds the
 * loaded types and CCardLogic works on them, keeping its wild point until the next SetLaizi. The
 * last test loads a small rule text of its own.
 */
#include "games/cards/landlord/rules/card_logic.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "games/cards/landlord/rules/group_search.h"
#include "tests/support/card_notation.h"

namespace landlord {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = CCardLogic::CombineMode;

/// By position: "w" and "W" are the small and the big joker.
constexpr std::string_view kPointNames = "3456789TJQKA2wW";

/// Cards by their points alone, as in "33344": equal points take the colours in turn.
Cards Hand(std::string_view points) {
  Cards hand;
  for (size_t at = 0; at < points.size(); ++at) {
    // Counts the equal points before this one, so the cards of "333" get colours 0, 1 and 2. A
    // fifth equal card starts again at colour 0 and repeats a card.
    const auto colour = std::ranges::count(points.substr(0, at), points[at]) % cards::kColours;
    const auto position = static_cast<int>(kPointNames.find(points[at]));
    hand.push_back(CCardLogic::MakeCard(CCardDistribution::ConvertPositionToPoint(position),
                                        static_cast<int>(colour)));
  }
  return hand;
}

std::string PointsOf(CardView cards) {
  std::string points;
  for (const Card card : cards) {
    points += kPointNames.at(CCardDistribution::ConvertPointToPosition(CCardLogic::GetPoint(card)));
  }
  return points;
}

std::string Listed(const Plays& plays) {
  std::string list;
  for (const Cards& play : plays) list += (list.empty() ? "" : " ") + PointsOf(play);
  return list;
}

class ShippedRules : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(types_.LoadCardTypeFromXml(LANDLORD_RULE_FILE, kGameId)); }

  CCardTypeManage types_;
  // Built before SetUp loads the rules, so the logic must see types that arrive later. types_ has
  // to be declared first, because logic_ is constructed from it.
  CCardLogic logic_{types_};
};

TEST_F(ShippedRules, IdentifyEveryCombination) {
  // A pair can also serve as two single wings, as in 33344499. Five triples take five single
  // wings, which makes 15 + 5 = 20 cards.
  const std::pair<const char*, int> kCases[] = {
      {"Ww", kRocket},
      {"2222", kBomb},
      {"55553W", kFourWithSingles},
      {"555533KK", kFourWithPairs},
      {"555533", kFourWithPair},
      {"222", kTriple},
      {"3999", kTripleWithSingle},
      {"99922", kTripleWithPair},
      {"KKKAAA", kPlane},
      {"333444555666", kPlane},
      {"3334442W", kPlaneWithSingles},
      {"33344499", kPlaneWithSingles},
      {"33344455566677789TJQ", kPlaneWithSingles},
      {"3334449922", kPlaneWithPairs},
      {"3334445556668899JJKK", kPlaneWithPairs},
      {"22", kPair},
      {"QQKKAA", kRunOfPairs},
      {"w", kSingle},
      {"34567", kRun},
      {"3456789TJQKA", kRun},
  };
  for (const auto& [points, type] : kCases)
    EXPECT_EQ(logic_.GetCardType(Hand(points)), type) << points;
}

TEST_F(ShippedRules, RefuseWhatIsNoCombination) {
  // A two cannot join a run, which rules out JQKA2 and KKAA22. The triples of a plane must be
  // neighbours with one wing each, so 33355567 and 3334445 fail.
  for (const char* points :
       {"",         "34",      "3344",      "3456",       "JQKA2",       "A2345",      "23456",
        "KA2wW",    "34568",   "KKAA22",    "AAA222",     "333555",      "33345",      "333wW",
        "33334",    "3334445", "333444567", "3334445678", "33344455678", "3334445567", "AAA22234",
        "33355567", "33333",   "3333344"}) {
    EXPECT_EQ(logic_.GetCardType(Hand(points)), std::nullopt) << points;
  }
}

TEST_F(ShippedRules, BytesThatNoDeckHoldsFormNothingAndOfferNothing) {
  logic_.SetLaizi(9);
  // The last two hands have 21 cards. But for their length they would be a run of pairs, with the
  // wild nine filling its gap, and a plane of seven triples.
  const Cards kCases[] = {{54},
                          {255},
                          {255, 255},
                          {2, 15, 200},
                          Cards(128, 7),
                          Cards(5, cards::kBigJoker),
                          Hand("3344556677889TTJJQQKK"),
                          Hand("333444555666777888999")};
  for (Cards cards : kCases) {
    EXPECT_EQ(logic_.CompareCards(cards, Hand("3")), Comparison::FirstInvalid);
    EXPECT_THAT(logic_.SearchCard(cards, {}), IsEmpty());
    EXPECT_THAT(logic_.SearchCard(Hand("2222"), cards), IsEmpty());
    EXPECT_THAT(logic_.GetCardCombines(Mode::Read, cards), IsEmpty());
    // Sorting changes the cards in place and must neither lose nor alter those it cannot group.
    const Cards before = cards;
    CCardLogic::SortCards(cards, CCardLogic::SortMode::ByGroups);
    EXPECT_THAT(cards, testing::UnorderedElementsAreArray(before));
  }
}

TEST_F(ShippedRules, ComparePlays) {
  using enum Comparison;
  // The main group decides and its wings do not, so 4443 beats 3332. Runs of different lengths do
  // not compare. The bomb 3333 beats even four twos with wings, and the rocket beats 2222.
  const std::tuple<const char*, const char*, Comparison> kCases[] = {
      {"22", "AA", FirstHigher},
      {"2", "w", SecondHigher},
      {"w", "W", SecondHigher},
      {"K", "K", Equal},
      {"3332", "4443", SecondHigher},
      {"333444AK", "44455533", SecondHigher},
      {"5555AK", "666633", SecondHigher},
      {"TJQKA", "9TJQK", FirstHigher},
      {"34567", "456789", NotComparable},
      {"33", "4", NotComparable},
      {"333444", "556677", NotComparable},
      {"2222AK", "3333", SecondHigher},
      {"4444", "3333", FirstHigher},
      {"2222", "wW", SecondHigher},
      {"", "3", FirstInvalid},
      {"3", "34", SecondInvalid},
  };
  for (const auto& [first, second, result] : kCases) {
    EXPECT_EQ(logic_.CompareCards(Hand(first), Hand(second)), result) << first << " " << second;
  }
  // The smaller level ranks higher, 1 over 2, but -1 ranks below 1.
  EXPECT_EQ(CompareLevel(1, -1), FirstHigher);
  EXPECT_EQ(CompareLevel(2, 1), SecondHigher);
}

TEST_F(ShippedRules, HintsComeInOrder) {
  struct Case {
    const char* hand;
    const char* previous;
    const char* hints;
    int wildPoint = 0;
  };
  // Against 4443 the lone nine is offered as a wing before a card is broken out of the other
  // triple. A bomb follows the plays of the same kind, as 3333 comes after both runs. With fives
  // wild, 5789JW uses the five as a ten and gives JT987.
  const Case kCases[] = {
      {"335999K", "", "5 K 3 9"},
      {"3333KKKK", "", "3333 KKKK"},
      {"337777wW", "88", "7777 wW"},
      {"5559TTT", "4443", "5559 555T TTT9 TTT5"},
      {"3333456789T", "45678", "98765 T9876 3333"},
      {"3333888999JQ", "555666TJ", "3333"},  // The search for wings stops at a bomb.
      {"2222", "wW", ""},
      {"5668", "", "5 8 6", 5},
      {"55668", "333", "666 888 6666", 5},
      {"5789JW", "34567", "JT987", 5},
      {"5wW", "22", "wW", 5},
      {"5JQKA", "TJQKA", "", 5},
  };
  for (const Case& c : kCases) {
    // logic_ keeps its wild point between cases, so each case sets it again; 0 makes no point
    // wild.
    logic_.SetLaizi(c.wildPoint);
    EXPECT_EQ(Listed(logic_.GetCardCombines(Mode::Search, Hand(c.hand), Hand(c.previous))), c.hints)
        << c.hand << " against " << c.previous;
  }
  EXPECT_THAT(GetCombineNFromM(2, 4), ElementsAre(0b0011, 0b0101, 0b0110, 0b1001, 0b1010, 0b1100));
}

TEST_F(ShippedRules, SelectionsWithWildCardsAreReadInEveryWay) {
  logic_.SetLaizi(5);
  // The five in 789T5 can be a six or a jack. In JQKA5 only a ten fits, since a two cannot end a
  // run.
  const std::pair<const char*, const char*> kCases[] = {
      {"665", "666"},
      {"6665", "6666 6665"},
      {"789T5", "6789T 789TJ"},
      {"JQKA5", "TJQKA"},
      {"55", "55"},
      {"w5", ""},
      {"39K5", ""},
      {"34", ""},
  };
  for (const auto& [selection, readings] : kCases) {
    EXPECT_EQ(Listed(logic_.GetCardCombines(Mode::Read, Hand(selection))), readings) << selection;
  }
  EXPECT_EQ(Listed(logic_.GetCardCombines(Mode::Read, Hand("789T5"), Hand("6789T"))), "JT987");

  // One five plays the missing 6d. The other matches 5d by its point although the colour differs,
  // so it is not listed as a substitute.
  const auto replaced =
      logic_.GetLaziReplaceInfo(cards::Parse("6s 6h 5s 5h"), cards::Parse("6s 6h 6d 5d"));
  EXPECT_EQ(cards::Names(replaced.substitutes), "6d") << "the other five stands for itself";
  EXPECT_EQ(PointsOf(replaced.wildCards), "5");
}

TEST_F(ShippedRules, EveryHintIsMadeOfTheHandAndBeatsTheLastPlay) {
  const char* kLastPlays[] = {"",       "7",       "77",       "555",    "5553",     "55533",
                              "34567",  "3456789", "334455",   "333444", "33344456", "3334445566",
                              "333356", "333355",  "33335566", "6666"};
  std::mt19937 random(1);
  Cards deck(kWholeDeck);
  std::iota(deck.begin(), deck.end(), 0);
  size_t hints = 0;
  for (int deal = 0; deal < 200; ++deal) {
    std::ranges::shuffle(deck, random);
    const CardView hand = CardView(deck).first(deal % kMostCards + 1);
    // One full round of hand sizes is dealt without a wild card, the next with a wild point that
    // changes from deal to deal.
    logic_.SetLaizi(deal / kMostCards % 2 == 0 ? 0 : deal % cards::kPoints + 1);
    for (const char* points : kLastPlays) {
      SCOPED_TRACE(PointsOf(hand) + " against " + points);
      const Cards last = Hand(points);
      const Plays plays = logic_.GetCardCombines(Mode::Search, hand, last);
      // A player who leads must be offered something, as one card alone is already a play.
      ASSERT_FALSE(last.empty() && plays.empty());
      for (const Cards& play : plays) {
        Cards rest(hand.begin(), hand.end());
        // A hint shows wild cards as what they stand for, so it is first turned back into the
        // cards held. A card that is not in the hand, or a wrong number of cards, fails here.
        ASSERT_TRUE(
            CCardLogic::RemoveCards(rest, logic_.GetBeforeConvertCardsInPrompt(hand, play)));
        ASSERT_EQ(rest.size() + play.size(), hand.size());
        ASSERT_TRUE(last.empty() || logic_.CompareCards(last, play) == Comparison::SecondHigher);
      }
      hints += plays.size();
    }
  }
  // Without this floor, a search that offered next to nothing would pass the loop above.
  EXPECT_GT(hints, 2000U);
}

TEST(RuleFile, ServesOneGameAndKeepsTheFirstOfEachId) {
  constexpr char kRules[] = R"(<root>
    <g ID="0"><t ID="1" Count="1"/></g>
    <g ID="1"><t ID="4" Name="first" Flush="1" Scale="1,0,0,0,1" LengthLowerBound="3">
      <l SameCount="1" Line="1"/><l SameCount="1" LimitValues="9"/></t></g>
    <g ID="1"><t ID="4" Name="second"/><t ID="7" Count="1" Scale="1,x"/></g></root>)";
  CCardTypeManage types;
  const CCardLogic logic(types);
  ASSERT_TRUE(types.LoadCardTypeFromText(kRules, 1));
  // Both blocks for game 1 are read: type 4 comes from the first and type 7 from the second, whose
  // own type 4 is dropped. The type of game 0 is left out.
  EXPECT_EQ(types.GetCardTypes().size(), 2U);
  EXPECT_EQ(types.GetCardType(4)->GetName(), "first");
  EXPECT_EQ(logic.GetCardType(cards::Parse("As 2s 3s")), 4) << "consecutive by point";
  EXPECT_EQ(logic.GetCardType(cards::Parse("As 2s 3h")), std::nullopt);
  EXPECT_EQ(logic.CompareCards(Hand("2"), Hand("3")), Comparison::SecondHigher) << "a low two";

  EXPECT_FALSE(types.LoadCardTypeFromText(kRules, 2));
  EXPECT_FALSE(types.LoadCardTypeFromXml("no such file", 0));
  // The failed loads have also discarded the earlier types, so not even a single card is offered.
  EXPECT_THAT(logic.SearchCard(Hand("345"), {}), IsEmpty());
}

}  // namespace
}  // namespace landlord
