/// How a computer player plays MaJiang: straight for the nearest win of four melds and a pair.
#pragma once

#include "games/cards/majiang/rules/tiles.h"

namespace hall::tactics {

/// How many useful tiles the concealed part of a hand still lacks; 0 for one that wins.
int TilesLacking(majiang::Bytes hand);

/// The tile that a full hand misses least.
majiang::Tile WorstTile(majiang::Bytes hand);

}  // namespace hall::tactics
