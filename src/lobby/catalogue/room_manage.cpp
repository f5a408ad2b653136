#include "lobby/catalogue/room_manage.h"

#include <algorithm>

#include "core/language.h"
#include "elements/lookups.h"
#include "engine/widgets/page_view.h"
#include "lobby/catalogue/slot_pages.h"
#include "ui/screen_kit.h"

namespace {

void DrawRoom(engine::Widget* picture, const CRoom& room) {
  picture->setTag(room.GetID());
  OnTap(picture, Click::Sound, [id = room.GetID()] { UseSelfSkill(Skill::EnterRoom, id); });
  SetText(picture, "Label_Room_ID", room.GetID());
  SetText(picture, "Label_Player_Count",
          Format("%d/%d", room.GetPlayerCount(), room.GetPlayerMax()));
  SetText(picture, "Label_State", LanguageText(room.GetState() > 0 ? "gameing" : "waiting"));
}

/// Shows the number of the page now, and after every turn.
void NumberPages(engine::Widget* panel, engine::PageView& view) {
  const auto show = [panel](const engine::PageView* turned) {
    SetText(panel, "Label_Room_Page",
            Format("%d/%d", turned->currentPage() + 1, turned->pageCount()));
  };
  show(&view);
  view.setTurnHandler(show);
}

}  // namespace

Ref<CRoom> CRoom::CreateInstance(const RoomListRecord& record) {
  Ref<CRoom> room = CMemoryPool<CRoom>::Alloc();
  if (room) room->record_ = record;
  return room;
}

void CRoomManage::AddRoom(const RoomListRecord& record) {
  const ScopedLock lock(lock_);
  if (Ref<CRoom> room = CRoom::CreateInstance(record)) rooms_.push_back(std::move(room));
}

void CRoomManage::Clear() {
  const ScopedLock lock(lock_);
  rooms_.clear();
}

std::vector<Ref<CRoom>> CRoomManage::FullestFirst() const {
  const ScopedLock lock(lock_);
  std::vector<Ref<CRoom>> rooms = rooms_;
  std::stable_sort(rooms.begin(), rooms.end(), [](const auto& one, const auto& other) {
    return one->GetPlayerCount() > other->GetPlayerCount();
  });
  return rooms;
}

int32_t CRoomManage::QuickFind() const {
  for (const Ref<CRoom>& room : FullestFirst()) {
    if (room->GetPlayerCount() < room->GetPlayerMax()) return room->GetID();
  }
  return kNoRoom;
}

int32_t CRoomManage::GetRoomPlayerCount(int32_t roomId) const {
  const ScopedLock lock(lock_);
  const auto found = std::find_if(rooms_.rbegin(), rooms_.rend(),
                                  [roomId](const auto& room) { return room->GetID() == roomId; });
  return found == rooms_.rend() ? -1 : (*found)->GetPlayerCount();
}

void CRoomManage::RefreshRoomList() const {
  auto* panel = Find<engine::Widget>(RunningScene(), "Panel_Lobby");
  auto* view = Find<engine::ScrollView>(panel, "ListView_Room");
  if (!view) return;
  SlotPages pages(*view, "publish/Room_Info.json", "Image_Room_%d");
  for (const Ref<CRoom>& room : FullestFirst()) {
    if (engine::Widget* picture = pages.TakeSlot()) DrawRoom(picture, *room);
  }
  if (auto* pageView = dynamic_cast<engine::PageView*>(view)) NumberPages(panel, *pageView);
  uicommon::PlayAction(panel, "ShowRoomList");
  uicommon::StopAction(panel, "SceneLobby");
}
