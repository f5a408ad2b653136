#pragma once

#include <string_view>

#include "games/cards/majiang/rules/tiles.h"
#include "ui/table/table_event.h"

class CSceneMaJiang;

/// Draws a MaJiang table from its elements and notices, and offers the local player the claims that
/// the own hand allows. It keeps no state. A negative seat and a short notice draw nothing.
class CEventMaJiang : public SinkOf<CSceneMaJiang, CTableEvent> {
 public:
  engine::Widget* GetUserPanel(int place) override;
  void OnEvent(MainEvent id, IMemoryStream& data) override;

 private:
  using CGameEvent::UpdateHead;
  using CTableEvent::OnUpdateBuffer;
  using CTableEvent::OnUpdateElement;

  /// The place of a seat; -1, which names no widget, for a negative seat.
  static int ConvertPos(int seat);

  // event_majiang.cpp: the course of a hand.

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void SetRoomState(int state, int previous);
  void SetReadyBtnVis(bool shown);
  void ShowControl(const CPlayerElement& self);
  /// Points the arrow at whoever is to discard, and sets the countdown.
  void ShowTime();
  void SetRollDice(IMemoryStream& data);
  void SetResultPanel(IMemoryStream& data);
  static void OnCall(IMemoryStream& data);
  static void PlayMJSound(majiang::Tile tile);

  // seats.cpp: the players.

  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;
  void OnSeatLeft(int seat, int32_t playerId) override;
  engine::Widget* PanelAt(int seat) { return GetUserPanel(ConvertPos(seat)); }
  void ClearAll();
  /// All but the melds.
  void ClearSeat(int seat);
  void ClearPlace(int place);
  void SetPlayerVisible(int seat, bool visible);
  void SetPlayerName(int seat, std::string_view name);
  void SetPlayerGold(int seat, int64_t gold);
  void SetPlayerId(int seat, int id);
  void SetPlayerReady(int seat, bool ready);
  void SetPlayerHost(int seat, bool hosted);
  void UpdateHead(IMemoryStream& data);

  // tiles.cpp: hands, discards and melds.

  void OnUpdateElement(CItemsElement& items) override;
  void OnUpdateBuffer(CItemsElement& items, const _UPDATE_BUFFER& change) override;
  void Draw(const CItemsElement& items, Property list);
  void SetItems(int seat, majiang::Tiles tiles, bool lastIsNew);
  void SetItemsAt(int place, majiang::Tiles tiles, bool lastIsNew);
  void SetShowItems(int seat, majiang::Bytes tiles);
  void SetShowItemsAt(int place, majiang::Bytes tiles);
  void SetOpenItems(int seat, majiang::Bytes list);
  /// Draws a hand again after its player's state has changed.
  void NewItem(const CPlayerElement& player);
  /// Uncovers the hands of those who play, tile by tile.
  void Deal();
};
