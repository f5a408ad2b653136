#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "elements/property_id.h"
#include "games/banker/hundred_table/scene_hundred_table.h"
#include "games/banker/hundred_table/way_list.h"
#include "ui/table/pos_list.h"
#include "ui/table/table_event.h"

namespace engine {
class Text;
}

namespace hundred {

enum class RoomState : int32_t { Free = 0, Betting = 1, Open = 2 };

/// A bet or a payout, as the server announces it.
struct ChipsNotice {
  int32_t seat;
  int32_t area;
  int64_t amount;
};

}  // namespace hundred

/// The sink of a hundred-player table: the round and its countdown, the piles and limits of the bet
/// areas, the players, the banker and those who wait for the bank. A game adds its deal and roads.
///
/// A notice that is short does nothing, and one that names a seat, area or hand that does not exist
/// draws nothing. A table that is announced again is drawn anew, but for a round that is open
/// already, which goes on as it is shown.
class CEventHundredTable : public SinkOf<CSceneHundredTable, CTableEvent>,
                           public CPosList,
                           public virtual CWayList {
 public:
  engine::Widget* GetUserPanel(int seat) override { return screen().GetUserPanel(seat); }
  void OnEvent(MainEvent id, IMemoryStream& data) override;

  /// A second has passed: one second of the table's clock. Past 0 the clock shows 0 and goes on
  /// warning each second until the hall's next state comes.
  virtual void Schedule() { SetSchedule(countdown_ - 1); }

 protected:
  using CTableEvent::OnUpdateBuffer;
  using CTableEvent::OnUpdateElement;

  // What each game supplies.

  /// Starts the deal of the hands that the server has sent.
  virtual void SendCards() = 0;
  /// Takes the last result's lights and points away.
  virtual void ClearAni() = 0;

  // event_hundred_table.cpp: the round.

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  /// The hands lie open from the open round on; before it they are backs whatever they hold.
  void OnHandGone(CItemsElement& empty) override;
  /// Names the state and starts its countdown.
  virtual void SetRoomState(hundred::RoomState state);
  /// Puts a hand into its widget with its first `shown` cards in sight.
  void SetItems(int hand, int shown);
  /// Leaves no card in sight.
  virtual void ClearItems();

  // bets.cpp: piles, limits and the local player's own bets.

  virtual void OnBetChips(const hundred::ChipsNotice& bet);

  const hundred::TableStyle& style() const { return screen().style(); }
  engine::Node* Root() const { return screen().Root(); }

 private:
  // event_hundred_table.cpp
  void OnStateChanged(CRoomElement& room, hundred::RoomState state);
  void ClearRound();
  void ShowOpenRound();
  void SetSchedule(int seconds);
  void StopTick();
  void SetCardCount(int count);

  // bets.cpp
  bool HasArea(int area) const { return area >= 0 && area < std::ssize(style().areas); }
  void OnMyBetChips(IMemoryStream& data);
  void OnWinChips(const hundred::ChipsNotice& win);
  void SetEdgepool(CRoomElement& room);
  void SetEdgepool(int area, int64_t amount);
  void ClearEdgepool();
  /// Moves the limits by the room's totals.
  void LowerLimits(const CRoomElement& room);
  /// Once the betting has closed, the room's totals and the player's own hold every bet of the
  /// round: the piles, the limits and the own bets show them, whatever notices the table heard.
  void SettleBets(CRoomElement& room);
  /// A change of the player's own bet on an area.
  void OnOwnBetChanged(const _UPDATE_BUFFER& change);
  enum class Limits { All, PerRound };
  void ResetLimits(CRoomElement& room, Limits which);
  /// Moves the limits, or only those of one round, by a bet on the area.
  void UpdateScore(int area, int64_t amount, Limits which = Limits::All);
  engine::Text* GetMyChips(int area);
  void AddMyChips(int area, int64_t amount);
  void ClearMyChips();
  void RestoreMyChips(const CMyPlayerElement& self);

  // players.cpp
  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;
  /// Takes the player's row out of the list.
  void OnSeatLeft(int seat, int32_t playerId) override;
  engine::Widget* AddPlayerRow();
  void OnHeadReady(IMemoryStream& data);
  void UpdateBanker(int seat);
  void UpdateBankerName(std::string_view name);
  void UpdateBankerGold(int64_t gold);
  void SetBankerList(const CRoomElement& room);
  void AddBankerList(int seat);
  void RemoveBankerList(int seat);
  void RenameInBankerList(int seat, std::string_view name);

  std::optional<hundred::RoomState> shownState_;
  int countdown_ = 0;
  unsigned tickSound_ = 0;
  int bankerSeat_ = -1;
  std::array<int64_t, kPropertySlots> myChips_{};
  /// What the areas' piles and the player's own bets show of the bets heard.
  std::array<HeardAmount, kPropertySlots> piles_{};
  std::array<HeardAmount, kPropertySlots> ownBets_{};
  /// The areas that have had their first bet of the round.
  std::array<bool, kPropertySlots> betOn_{};
};
