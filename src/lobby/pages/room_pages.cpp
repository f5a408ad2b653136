/*
 * Builds the pages that lie between the lobby and a table for the chosen sign. The pages share no
 * object: each looks up the chosen sign while it is built, so ChooseSign has to come before
 * CreateScene. The game page leads to the two category pages, where a tap enters a category's game
 * and the sink of CSceneCategories carries the player on to a room. CSceneRoomList follows when
 * the resources hold a room list page.
 */
#include "lobby/pages/room_pages.h"

#include "core/format.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/list_view.h"
#include "lobby/catalogue/game_config.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/catalogue/room_manage.h"
#include "lobby/pages/room_entry.h"
#include "lobby/pages/scene_lobby.h"
#include "net/game_connect.h"
#include "ui/message_tip.h"
#include "ui/screen_kit.h"

namespace {

Ref<CGameSign> ChosenGames() { return CGameManage::CreateInstance()->GetGameSign(ChosenSign()); }

void FillTableButton(engine::Widget* button, const CCategory& category, const IGameConfig& config) {
  SetText(button, "Label_Name", category.GetName());
  SetText(button, "Label_Limit", config.GetLimitText());
  SetText(button, "Label_Player_Count", category.GetPlayerCount());
  SetText(button, "Label_LeastGold", category.GetLeastGold());
  SetText(button, "Label_Blind", config.GetBlindText(category.GetBlind()));
}

}  // namespace

bool CSceneGamePage::init() {
  if (!CSceneScript::init()) return false;
  AddLobbyBar();
  // Each sign has its own layout, named by its number: a sign with the value 3 loads
  // "publish/GamePage_3.json".
  engine::Widget* page = engine::loadWidgetLayout(
      Format("publish/GamePage_%d.json", static_cast<int32_t>(ChosenSign())));
  OnTap(page, "Button_back", Click::Silent, [] {
    // The lobby starts with no sign chosen. The back button of a category page keeps the sign,
    // because the game page needs it to find its layout.
    ChooseSign(GameSign::None);
    ReplaceScene(CSceneLobby::CreateScene());
  });
  OnTap(page, "Button_game", Click::Silent, [] { ReplaceScene(CSceneRoomGeneral::CreateScene()); });
  OnTap(page, "Button_sng", Click::Silent, [] { ReplaceScene(CSceneRoomSNG::CreateScene()); });
  // Tournaments have no page yet; the entrance says so rather than lie dead.
  OnTap(page, "Button_mtt", Click::Silent, [] { CUIMessageTip::Show(LanguageText("mtt_closed")); });
  addChild(page);
  return true;
}

void CSceneCategories::onEnter() {
  // Opened before the base class runs its entry, so that events raised from there on find a
  // listener.
  sink_.Open<CEventRoomGeneral>(*this);
  CSceneLobbyControl::onEnter();
}

void CSceneCategories::onExit() {
  sink_.Close();
  CSceneLobbyControl::onExit();
}

void CSceneCategories::TouchEvent_Back() {
  const auto games = ChosenGames();
  // A sign whose mode is Table or above has no game page in between, so the way back is straight
  // to the lobby. A lower mode, or a sign missing from the catalogue, leads to the game page.
  const bool hasOneMode = games && games->GetMode() >= GameMode::Table;
  ReplaceScene(hasOneMode ? CSceneLobby::CreateScene() : CSceneGamePage::CreateScene());
}

bool CSceneRoomGeneral::init() {
  if (!CSceneScript::init()) return false;
  AddLayout(this, "publish/SceneRoomGeneral.json");
  OnTap(this, "Button_back", Click::Silent, TouchEvent_Back);

  const auto games = ChosenGames();
  const auto config = CGameConfig::GetConfig(ChosenSign());
  auto* buttons = Find<engine::Widget>(this, "Panel_Buttons");
  // Returning true still opens the page, without table buttons but with a back button that works;
  // false would report that the page failed to build.
  if (!games || !config) return true;
  int count = 0;
  games->EachCategory([&](CCategory& category) {
    if (category.GetMode() > GameMode::LastTable) return;
    // The count moves on only for categories that are shown, so the buttons fill without gaps: a
    // table, a sit-and-go and another table use the numbers 0 and 1.
    const std::string name = Numbered("Button_", count++);
    SetVisible(buttons, name, true);
    FillTableButton(Find<engine::Widget>(buttons, name), category, *config);
    EnterOnTap(buttons, name, category, Click::Silent);
  });
  return true;
}

bool CSceneRoomSNG::init() {
  if (!CSceneScript::init()) return false;
  AddLayout(this, "publish/SceneRoomSNG.json");
  OnTap(this, "Button_Back", Click::Silent, TouchEvent_Back);
  OnTap(this, "Button_Help", Click::Silent,
        [] { ShowOnScene(CSceneSNGHelp::create(), ZOrder::ScriptDialog); });
  OnTap(this, "Button_Cost_Help", Click::Silent,
        [this] { SetShown(this, "Panel_Cost_Help", true); });
  // The help panel closes itself: a tap on it hides it again.
  OnTap(this, "Panel_Cost_Help", Click::Silent,
        [this] { SetShown(this, "Panel_Cost_Help", false); });

  const auto games = ChosenGames();
  auto* list = Find<engine::ListView>(this, "ListView_Room");
  // As on the table page, a missing catalogue entry or list leaves an empty page that can still be
  // left.
  if (!games || !list) return true;
  games->EachCategory([list](CCategory& category) {
    if (category.GetMode() != GameMode::SitAndGo) return;
    engine::Widget* row = engine::loadWidgetLayout("publish/RoomSNGItem.json");
    FillMatchRow(row, category);
    EnterOnTap(row, "Button_Signup", category, Click::Silent);
    list->addItem(row);
  });
  return true;
}

bool CSceneSNGHelp::init() {
  AddLayout(this, "publish/SNG_Help.json");
  OnTap(this, "Button_Close", Click::Silent, [this] { removeFromParent(); });
  return true;
}

bool CSceneRoomList::init() {
  if (!CSceneScript::init()) return false;
  AddLobbyBar();
  AddLayout(this, "publish/SceneRoomList.json");
  OnTap(this, "Button_Quit_Game", Click::Sound, [] { CGameConnect::CreateInstance()->QuitGame(); });
  return true;
}

void CSceneRoomList::onEnter() {
  sink_.Open<CEventRoomList>(*this);
  CSceneLobbyControl::onEnter();
  // The event that led here went to the page before, so this page has to ask for the rooms itself.
  // It does so last, when its sink is open.
  CRoomManage::CreateInstance()->RefreshRoomList();
}

void CSceneRoomList::onExit() {
  sink_.Close();
  CSceneLobbyControl::onExit();
}
