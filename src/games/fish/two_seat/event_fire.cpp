/*
 * Shows a seat's weapon by putting its configured image on that seat's panel.
 */
#include "games/fish/two_seat/event_fire.h"

#include "games/fish/fire_config.h"
#include "ui/screen_kit.h"

void CEventFire::SetWeapon(int seat, int weapon) {
  SetPicture(FindUserPanel(seat), "Image_Weapon", CFireConfig::GetWeaponImage(weapon));
}
