/*
 * Fills a game catalogue with hand-made list records and checks what it sorts, merges and picks.
 * Each Add call sends one record through AddGame together with a body of award entries, so a test
 * describes the catalogue in the order in which a server would list it. A second record for a
 * known game, category or sign is an update, and much of the checking is about which old values
 * outlive one. The last test leaves the catalogue aside and checks the per-sign configurations.
 */
#include <gmock/gmock.h>

#include "core/wire.h"
#include "lobby/catalogue/game_config.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/catalogue/room_manage.h"
#include "tests/support/screen.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Catalogue : public testing::Test {
 protected:
  // The awards become the bytes behind the record. SizedText stands for one entry, and raw values
  // let a test write a length that its text does not honour.
  template <typename... Award>
  void Add(const GameListRecord& record, const Award&... award) {
    games_->AddGame(record, *MakeBody(award...));
  }

  const Ref<CGameManage> games_ = MakeRef<CGameManage>();
};

TEST_F(Catalogue, VisitsSignsWithGamesBySortKeyAndCategoriesByIcon) {
  // Asking for a sign creates it without games. Such a sign is neither visited nor counted, so
  // Texas is still the only one after the next record.
  games_->GetGameSign(GameSign::NiuNiu);
  Add({.sign = GameSign::Texas,
       .signSort = 3,
       .categoryName = "a",
       .categoryIcon = 2,
       .gameId = 1});
  EXPECT_EQ(games_->FindOnlySign(), GameSign::Texas);
  Add({.sign = GameSign::Baccarat, .signSort = 1, .categoryName = "a", .gameId = 2});
  Add({.sign = GameSign::MaJiang, .signSort = 2, .categoryName = "a", .gameId = 3});
  // Texas stays last although this record carries signSort 0, so a later record does not pull a
  // sign forward.
  Add({.sign = GameSign::Texas,
       .signSort = 0,
       .categoryName = "b",
       .categoryIcon = 3,
       .gameId = 4});
  Add({.sign = GameSign::Texas, .categoryName = "c", .categoryIcon = 1, .gameId = 5});
  // For a category the latest icon counts: "b" moves from 3 to 0 and now precedes "c" with 1 and
  // "a" with 2, which gives "bca".
  Add({.sign = GameSign::Texas, .categoryName = "b", .categoryIcon = 0, .gameId = 6});

  std::vector<GameSign> signs;
  games_->EachGameSign([&signs](const CGameSign& sign) { signs.push_back(sign.GetID()); });
  EXPECT_THAT(signs, ElementsAre(GameSign::Baccarat, GameSign::MaJiang, GameSign::Texas));
  std::string names;
  games_->GetGameSign(GameSign::Texas)->EachCategory([&names](const CCategory& category) {
    names += category.GetName();
  });
  EXPECT_EQ(names, "bca");
  EXPECT_EQ(games_->FindOnlySign(), std::nullopt);
  EXPECT_EQ(games_->FindSign(3), GameSign::MaJiang);
  EXPECT_FALSE(games_->FindGameInfo(7));
}

std::string Repeated(std::string_view word, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += word;
  return text;
}

TEST_F(Catalogue, AnUpdateKeepsTheAwardsAndAnEntryCutShortEndsThem) {
  // A prize of 43 characters of three bytes keeps the 42 that fit whole in 127 bytes.
  Add({.gameId = 1, .gameName = "old"}, SizedText{" 1\t1000 gold"}, SizedText{"2"},
      SizedText{"3 " + std::string(200, 'x')}, SizedText{"4 " + Repeated("金", 43)},
      uint32_t{0xffffffff}, "5 1");
  // The update replaces name and blind, but its award "1 7" is ignored and the first prize stays
  // "1000".
  Add({.gameId = 1, .gameName = "new", .terms = {.blind = -5}}, SizedText{"1 7"});
  Add({.gameId = 2});

  const Ref<CGameInfo> game = games_->FindGameInfo(1);
  EXPECT_EQ(game->GetName(), "new");
  EXPECT_EQ(game->GetBlind(), -5);
  // An entry is split at blanks into place and prize: leading blanks and a third word such as
  // "gold" are dropped. The length 0xffffffff runs past the end of the body, so the list stops
  // there and "5 1" is not read.
  EXPECT_THAT(game->GetAward(), ElementsAre(FieldsAre("1", "1000"), FieldsAre("2", ""),
                                            FieldsAre("3", std::string(127, 'x')),
                                            FieldsAre("4", Repeated("金", 42))));
  // An entry without a prize gives an empty text, whereas a game without entries gives nullopt.
  EXPECT_EQ(game->GetSecondPrize(), "");
  EXPECT_EQ(games_->FindGameInfo(2)->GetFirstPrize(), std::nullopt);
}

