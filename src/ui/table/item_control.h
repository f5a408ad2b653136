#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/widgets/widget.h"
#include "ui/running_scene.h"

enum class _CONTROL_DIRECTION { Horizontal = 0, Vertical = 1 };

/// A line of cards or tiles, one child widget each, scaled to its thickness and centred as a group.
/// Only the first `GetCount()` items show, and none until that is set. Anchored at its lower left
/// corner; points are in the world. UI thread only.
///
/// An item's tag holds its code in the low byte and two flags: selected, and marked, which is what
/// a gesture in progress would make of it. Marked items of a horizontal line are raised.
class CItemControl : public Creatable<CItemControl, engine::Widget> {
 public:
  /// Makes the widget of a code, as uicommon::CreateCard does; null leaves the item out.
  using Factory = std::function<engine::Widget*(unsigned code)>;

  static constexpr int kNoItem = -1;

  static uint8_t CodeOf(const engine::Node& item) { return item.tag() & 0xFF; }

  bool init() override;
  void setContentSize(engine::Size size) override;
  /// Places the line in its parent. Centres of items are at most `maxSpace` apart.
  void Init(const engine::Rect& frame, float maxSpace,
            _CONTROL_DIRECTION direction = _CONTROL_DIRECTION::Horizontal);

  // The items.

  void Add(unsigned code, const Factory& factory);
  /// With as many codes as there are items, every item is made anew, in the order given. Otherwise
  /// the items that are still wanted stay as they are, and the new ones follow them.
  virtual void SetItems(std::span<const uint8_t> codes, const Factory& factory);
  std::vector<engine::Widget*> Items() const;
  /// Null when there is no item at that index.
  engine::Widget* ItemAt(int index) const;

  // Their look.

  virtual void Refresh();
  void SetCount(int count);
  int GetCount() const { return count_; }
  void ShowOneCard() { SetCount(count_ + 1); }
  void SetMaxSpace(float maxSpace);
  float GetMaxSpace() const { return maxSpace_; }
  /// Tints the images of every item, or of the one at `index` if there is one.
  void SetColor(engine::Color3B color);
  void SetColor(int index, engine::Color3B color);
  /// Scales a widget of that size to the line's thickness.
  void ConvertSize(engine::Widget& widget, engine::Size size) const;
  /// The size that this gives it.
  engine::Size ConvertSize(engine::Size size) const;

  // Selection.

  /// Lets the player select by tap and by drag. Each step of a drag posts the main event of a
  /// changed row selection, with the codes that the drag covers.
  void EnableSelection();
  /// Selects exactly the items whose code is listed.
  void Select(std::span<const uint8_t> codes);
  /// The codes of the selected items, in the line's order.
  std::vector<uint8_t> getPlayCards() const;

 protected:
  /// The index of the topmost shown item under the point, or kNoItem.
  int Select(engine::Vec2 point) const;
  /// Marks the items between two points as the opposite of their selection.
  virtual void Select(engine::Vec2 from, engine::Vec2 to);
  virtual void ClickCard(engine::Vec2 point);
  /// Ends a gesture: the marks become the selection, or without `commit` fall back to it.
  virtual void SetFlag(bool commit);

 private:
  bool IsHorizontal() const { return direction_ == _CONTROL_DIRECTION::Horizontal; }
  float ScaleFor(engine::Size size) const;
  void Append(unsigned code, const Factory& factory);

  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);

  _CONTROL_DIRECTION direction_ = _CONTROL_DIRECTION::Horizontal;
  float maxSpace_ = 0;
  int count_ = 0;
};
