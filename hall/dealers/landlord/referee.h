#pragma once

#include <optional>

#include "games/cards/landlord/rules/card_logic.h"
#include "hall/codec.h"

namespace hall {

/// The combinations of the shipped rule file.
const CCardTypeManage& LandLordTypes();

/// The cards as they leave the hand, and as they read with wild cards replaced.
struct CardPlay {
  Bytes taken;
  Bytes reading;
};

/// From the body of a play request; nothing when it is malformed.
std::optional<CardPlay> ReadCardPlay(Reader& body);
/// The body of that request or, given the seat, of the cast that echoes it.
Bytes WriteCardPlay(const CardPlay& play, std::optional<int> seat = std::nullopt);

enum class Verdict { Allowed, NotInHand, NoCombination, TooLow };

/// Judges a play from a hand against the one to beat, which is empty for a lead.
Verdict Judge(const CCardLogic& logic, const CardPlay& play, Bytes hand, ByteView toBeat);

}  // namespace hall
