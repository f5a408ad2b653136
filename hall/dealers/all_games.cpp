#include "hall/dealers/all_games.h"

#include "hall/dealers/fivecard/fivecard_dealer.h"
#include "hall/dealers/texas/texas_dealer.h"
#include "hall/dealers/zhajinhua/zhajinhua_dealer.h"

namespace hall {

std::vector<Game> AllGames() {
  std::vector<Game> games;
  games.push_back(TexasGame());
  games.push_back(ZhaJinHuaGame());
  games.push_back(FiveCardGame());
  return games;
}

}  // namespace hall
