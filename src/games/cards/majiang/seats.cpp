// The players of a MaJiang table: who sits where, who is ready and who is hosted.

#include "app/main_event.h"
#include "elements/lookups.h"
#include "games/cards/majiang/event_majiang.h"
#include "games/cards/majiang/places.h"
#include "games/cards/majiang/rows/hand_row.h"
#include "games/cards/majiang/scene_majiang.h"
#include "lobby/user_info.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

using namespace majiang;

void CEventMaJiang::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (seat < 0) return;
  SetPlayerVisible(seat, true);
  SetPlayerName(seat, player.GetName());
  SetPlayerGold(seat, uicommon::GetGold(player));
  SetPlayerId(seat, player.GetID());
  // The portrait lies under the head, which is clear until a picture has been fetched.
  uicommon::SetCharacterIcon(PanelAt(seat), "Image_Icon", player.GetIcon());
  CMainEvent::DownHead(PictureKind::SeatHead, player.GetID(), seat, player.GetHead());
  SetPlayerReady(seat, player.GetReady() > 0);
  SetPlayerHost(seat, player.GetHost() > 0);
  if (const auto items = FindAtSeat<CItemsElement>(seat)) OnUpdateElement(*items);
  if (player.GetGameState() != kActing) return;
  // A player pushed again as his turn begins keeps the drawn tile apart, as a change of his state
  // would.
  NewItem(player);
  ShowTime();
}

void CEventMaJiang::OnUpdateElement(CMyPlayerElement& self) {
  CUserInfo::SetInfo();
  screen().SetReadyState(self.GetReady() == 0);
  ShowControl(self);
}

void CEventMaJiang::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  const int seat = player.GetPos();
  switch (change.property) {
    case Property::Name:
    case Property::ItemState:
      return SetPlayerName(seat, player.GetName());
    case Property::Gold:
    case Property::MatchScore:
      return SetPlayerGold(seat, uicommon::GetGold(player));
    case Property::Pos:
      // Whoever moves sits down again at the new seat; the old one is empty already.
      return OnUpdateElement(player);
    case Property::Ready:
      return SetPlayerReady(seat, player.GetReady() > 0);
    case Property::GameState:
      NewItem(player);
      return ShowTime();
    case Property::Host:
      return SetPlayerHost(seat, player.GetHost() > 0);
    default:
      return;
  }
}

void CEventMaJiang::OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) {
  switch (change.property) {
    case Property::GameState:
    case Property::GameState1:
      return ShowControl(self);
    case Property::Host:
      return screen().SetReadyState(self.GetHost() == 0);
    case Property::Gold:
    case Property::MatchScore:
      return CUserInfo::SetGold(change.previous.AsInt64());
    case Property::Name:
      return CUserInfo::SetName();
    case Property::Pos:
      // The table turns with the local player's seat. Who stands up watches the others on, drawn
      // from no seat of one's own at once, while the local player is known: the hall may be
      // taking it away, and what it says then must find the table drawn.
      ClearAll();
      if (change.value.AsInt() >= 0) return CElementManage::CreateAllElement();
      return DrawAllAgain();
    default:
      return;
  }
}

void CEventMaJiang::ClearAll() {
  ForgetSeats();
  for (int seat = 0; seat < kPlaceCount; ++seat) ClearSeat(seat);
}

void CEventMaJiang::OnClearElement(CElement& element) {
  CTableEvent::OnClearElement(element);
  if (!TryQuery<CMyPlayerElement>(&element)) return;
  // Who is taken away has no request left to make.
  SetReadyBtnVis(false);
  screen().ShowClaims(0);
}

void CEventMaJiang::OnSeatLeft(int seat, int32_t playerId) {
  IsSelf(playerId) ? ClearPlace(kOwnPlace) : ClearSeat(seat);
}

void CEventMaJiang::ClearSeat(int seat) {
  if (seat >= 0) ClearPlace(ConvertPos(seat));
}

void CEventMaJiang::ClearPlace(int place) {
  engine::Widget* panel = GetUserPanel(place);
  if (panel) panel->setVisible(false);
  SetShown(panel, "user_ready", false);
  SetShown(panel, "user_host", false);
  SetText(panel, "user_name", "");
  SetText(panel, "user_gold", uicommon::ConvGoldStr(0));
  SetPicture(panel, "Image_Head", "null.png");
  SetItemsAt(place, {}, false);
  SetShowItemsAt(place, {});
}

void CEventMaJiang::SetPlayerVisible(int seat, bool visible) {
  engine::Widget* panel = PanelAt(seat);
  if (panel) panel->setVisible(visible);
  SetShown(panel, "user_ready", false);
  SetShown(panel, "user_host", false);
}

void CEventMaJiang::SetPlayerName(int seat, std::string_view name) {
  SetText(PanelAt(seat), "user_name", name);
}

void CEventMaJiang::SetPlayerGold(int seat, int64_t gold) {
  SetText(PanelAt(seat), "user_gold", uicommon::ConvGoldStr(gold));
}

void CEventMaJiang::SetPlayerId(int seat, int id) {
  if (engine::Node* head = Find(PanelAt(seat), "Image_Head")) {
    head->setTag(id);
    head->setUserValue(id);
  }
}

void CEventMaJiang::SetPlayerReady(int seat, bool ready) {
  const auto room = FindRoom();
  SetShown(PanelAt(seat), "user_ready", ready && !(room && room->GetGameState() == kRoomPlaying));
}

void CEventMaJiang::SetPlayerHost(int seat, bool hosted) {
  engine::Widget* panel = PanelAt(seat);
  SetShown(panel, "user_host", hosted);
  const auto self = Self();
  if (!panel || !self || self->GetPos() != seat) return;
  screen().ShowCancelHost(hosted);
  if (CItemControlMaJiang* hand = screen().GetUserItems(kOwnPlace)) hand->setTouchEnabled(!hosted);
}

void CEventMaJiang::UpdateHead(IMemoryStream& data) {
  if (const std::optional<HeadNotice> head = ReadHeadNotice(data, PictureKind::SeatHead)) {
    UpdateHead(head->playerId, ConvertPos(head->index), head->path);
  }
}
