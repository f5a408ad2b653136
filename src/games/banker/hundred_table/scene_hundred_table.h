#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/widget.h"
#include "games/banker/hundred_table/bet_area_map.h"
#include "games/banker/hundred_table/table_style.h"
#include "ui/table/scene_game.h"

namespace engine {
class ListView;
class TimedAction;
}  // namespace engine

class CChipsContainer;
class CEventHundredTable;
class CHandControl;

/// The screen of a hundred-player table: the choice of a chip, the bet by a tap on the plate, the
/// request for the bank and the steps of a deal. A game adds its hands and its result.
/// A lookup of an area, hand or seat that does not exist gives null. UI thread only.
class CSceneHundredTable : public CSceneGame {
 public:
  explicit CSceneHundredTable(const hundred::TableStyle& style) : style_(style) {}

  /// Succeeds without the layout too, and then leaves the screen empty.
  bool init() override;
  /// A game opens its sink in `sink_` and then calls this.
  void onEnter() override;
  void onExit() override;

  const hundred::TableStyle& style() const { return style_; }
  int HandCount() const { return static_cast<int>(style_.handPanels.size()); }
  engine::Node* Root() const { return root_; }
  engine::ListView* PlayerRows() const { return playerRows_; }
  engine::Widget* GetUserPanel(int seat) const;
  engine::Widget* FindUserPanel(int seat) override { return GetUserPanel(seat); }
  CChipsContainer* GetControlContainer(int area) const;
  CHandControl* GetUserItems(int hand) const;

  /// Later bets are made with the chip at this place in the list.
  void SelectChips(int index);
  /// Puts the list of players away, or brings it back.
  void PlayerList();

  // The deal.

  /// The bytes that the server has sent for a hand; no more than a full hand.
  virtual std::vector<uint8_t> ReadHand(int hand) const = 0;
  bool HasCard(int hand, int index) const;
  /// Runs the steps, and `CallbackSendCardOver` a second after them.
  void RunDeal(std::vector<engine::TimedAction*> steps);
  /// Drops what is left of a deal, with the cards in flight. True when one was running.
  bool StopDeal();
  /// Flies a card from the shoe to the hand, which then shows one more.
  void CallbackSendCard(int hand);
  void CallbackOpenCard(int hand) const;
  /// Shows what a hand is worth when it is opened, and when it is complete.
  virtual void CallbackShowPoint(int hand) = 0;
  virtual void CallbackShowPoint3(int hand) { CallbackShowPoint(hand); }
  /// Shows what every complete hand is worth.
  virtual void ShowAllPoints();
  /// Shows the result and adds it to the roads.
  void CallbackSendCardOver();
  /// The round's byte for the roads.
  virtual uint8_t JudgeRound() const = 0;

 protected:
  /// Adds the game's own handlers to the layout.
  virtual void Furnish() {}
  virtual CHandControl* CreateHand() const = 0;
  /// Where an area's pile lies in its widget.
  virtual engine::Rect PileFrame(engine::Node& area) const;
  /// Plays the lights and sounds of a round's byte.
  virtual void ShowResult(uint8_t round) = 0;
  virtual void ApplyBankerCallBack();
  virtual void WayListCallBack();
  virtual void QuitWayListCallBack() { PlayAction("Hide_WayList"); }

  engine::Node* HandPanel(int hand) const;
  void PlayAction(std::string_view action) const;

  ScopedSink sink_;

 private:
  CEventHundredTable* Sink() const;
  void BindButtons();
  void AddPiles();
  void AddHands();

  void SelectChipsCallBack(engine::Widget& list);
  void BetCallBack(const engine::Widget& plate) const;

  void FlyCard(int hand);
  void CardMoveOver(engine::Node& card) const;
  void CountCard();

  hundred::TableStyle style_;
  BetAreaMap areaMap_;
  int chipIndex_ = -1;
  engine::RefPtr<engine::Node> chipMarker_;
  bool playersShown_ = true;

  // These lie in the scene's own tree; whatever the layout lacks is null.
  engine::Node* root_ = nullptr;
  engine::ListView* playerRows_ = nullptr;
  std::vector<CChipsContainer*> piles_;
  std::vector<CHandControl*> hands_;
  /// Holds the cards in flight, and runs the deal.
  engine::Node* dealing_ = nullptr;
};
