#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "games/fish/table/event_fish.h"

/// The sink of the four-seat table. The server owns fish, shots and gold; this draws them, and
/// gives a body to the local player's nets alone. A payload that is too short is dropped, and a
/// missing node, layout or element ends its handler.
class CEventFire4 : public CEventFish {
 public:
  /// `table` holds the layers of fish, bullets and effects, and outlives the sink.
  explicit CEventFire4(engine::Node* table);

  void OnEvent(MainEvent id, IMemoryStream& data) override;

 private:
  static constexpr int kWeaponTag = 99;

  struct Shot {
    int32_t shooterId;
    int32_t bulletId;
    /// In the shooter's view.
    float x;
    float y;
  };

  using CEventFish::OnUpdateBuffer;
  using CEventFish::OnUpdateElement;

  /// A node of that layout which plays a timeline for ever; null when it cannot be made.
  static engine::Node* Looping(std::string_view layout, std::string_view timeline);
  /// The same for once, after which the node is removed and `then` runs.
  static engine::Node* Passing(std::string_view layout, std::string_view timeline,
                               std::function<void()> then = {});

  // fish.cpp
  void OnUpdateElement(CItemsElement& item) override;
  void OnUpdateBuffer(CItemsElement& item, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CItemsElement& item) override;
  void RemoveFish(int32_t id);
  void OnFreeze(bool freeze);

  // shots.cpp
  void OnFire(const Shot& shot);
  /// Whether the player sits across the table from the local player.
  static bool CheckR(const CPlayerElement& player);
  void OnBlow(const ShotContact& contact);
  void OnRemoveBullet(int32_t id);

  // catches.cpp
  void OnCaptureGold(int32_t shooterId, IMemoryStream& data);
  void AddGold(int32_t shooterId, engine::Vec2 position, int64_t gold, int coins);
  /// Where a new amount near `position` covers none of the amounts still shown.
  engine::Vec2 ClearOfShownAmounts(engine::Node& amount, engine::Vec2 position) const;
  void Special(int32_t flag, int32_t kind, engine::Vec2 position);
  void Ice(engine::Vec2 position);
  void Bomb(engine::Vec2 position);
  void DoLaser(int32_t kind);
  void AddEffect(engine::Node* effect, engine::Vec2 position);

  // seats.cpp
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void SetWeapon(int seat, int weapon) override;
  /// The seat of the best score among the players seated; none when nobody sits.
  int SeatOfBestScore() const;
  void SetMaxScoreEffect() override;
  void ShowTopScore(int seat, bool shown);
  void SetRoomState(const CRoomElement& room, bool changed);

  engine::Node* fishLayer_;
  engine::Node* bulletLayer_;
  engine::Node* effectsLayer_;
  int topSeat_ = -1;
};
