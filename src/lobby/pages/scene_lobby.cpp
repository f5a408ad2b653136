/*
 * Runs the lobby, from the catalogue of signs down to entering a game. Entry opens the sink and
 * asks for the gold and the game list; GameListReady then makes RefreshCategoryList build either a
 * tile for each sign or, in a layout without that list, the rows of the only sign. Taps on a mode
 * go through an event and back to the catalogue, while taps on a game enter it or open its match
 * entry. Most taps are ignored during a game, when the room events inherited from CEventRoomList
 * matter instead.
 */
#include "lobby/pages/scene_lobby.h"

#include "app/audio_manage.h"
#include "app/main_event.h"
#include "app/scene_general.h"
#include "core/config.h"
#include "core/language.h"
#include "core/wire.h"
#include "engine/layout/animations.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"
#include "lobby/account_screens.h"
#include "lobby/catalogue/game_config.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/catalogue/room_manage.h"
#include "lobby/catalogue/slot_pages.h"
#include "lobby/pages/room_entry.h"
#include "net/game_connect.h"
#include "net/upcalls.h"
#include "platform/api_inteface.h"
#include "platform/sign_in.h"
#include "ui/message_box.h"
#include "ui/message_wait.h"
#include "ui/push_info.h"
#include "ui/screen_kit.h"

namespace {

/// Holds the signs when the layout gives them a plain panel.
class CCoverView : public Creatable<CCoverView, engine::PageView> {
 public:
  /// The panel's own, made on first use.
  static CCoverView* Of(engine::Widget& panel) {
    constexpr int kTag = 22;
    // The tag finds the view made by an earlier call, so repeated refreshes share one view instead
    // of stacking new ones. A child of another type under the same tag does not count.
    if (auto* known = dynamic_cast<CCoverView*>(panel.childByTag(kTag))) return known;
    CCoverView* view = create();
    const engine::Size size = panel.contentSize();
    view->setContentSize(size);
    view->setAnchor({0.5f, 0.5f});
    // With the anchor in the middle, half the size makes the view cover the panel exactly: in a
    // panel of 600 by 400 it sits at 300, 200.
    view->setPosition(size.width / 2, size.height / 2);
    view->setClipsToBounds(false);
    panel.addChild(view, 0, kTag);
    return view;
  }
};

class CEventLobby : public SinkOf<CSceneLobby, CEventRoomList> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    switch (id) {
      case MainEvent::GameListReady:
        return screen().RefreshCategoryList();
      case MainEvent::LobbyModeChosen:
        return OnRefreshGameList(data);
      case MainEvent::NotOnWifi:
        return CUIMessageBox::MessageBox(LanguageText("wifi_tip"));
      default:
        // Room list and carry gold events still have to reach the base class, or a player in a
        // game would see no rooms here.
        return CEventRoomList::OnEvent(id, data);
    }
  }

 private:
  static void OnRefreshGameList(IMemoryStream& data) {
    // The sign comes first and the text second, in the order in which TouchEvent_Mode posts them.
    // If either cannot be read, nothing is refreshed.
    const auto sign = Read<GameSign>(data);
    const auto category = ReadSizedText(data, kTextLimit);
    if (sign && category) CGameManage::CreateInstance()->RefreshGameList(*sign, *category);
  }
};

/// A tap that counts, and sounds, only while the player is in no game.
void OnTapOutsideGame(engine::Widget* widget, TapAction action) {
  // Bound as silent because the click is played by hand, after the check; otherwise an ignored tap
  // would sound too. The check runs at each tap, so entering or leaving a game needs no new
  // binding.
  OnTap(widget, Click::Silent, [action = std::move(action)] {
    if (IsInGame()) return;
    CAudioManage::playClick();
    action();
  });
}

void AddTile(SlotPages& pages, const CGameSign& sign) {
  const auto id = static_cast<int32_t>(sign.GetID());
  const std::string name = Numbered("Category_", id);
  engine::Widget* tile = engine::loadWidgetLayout("publish/" + name + ".json");
  // A slot is taken only once the tile has loaded. If the second of three signs has no layout, the
  // third moves up into the second slot and no gap is left.
  engine::Widget* slot = tile ? pages.TakeSlot() : nullptr;
  if (!slot) return;
  tile->setTag(id);
  if (engine::hasLayoutAction(*tile, name)) uicommon::PlayAction(tile, name);
  SetText(tile, "Label_Player_Count", sign.GetPlayerCount());
  OnTapOutsideGame(tile, [id] { CMainEvent::EnterCategory(GameSign{id}); });
  slot->addChild(tile);
}

void AnnounceFirstEntry() {
  // Both notices are posted as events: CEventLobby answers this one with a message box, and
  // CEventLobbyControl answers ShowActivities by opening the activities. The sinks must therefore
  // be open already.
  if (!ApiInteface::IsWIFI()) PostMainEvent(MainEvent::NotOnWifi);
  if (CConfig::GetValue("pop_quest").asInt() > 0 && !IsInGame()) {
    PostMainEvent(MainEvent::ShowActivities);
  }
}

}  // namespace

