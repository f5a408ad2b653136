#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/widgets/widget.h"
#include "games/rules/card.h"

/// A row of five slots that fills from the left and keeps no more cards: Texas's public cards and
/// FiveCard's hands. Each card is a child with its byte as its tag, and only the first `GetCount()`
/// of them show. An index without a card does nothing. Anchored at its lower left corner; UI thread
/// only.
class CCardSlots : public engine::Widget {
 public:
  /// Makes the widget of a byte; null leaves the card out.
  using Factory = std::function<engine::Widget*(unsigned card)>;

  bool init() override;
  void setContentSize(engine::Size size) override;

  /// Replaces the cards and keeps the count.
  void SetItems(std::span<const cards::Card> hand, const Factory& factory);
  std::vector<cards::Card> GetItems() const;
  void SetCount(int count);
  int GetCount() const { return count_; }

  /// Draws a card anew from its byte, as a face or a back.
  void UpdateItem(int index, const Factory& factory);
  /// After the delay, turns a card over to its face.
  void OpenCard(int index, float delay);
  void SetColor(engine::Color3B color);
  void SetColor(int index, engine::Color3B color);

 protected:
  virtual void Refresh();

 private:
  engine::Node* CardAt(int index) const;

  int count_ = 0;
};
