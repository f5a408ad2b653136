#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/widgets/widget.h"

/// One hand at a hundred-player table. It fills its parent, and its cards are as high as it is.
/// Only the first `GetCount()` cards show, so a hand can wait in it for the deal. One card lands
/// face down and is turned under the next. A card's tag is its byte. UI thread only.
class CHandControl : public engine::Widget {
 public:
  /// Makes the widget of a card's byte; null leaves the card out.
  using Factory = std::function<engine::Widget*(unsigned card)>;

  explicit CHandControl(size_t faceDownIndex) : faceDownIndex_(faceDownIndex) {}

  bool init() override;
  void onEnter() override;
  void setContentSize(engine::Size size) override;

  /// The face of a card, and the back for 255. Any other byte gives a widget that draws nothing.
  virtual engine::Widget* CreateCard(unsigned card) const;

  void Add(uint8_t card, const Factory& factory);
  /// Replaces all cards, and leaves the count as it is.
  void SetItems(std::span<const uint8_t> hand, const Factory& factory);
  /// The bytes of the first cards, shown or not.
  std::vector<uint8_t> GetItems(size_t most = SIZE_MAX) const;
  /// Gives the card at that index, if there is one, the look that the factory makes of its byte.
  void UpdateItem(size_t index, const Factory& factory);

  void SetCount(int count);
  int GetCount() const { return count_; }

  /// The card that lands face down shows its back, or its face.
  void CoverCard();
  void ShowCard();
  /// The next card slides onto the face-down one and back, and leaves it face up.
  void OpenCard();

 protected:
  /// Where the centre of a card lies; `number` counts from 1.
  virtual engine::Vec2 PlaceOf(int number, float cardScale) const = 0;

 private:
  void Refresh();
  /// The scale that makes something of that size as high as the hand.
  float ConvertSize(engine::Size size) const;

  size_t faceDownIndex_;
  /// The children in the order in which they were dealt.
  std::vector<engine::Widget*> cards_;
  int count_ = 0;
};
