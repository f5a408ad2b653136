// The people at a hundred-player table: the list of players, the banker and the queue for the bank.

#include "app/main_event.h"
#include "elements/lookups.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "games/banker/hundred_table/event_hundred_table.h"
#include "lobby/user_info.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

using engine::ListView;

namespace {

// Sets the text size in the queue: a list 90 high gets names of size 30.
constexpr float kQueueLinesInSight = 3;

bool IsGold(Property property) {
  return property == Property::Gold || property == Property::MatchScore;
}

}  // namespace

// Runs for a player who is announced and, through the change of Pos, for one who moves. The row is
// looked up by its tag, the seat, and reused if there is one. Its user value is the player's ID,
// by which OnSeatLeft finds it. A player with a negative position has no seat and gets no row.
void CEventHundredTable::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (seat < 0) return;
  engine::Widget* row = GetUserPanel(seat);
  if (!row) row = AddPlayerRow();
  if (row) {
    row->setTag(seat);
    row->setUserValue(player.GetID());
    // The list runs in the order of the seats, whatever order the players came or moved in.
    row->setZOrder(seat);
  }
  SetText(row, "Label_Name", player.GetName());
  uicommon::SetCharacterIcon(row, "Image_Icon", player.GetIcon());
  // OnHeadReady hides the icon once a picture has come, so a reused row has to show it again for
  // its new player.
  SetVisible(row, "Image_Icon", true);
  // The banker's seat can be known before its player is. UpdateBanker then found nobody and left
  // the labels alone, and this call fills them in.
  if (seat == bankerSeat_) UpdateBanker(seat);
  CMainEvent::DownHead(PictureKind::SeatHead, player.GetID(), seat, player.GetHead());
}

// The new row carries no seat yet; until the caller tags it, GetUserPanel cannot find it. Gives
// null when the layout has no list.
engine::Widget* CEventHundredTable::AddPlayerRow() {
  ListView* rows = screen().PlayerRows();
  if (!rows) return nullptr;
  engine::Widget* row = engine::loadWidgetLayout("publish/Player_Info1.json");
  rows->addItem(row);
  screen().RegisterHead(row);
  return row;
}

void CEventHundredTable::OnUpdateElement(CMyPlayerElement& self) {
  CUserInfo::SetInfo();
  // The table may have been announced first, and have laid its open hands out already.
  const Ref<CRoomElement> room = FindRoom();
  if (!room || hundred::RoomState{room->GetGameState()} != hundred::RoomState::Open) ClearItems();
  RestoreMyChips(self);
  UpdateMeHead("");
}

void CEventHundredTable::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  // A negative bankerSeat_ means that the system holds the bank. Without the test for it, a player
  // with no seat could match and put their own gold on the banker's label.
  if (IsGold(change.property) && bankerSeat_ >= 0 && player.GetPos() == bankerSeat_) {
    UpdateBankerGold(uicommon::GetGold(player));
  }
  // A name can stand in three places: the player's row, the banker's label and the queue for the
  // bank.
  if (change.property == Property::Name) {
    SetText(GetUserPanel(player.GetPos()), "Label_Name", player.GetName());
    if (bankerSeat_ >= 0 && player.GetPos() == bankerSeat_) UpdateBanker(bankerSeat_);
    RenameInBankerList(player.GetPos(), player.GetName());
  }
  // Whoever moves has a row at the new seat; the old one is gone already.
  if (change.property == Property::Pos) OnUpdateElement(player);
}

void CEventHundredTable::OnUpdateBuffer(CMyPlayerElement& /*self*/, const _UPDATE_BUFFER& change) {
  if (IsGold(change.property)) CUserInfo::SetGold(change.previous.AsInt64());
  if (change.property == Property::Name) CUserInfo::SetName();
  OnOwnBetChanged(change);
}

void CEventHundredTable::OnClearElement(CElement& element) {
  CTableEvent::OnClearElement(element);
  // Who is taken away has no stake or bank to ask for.
  if (!TryQuery<CMyPlayerElement>(&element)) return;
  for (const char* controls : {"ListView_Chips", "Button_Apply_Banker"}) {
    SetShown(&screen(), controls, false);
  }
}

// Goes by the player's ID and not by the seat, because the row at that seat may belong to somebody
// else by now.
void CEventHundredTable::OnSeatLeft(int /*seat*/, int32_t playerId) {
  ListView* rows = screen().PlayerRows();
  if (!rows) return;
  // A copy, so that taking rows out of the list does not disturb the loop.
  const std::vector<engine::Node*> items = rows->items();
  for (engine::Node* row : items) {
    if (row->userValue() == playerId) row->removeFromParent();
  }
}

// The notice's index is read as a seat, matching the one handed to DownHead. The icon goes once
// the picture is there to replace it; a notice that cannot be read as a seat's head changes
// nothing.
void CEventHundredTable::OnHeadReady(IMemoryStream& data) {
  const auto head = ReadHeadNotice(data, PictureKind::SeatHead);
  if (!head) return;
  UpdateHead(head->playerId, head->index, head->path);
  SetVisible(GetUserPanel(head->index), "Image_Icon", false);
}

// A negative seat stands for the system, shown with 0 gold. For a seat whose player is not known
// yet, the seat is remembered and the labels stay as they are until that player is announced.
void CEventHundredTable::UpdateBanker(int seat) {
  bankerSeat_ = seat;
  if (seat < 0) {
    UpdateBankerName(LanguageText("system"));
    UpdateBankerGold(0);
  } else if (const auto banker = PlayerAt(seat)) {
    UpdateBankerName(banker->GetName());
    UpdateBankerGold(uicommon::GetGold(*banker));
  }
}

void CEventHundredTable::UpdateBankerName(std::string_view name) {
  SetText(Root(), "Image_Score/Label_Name", name);
}

void CEventHundredTable::UpdateBankerGold(int64_t gold) {
  SetText(Root(), "Image_Score/Label_Score", uicommon::ConvGoldStr(gold));
}

void CEventHundredTable::SetBankerList(const CRoomElement& room) {
  if (auto* queue = Find<ListView>(Root(), "ListView_Banker")) queue->removeAllItems();
  // The bytes are signed seats: 255 becomes -1, which AddBankerList turns down.
  for (const uint8_t seat : room.GetBankerList()) AddBankerList(static_cast<int8_t>(seat));
}

void CEventHundredTable::AddBankerList(int seat) {
  auto* queue = Find<ListView>(Root(), "ListView_Banker");
  const auto player = PlayerAt(seat);
  // A seat waits in the queue once, also when the room drawn from the elements has it already.
  if (!queue || !player || seat < 0 || queue->innerContainer()->childByTag(seat)) return;
  const engine::Size size = queue->contentSize();
  auto* entry = engine::create<engine::Text>(player->GetName(), size.height / kQueueLinesInSight);
  entry->setMaxWidth(size.width);
  // The tag is what the check for duplicates, RemoveBankerList and RenameInBankerList look for.
  entry->setTag(seat);
  queue->addItem(entry);
}

void CEventHundredTable::RemoveBankerList(int seat) {
  if (auto* queue = Find<ListView>(Root(), "ListView_Banker")) {
    queue->innerContainer()->removeChildByTag(seat);
  }
}

// Does nothing for a seat that is not waiting in the queue, so it can be called for whoever
// changes their name.
void CEventHundredTable::RenameInBankerList(int seat, std::string_view name) {
  auto* queue = Find<ListView>(Root(), "ListView_Banker");
  auto* entry =
      queue ? dynamic_cast<engine::Text*>(queue->innerContainer()->childByTag(seat)) : nullptr;
  if (entry) entry->setText(name);
}
