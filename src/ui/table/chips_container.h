#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/widget.h"
#include "ui/running_scene.h"

namespace engine {
class Text;
}

class CChipsControl;
class __Longlong;

/// A pot that piles of chips fly into and out of, anchored at its lower left corner. Its total
/// label is hidden until asked for. Points are in the world. UI thread only.
class CChipsContainer : public Creatable<CChipsContainer, engine::Widget> {
 public:
  bool init() override;
  void setContentSize(engine::Size size) override;

  /// Puts a pile at the centre or, with `scatter`, somewhere around it.
  void Add(int64_t amount, bool scatter);
  /// The same after half a second's flight from `from`. The pile counts at once.
  void Add(int64_t amount, engine::Vec2 from, bool scatter);
  /// The same to the centre, where it then lies with the piles at rest there as one pile of their
  /// worth, as a pot laid with their sum shows them.
  void AddGathered(int64_t amount, engine::Vec2 from);
  /// Takes the amount away, the oldest piles first; at most what the pot holds.
  void Sub(int64_t amount);
  /// The same, with the piles flying to `to` one after another. Each counts until it sets off.
  void Sub(int64_t amount, engine::Vec2 to);
  void Clear();

  /// Brings the total label up to date.
  void Refresh();
  void setLabelVisible(bool visible);
  int64_t getChipsCount() const;

 private:
  std::vector<CChipsControl*> Piles() const;
  CChipsControl* AddPile(int64_t amount, engine::Vec2 position);
  void FlyIn(int64_t amount, engine::Vec2 from, engine::Vec2 target,
             std::function<void(CChipsControl& pile)> landed);
  /// The pile that has landed and those that count, wait for no payout and fly nowhere become one
  /// at the centre.
  void Gather(CChipsControl& landed);
  /// Promises piles worth the amount, splitting the last one if it is worth more.
  std::vector<CChipsControl*> TakePiles(int64_t amount);
  void CallbackSub(CChipsControl& pile, engine::Vec2 to);
  /// Ends a payout of `taken` towards `to`; the pot only brings its total up to date.
  void CallbackAllSubOver(const __Longlong& taken, engine::Vec2 to);

  engine::Text* label_ = nullptr;
};