bool CSceneLobby::init() {
  if (!CSceneScript::init()) return false;
  engine::Node* root = engine::loadNodeFile("SceneLobby.csb");
  // This layout has the bar's buttons in it, so they are bound in place and AddLobbyBar is not
  // called.
  Init(root);
  SetShown(root, "Button_Quit", false);
  OnTap(root, "Button_Back_Login", Click::Sound, SignOut);
  OnTap(root, "Button_Quit_Game", Click::Sound, [] { CGameConnect::CreateInstance()->QuitGame(); });
  OnTapOutsideGame(Find<engine::Widget>(root, "Button_Back"), [this] { TouchEvent_Back(); });
  auto* modes = Find<engine::ListView>(root, "ListView_Mode");
  OnTapOutsideGame(modes, [this, modes] { TouchEvent_Mode(*modes); });
  auto* games = Find<engine::ListView>(root, "ListView_Game");
  OnTapOutsideGame(games, [games] { TouchEvent_Game(*games); });
  addChild(root);
  return true;
}

void CSceneLobby::onEnter() {
  // Must come before the requests below, whose answers arrive as events such as GameListReady.
  sink_.Open<CEventLobby>(*this);
  CSceneLobbyControl::onEnter();
  for (const PushKind kind : {PushKind::System, PushKind::WorldChat, PushKind::Notice}) {
    PostMainEvent(MainEvent::PushMessage, kind);
  }
  CGameConnect::CreateInstance()->RefreshGold();
  CGameConnect::CreateInstance()->RefreshGameList();
  // The tiles take no taps during a game, so its rooms and their way out are shown.
  if (IsInGame()) CRoomManage::CreateInstance()->RefreshRoomList();
  // Reads the flag and clears it in one step, so a later return to the lobby shows no pop-ups
  // until a login sets it again.
  if (std::exchange(g_isShowMission, false)) AnnounceFirstEntry();
}

void CSceneLobby::onExit() {
  sink_.Close();
  CSceneLobbyControl::onExit();
}

void CSceneLobby::RefreshCategoryList() {
  const auto catalogue = CGameManage::CreateInstance();
  auto* holder = FindOptional<engine::Widget>(this, "ListView_Category");
  if (!holder) {
    if (const std::optional<GameSign> only = catalogue->FindOnlySign()) ShowCategory(*only);
    return;
  }
  auto* view = dynamic_cast<engine::ScrollView*>(holder);
  // A scroll view takes the pages of slots directly; a plain panel gets a CCoverView laid over it
  // to hold them.
  SlotPages pages(view ? *view : *CCoverView::Of(*holder), "publish/Game_Category_info.json",
                  "Panel_%d");
  catalogue->EachGameSign([&pages](const CGameSign& sign) { AddTile(pages, sign); });
}

void CSceneLobby::ShowCategory(GameSign sign) {
  auto* list = Find<engine::ListView>(this, "ListView_Room");
  if (!list) return;
  // Remembered for the code that later asks for ChosenSign, and set even if the checks below leave
  // the list without rows.
  ChooseSign(sign);
  const auto games = CGameManage::CreateInstance()->GetGameSign(sign);
  if (!games || !CGameConfig::GetConfig(sign)) return;
  games->EachCategory([list](CCategory& category) {
    engine::Node* row = CSceneGeneralNode::CreateNode("RoomItem.csb");
    FillMatchRow(row, category);
    // The icon number picks the file: 3 gives "Image/lobby/lobby_room_icon3.png".
    SetPicture(row, "Button_Signup",
               Format("Image/lobby/lobby_room_icon%d.png", category.GetIcon()));
    EnterOnTap(row, "Button_Signup", category, Click::Sound);
    list->addItem(row);
  });
}

void CSceneLobby::TouchEvent_Mode(engine::ListView& modes) const {
  engine::Node* item = uicommon::GetListViewSelectItem(&modes, modes.touchEndPosition());
  if (const auto* name = Find<engine::Text>(item, "Label_Name")) {
    // The event carries the sign and then the name as sized text, and OnRefreshGameList has to
    // read them in just this way. A tap that hits no named item posts nothing.
    PostMainEvent(MainEvent::LobbyModeChosen, selectedSign_, SizedText{name->text()});
  }
}

void CSceneLobby::TouchEvent_Game(engine::ListView& games) {
  const engine::Node* item = uicommon::GetListViewSelectItem(&games, games.touchEndPosition());
  // The tag of a list item is the key to its game. A tap beside the items, or a tag that the
  // catalogue does not know, ends here.
  const auto game = item ? CGameManage::CreateInstance()->FindGameInfo(item->tag()) : nullptr;
  if (!game) return;
  if (game->IsMatch()) return g_accountScreens.matchEntry(game->GetID());
  // Modes above Table get a waiting message, shown before the request goes out; Table and the
  // modes below it enter without one.
  if (game->GetMode() > GameMode::Table) {
    CUIMessageWait::Show(LanguageText("enter_room"), "enter_room", kRequestWaitSeconds);
  }
  CGameConnect::CreateInstance()->EnterGame(game->GetID());
}

void CSceneLobby::TouchEvent_Back() {
  uicommon::PlayAction(Find<engine::Widget>(this, "Panel_Lobby"), "ShowCategoryButton");
  if (auto* games = Find<engine::ListView>(this, "ListView_Game")) games->removeAllItems();
  // Forgotten together with the emptied game list, so that no mode event names a sign the player
  // has backed out of.
  selectedSign_ = GameSign::None;
}
