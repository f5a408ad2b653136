/*
 * Keeps the table's fish and moves them by arithmetic: a position is worked out from the route and
 * the fish's age whenever it is asked for. `Tick` takes out those at the end of their route, then
 * starts a tide or adds fish. Ages and tides go by `now()`, which leaves out the time spent
 * frozen.
 */
#include "hall/dealers/fish/sea.h"

#include <utility>

#include "hall/table.h"

namespace hall {
namespace {

constexpr Duration kTick = 300ms;
constexpr Duration kBetweenTides = 100s;
/// Some of them are still on their way in, or already out.
constexpr size_t kPopulation = 52;
constexpr Duration kOldestAtOpening = 13s;

}  // namespace

int32_t Sea::Fish::id() const { return element->id(); }

Sea::Sea(Table& table) : table_(table), nextTide_(kBetweenTides) {
  while (fish_.size() < kPopulation) Stock(table_.random().Between(0s, kOldestAtOpening));
  // The first call starts the chain of timers, once the sea is full of fish of mixed ages.
  Tick();
}

const Sea::Fish* Sea::Find(int32_t id) const {
  const auto found = fish_.find(id);
  return found == fish_.end() ? nullptr : &found->second;
}

std::vector<const Sea::Fish*> Sea::InView() const {
  std::vector<const Fish*> seen;
  for (const auto& [id, fish] : fish_) {
    if (InSight(PositionOf(fish))) seen.push_back(&fish);
  }
  return seen;
}

SeaPoint Sea::PositionOf(const Fish& fish, float secondsAhead) const {
  // In a frost the fish will not move on, so looking ahead changes nothing.
  return fish.route.At(AgeOf(fish) + (frozen() ? 0 : secondsAhead));
}

int32_t Sea::Release(int kind, fish::Buffer flag, Route route, Duration age) {
  Element& element = table_.Create(ElementKind::Items);
  const Fish& fish = fish_[element.id()] = {&element, kind, flag, std::move(route), now() - age};
  element.Set(Property::ItemState, kind);
  element.Set(Property::Flag, flag);
  // The path is written before the element is announced, and includes the age the fish starts
  // with.
  element.SetBytes(Property::Items, fish.route.Record(AgeOf(fish)));
  table_.Announce(element);
  return element.id();
}

void Sea::Remove(int32_t id) {
  if (const auto gone = fish_.extract(id)) table_.Remove(*gone.mapped().element);
}

void Sea::Freeze(Duration time) {
  // A second frost keeps the first one's beginning and only moves the end. Frozen at 10 s and
  // again at 12 s for 5 s, the sea thaws at 17 s.
  if (!frozen()) frozenSince_ = table_.now();
  table_.room().Emit(Cast::Freeze, Writer().Byte(1));
  table_.Cancel(thaw_);
  thaw_ = table_.After(time, [this] { Thaw(); });
}

void Sea::Thaw() {
  // This must come before the reset, while `now()` still stands still. With 3 s frozen earlier and
  // a frost from 10 s to 17 s, it gives 17 - (10 - 3) = 10 s in all.
  timeFrozen_ = table_.now() - now();
  frozenSince_.reset();
  table_.room().Emit(Cast::Freeze, Writer().Byte(0));
}

std::vector<int32_t> Sea::Stun(int kind) {
  constexpr float kSecondsUntilGone = 2;
  std::vector<int32_t> seen;
  for (auto& [id, fish] : fish_) {
    if (fish.kind != kind) continue;
    const SeaPoint position = PositionOf(fish);
    if (InSight(position)) seen.push_back(id);
    // The short rest lets `Tick` clear the stunned fish away, yet outlasts the delay after which
    // `SetOff` lands them.
    fish.route = Route::Resting(position, kSecondsUntilGone);
    fish.start = now();
    fish.stunned = true;
  }
  return seen;
}

void Sea::Tide() {
  constexpr float kFlight = 1500;
  constexpr float kFlightSpeed = 520;
  constexpr float kGlance = 0.2f;
  for (auto& [id, fish] : fish_) {
    if (fish.stunned) continue;
    const SeaPoint position = PositionOf(fish);
    // The heading is taken from where the fish would be a moment later. The flight is longer than
    // the screen's diagonal, so it ends out of sight.
    const SeaPoint way = std::polar(kFlight, std::arg(PositionOf(fish, kGlance) - position));
    fish.route = Route::Through({position, position + way}, kFlightSpeed);
    // The age counts from the start of the route, so a new route needs a new start.
    fish.start = now();
    fish.element->SetBytes(Property::Items, fish.route.Record(0));
  }
  // The parade comes after the loop, or its own fish would be swept away too.
  Parade();
  nextTide_ = now() + kBetweenTides;
}

void Sea::Calm() {
  calm_ = true;
  while (!fish_.empty()) Remove(fish_.begin()->first);
}

void Sea::StorePaths() {
  for (auto& [id, fish] : fish_) {
    fish.element->StoreBytes(Property::Items, fish.route.Record(AgeOf(fish)));
  }
}

Duration Sea::now() const { return frozenSince_.value_or(table_.now()) - timeFrozen_; }

float Sea::AgeOf(const Fish& fish) const {
  return std::chrono::duration<float>(now() - fish.start).count();
}

void Sea::Tick() {
  // Set first, so that the early return below does not end the chain.
  table_.After(kTick, [this] { Tick(); });
  for (auto next = fish_.begin(); next != fish_.end();) {
    // The iterator moves on before `Remove` erases the fish it pointed to.
    const Fish& fish = next++->second;
    if (AgeOf(fish) >= fish.route.duration()) Remove(fish.id());
  }
  // Clients hold only the fish that they have when the frost falls.
  if (calm_ || frozen()) return;
  if (now() >= nextTide_) {
    Tide();
  } else if (fish_.size() < kPopulation) {
    Stock({});
  }
}

}  // namespace hall
