#include "games/fish/table/event_fish.h"

#include "elements/lookups.h"
#include "games/fish/table/scene_fish.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

engine::Widget* CEventFish::GetUserPanel(int place) { return screen().GetUserPanel(place); }

engine::Widget* CEventFish::FindUserPanel(int seat) { return screen().FindUserPanel(seat); }

void CEventFish::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::HeadReady:
      return UpdateHead(data);
    case MainEvent::NetContact:
      if (const auto net = Read<ShotContact>(data)) OnClearBlow(*net);
      return;
    case MainEvent::Capture:
      if (const auto netId = Read<int32_t>(data)) OnCapture(*netId);
      return;
    default:
      return RouteElementEvent(id, data);
  }
}

void CEventFish::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (seat < 0) return;
  SetPlayerGold(seat, uicommon::GetGold(player));
  SetWeapon(seat, player.GetItemState());
  SetScore(seat, player.GetChips0());
  VisiblePlayer(seat, true);

  engine::Widget* panel = FindUserPanel(seat);
  if (panel) panel->setTag(player.GetID());
  uicommon::SetCharacterIcon(panel, "Image_Icon", player.GetIcon());
  SetText(panel, "Label_Name", player.GetName());
  // Whoever sat here before may have left a head picture.
  if (engine::Node* head = Find(panel, "Image_Head")) head->removeAllChildren();
  CMainEvent::DownHead(PictureKind::SeatHead, player.GetID(), seat, player.GetHead());
  // Who sits down, or comes back to the table, meets the crown where the scores put it now, not
  // at the next change of a score.
  SetMaxScoreEffect();
}

void CEventFish::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  switch (change.property) {
    case Property::Gold:
    case Property::MatchScore:
      SetPlayerGold(player.GetPos(), uicommon::GetGold(player));
      return SetMaxScoreEffect();
    case Property::Pos:
      // Whoever moves sits down again at the new seat; the old one is empty already. A first seat
      // waits for the player to be announced.
      if (change.previous.type != ValueType::None) OnUpdateElement(player);
      return;
    case Property::ItemState:
      return SetWeapon(player.GetPos(), change.value.AsInt());
    case Property::Name:
      return SetText(FindUserPanel(player.GetPos()), "Label_Name", player.GetName());
    case Property::Chips0:
      return SetScore(player.GetPos(), player.GetChips0());
    default:
      return;
  }
}

void CEventFish::OnClearElement(CElement& element) {
  CTableEvent::OnClearElement(element);
  if (element.GetType() == ElementType::Player) {
    if (const auto player = Query<CPlayerElement>(&element)) OnClearElement(*player);
  } else if (element.GetType() == ElementType::Items) {
    if (const auto fish = Query<CItemsElement>(&element)) OnClearElement(*fish);
  }
}

void CEventFish::OnClearElement(CPlayerElement& player) {
  // Who is taken away has no weapon to change.
  if (!TryQuery<CMyPlayerElement>(&player)) return;
  for (const char* button : {"Button_Next_Weapon", "Button_Prev_Weapon"}) {
    SetShown(&screen(), button, false);
  }
}

void CEventFish::OnSeatLeft(int seat, int32_t playerId) {
  if (!IsSelf(playerId)) {
    VisiblePlayer(seat, false);
  } else {
    // The local player is drawn at the panel tagged with its id, whatever its seat says by now.
    for (int place = 1; engine::Widget* panel = GetUserPanel(place); ++place) {
      if (panel->tag() == playerId) panel->setVisible(false);
    }
  }
  // The crown goes to the best score of those who stay.
  SetMaxScoreEffect();
}

void CEventFish::UpdateHead(IMemoryStream& data) {
  if (const auto head = ReadHeadNotice(data, PictureKind::SeatHead)) {
    uicommon::setClippingHead(FindUserPanel(head->index), "Image_Head", head->path);
  }
}

void CEventFish::SetPlayerGold(int seat, int64_t gold) {
  SetText(FindUserPanel(seat), goldLabel_, uicommon::ConvGoldStr(gold));
}

void CEventFish::SetScore(int seat, int64_t score) {
  SetText(FindUserPanel(seat), "AtlasLabel_Score", score);
}

void CEventFish::VisiblePlayer(int seat, bool visible) {
  if (engine::Widget* panel = FindUserPanel(seat)) panel->setVisible(visible);
}

void CEventFish::OnClearBlow(const ShotContact& net) {
  screen().RemoveBlow(net.playerId, net.shotId);
}