TEST_F(Catalogue, ASignHasTheModeThatItsCategoriesShare) {
  // Modes 0 and 2 go together and give 0. Mode 3 or 4 has to be shared by the sign's categories,
  // otherwise the sign has -1, as it has without games.
  const std::pair<std::vector<int32_t>, int32_t> cases[] = {
      {{}, -1}, {{0, 2}, 0}, {{3, 3}, 3}, {{0, 3}, -1}, {{3, 0}, -1}, {{3, 4}, -1}, {{4}, 4}};
  int32_t id = 0;
  for (const auto& [modes, expected] : cases) {
    // The cases share one catalogue, so each takes a sign of its own. Within a case the name grows
    // by one letter per mode, which puts each mode in a separate category.
    const GameSign sign{++id};
    std::string category;
    for (const int32_t mode : modes)
      Add({.sign = sign, .categoryName = category += 'a', .terms = {.mode = mode}});
    EXPECT_EQ(games_->GetGameSign(sign)->GetMode(), GameMode{expected}) << "case " << id;
  }
}

TEST_F(Catalogue, TheFullestGameAndRoomWithAFreePlaceAreChosen) {
  // Records that name neither sign nor category land in this category, which may be fetched before
  // it has games.
  const Ref<CCategory> category = games_->GetGameSign(GameSign{})->GetCategory("");
  const Ref<CRoomManage> rooms = MakeRef<CRoomManage>();
  const auto add = [&](int32_t id, int32_t players) {
    Add({.gameId = id, .terms = {.playerCount = players, .maxPlayerCount = 6}});
    rooms->AddRoom({.id = id, .playerCount = players, .playerMax = 6});
  };
  // Six of six places are taken, so this entry is passed over although it stays the fullest
  // throughout.
  add(7, 6);
  EXPECT_FALSE(category->FindFullestOpenGame());
  EXPECT_EQ(rooms->QuickFind(), CRoomManage::kNoRoom);

  add(2, 3);
  add(9, 5);
  add(4, 5);
  EXPECT_EQ(category->FindFullestOpenGame()->GetID(), 4) << "the lowest id of equals";
  EXPECT_EQ(rooms->QuickFind(), 9) << "the first listed of equals";
  // Full games count too: 6 + 3 + 5 + 5 = 19.
  EXPECT_EQ(category->GetPlayerCount(), 19);
  EXPECT_EQ(rooms->GetRoomPlayerCount(2), 3);
  EXPECT_EQ(rooms->GetRoomPlayerCount(3), -1);
}

TEST(GameFactory, KnowsFourteenSignsAndWordsTheirStakes) {
  const Screen screen;
  std::vector<int32_t> known;
  for (int32_t sign = -1; sign < 5000; ++sign) {
    if (CGameConfig::GetConfig(GameSign{sign})) known.push_back(sign);
  }
  EXPECT_THAT(known, ElementsAre(4660, 4661, 4662, 4663, 4664, 4665, 4672, 4673, 4674, 4675, 4676,
                                 4677, 4678, 4679));
  // Texas words its stake as a pair whose first half is rounded down, so 5 gives 2/5. The other
  // signs checked here show a single number, which may exceed 32 bits.
  EXPECT_EQ(CGameConfig::GetConfig(GameSign::Texas)->GetBlindText(5), "盲注 2/5");
  EXPECT_EQ(CGameConfig::GetConfig(GameSign::Texas)->GetNextBlindText(100),
            "下一局盲注升至 50/100");
  EXPECT_EQ(CGameConfig::GetConfig(GameSign::FiveCard)->GetBlindText(5), "底分 5");
  EXPECT_EQ(CGameConfig::GetConfig(GameSign::MaJiang)->GetNextBlindText(5'000'000'000),
            "下一局底分升至 5000000000");
}

}  // namespace
