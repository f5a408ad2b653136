#pragma once

#include <optional>
#include <string_view>

#include "games/cards/majiang/notices.h"
#include "games/cards/majiang/rules/holding.h"
#include "ui/running_scene.h"
#include "ui/table/scene_game.h"

class CItemControlMaJiang;

namespace majiang {

class TileChooser;

/// The local player's tiles as the elements have them; nothing without the player or the hand.
std::optional<Holding> OwnHolding();
/// The tile just discarded; `kNoTile` when there is none.
Tile LastDiscard();

}  // namespace majiang

/// The MaJiang table, for four seats and for two: its rows of tiles, the player's requests, the
/// dice, the countdown and the result. `CEventMaJiang` draws the server's state on it. A lookup of
/// a place that does not exist gives null. UI thread only.
class CSceneMaJiang : public Creatable<CSceneMaJiang, CSceneGame> {
 public:
  static inline bool m_bIsTwoPerson = false;

  static engine::Scene* CreateScene() { return CreateTaggedSceneOf<CSceneMaJiang>(); }

  CSceneMaJiang();
  /// Succeeds without the layout too, and then leaves the screen empty.
  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// The widget named by a prefix and a place's number.
  engine::Widget* AtPlace(std::string_view prefix, int place);
  engine::Widget* GetUserPanel(int place) { return AtPlace("user_info_", place); }
  engine::Widget* FindUserPanel(int seat) override;
  engine::Widget* GetUserItemsPanel(int place) { return AtPlace("user_item_", place); }
  CItemControlMaJiang* GetUserItems(int place);

  /// The ready button offers to get ready, or to take that back.
  void SetReadyState(bool readyOffered);
  /// Shows the buttons of these claims, or none. A choice that was still open lapses.
  void ShowClaims(majiang::Offer offer);
  /// Offers to end the local player's hosting, or not. The offer gives way while claims are shown
  /// where it stands, since a hosted player may still make them.
  void ShowCancelHost(bool hosted);
  void SetResultPanel(const majiang::ResultNotice& result);

  void RollDice(const majiang::DiceNotice& dice);
  /// Shows the countdown at its full time at once, its seconds counted from now.
  void SetTimer(int seconds);
  void StartCountdown();
  /// Ends the countdown and the dice.
  void StopTimers();

 private:
  // scene_majiang.cpp
  void FurnishPlace(int place);
  void FurnishResult();
  void OnTime();
  void RollOnce(majiang::DicePair values);
  void RollTwice(majiang::DicePair values);
  void RemoveRoll();

  // requests.cpp
  void BindRequests();
  void TouchReadyEvent();
  void TouchAgainEvent();
  void TouchClaimEvent(majiang::Claim claim);
  void TouchChiEvent();
  void TouchGangEvent();
  void TouchGuoEvent();

  ScopedSink sink_;
  int countdown_ = 0;
  bool hosted_ = false;
  engine::Widget* claims_ = nullptr;
  engine::Widget* result_ = nullptr;
  majiang::TileChooser* chooser_ = nullptr;
  std::vector<engine::Node*> dice_;
};
