/*
 * Leads a player from a category to a seat. A tap made by EnterOnTap enters a game; when its room
 * list is ready, the page's event sink calls OnRefreshRoomList, which either chooses a room or, on
 * a page that lists rooms, refreshes the list.
 */
#include "lobby/pages/room_entry.h"

#include "core/language.h"
#include "elements/lookups.h"
#include "engine/io/files.h"
#include "lobby/carry_gold.h"
#include "lobby/catalogue/category.h"
#include "lobby/catalogue/room_manage.h"
#include "lobby/pages/room_pages.h"
#include "ui/screen_kit.h"

bool HasRoomListPage() { return engine::files::exists("SceneRoomList.json"); }

void ChooseRoom() {
  if (HasRoomListPage()) return ReplaceScene(CSceneRoomList::CreateScene());
  const int32_t room = CRoomManage::CreateInstance()->QuickFind();
  // A result of 0 or less means that no room was found, and then no request is sent.
  if (room > 0) UseSelfSkill(Skill::EnterRoom, room);
}

void EnterOnTap(engine::Node* root, const std::string& button, CCategory& category, Click click) {
  // The tap holds its own reference, so the category stays alive as long as the button can be
  // tapped, even if the catalogue lets go of it.
  OnTap(root, button, click, [held = Ref(&category)] { held->QuickEnter(); });
}

void FillMatchRow(engine::Node* row, const CCategory& category) {
  const int64_t fee = category.GetSignupGold();
  SetText(row, "Label_Name", category.GetName());
  SetText(row, "Label_Player_Count", category.GetPlayerCount());
  SetText(row, "Label_Signup_Gold", fee > 0 ? std::to_string(fee) : LanguageText("free"));
  // Without a prize the label keeps the text it has from the layout.
  if (const auto prize = category.GetFirstPrize()) SetText(row, "Label_First", *prize);
  if (const auto prize = category.GetSecondPrize()) SetText(row, "Label_Second", *prize);
}

void CEventRoomGeneral::OnEvent(MainEvent id, IMemoryStream& data) {
  if (id == MainEvent::RoomListReady) OnRefreshRoomList();
  if (id == MainEvent::CarryGold) CSceneCarryGold::Show(data);
}

// Stays on the page. ChooseRoom would open the room list page again each time the list arrives.
void CEventRoomList::OnRefreshRoomList() { CRoomManage::CreateInstance()->RefreshRoomList(); }
