#pragma once

#include <cstdint>

/// The kinds of game that the server's catalogue offers.
enum class GameSign : int32_t {
  /// In the lobby.
  None = -1,
  ZhaJinHua = 4660,
  Baccarat = 4661,
  LandLord = 4662,
  PaiJiuHundred = 4663,
  NiuNiuHundred = 4664,
  /// A second catalogue entry for the same table, such as its wild-card rooms.
  LandLordVariant = 4665,
  MaJiangTwoPerson = 4672,
  Texas = 4673,
  NiuNiu = 4674,
  MaJiang = 4675,
  FishTwoSeats = 4676,
  NiuNiu2 = 4677,
  FiveCard = 4678,
  FishFourSeats = 4679,
};
