#include "lobby/catalogue/game_config.h"
#include "wiring/tables.h"

// One row for each sign: CGameConfig::SetSceneMaker(GameSign::X, CSceneX::CreateScene).
void wiring::WireGames() {}
