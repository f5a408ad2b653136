// The two games in which several doors play against the banker's hand.

#include <numeric>

#include "games/banker/niuniu_hundred/rules/doors.h"
#include "games/banker/paijiu/rules/hand.h"
#include "hall/dealers/hundred/rule_set.h"

namespace hall {
namespace {

/// Door k is hand k and area k.
class DoorRules : public RuleSet {
 public:
  DoorRules(Terms terms, size_t cardsPerHand)
      : RuleSet(std::move(terms)), cardsPerHand_(cardsPerHand) {}

  // Deals one card to each hand in turn, banker first, until the last hand is full. `handElements`
  // has to be at least 1, because the last hand is what ends the loop.
  Hands Deal(const std::function<uint8_t()>& draw) const override {
    Hands hands(terms().handElements);
    while (hands.back().size() < cardsPerHand_) {
      for (Bytes& hand : hands) hand.push_back(draw());
    }
    return hands;
  }

  // Bit k - 1 stands for door k: wins at doors 1 and 3 give 1 + 4 = 5. It relies on the area with
  // a door's number being that door's bet, and on a positive gain meaning that the door won.
  uint8_t Judge(const Hands& hands) const override {
    uint8_t round = 0;
    for (int door = 1; door < terms().handElements; ++door) {
      if (Gain(hands, door) > 0) round |= 1 << (door - 1);
    }
    return round;
  }

 private:
  size_t cardsPerHand_;
};

class NiuNiuHundred : public DoorRules {
 public:
  NiuNiuHundred()
      : DoorRules({.shoe = Shoe(),
                   .spentAt = 2,
                   .handElements = 5,
                   .firstArea = 1,
                   .lastArea = 8,
                   .favourites = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 7, 8},
                   .firstSideArea = 5,
                   .dealing = 12200ms,
                   .open = 20s},
                  kNiuHandSize) {}

  /// Every twentieth round is dealt from the rest of the deck, which starts the road anew.
  bool ShufflesBefore(int round) const override { return (round + 1) % 20 != 0; }

  int Gain(const Hands& hands, int area) const override {
    const auto wins = [&hands](int door) {
      return niuniu_hundred::BeatsBanker(hands[door], hands[0]);
    };
    // The double plates come first because their areas have no hand of their own: areas 5 to 8
    // would index past the five hands.
    for (const niuniu_hundred::DoublePlate& both : niuniu_hundred::kDoublePlates) {
      if (both.plate != area) continue;
      return wins(both.firstDoor) && wins(both.secondDoor) ? 2 * kEvens : kLost;
    }
    // A door is paid by its own hand's multiple and loses by the banker's. If the banker wins with
    // a multiple of 3, the gain is -300, so a stake of 100 costs 200 more on top.
    return wins(area) ? kEvens * niuniu_hundred::Evaluate(hands[area]).multiple
                      : kLost * niuniu_hundred::Evaluate(hands[0]).multiple;
  }

 private:
  static Bytes Shoe() {
    Bytes shoe(cards::kDeckSize);
    std::iota(shoe.begin(), shoe.end(), 0);
    return shoe;
  }
};

class PaiJiu : public DoorRules {
 public:
  PaiJiu()
      : DoorRules({.shoe = Shoe(),
                   .handElements = 7,
                   .firstArea = 1,
                   .lastArea = 6,
                   .favourites = {1, 2, 3, 4, 5, 6},
                   .dealing = 12400ms,
                   .open = 18s},
                  2) {}

  // Each round starts with a full shoe, so `spentAt` can stay at 0; seven hands of two take 14
  // from it.
  bool ShufflesBefore(int /*round*/) const override { return true; }

  int Gain(const Hands& hands, int area) const override {
    return _PAI_JIU::BeatsBanker(hands[area], hands[0]) ? kEvens : kLost;
  }

 private:
  static Bytes Shoe() {
    Bytes shoe;
    for (const auto& pair : _PAI_JIU::kPairs) shoe.insert(shoe.end(), pair.begin(), pair.end());
    return shoe;
  }
};

}  // namespace

const RuleSet& NiuNiuHundredRules() {
  static const NiuNiuHundred rules;
  return rules;
}

const RuleSet& PaiJiuRules() {
  static const PaiJiu rules;
  return rules;
}

}  // namespace hall
