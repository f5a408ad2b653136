/*
 * Draws a set of protocol choices from a seed, the same seed giving the same set.
 */
#include "hall/manners.h"

#include <array>

#include "hall/random.h"

namespace hall {
namespace {

/// Keeps the manners apart from the deals that the same seed gives.
constexpr uint64_t kMannersStream = 0x6d616e6e65727321;
constexpr std::array kOtherKinds = {ElementKind::Items, ElementKind::Room};

}  // namespace

Manners Manners::Draw(uint64_t seed) {
  Random chance(seed ^ kMannersStream);
  Manners manners;
  // Below(3) gives 0 to 2, one value for each enumerator of Unseat.
  manners.unseat = static_cast<Unseat>(chance.Below(3));
  manners.roomCarriesPos = chance.Chance(0.5);
  manners.announceEveryTurn = chance.Chance(0.5);
  manners.pushInsteadOfChange = chance.Chance(0.5);
  // The kind takes a second draw only when the first comes out true, so the lines below get
  // different numbers in the two cases. Moving any line changes what a seed means.
  if (chance.Chance(0.5)) manners.pushedKind = chance.Pick(kOtherKinds);
  manners.seatBeforeRemoval = chance.Chance(0.5);
  manners.oldTableLingers = chance.Chance(0.5);
  manners.secondCharacterAnswer = chance.Chance(0.5);
  manners.rowsOverflow = chance.Chance(0.5);
  manners.payAtOnce = chance.Chance(0.5);
  manners.oldTableAfterNew = chance.Chance(0.5);
  manners.staking = static_cast<Staking>(chance.Below(3));
  return manners;
}

}  // namespace hall
