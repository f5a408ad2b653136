#include "hall/dealers/all_games.h"

namespace hall {

std::vector<Game> AllGames() {
  std::vector<Game> games;
  return games;
}

}  // namespace hall
