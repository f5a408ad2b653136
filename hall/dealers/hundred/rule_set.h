#pragma once

#include <functional>
#include <span>
#include <vector>

#include "hall/codec.h"
#include "hall/timers.h"

namespace hall {

/// The banker's hand comes first.
using Hands = std::vector<Bytes>;

constexpr int kMostAreas = 10;

/// What a bet gains, in hundredths of its stake.
constexpr int kEvens = 100;
constexpr int kLost = -kEvens;

/// One game's rules at the hundred-player table. It holds no state.
class RuleSet {
 public:
  struct Terms {
    /// A full shoe, which is renewed in mid-deal once no more than `spentAt` cards are left.
    Bytes shoe;
    size_t spentAt = 0;
    /// With none, the two hands are properties of the room.
    int handElements = 0;
    int firstArea = 0;
    int lastArea = 0;
    /// The areas that computer players draw their bets from.
    std::vector<int> favourites;
    /// From this area on the odds are long, and computer players stake little.
    int firstSideArea = kMostAreas;
    /// How long the client takes to show the longest deal, and how long the hands stay open.
    Duration dealing;
    Duration open;
  };

  explicit RuleSet(Terms terms) : terms_(std::move(terms)) {}
  virtual ~RuleSet() = default;

  const Terms& terms() const { return terms_; }

  /// Whether this round, counted from 0, starts with a full shoe.
  virtual bool ShufflesBefore(int round) const = 0;
  virtual Hands Deal(const std::function<uint8_t()>& draw) const = 0;
  /// The round's byte for the roads.
  virtual uint8_t Judge(const Hands& hands) const = 0;
  /// Below `kLost` where the banker's hand multiplies the loss.
  virtual int Gain(const Hands& hands, int area) const = 0;
  /// How much of an area's limit these totals, by area, have used up.
  virtual int64_t Exposure(std::span<const int64_t> totals, int area) const { return totals[area]; }

 private:
  Terms terms_;
};

const RuleSet& BaccaratRules();
const RuleSet& NiuNiuHundredRules();
const RuleSet& PaiJiuRules();

}  // namespace hall
