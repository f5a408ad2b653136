#pragma once

#include <string_view>

#include "engine/widgets/widget.h"
#include "ui/table/scene_game.h"
#include "ui/table/seat_map.h"

namespace card_table {

/// What differs between the tables without being behaviour.
struct TableStyle {
  std::string_view layout;
  /// The layout's root.
  std::string_view panel;
  std::string_view phrases;
  SeatMap seats;
  /// The cards that each player gets when a hand starts, and how long one flies.
  int cardsDealt;
  float flightSeconds;
  /// The most cards that a hand's row holds; a hall's longer hand shows its first ones.
  size_t handSlots;
};

/// Whether the byte is a card of the deck, or one face down.
bool IsDrawable(unsigned card);
/// `uicommon::CreateCard` for such a byte; null for any other.
engine::Widget* CreateCard(unsigned card);

/// The middle of a node in the world.
engine::Vec2 CentreOf(const engine::Node& node);

}  // namespace card_table

/// The screen of a table at which seated players are dealt cards: its layout and sink, and the
/// cards' flights. Places count from 1; a lookup of a place or seat that does not exist gives null.
/// UI thread only.
class CSceneCardTable : public CSceneGame {
 public:
  explicit CSceneCardTable(const card_table::TableStyle& style) : style_(style) {}

  /// Succeeds without the layout too, and then leaves the screen empty.
  bool init() override;
  /// A game opens its sink in `sink_` and then calls this.
  void onEnter() override;
  void onExit() override;

  const card_table::TableStyle& style() const { return style_; }
  /// The place of a server seat; 0 for a seat that the table does not have.
  int ConvertPos(int seat) const;
  engine::Widget* GetUserPanel(int place) { return AtPlace("Panel_Player_", place); }
  engine::Widget* FindUserPanel(int seat) override { return GetUserPanel(ConvertPos(seat)); }
  engine::Widget* GetUserItemsPanel(int place) { return AtPlace("Panel_Item_", place); }

  /// Flies a card from the deck to a seat, whose row then shows one more of the cards it holds.
  void CardMoveToUser(int seat, float seconds);

 protected:
  /// Adds the game's own widgets and handlers to the layout.
  virtual void Furnish(engine::Node& root) = 0;
  virtual void ShowOneCard(int place) = 0;

  /// The widget named by a prefix and a place's number.
  engine::Widget* AtPlace(std::string_view prefix, int place);

  /// Fills `holder` with a new widget of that name. Null without a holder.
  template <class Filling>
  static Filling* Fill(engine::Node* holder, std::string_view name) {
    if (!holder) return nullptr;
    auto* filling = engine::create<Filling>();
    filling->setName(name);
    filling->setContentSize(holder->contentSize());
    holder->addChild(filling);
    return filling;
  }

  ScopedSink sink_;

 private:
  card_table::TableStyle style_;
};
