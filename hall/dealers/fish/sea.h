#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/fish/rules/rule_file.h"
#include "hall/dealers/fish/route.h"
#include "hall/timers.h"

namespace hall {

class Element;
class Table;

/// The fish of one table, each an announced element. It keeps itself stocked with single fish,
/// queues and shoals, and now and then a tide sweeps them away before a parade. Its own clock
/// stands still while it is frozen.
class Sea {
 public:
  struct Fish {
    Element* element = nullptr;
    int kind = 0;
    fish::Buffer flag = fish::Buffer::None;
    Route route;
    /// When it was at the start of its route, by the sea's clock.
    Duration start{};
    bool stunned = false;

    int32_t id() const;
    const _PREY& prey() const { return fish::FourSeatRules().preys[kind]; }
  };

  explicit Sea(Table& table);

  /// Null for a fish that is gone.
  const Fish* Find(int32_t id) const;
  /// Those whose middle is on the screen.
  std::vector<const Fish*> InView() const;
  SeaPoint PositionOf(const Fish& fish, float secondsAhead = 0) const;

  /// Returns the fish's id. With `age` it has been under way for that long.
  int32_t Release(int kind, fish::Buffer flag, Route route, Duration age = {});
  void Remove(int32_t id);
  /// Holds every fish still, from now for this long.
  void Freeze(Duration time);
  bool frozen() const { return frozenSince_.has_value(); }
  /// Follows the clients, which stop every fish of the kind at a laser. Returns those in view.
  std::vector<int32_t> Stun(int kind);
  /// Every fish darts out of sight, and a parade follows.
  void Tide();
  /// Takes all fish away, and lets no more come by themselves.
  void Calm();

  /// Brings the stored paths up to date for somebody who is about to be shown the table.
  void StorePaths();

 private:
  Duration now() const;
  float AgeOf(const Fish& fish) const;
  void Tick();
  void Thaw();

  // stocking.cpp
  void Stock(Duration age);
  void Parade();
  int DrawKind();
  fish::Buffer DrawFlag(const _PREY& prey);
  Course DrawCourse();

  Table& table_;
  std::map<int32_t, Fish> fish_;
  bool calm_ = false;
  Duration nextTide_;
  std::optional<Duration> frozenSince_;
  Duration timeFrozen_{};
  TimerId thaw_;
};

}  // namespace hall
