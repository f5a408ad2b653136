#pragma once

#include <vector>

#include "elements/element_kinds.h"
#include "games/fish/four_seat/scene_fire4.h"
#include "tests/support/screen.h"
#include "wiring/client.h"

/// The four-seat fish table without a server: the caller makes the elements and posts the events.
/// The player at each seat has the id `PlayerAt(seat)` and the first weapon.
class Pond : public Screen {
 public:
  explicit Pond(int ownSeat = 0);
  ~Pond() override;

  static int32_t PlayerAt(int seat) { return 100 + seat; }
  CSceneFire4& table() const { return *table_; }

  /// A path record with `secondsApart` between the points.
  static ByteList Path(const std::vector<engine::Vec2>& points, float secondsApart,
                       float elapsed = 0);
  /// Both only post: the table acts on them in its next frame.
  static Ref<CItemsElement> AddFish(int32_t id, int kind, const ByteList& path);
  static void Shoot(int seat, int32_t bulletId, engine::Vec2 aim);

  int FishCount() const { return Get("Panel_TargetO").childCount(); }
  int BulletCount() const;

 private:
  wiring::Client client_;
  CSceneFire4* table_ = nullptr;
};
