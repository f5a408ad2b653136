/*
 * Shows two version numbers in a box on the running scene and adds the advert picture once it is
 * ready. MessageBox builds the box and fills its labels; onEnter opens the sink and requests the
 * picture, and a later ImageReady event brings the path that the sink places on the layer.
 */
#include "ui/version_box.h"

#include "build_settings.h"
#include "core/config.h"
#include "core/format.h"
#include "platform/web/http_manage.h"
#include "ui/by_name.h"
#include "ui/message_wait.h"
#include "ui/uicommon.h"

namespace {

constexpr engine::Vec2 kAdvertCentre{400, 330};

class CEventVersionBox : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::ImageReady) OnUpdateImage(data);
  }

 private:
  void OnUpdateImage(IMemoryStream& data) {
    const std::optional<ImageNotice> notice = ReadImageNotice(data, PictureKind::AdvertImage);
    if (notice)
      uicommon::AddPicture(Find(GetScreen(), "Layer_MessageVersion"), notice->path, kAdvertCentre);
  }
};

}  // namespace

void CUIVersionBox::MessageBox(std::string_view /*text*/, BoxCallback callback,
                               IMemoryStream* parameter) {
  // The overlay goes even when no scene is running; in that case no box opens and the callback is
  // dropped.
  CUIMessageWait::Hide();
  if (!RunningScene()) return;
  CUIVersionBox* box = create();
  box->Open("MessageVersion.csb", std::move(callback), parameter, ZOrder::MessageBox);
  SetText(box, "Label_NewVersion", VersionText(CConfig::GetValue("version").asInt()));
  SetText(box, "Label_NowVersion", VersionText(CHttpManage::GetNowVersion()));
}

std::string CUIVersionBox::VersionText(int version) {
  return Format("%d.%d.%d.%d", version / 10000, version % 10000 / 1000, version % 100 / 10,
                version % 10);
}

void CUIVersionBox::onEnter() {
  // The sink opens before the download is requested, so that the picture's event finds a listener.
  sink_.Open<CEventVersionBox>(*this);
  CUIBox::onEnter();
  CHttpManage::DownImage(PictureKind::AdvertImage, 0,
                         Format("%s/ad/ad.png", build_settings::kWebHost));
}

void CUIVersionBox::onExit() {
  sink_.Close();
  CUIBox::onExit();
}
