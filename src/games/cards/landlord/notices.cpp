/*
 * Reads a play from its payload in fixed order: the head, the cards and, if the flag says so, the
 * reading.
 */
#include "games/cards/landlord/notices.h"

#include "core/wire.h"

namespace landlord {
namespace {

constexpr int32_t kMostCardsInNotice = 128;

struct PlayHead {
  PlayFlag flag;
  int32_t seat;
  int32_t count;
};

}  // namespace

std::optional<PlayNotice> ReadPlayNotice(IMemoryStream& data) {
  const std::optional<PlayHead> head = Read<PlayHead>(data);
  if (!head || head->count > kMostCardsInNotice) return std::nullopt;
  const std::optional<Cards> cards = ReadBytes(data, head->count);
  if (!cards) return std::nullopt;
  if (head->flag != PlayFlag::WithReading) return PlayNotice{head->seat, *cards, std::nullopt};
  // The head's count holds for each list, so a play of 5 cards takes another 5 bytes here.
  const std::optional<Cards> reading = ReadBytes(data, head->count);
  if (!reading) return std::nullopt;
  return PlayNotice{head->seat, *cards, reading};
}

}  // namespace landlord
