#pragma once

#include <cstdint>

#include "engine/widgets/widget.h"
#include "ui/running_scene.h"

/// One pile of chips in a CChipsContainer. Its amount is exact; the number of chips that it draws
/// is bounded. The game has loaded a sheet with the frames "chip_<value>.png". UI thread only.
class CChipsControl : public Creatable<CChipsControl, engine::Widget> {
 public:
  static constexpr int64_t kMaxChipsOfOneValue = 20;

  void SetChips(int64_t amount);
  /// 0 for a pile that no longer counts.
  int64_t GetChips() const { return isCount_ ? amount_ : 0; }
  void SetIsCount(bool isCount) { isCount_ = isCount; }
  bool GetIsCount() const { return isCount_; }

  /// A promised pile waits for its turn to fly out, and is not there to be taken again.
  void Promise() { promised_ = true; }
  bool IsPromised() const { return promised_; }

  /// Flies the chips to a world point, where the pile removes itself.
  void Move(engine::Vec2 to);

  static void PlayChipsSound();

 private:
  void Clear() { removeAllChildren(); }
  void Refresh();
  void CreateChips(int64_t count, int64_t value);
  void MoveOver() { removeFromParent(); }

  int64_t amount_ = 0;
  bool isCount_ = true;
  bool promised_ = false;
};
