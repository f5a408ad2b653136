/*
 * Fills a script panel from a layout file and adopts its size, succeeding even when no layout
 * loads.
 */
#include "app/scene_general.h"

bool CLayoutPanel::init(std::string_view file) {
  if (!CSceneScript::init()) return false;
  setAnchor({0, 0});
  if (const engine::Node* layout = AddLayout(this, file)) setContentSize(layout->contentSize());
  return true;
}
