/*
 * Decodes and encodes card plays and rules on them. A play carries the cards taken from the hand
 * and their reading, which are equal unless wild cards stand in for others. Judge checks the taken
 * cards against the hand, but classes and compares the reading.
 */
#include "hall/dealers/landlord/referee.h"

#include <algorithm>

#include "landlord_rule_text.h"

namespace hall {
namespace {

/// Whether the reading differs from the cards only in its wild cards, none of which is a joker.
bool ReadsAs(const CCardLogic& logic, const CardPlay& play) {
  if (play.taken == play.reading) return true;
  // Once the natural cards are removed, only what the wild cards stand for is left; a reading that
  // lacks a natural card fails.
  Bytes substitutes = play.reading;
  return logic.MixesLaizi(play.taken) &&
         CCardLogic::RemoveCards(substitutes, logic.GetNaturalCards(play.taken)) &&
         std::ranges::all_of(substitutes, cards::IsFaceUp);
}

}  // namespace

const CCardTypeManage& LandLordTypes() {
  static const CCardTypeManage kTypes = [] {
    CCardTypeManage types;
    types.LoadCardTypeFromText(kLandLordRuleText, landlord::kGameId);
    return types;
  }();
  return kTypes;
}

std::optional<CardPlay> ReadCardPlay(Reader& body) {
  const uint8_t withReading = body.Byte();
  const int32_t count = body.Int32();
  CardPlay play;
  play.taken = body.Take(count);
  // One count serves both lists, so a reading has to be as long as the cards taken.
  play.reading = withReading == 1 ? body.Take(count) : play.taken;
  if (!body.finished() || withReading > 1) return std::nullopt;
  return play;
}

Bytes WriteCardPlay(const CardPlay& play, std::optional<int> seat) {
  const bool withReading = play.taken != play.reading;
  Writer body;
  body.Byte(withReading ? 1 : 0);
  // The seat sits between flag and count, where ReadCardPlay expects none.
  if (seat) body.Int32(*seat);
  body.Int32(static_cast<int32_t>(play.taken.size())).Append(play.taken);
  if (withReading) body.Append(play.reading);
  return body;
}

Verdict Judge(const CCardLogic& logic, const CardPlay& play, Bytes hand, ByteView toBeat) {
  // The hand is a copy, so the caller's cards stay untouched.
  if (!CCardLogic::RemoveCards(hand, play.taken) || !ReadsAs(logic, play))
    return Verdict::NotInHand;
  if (!logic.GetCardType(play.reading)) return Verdict::NoCombination;
  // Anything but a higher play, a tie included, is TooLow.
  const bool beats =
      toBeat.empty() || logic.CompareCards(toBeat, play.reading) == Comparison::SecondHigher;
  return beats ? Verdict::Allowed : Verdict::TooLow;
}

}  // namespace hall
