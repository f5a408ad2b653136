#pragma once

#include "ui/table/pos_list.h"
#include "ui/table/table_event.h"

class CSceneFish;

/// What the sinks of the two fish tables share: it keeps the seat panels true to the players, and
/// hands in the local player's nets. Seats are the server's; one below 0 has no panel.
class CEventFish : public SinkOf<CSceneFish, CTableEvent>, public CPosList {
 public:
  engine::Widget* GetUserPanel(int place) override;
  engine::Widget* FindUserPanel(int seat) override;
  void OnEvent(MainEvent id, IMemoryStream& data) override;

 protected:
  /// The payload of a bullet's and of a net's contact.
  struct ShotContact {
    int32_t playerId;
    int32_t shotId;
  };

  /// `goldLabel` names the widget of a seat panel that shows the gold.
  explicit CEventFish(const char* goldLabel) : goldLabel_(goldLabel) {}

  using CTableEvent::OnUpdateBuffer;
  using CTableEvent::OnUpdateElement;
  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;
  virtual void OnClearElement(CItemsElement& /*fish*/) {}
  void OnSeatLeft(int seat, int32_t playerId) override;

  virtual void SetWeapon(int seat, int weapon) = 0;
  /// Follows each change of a player's gold or match score.
  virtual void SetMaxScoreEffect() {}

 private:
  using CGameEvent::UpdateHead;
  void UpdateHead(IMemoryStream& data);
  void OnClearElement(CPlayerElement& player);
  void SetPlayerGold(int seat, int64_t gold);
  void SetScore(int seat, int64_t score);
  void VisiblePlayer(int seat, bool visible);
  void OnClearBlow(const ShotContact& net);
  /// The server's echo of a capture request shows nothing: its catch follows as gold won.
  void OnCapture(int32_t /*netId*/) {}

  const char* goldLabel_;
};
