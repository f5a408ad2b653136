#include "ui/version_box.h"

#include "build_settings.h"
#include "core/config.h"
#include "core/format.h"
#include "engine/widgets/image_view.h"
#include "ui/by_name.h"
#include "ui/message_wait.h"

namespace {

class CEventVersionBox : public CGameEvent {};

}  // namespace

void CUIVersionBox::MessageBox(std::string_view /*text*/, BoxCallback callback,
                               IMemoryStream* parameter) {
  CUIMessageWait::Hide();
  if (!RunningScene()) return;
  CUIVersionBox* box = create();
  box->Open("MessageVersion.csb", std::move(callback), parameter, ZOrder::MessageBox);
  SetText(box, "Label_NewVersion", VersionText(CConfig::GetValue("version").asInt()));
}

std::string CUIVersionBox::VersionText(int version) {
  return Format("%d.%d.%d.%d", version / 10000, version % 10000 / 1000, version % 100 / 10,
                version % 10);
}

void CUIVersionBox::onEnter() {
  sink_.Open<CEventVersionBox>(*this);
  CUIBox::onEnter();
}

void CUIVersionBox::onExit() {
  sink_.Close();
  CUIBox::onExit();
}
