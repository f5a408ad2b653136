#pragma once

#include <cstdint>
#include <optional>

#include "games/cards/landlord/rules/card_distribution.h"
#include "games/cards/landlord/rules/card_resolve.h"
#include "games/cards/landlord/rules/card_type_manage.h"

/// What two plays are compared by.
struct CCardResult {
  int cardType = 0;
  int level = 0;
  int count = 0;
  /// The logic value of the highest card of the largest group.
  std::vector<int> values;
};

/// Identifies, compares and searches combinations by a table of card types.
///
/// Bytes that are no card, more than four cards of one value, and more than twenty cards form no
/// combination, and no search finds anything in them.
class CCardLogic {
 public:
  using Card = landlord::Card;
  using Cards = landlord::Cards;
  using CardView = landlord::CardView;
  using Plays = landlord::Plays;

  static constexpr int kNoWildPoint = 0;

  enum class SortMode {
    /// By descending logic value, then by descending byte.
    ByValue = 0,
    /// As a play is shown: fours, then triples, pairs and singles.
    ByGroups = 1,
  };

  enum class CombineMode {
    /// The plays that can be made from the cards.
    Search = 0,
    /// The ways in which all the cards together can be read as one play.
    Read = 1,
  };

  /// The wild cards of a play that stand for another point, and the cards that they stand for.
  struct Replacements {
    Cards wildCards;
    Cards substitutes;
  };

  /// The table must outlive it.
  explicit CCardLogic(const CCardTypeManage& types) : types_(types) {}
  /// The client's, over `CCardTypeManage::Instance()`. UI thread only.
  static CCardLogic& Instance();

  // card_logic.cpp: values, orders and counts.

  static Card MakeCard(int point, int colour);
  static int GetPoint(Card card);
  /// -1 for the small joker and -2 for the big one.
  static int GetCardColor(Card card);
  /// What cards rank by: 3 to 15 (the two) and then the jokers, under LandLord's rules.
  static int GetLogicValue(Card card);

  static void SortCards(std::span<Card> cards, SortMode mode);
  static void SortCardsByPoint(std::span<Card> cards);
  static bool VerifyFlush(CardView cards);
  /// Whether each value is one more than the one before.
  static bool VerifyValuesLine(std::span<const int> values);
  /// Whether groups of `size` are consecutive by logic value or else by point. Leaves them in the
  /// descending order by which they are, and by value when they are not.
  static bool VerifyLine(std::span<Card> cards, int size);
  static bool VerifyLimiterValues(CardView cards, const landlord::Points& points);
  static bool VerifyExcludeValues(CardView cards, const landlord::Points& points);
  /// Keeps the order of the rest. False, and nothing changes, when a card is missing.
  static bool RemoveCards(Cards& cards, CardView removed);
  /// Brings the cards that both have to the front of both, in one order, and counts them.
  static size_t GetCardsIntersectInfo(std::span<Card> first, std::span<Card> second);
  /// An empty distribution, and no groups, for cards that form no combination by their bytes.
  static CCardDistribution DistributeCards(CardView cards);
  static std::optional<CCardResolve> ResolveCards(CardView cards);

  // wild_cards.cpp

  void SetLaizi(int point) { laizi_ = static_cast<int8_t>(point); }
  int GetLaizi() const { return laizi_; }
  bool IsLaizi(Card card) const;
  Cards GetLaiziCards(CardView cards) const;
  Cards GetNaturalCards(CardView cards) const;
  /// Whether there are wild cards beside others. Wild cards on their own are what they show.
  bool MixesLaizi(CardView cards) const;
  /// The wild cards first, as they came; then the others by value.
  void SortCardsWithLazi(std::span<Card> cards) const;
  /// The cards of the hand that make up a play which a search has found in it.
  Cards GetBeforeConvertCardsInPrompt(CardView hand, CardView suggestion) const;
  Replacements GetLaziReplaceInfo(Cards played, Cards reading) const;

  // identify.cpp

  static bool VerifyCardTypeBase(CardView cards, const CCardType& type);
  static bool VerifyCardTypeBaseForLazi(CardView naturals, int wilds, const CCardType& type);
  static bool VerifyCardLimiter(CardView cards, const CCardLimiter& limiter);
  static bool VerifyLimitersOfCardType(CardView cards, const CCardType& type);
  static bool VerifyCardType(CardView cards, const CCardType& type);
  /// The lowest id of the types that the cards form.
  std::optional<int> GetCardType(CardView cards) const;
  std::optional<CCardResult> GetCardResult(CardView cards) const;
  Comparison CompareCards(CardView first, CardView second) const;

  // search.cpp. Plays that break up the fewest cards come first, the lower before the higher.

  /// The plays of `total` cards of a type, with every card as itself.
  static Plays SearchCardType(CardView hand, const CCardType& type, int total);
  /// The plays that beat `previous`. Without one: the single cards, or failing these the bombs.
  Plays SearchCard(CardView hand, CardView previous) const;
  /// The same with the help of wild cards; or the readings of the cards, which must beat `previous`
  /// if there is one.
  Plays GetCardCombines(CombineMode mode, CardView cards, CardView previous = {}) const;

 private:
  static bool IsPlayable(CardView cards);
  Comparison CompareResults(const CCardResult& first, const CCardResult& second) const;
  Plays SearchLead(CardView hand) const;
  /// What `search` finds of each type that can beat `previous`, as far as it does.
  template <class Search>
  Plays SearchAbove(CardView previous, const Search& search) const;
  Plays GetLaizCardCombinesForCardType(CardView naturals, int wilds, const CCardType& type) const;
  Plays SearchLaizCardCombinesForCardType(CardView naturals, int wilds, int total,
                                          const CCardType& type) const;

  const CCardTypeManage& types_;
  int8_t laizi_ = kNoWildPoint;
};
