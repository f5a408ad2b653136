/*
 * Keeps the single tip moving: each Show detaches it, sets its text and adds it to the scene that
 * runs now.
 */
#include "ui/message_tip.h"

#include "ui/by_name.h"
#include "ui/running_scene.h"

void CUIMessageTip::Show(std::string_view text) {
  if (!RunningScene()) return;
  auto& tip = TheOnly<CUIMessageTip>();
  // Without this, a tip still on show would be added to a scene that already holds it.
  tip.removeFromParent();
  SetText(&tip, "Label_Message", text);
  ShowOnScene(&tip, ZOrder::Tip);
}

void CUIMessageTip::Hide() { TheOnly<CUIMessageTip>().removeFromParent(); }

bool CUIMessageTip::init() {
  AddLayout(this, "MessageTip.csb");
  return true;
}
