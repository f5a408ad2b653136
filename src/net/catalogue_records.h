#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_sign.h"

class IMemoryStream;

/// What a game asks of its players, in wire order.
struct GameTerms {
  int32_t mode;
  int32_t blind;
  int64_t leastGold;
  int64_t carryGold;
  int32_t playerCount;
  int32_t minPlayerCount;
  int32_t maxPlayerCount;
  /// Negative for a game that is no match.
  int64_t signupGold;
  int32_t matchTime;
};

/// One game of the server's catalogue.
struct GameListRecord {
  GameSign sign;
  int32_t signSort;
  std::string categoryName;
  int32_t categoryIcon;
  int32_t gameId;
  std::string gameName;
  int32_t gameIcon;
  std::string timeText;
  GameTerms terms;
};

/// Leaves the stream at the game's award block. Nothing when the record ends early, a name is empty
/// or the category's name too long; a longer game name or time text is cut.
std::optional<GameListRecord> ReadGameListRecord(IMemoryStream& stream);

/// One room of the entered game.
struct RoomListRecord {
  int32_t id;
  int32_t playerCount;
  int32_t playerMax;
  /// Above 0 while a hand is played.
  int32_t state;
};
