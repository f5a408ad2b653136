/*
 * Runs the shop from the request for products to the order. A product's button stores its id in
 * pid_ and opens the pay panel, and a payment button there posts the order with that id. The panel
 * therefore has to be opened through a product first. The sink keeps the gold label current and
 * adds the products' pictures as they arrive.
 */
#include "lobby/account/scene_iap.h"

#include "app/main_event.h"
#include "elements/lookups.h"
#include "lobby/account/dialog_parts.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kGoldLabel[] = "Label_Coin";
constexpr engine::Vec2 kProductPictureCentre{144, 220};

class CEventIAP : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::SelfPropertyChanged) UpdateSelfBuffer(data);
    if (id == MainEvent::ImageReady) OnSetHead(data);
  }

 private:
  using CGameEvent::OnUpdateBuffer;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override {
    const bool wealth =
        change.property == Property::Gold || change.property == Property::MatchScore;
    // A change of the match score refreshes the label too; the text is the gold in both cases.
    if (wealth) SetText(GetScreen(), kGoldLabel, self.GetGold());
  }

  void OnSetHead(IMemoryStream& data) {
    const std::optional<ImageNotice> image = ReadImageNotice(data, PictureKind::ShopImage);
    if (image) {
      uicommon::AddPicture(RowOf(*GetScreen(), "ListView_Item", image->index), image->path,
                           kProductPictureCentre);
    }
  }
};

}  // namespace

bool CSceneIAP::init() {
  BuildDialog(*this, "ScenePay.csb");
  payPanel_ = Find<Widget>(this, "Panel_Pay");
  uicommon::Hide(payPanel_);
  // The ways to pay share Order and differ just in the event they post.
  OnTap(payPanel_, "Button_WX", Click::Sound, [this] { Order(MainEvent::BuyWithWeChat); });
  OnTap(payPanel_, "Button_ZFB", Click::Sound, [this] { Order(MainEvent::BuyWithAlipay); });
  OnTap(payPanel_, "Button_Hide", Click::Sound, [this] { uicommon::Hide(payPanel_); });
  return true;
}

void CSceneIAP::onEnter() {
  // Opened before the products are requested, so that it is listening when their pictures arrive.
  sink_.Open<CEventIAP>(*this);
  CSceneScript::onEnter();
  CMainEvent::OnGetAppleShop();
  ShowOwnGold(*this, kGoldLabel);
}

void CSceneIAP::onExit() {
  sink_.Close();
  CSceneScript::onExit();
}

void CSceneIAP::OnClickBuy(engine::Widget& button) {
  // Kept in a member because the payment buttons lie in another panel and have no link to the
  // product's row.
  pid_ = GetText(&button, "pid");
  ShowCharge(GetText(button.parent(), "Text_Coin"), GetText(&button, "Text_RMB"));
}

void CSceneIAP::ShowCharge(const std::string& name, const std::string& price) {
  uicommon::Show(payPanel_);
  SetText(payPanel_, "Text_Name", name);
  SetText(payPanel_, "Text_Price", price);
}

void CSceneIAP::Order(MainEvent wayToPay) const {
  // The length goes ahead of the text in 16 bits, so an id may have up to 65535 bytes. The id
  // "coins_6" is posted as 7 and then the text.
  PostMainEvent(wayToPay, static_cast<uint16_t>(pid_.size()), pid_);
}
