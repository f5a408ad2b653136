#pragma once

#include <string_view>

#include "games/banker/niuniu/scene_niuniu.h"
#include "games/card_table/event_card_table.h"

class CChipsContainer;

enum class _NIUNIU_CONTROL_BUTTON_STATE { None, Grab, Multiples };

/// The sink of a NiuNiu table. It keeps no state: all that it shows comes from the elements, and
/// the sequences that it builds run on the screen and end with it. A notice that is short, or names
/// a seat that does not exist, draws nothing.
class CEventNiuNiu : public SinkOf<CSceneNiuNiu, CEventCardTable> {
 public:
  /// The Host of a player who has asked for the bank.
  static constexpr int32_t kWantsBank = 1;

  void OnEvent(MainEvent id, IMemoryStream& data) override;
  void SetControlButtonVisable(_NIUNIU_CONTROL_BUTTON_STATE state);

 protected:
  /// The room's GameState.
  enum class Stage : int32_t {
    Waiting,
    GrabBanker,
    BankerChosen,
    Deal,
    BankerDoubles,
    PlayersDouble,
    OpenCards,
  };

  /// The room's, which may be ahead of the change that is being handled. None without a room.
  static std::optional<Stage> CurrentStage();

  using CEventCardTable::OnUpdateBuffer;
  using CEventCardTable::OnUpdateElement;
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateElement(CItemsElement& hand) override;
  void OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) override;
  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;

 private:
  // event_niuniu.cpp: the players, their cards and their chips.

  void ClearSeat(int place) override;
  void ShowControl();
  void ShowGrab(const CPlayerElement& player);
  void UpdateMultiple(const CPlayerElement& player);
  void ShowMultiple(int seat, std::string_view text, bool shown);
  void StartRing(int seat);
  void StopRings();
  /// Makes the amount all that the seat's pile holds, and returns the pile.
  CChipsContainer* LayChips(int seat, int64_t amount);
  void OnWinChips(IMemoryStream& data);
  void onWatch(IMemoryStream& data);

  // round.cpp: the stages of a round.

  void ShowWaiting();
  void StartGrabbing();
  void CreateBankerAni(int banker);
  void SendCards(int firstSeat);
  void InitChips(int64_t baseScore);
  void OpenCards(int firstSeat);
  void ClearGame();
  void UpdateBaseScore(int64_t baseScore);
  void MessageTip(std::string_view key);
  void HideMessageTip();
};
