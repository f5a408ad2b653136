/// What the screens of a match share. UI thread only.
#pragma once

#include <string>

#include "lobby/catalogue/game_info.h"

namespace engine {
class Node;
}

class CSceneElement;

/// The catalogue's game of the configuration's "game_id"; null when there is none.
Ref<CGameInfo> EnteredGame();

/// Puts the local player's name and gold into the screen's "Panel_User".
void FillUserPanel(engine::Node& screen);

/// Says how many more players the match needs.
std::string WaitText(const CSceneElement& match);
