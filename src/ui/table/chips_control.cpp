/*
 * Draws an amount as the chips that make it up, largest value first, and flies them away. Setting
 * an amount rebuilds the sprites; a flight moves those sprites while the pile itself stays put,
 * and then removes the pile.
 */
#include "ui/table/chips_control.h"

#include <algorithm>

#include "app/audio_manage.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "ui/by_name.h"
#include "ui/uicommon.h"

namespace act = engine::act;

namespace {

constexpr int64_t kChipValues[] = {1'000'000, 100'000, 50'000, 20'000, 10'000, 5000, 2000, 1000,
                                   500,       100,     50,     20,     10,     5,    2,    1};
constexpr float kFlightSeconds = 2;

}  // namespace

void CChipsControl::SetChips(int64_t amount) {
  amount_ = amount;
  Refresh();
}

void CChipsControl::Move(engine::Vec2 to) {
  PlayChipsSound();
  const engine::Vec2 target = toLocal(to);
  for (engine::Node* chip : children()) {
    chip->runAction(act::ease(engine::Ease::ExponentialOut, act::moveTo(kFlightSeconds, target)));
  }
  // Waits as long as the chips fly; a shorter delay would remove them in mid-air.
  runAction(act::sequence({act::delay(kFlightSeconds), act::call([this] { MoveOver(); })}));
}

void CChipsControl::PlayChipsSound() { CAudioManage::playEffect("sound/add_chips.wav"); }

void CChipsControl::Refresh() {
  Clear();
  int64_t rest = GetChips();
  for (const int64_t value : kChipValues) {
    if (rest <= 0) break;
    // 3700 gives 2000, 1000, 500 and two of 100. Only the top value can exceed the cap: 25 million
    // draws 20 chips, and the remainder below drops the surplus.
    CreateChips(std::min(rest / value, kMaxChipsOfOneValue), value);
    rest %= value;
  }
}

void CChipsControl::CreateChips(int64_t count, int64_t value) {
  for (; count > 0; --count) addChild(uicommon::LoadSprite(Numbered("chip_", value, ".png")));
}
