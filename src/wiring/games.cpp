#include "games/cards/fivecard/scene_fivecard.h"
#include "games/cards/texas/scene_texas.h"
#include "games/cards/zhajinhua/scene_zhajinhua.h"
#include "lobby/catalogue/game_config.h"
#include "wiring/tables.h"

void wiring::WireGames() {
  CGameConfig::SetSceneMaker(GameSign::ZhaJinHua, CSceneZhaJinHua::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::Texas, CSceneTexas::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::FiveCard, CSceneFiveCard::CreateScene);
}
