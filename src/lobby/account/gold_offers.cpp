/*
 * Builds four small dialogs from their layouts and wires their buttons, two of them to the shop.
 * The web charge dialog also asks for a picture on entry and adds it when the sink hears that an
 * image is ready.
 */
#include "lobby/account/gold_offers.h"

#include "core/config.h"
#include "engine/widgets/list_view.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/account/scene_iap.h"
#include "platform/share.h"
#include "platform/web/http_manage.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"

namespace {

class CEventWebCharge : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::ImageReady) OnUpdateImage(data);
  }

 private:
  void OnUpdateImage(IMemoryStream& data) {
    // The panel is looked up only for a notice that yields an advert image, so any other outcome
    // adds no picture.
    const std::optional<ImageNotice> image = ReadImageNotice(data, PictureKind::AdvertImage);
    engine::Node* panel = image ? Find(GetScreen(), "Panel_WebRecharge") : nullptr;
    if (panel) uicommon::AddPicture(panel, image->path, panel->contentSize().centre());
  }
};

}  // namespace

bool CSceneGoldLittle::init() {
  BuildDialog(*this, "RechargeMoney.csb");
  OnTap(this, "Button_OK", Click::Sound, [this] {
    // The shop opens first because removing this dialog may destroy it, and this handler with it;
    // nothing may touch `this` after the removal.
    OpenPanel<CSceneIAP>();
    removeFromParent();
  });
  return true;
}

bool CSceneWebCharge::init() {
  BuildDialog(*this, "SceneCharge.csb");
  return true;
}

void CSceneWebCharge::onEnter() {
  // The sink opens before the download is requested, so that the `ImageReady` event finds a
  // receiver however soon it comes.
  sink_.Open<CEventWebCharge>(*this);
  CSceneScript::onEnter();
  CHttpManage::DownImage(PictureKind::AdvertImage, 0, CConfig::GetValue("pay_image").asString());
}

void CSceneWebCharge::onExit() {
  sink_.Close();
  CSceneScript::onExit();
}

bool CSceneVip::init() {
  BuildDialog(*this, "publish/VIP.json");
  if (const auto* grades = Find<engine::ListView>(this, "ListView_VIP")) {
    for (Node* grade : grades->items()) {
      OnTap(grade, "Button_VIP", Click::Silent, OpenPanel<CSceneIAP>);
    }
  }
  return true;
}

void CSceneBeneFits::Show(int32_t times, int64_t gold) {
  // The check comes before `create`, so without a running scene no dialog is made at all.
  if (RunningScene()) ShowAnswerable(create(times, gold));
}

bool CSceneBeneFits::init() {
  AddLayout(this, "SendMoney.csb");
  OnTap(this, "Button_OK", Click::Sound, [this] { removeFromParent(); });
  OnTap(this, "Button_Share", Click::Sound, [] { CShare::CapturePhotos(); });
  // Both figures were stored by the constructor and do not change, so filling the labels once is
  // enough.
  SetText(this, "Label_Gold", gold_);
  SetText(this, "Text_Content", LanguageText("more_money", times_));
  return true;
}
