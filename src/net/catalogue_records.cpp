/*
 * Decodes one game of the catalogue from the stream. A fixed head comes first and carries the
 * lengths of three texts that follow it in order: category name, game name, time text. The lengths
 * are checked before any text is read, and a failed read at any step gives no record at all.
 */
#include "net/catalogue_records.h"

#include "core/wire.h"

namespace {

struct GameHead {
  GameSign sign;
  int32_t signSort;
  int32_t categoryIcon;
  uint32_t categoryNameLength;
  int32_t gameId;
  int32_t gameIcon;
  GameTerms terms;
  uint32_t gameNameLength;
  uint32_t timeTextLength;
};

// Counts the fields without padding: eight of 4 bytes make 32, and the terms add 48 (six of 4,
// three of 8).
static_assert(kWireSize<GameHead> == 80);

bool IsCategoryNameLength(uint32_t length) { return length >= 1 && length <= kNameLimit; }

}  // namespace

std::optional<GameListRecord> ReadGameListRecord(IMemoryStream& stream) {
  const std::optional<GameHead> head = Read<GameHead>(stream);
  // A category's name is its key, so one that is too long is refused, not cut into another's.
  if (!head || !IsCategoryNameLength(head->categoryNameLength) || head->gameNameLength < 1) {
    return std::nullopt;
  }
  // These reads must keep this order, as each starts where the last one ended.
  const std::optional<std::string> categoryName = ReadText(stream, head->categoryNameLength);
  const std::optional<std::string> gameName = ReadCutText(stream, head->gameNameLength, kNameLimit);
  const std::optional<std::string> timeText = ReadCutText(stream, head->timeTextLength, kTextLimit);
  if (!categoryName || !gameName || !timeText) return std::nullopt;
  return GameListRecord{.sign = head->sign,
                        .signSort = head->signSort,
                        .categoryName = *categoryName,
                        .categoryIcon = head->categoryIcon,
                        .gameId = head->gameId,
                        .gameName = *gameName,
                        .gameIcon = head->gameIcon,
                        .timeText = *timeText,
                        .terms = head->terms};
}
