/*
 * Gives each listed game sign the function that creates its table scene. When the player is
 * seated, OnEnterRoom in the hub looks up the config of the chosen sign and asks it for a scene; a
 * null result brings up the "no_game_config" box instead of a table. A new game therefore needs a
 * row here as well as its scene.
 */
#include "games/banker/baccarat/scene_baccarat.h"
#include "games/banker/niuniu/niuniu2.h"
#include "games/banker/niuniu/scene_niuniu.h"
#include "games/banker/niuniu_hundred/scene_niuniu_hundred.h"
#include "games/banker/paijiu/scene_paijiu_hundred.h"
#include "games/cards/fivecard/scene_fivecard.h"
#include "games/cards/landlord/scene_landlord.h"
#include "games/cards/majiang/scene_majiang.h"
#include "games/cards/texas/scene_texas.h"
#include "games/cards/zhajinhua/scene_zhajinhua.h"
#include "games/fish/four_seat/scene_fire4.h"
#include "games/fish/two_seat/scene_fire.h"
#include "lobby/catalogue/game_config.h"
#include "wiring/tables.h"

void wiring::WireGames() {
  CGameConfig::SetSceneMaker(GameSign::FishTwoSeats, CSceneFire::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::FishFourSeats, CSceneFire4::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::ZhaJinHua, CSceneZhaJinHua::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::Baccarat, CSceneBaccarat::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::NiuNiuHundred, CSceneNiuNiuHundred::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::PaiJiuHundred, CScenePaiJiuHundred::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::LandLord, CSceneLandLord::CreateScene);
  // Both LandLord signs share one scene class, so a change to CSceneLandLord affects both games.
  CGameConfig::SetSceneMaker(GameSign::LandLordVariant, CSceneLandLord::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::NiuNiu, CSceneNiuNiu::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::NiuNiu2, CSceneNiuNiu2::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::Texas, CSceneTexas::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::FiveCard, CSceneFiveCard::CreateScene);
  CGameConfig::SetSceneMaker(GameSign::MaJiang, CSceneMaJiang::CreateScene);
  // The two-person game also runs on the scene of the row above.
  CGameConfig::SetSceneMaker(GameSign::MaJiangTwoPerson, CSceneMaJiang::CreateScene);
}
