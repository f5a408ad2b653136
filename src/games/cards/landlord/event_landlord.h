#pragma once

#include <optional>
#include <string_view>

#include "elements/properties.h"
#include "games/cards/landlord/notices.h"
#include "games/cards/landlord/scene_landlord.h"
#include "games/cards/landlord/table_state.h"
#include "ui/table/table_event.h"

struct HeadNotice;

namespace engine {
class ImageView;
}

namespace landlord {

/// What a seat's sign can show besides the ids of the card types. The calls of 1 to 3 points
/// follow.
enum SignKind : int { kClearSign = 100, kPassSign = 101, kNoCallSign = 102 };

}  // namespace landlord

/// Draws a LandLord game on its scene from the elements and the server's notices, and takes the
/// local player's automatic turns. It keeps nothing of the game but the wild point, what the room
/// last said of the turn and the last play, for which turn the clock runs, and whether the turn in
/// progress has been answered for the local player.
///
/// Operations take server seats unless they say `place`, and a negative seat changes nothing. A
/// notice that is short is ignored.
class CEventLandLord : public SinkOf<CSceneLandLord, CTableEvent> {
 public:
  engine::Widget* GetUserPanel(int place) override { return screen().GetUserPanel(place); }
  engine::Widget* FindUserPanel(int seat) override { return screen().FindUserPanel(seat); }
  void OnEvent(MainEvent id, IMemoryStream& data) override;

  // For a table whose ready button has a title, or whose play button follows the selection.

  void SetReadyButtonTitle(int ready);
  void SetPlayButtonEnable(bool enabled);

 private:
  using CardView = landlord::CardView;
  using CGameEvent::UpdateHead;
  using CTableEvent::OnUpdateBuffer;
  using CTableEvent::OnUpdateElement;

  enum class _CONTROL_BUTTON_STATE { Ready = 0, Unchanged = 3, Calling = 4, Playing = 5 };

  // event_landlord.cpp: the room.

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void OnRoomState(landlord::RoomState state);
  /// Clears the table between hands.
  void SetRoomState();
  void ClearAll();
  void OnHeadReady(IMemoryStream& data);
  void SetLaiZiItem(int point);
  void PlayLaiZiAni();
  void ShowLaiZiItem();

  // seats.cpp: the players.

  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;
  void OnSeatLeft(int seat, int32_t playerId) override;
  void ClearSeat(int seat);
  void SetPlayerVisible(int seat, bool visible);
  void SetPlayerName(int seat, std::string_view name);
  void SetPlayerGold(int seat, int64_t gold);
  void SetPlayerId(int seat, int id);
  /// The default picture, under the player's portrait if there is a player.
  void SetPlayerHead(int seat, const CPlayerElement* player);
  void UpdateHead(const HeadNotice& head);
  void SetPlayerReady(int seat, bool ready);
  void SetPlayerCardNum(int place, int count);
  void SetPlayerHost(int seat, bool hosted);
  /// The figures of the landlord and the farmers; none for a negative seat.
  void SetBankerPos(int seat);
  /// Whose turn it is; nobody's for a negative seat.
  /// Whether the turn display starts the clock again or keeps one that runs.
  enum class Clock { Restart, Keep };
  void SetPlayerPos(int seat, Clock clock = Clock::Restart);
  static void ShowPortrait(engine::Node* root, std::string_view name, const CPlayerElement& player);

  // controls.cpp: the local player's buttons and automatic turns.

  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void ShowControl(const CPlayerElement& self);
  void ShowControl();
  void HideControls();
  void SetControlButtonVisable(_CONTROL_BUTTON_STATE state);
  void SetReadyButtonVisable(bool visible);
  void OfferToShowCards();
  /// Leaves only the buttons that call more than `score`.
  void SetCallScore(int score);
  /// Restarts the countdown of the calling or playing buttons.
  void ShowAction();
  void TakeTurn();
  void AutoPlay(const CPlayerElement& player);
  void OnSelectItems(CardView dragged);

  // rows.cpp: the cards.

  void OnUpdateElement(CItemsElement& hand) override;
  void OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) override;
  void SetItems(int seat, CardView cards);
  void SetItems(CItemControl& row, int place, CardView cards);
  bool ShowsWildFaces() const;
  bool CheckLaiZiItem(cards::Card card) const;
  void SetShowItems(int seat, CardView cards, CardView substitutes = {});
  void SetBackCards(CardView cards);
  void OnPlay(const landlord::PlayNotice& play);

  // signs.cpp: what a seat has called or played, as a picture and a voice.

  void OnCall(const landlord::CallNotice& call) { SetScore(call.seat, call.score); }
  void OnPass(int seat) { SetPassItems(seat); }
  void SetScore(int seat, int score);
  void SetPassItems(int seat) { SetShowType(seat, landlord::kPassSign); }
  /// `card` is the one that a single or a pair is named after.
  void SetShowType(int seat, int kind, cards::Card card = 0);
  engine::ImageView* GetCardType(int place);
  void ClearSign(int place);
  static void doudizhuPlayEffect(int kind, cards::Card card, int sex);
  static void Speak(int sex, std::string_view saying);

  // result_panel.cpp

  void OnGameOver(const _LAND_LORD_RESULT& result);
  static void SetResultPanel(engine::Node* panel, const _LAND_LORD_RESULT& result);
  void UpdateResultHead(const HeadNotice& head);

  /// What the room has told of the hand, against which a room announced again is a repeat.
  struct Told {
    int curPos = kNoSeat;
    int lastOutCardPos = kNoSeat;
    ByteList outItems;
    bool operator==(const Told&) const = default;
  };
  static Told TellingOf(const CRoomElement& room);
  /// A new turn, whose clock has not started yet.
  void NewTurn() { ++turn_; }
  /// Starts the clock of a turn that has none yet, or whose clock has stopped.
  void StartClock();

  int wildPoint_ = 0;
  bool wildShown_ = false;
  /// None before the room is first drawn.
  std::optional<Told> told_;
  /// The turns seen, and the one whose clock was started.
  int turn_ = 0;
  int clockTurn_ = -1;
  /// Whether a play or pass has gone out for the local player since the turn last moved. A table
  /// that comes back is announced again, to the sink that is leaving and to the new one, and must
  /// not answer the same turn again; so it is one for the process.
  static inline bool turnAnswered_ = false;
};
