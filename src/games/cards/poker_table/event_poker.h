#pragma once

#include <optional>
#include <string_view>

#include "app/game_event.h"
#include "games/cards/poker_table/notices.h"
#include "games/cards/poker_table/scene_poker.h"
#include "games/cards/poker_table/seat_view.h"

/// What the sinks of the three poker tables share: the seats, the start of a hand with its deal,
/// the figures on the desk and the players' voices. A game adds its cards, chips and controls.
///
/// The elements may be ahead of the change that is being handled, so states and amounts are taken
/// from the change. A notice that is short, or names a seat that does not exist, draws nothing.
class CEventPoker : public SinkOf<CScenePoker> {
 public:
  engine::Widget* GetUserPanel(int place) override { return screen().GetUserPanel(place); }
  engine::Widget* FindUserPanel(int seat) override { return screen().FindUserPanel(seat); }
  void OnEvent(MainEvent id, IMemoryStream& data) override;

 protected:
  using CGameEvent::OnUpdateBuffer;
  using CGameEvent::OnUpdateElement;

  // What each game supplies.

  /// Offers the controls that fit the local player's state, or makes the automatic bet.
  virtual void ShowControl(poker::PlayerState state) = 0;
  /// What a seat has staked, as a text.
  virtual void SetPlayerChipsText(int place, int64_t amount) = 0;
  virtual void OnBetChips(const poker::ChipsNotice& bet) = 0;
  virtual void OnWinChips(const poker::ChipsNotice& win) = 0;

  // event_poker.cpp: the hand.

  std::optional<poker::ChipsNotice> ReadChips(IMemoryStream& data);
  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  /// Clears the table for a new hand. An override calls its base.
  virtual void InitGame();
  /// Adds a bet to the figures on the desk.
  void CountBet(const poker::ChipsNotice& bet);
  void setTotalChips(int64_t total);
  void setRoundNum(int64_t round);
  static bool IsBetting();

  // seats.cpp: the players.

  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  /// Empties a place. An override calls its base.
  virtual void ClearSeat(int place);
  poker::SeatView Seat(int seat) { return poker::SeatView(FindUserPanel(seat)); }
  int PlaceOf(int seat) const { return screen().ConvertPos(seat); }
  int PlaceCount() const { return screen().style().seats.seats; }
  static bool IsOwnSeat(int seat);
  /// Plays a sound in the voice of the player at the seat; `format` takes the sex.
  static void Speak(int seat, std::string_view format);
  /// The voice and the bubble of a call and of a raise.
  void SayCall(int seat);
  void SayRaise(int seat);

  /// The latest bet, against which the next is a call or a raise.
  int64_t CALL_CHIPS = 0;

 private:
  void StartHand(int bankerSeat);
  void SendCardForRoom(int firstSeat);
  void setBaseChips(int64_t amount);
  void OnPlayerState(int seat, poker::PlayerState state);
  void OnOwnState(const CMyPlayerElement& self, poker::PlayerState state);
  void ShowFolded(int seat);
  void OnHeadReady(IMemoryStream& data);

  int64_t TOTAL_CHIPS = 0;
  int64_t ROUND_NUM = 0;
};
