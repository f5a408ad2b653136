#include "app/upper_screens.h"
#include "lobby/login/scene_login.h"
#include "wiring/tables.h"

void wiring::WireScreens() { g_upperScreens.createLoginScene = CSceneLogin::CreateScene; }
