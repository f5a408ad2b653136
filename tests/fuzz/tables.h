/// The tables that the game-stream fuzzer can put on screen, by the name that picks one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fuzz {

struct TableName {
  std::string_view name;
  /// The game sign, as both the client and the hall number it.
  int32_t sign;
};

inline constexpr std::array<TableName, 14> kTables{{
    {"zhajinhua", 4660},
    {"baccarat", 4661},
    {"landlord", 4662},
    {"paijiu_hundred", 4663},
    {"niuniu_hundred", 4664},
    {"wild_landlord", 4665},
    {"majiang_for_two", 4672},
    {"texas", 4673},
    {"niuniu", 4674},
    {"majiang", 4675},
    {"fish_for_two", 4676},
    {"niuniu_for_two", 4677},
    {"five_card", 4678},
    {"fish", 4679},
}};

}  // namespace fuzz
