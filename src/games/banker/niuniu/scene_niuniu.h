#pragma once

#include <optional>
#include <set>
#include <utility>

#include "games/banker/niuniu_rules/card_algorithm.h"
#include "games/card_table/scene_card_table.h"
#include "ui/running_scene.h"

class CNiuNiuItemControl1;

/// The screen of the five-seat NiuNiu table: the local player's requests, the clock, and the steps
/// of the animations that its sink puts in order. UI thread only.
class CSceneNiuNiu : public Creatable<CSceneNiuNiu, CSceneCardTable> {
 public:
  static constexpr int kNoCountdown = -1;

  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneNiuNiu>(); }

  CSceneNiuNiu();
  explicit CSceneNiuNiu(const card_table::TableStyle& style) : Creatable(style) {}

  void onEnter() override;

  CNiuNiuItemControl1* GetUserItems(int place);

  /// Starts the clock, which then runs down to 0 and stays there.
  void SetTimeOver(int seconds);
  /// Whether the table's clock is up, running or waiting at 0.
  bool ShowsTime() const { return countdown_ != kNoCountdown; }
  /// Moves the banker's mark to a seat; a negative one takes it away.
  void SetBanker(int seat);

  /// Names the type of the hand at a place, and returns it. None for cards that are not all known.
  std::optional<NiuType> ShowPoint(int place);
  void HidePoint(int place);
  void ShowMeTip();
  /// Turns a seat's cards over.
  void CallbackOpenCardToUser(int seat);
  /// Shows and speaks the type of a seat's hand.
  void OpenCardToUser(int seat);
  /// The seats whose hands the opening is yet to turn.
  void AwaitTurning(std::set<int> seats) { unturned_ = std::move(seats); }
  bool AwaitsTurning(int seat) const { return unturned_ && unturned_->contains(seat); }
  /// The opening of this round has turned the seat's hand over.
  bool HasTurned(int seat) const { return unturned_ && !unturned_->contains(seat); }
  /// A new round has no opening and no payment yet.
  void ForgetOpening() {
    unturned_.reset();
    ForgetPayment();
  }
  /// The stakes of this round have begun to go to the winners.
  void PayOut() { paidOut_ = true; }
  /// For a room that the table no longer holds, such as one lost with the connection.
  void ForgetPayment() { paidOut_ = false; }
  bool IsPaidOut() const { return paidOut_; }

  /// A touch handler that shows the hand types for as long as its widget is held.
  void TouchCardType(engine::TouchEventType touch);

 protected:
  virtual void OpenSink();

 private:
  void Furnish(engine::Node& root) override;
  void ShowOneCard(int place) override;

  void TouchCall();
  void TouchNoCall();
  void HideControls();
  void Schedule();
  void ShowTime();

  int countdown_ = kNoCountdown;
  std::optional<std::set<int>> unturned_;
  bool paidOut_ = false;
};
