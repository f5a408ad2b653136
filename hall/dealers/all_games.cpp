/*
 * Builds the list of games by calling the function that describes each one. The calls' order is
 * the list's order, so a new game belongs where the lobby is to show it, not simply at the end. A
 * dealer's header may supply several games, as the fish dealer's does.
 */
#include "hall/dealers/all_games.h"

#include "hall/dealers/fish/fish_dealer.h"
#include "hall/dealers/fivecard/fivecard_dealer.h"
#include "hall/dealers/hundred/hundred_dealer.h"
#include "hall/dealers/landlord/landlord_dealer.h"
#include "hall/dealers/majiang/majiang_dealer.h"
#include "hall/dealers/niuniu/niuniu_dealer.h"
#include "hall/dealers/texas/texas_dealer.h"
#include "hall/dealers/zhajinhua/zhajinhua_dealer.h"

namespace hall {

std::vector<Game> AllGames() {
  std::vector<Game> games;
  games.push_back(LandLordGame());
  games.push_back(WildLandLordGame());
  games.push_back(TexasGame());
  games.push_back(ZhaJinHuaGame());
  games.push_back(FiveCardGame());
  games.push_back(BaccaratGame());
  games.push_back(NiuNiuHundredGame());
  games.push_back(PaiJiuHundredGame());
  games.push_back(NiuNiuGame());
  games.push_back(NiuNiuForTwoGame());
  games.push_back(FishGame());
  games.push_back(FishForTwoGame());
  games.push_back(MaJiangGame());
  games.push_back(MaJiangForTwoGame());
  return games;
}

}  // namespace hall
