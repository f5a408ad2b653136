#include "app/upper_screens.h"
#include "ui/running_scene.h"
#include "wiring/tables.h"

void wiring::WireScreens() {
  g_upperScreens.createLoginScene = [] { return engine::create<engine::Scene>(); };
}
