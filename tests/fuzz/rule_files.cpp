// The files that rules are read from, and what the games then do by them. The first byte picks the
// kind and the rest is the file:
//   0  LandLord's "landlord.xml", for the game of the second byte; the logic then identifies,
//      compares and searches a few hands by it, with and without a wild card.
//   1  the fish games' "Fire.xml" or "Fire.plist", loaded into the store that the tables read, and
//      every value drawn from it.
//   2  a hundred-player table's bet-area ".raw" map, asked for every point of its plate.

#include <string>
#include <string_view>

#include "engine/io/files.h"
#include "games/banker/hundred_table/bet_area_map.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "games/fish/fire_config.h"
#include "tests/support/temporary_folder.h"

namespace {

using landlord::Cards;

enum class Kind { LandLord, Fish, BetAreas, Count };

constexpr int kWildPoint = 5;
constexpr float kPlateStep = 10;
constexpr engine::Size kPlate{1136, 640};

Cards Hand(std::initializer_list<int> points) {
  Cards hand;
  int colour = 0;
  for (const int point : points) hand.push_back(CCardLogic::MakeCard(point, colour++ % 4));
  return hand;
}

void PlayLandLord(std::string_view file) {
  if (file.empty()) return;
  const int game = static_cast<uint8_t>(file.front()) % 4;
  CCardTypeManage types;
  types.LoadCardTypeFromText(std::string(file.substr(1)), game);
  CCardLogic logic(types);

  const Cards hand = Hand({3, 3, 4, 4, 5, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 52, 53});
  const Cards plays[] = {Hand({3}),
                         Hand({4, 4}),
                         Hand({3, 4, 5, 6, 7}),
                         Hand({6, 6, 6, 9}),
                         Hand({7, 7, 8, 8, 9, 9}),
                         Hand({10, 10, 10, 10}),
                         Hand({52, 53}),
                         Hand({5, 5, 5, 6, 6, 6, 3, 4})};
  for (const Cards& previous : plays) {
    (void)logic.GetCardResult(previous);
    (void)logic.CompareCards(previous, plays[0]);
    (void)logic.SearchCard(hand, previous);
  }
  (void)logic.SearchCard(hand, {});
  logic.SetLaizi(kWildPoint);
  for (const Cards& previous : plays) {
    (void)logic.GetCardCombines(CCardLogic::CombineMode::Search, hand, previous);
    (void)logic.GetCardCombines(CCardLogic::CombineMode::Read, previous);
  }
}

void DrawFish(std::string_view file) {
  static const TemporaryFolder folder;
  const Ref<CFireConfig> store = CFireConfig::CreateInstance();
  store->Load(folder.Write("Fire.xml", std::string(file)));
  for (int weapon = 0; weapon < CFireConfig::GetWeaponCount(); ++weapon) {
    (void)CFireConfig::GetBulletProbability(weapon);
    (void)CFireConfig::GetBulletDamage(weapon);
  }
  for (int prey = 0; prey < CFireConfig::GetPreyCount(); ++prey) {
    int start = 0;
    int end = 0;
    CFireConfig::GetPreyMove1(prey, start, end);
    (void)CFireConfig::GetPreyHP(prey);
    (void)CFireConfig::GetPreyProbability(prey);
    for (const auto mode : {CFireConfig::GoldMode::Random, CFireConfig::GoldMode::Minimum,
                            CFireConfig::GoldMode::Maximum}) {
      (void)CFireConfig::GetPreyGold(prey, mode);
    }
    for (const bool group : {false, true}) (void)CFireConfig::GetPreyBuffer(prey, group);
    for (const auto kind : {fish::Buffer::Group, fish::Buffer::Speed, fish::Buffer::SmallBomb}) {
      (void)CFireConfig::GetPreyBufferHP(prey, kind);
    }
  }
}

void ReadBetAreas(std::string_view file) {
  const BetAreaMap map{std::string(file)};
  for (float x = -kPlate.width / 2; x <= kPlate.width / 2; x += kPlateStep) {
    for (float y = -kPlate.height / 2; y <= kPlate.height / 2; y += kPlateStep) {
      (void)map.AreaAt({x, y}, kPlate);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (static_cast<Kind>(data[0] % static_cast<int>(Kind::Count))) {
    case Kind::LandLord:
      PlayLandLord(file);
      break;
    case Kind::Fish:
      DrawFish(file);
      break;
    case Kind::BetAreas:
      ReadBetAreas(file);
      break;
    case Kind::Count:
      break;
  }
  return 0;
}
