#pragma once

#include <cstdint>

namespace hall {

/// A kind of ticket in the bag.
struct Item {
  int32_t id;
  const char* name;
  const char* description;
  const char* picture;
  /// The gold that one sells for; 0 when it cannot be sold.
  int32_t price;
  /// Whether it can be exchanged for credit on a phone.
  bool exchangeable;
  /// How many a new character has.
  int32_t welcomeGift;
};

inline constexpr Item kItems[] = {
    {101, "10元话费券", "可兑换 10 元手机话费", "item_phone_10.png", 8'000, true, 3},
    {102, "50元话费券", "可兑换 50 元手机话费", "item_phone_50.png", 42'000, true, 1},
    {103, "流量券", "可兑换 1GB 手机流量", "item_data.png", 0, true, 2},
    {104, "招财元宝", "出售后可获得金币", "item_ingot.png", 2'000, false, 12},
    {105, "幸运宝石", "稀有的收藏品，价值不菲", "item_gem.png", 20'000, false, 2},
};

}  // namespace hall
