#pragma once

#include <string_view>

#include "engine/widgets/widget.h"
#include "ui/table/scene_game.h"
#include "ui/table/seat_map.h"

namespace poker {

/// What differs between the three tables without being behaviour.
struct TableStyle {
  std::string_view layout;
  /// The layout's root.
  std::string_view panel;
  std::string_view phrases;
  SeatMap seats;
  /// The cards that each player gets when a hand starts, and how long one flies.
  int cardsDealt;
  float flightSeconds;
};

/// `uicommon::CreateCard` for a card of the deck or one face down; null for any other byte.
engine::Widget* CreateCard(unsigned card);

/// The middle of a node in the world.
engine::Vec2 CentreOf(const engine::Node& node);

}  // namespace poker

/// The screen of a poker table: its layout and sink, the dealt cards' flights and the countdown of
/// a turn. Places count from 1; a lookup of a place or seat that does not exist gives null.
/// UI thread only.
class CScenePoker : public CSceneGame {
 public:
  explicit CScenePoker(const poker::TableStyle& style) : style_(style) {}

  /// Succeeds without the layout too, and then leaves the screen empty.
  bool init() override;
  /// A game opens its sink in `sink_` and then calls this.
  void onEnter() override;
  void onExit() override;

  const poker::TableStyle& style() const { return style_; }
  /// The place of a server seat; 0 for a seat that the table does not have.
  int ConvertPos(int seat) const;
  engine::Widget* GetUserPanel(int place) { return AtPlace("Panel_Player_", place); }
  engine::Widget* FindUserPanel(int seat) override { return GetUserPanel(ConvertPos(seat)); }
  engine::Widget* GetUserItemsPanel(int place) { return AtPlace("Panel_Item_", place); }

  /// Flies a card from the deck to a seat, whose row then shows one more of the cards it holds.
  void CardMoveToUser(int seat, float seconds);
  /// Runs the ring round a seat for the length of a turn, with a warning in its last seconds.
  void ShowProgress(int seat);
  void StopProgress();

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
  void setScudule();

  poker::TableStyle style_;
  /// The panel that the ring is on.
  engine::RefPtr<engine::Node> ringHolder_;
  int timeOver_ = 0;
};
