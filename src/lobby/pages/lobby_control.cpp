/*
 * Gives the pages outside a table their shared user panel, music and button bar. Entering a page
 * opens the sink and starts the music; if there is a local player, it then drops the other
 * elements, fills the panel and asks for the head picture. From then on the sink turns changes of
 * the player's properties into updates of single parts of the panel, mostly through CUserInfo.
 * Init binds the bar from one table of buttons, whose screens are reached through
 * g_accountScreens.
 */
#include "lobby/pages/lobby_control.h"

#include "app/audio_manage.h"
#include "app/main_event.h"
#include "core/config.h"
#include "elements/lookups.h"
#include "engine/layout/loaders.h"
#include "lobby/account_screens.h"
#include "lobby/user_info.h"
#include "platform/web/picture_notice.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"

namespace {

// AddLobbyBar runs before a page adds its own layout, so the bar's place among them has to come
// from this order and not from the sequence of adding.
constexpr int kLobbyBarZOrder = 5;

enum class Offered { Always, WithWeb, Never };

struct BarButton {
  const char* name;
  // Points to the member and not to an opener, so a tap calls whatever g_accountScreens holds at
  // that moment, even if it was set after the bar was bound.
  AccountScreens::Opener AccountScreens::*screen;
  Offered offered = Offered::Always;
};

constexpr BarButton kBarButtons[] = {
    {"Button_Friend", &AccountScreens::friends},
    {"Button_Ranking", &AccountScreens::ranking},
    {"Button_Activity", &AccountScreens::activities, Offered::WithWeb},
    {"Button_Pay", &AccountScreens::shop},
    {"Button_Pay1", &AccountScreens::shop},
    {"Button_Pay2", &AccountScreens::shop},
    {"Button_Member", &AccountScreens::memberWeb, Offered::WithWeb},
    {"Button_Other_Web", &AccountScreens::otherWeb, Offered::WithWeb},
    {"Button_Exchange", &AccountScreens::prizeShop, Offered::WithWeb},
    {"Button_VIP", &AccountScreens::vip},
    {"Button_Bank", &AccountScreens::bank},
    {"Button_Setup", &AccountScreens::setup},
    {"Button_AppHelp", &AccountScreens::appHelp},
    {"Button_Package", &AccountScreens::package},
    {"Button_Share", &AccountScreens::shareReward},
    {"Button_WorldChat", &AccountScreens::worldChat, Offered::Never},
    {"Image_Head", &AccountScreens::individualCenter},
};

void AskForHead(const CMyPlayerElement& self, int32_t seat) {
  CMainEvent::DownHead(PictureKind::OwnHead, self.GetID(), seat, self.GetHead());
}

class CEventLobbyControl : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    switch (id) {
      case MainEvent::SelfPropertyChanged:
        return UpdateSelfBuffer(data);
      case MainEvent::HeadReady:
        return OnHeadReady(data);
      case MainEvent::ShowActivities:
        return g_accountScreens.activities();
      default:
        return;
    }
  }

  using CGameEvent::OnUpdateBuffer;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override {
    switch (change.property) {
      case Property::Name:
        return CUserInfo::SetName();
      case Property::Sex:
        return CUIMessageWait::Hide("change_sex");
      case Property::Icon:
        return CUserInfo::SetIcon();
      case Property::Head:
        return AskForHead(self, self.GetPos());
      case Property::Gold:
      case Property::MatchScore:
        // SetGold needs the amount before the change to show the difference: 500 before and 800
        // now give a tip of +300, unless a change less than two seconds earlier already set the
        // base. An amount of 0 or less before the change empties the tip.
        return CUserInfo::SetGold(change.previous.AsInt64());
      default:
        return;
    }
  }

 private:
  void OnHeadReady(IMemoryStream& data) {
    if (const auto path = ReadOwnHeadPath(data)) UpdateMeHead(*path);
  }
};

}  // namespace

void PlayLobbyMusic() {
  // Each page calls this on entry; without the check the track would start again at every change
  // of page.
  if (!CAudioManage::isPlayingMusic()) CAudioManage::playMusic("sound/login_gb.mp3", true);
}

void CSceneLobbyControl::onEnter() {
  controlSink_.Open<CEventLobbyControl>(*this);
  CSceneScript::onEnter();
  PlayLobbyMusic();
  const auto self = Self();
  if (!self) return;
  CElementManage::CreateInstance()->KeepOnly(self->GetID());
  CUserInfo::SetInfo();
  AskForHead(*self, 0);
}

void CSceneLobbyControl::onExit() {
  controlSink_.Close();
  CSceneScript::onExit();
}

void CSceneLobbyControl::Init(engine::Node* root) {
  const bool hasWeb = CConfig::GetValue("openweb").asInt() > 0;
  for (const BarButton& button : kBarButtons) {
    OnTap(root, button.name, Click::Sound,
          [screen = button.screen] { (g_accountScreens.*screen)(); });
    // With "openweb" at 0 the four WithWeb buttons and the world chat are hidden; at 1 only the
    // world chat is. Buttons on offer are not touched, so one that the layout itself hides stays
    // hidden.
    const bool offered =
        button.offered == Offered::Always || (button.offered == Offered::WithWeb && hasWeb);
    if (!offered) SetShown(root, button.name, false);
  }
  // The lobby's own sheet: the card sheet has the default head too, and would be kept for it
  // after a table.
  uicommon::setClippingHead(Find<engine::Widget>(root, "Panel_UserInfo"), "Image_2", "",
                            "publish/image/ui/icon.plist");
}

void CSceneLobbyControl::AddLobbyBar() {
  engine::Widget* bar = engine::loadWidgetLayout("publish/LobbyControl.json");
  Init(bar);
  addChild(bar, kLobbyBarZOrder);
}
