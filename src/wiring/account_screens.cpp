#include "lobby/account_screens.h"

#include "platform/web/screen_answers.h"
#include "ui/running_scene.h"
#include "wiring/tables.h"

// One row for each entry of g_accountScreens and g_screenAnswers.
void wiring::WireAccountScreens() {}
