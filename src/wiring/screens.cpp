/*
 * Sets three entries of g_upperScreens; the runLoginScene upcall and the "ShowHelp" keyword call
 * through two of them.
 */
#include "app/upper_screens.h"
#include "games/fish/help/scene_help.h"
#include "lobby/account/player_look.h"
#include "lobby/login/scene_login.h"
#include "wiring/tables.h"

void wiring::WireScreens() {
  g_upperScreens.createLoginScene = CSceneLogin::CreateScene;
  g_upperScreens.showPlayerLook = CScenePlayerLook::Show;
  g_upperScreens.showHelp = OpenPanel<CSceneHelp>;
}
