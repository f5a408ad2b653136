#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/widget.h"
#include "ui/running_scene.h"
#include "ui/table/scene_game.h"

class CItemControl;

namespace landlord {
class ChoicePanel;
}

/// The LandLord table, with or without wild cards: its layout, the local player's buttons, the
/// countdowns and the drawing of the wild card. `CEventLandLord` draws the game on it.
///
/// Places run from 0 (left) over 1 (the local player) to 2. Countdowns and the wild card's steps
/// are this node's timers, so `unscheduleAll` stops them all. UI thread only.
class CSceneLandLord : public Creatable<CSceneLandLord, CSceneGame> {
 public:
  /// Whether the room has named a wild point since this table was entered.
  static inline bool m_bIsLaiZi = false;

  static engine::Scene* CreateScene() { return CreateTaggedSceneOf<CSceneLandLord>(); }

  /// Succeeds without the layout too, and then leaves the screen empty.
  bool init() override;
  void onEnter() override;
  void onExit() override;

  engine::Widget* GetUserPanel(int place);
  engine::Widget* FindUserPanel(int seat) override;

  // The rows of a closed hand, a shown hand, a last play and the bottom cards; null when missing.

  CItemControl* GetItemsPanel(int place);
  CItemControl* GetOpenPanel(int place);
  CItemControl* GetShowPanel(int place);
  CItemControl* GetBottomPanel();

  /// Has the ready button offer to get ready, or to take that back.
  void ShowReadyFace(bool ready);
  void WithdrawChoice();

  // countdowns.cpp

  void setCallTimer();
  void setPlayTimer();
  void setOtherTimer(int place);
  /// Whether the calling or playing clock runs, or waits at 0; and the neighbour's at this place.
  bool IsCounting() const;
  bool IsCountingFor(int place) const;

  // wild_card_draw.cpp

  /// Flicks through other points, reveals this one and posts `MainEvent::WildCardRevealed`.
  void LaiZiCardAni(int point);
  /// Lays the wild card where that would leave it.
  void PlaceLaiZiCard(int point);
  void RemoveLaiZiCard();

 private:
  enum class PlayButton { Play, Pass, Tip };

  void BuildRows(engine::Node* root);
  void BindButtons(engine::Node* root);

  void TouchReadyEvent();
  void TouchShowEvent();
  void TouchCallEvent(int32_t points);
  void TouchControlEvent(const engine::Widget& button);
  void TouchAudioEvent();
  void TouchCancelHostEvent();
  void TouchCloseEvent();
  void TouchAgainEvent();

  // play_buttons.cpp

  void TouchPlayEvent(const engine::Widget& button);
  bool mouse_down(const engine::MouseEvent& event);
  void play(PlayButton button);
  void PlaySelection(const CItemControl& hand);
  void SelectNextHint(CItemControl& hand);

  // countdowns.cpp

  void StartCountdown(std::string_view digits, void (CSceneLandLord::*tick)());
  void showCallTimer();
  void showPlayTimer();
  void ShowCountdown(std::string_view digits);
  void showOtherTimer(int place);

  // wild_card_draw.cpp

  void PlayLaiziAni();
  engine::Widget* AddWildFace(int point, int zOrder);
  void RevealLaiZiCard();
  engine::Vec2 WildCardsPlace();

  /// The index of the next hint.
  static inline size_t flag = 0;
  /// The step of the wild card's drawing.
  static inline size_t num = 0;

  ScopedSink sink_;
  landlord::ChoicePanel* choice_ = nullptr;
  bool panelUp_ = true;
  int countdown_ = 0;
  int otherCountdown_ = 0;
  int otherCountdownPlace_ = -1;
  int wildPoint_ = 0;
  std::vector<engine::RefPtr<engine::Widget>> decoys_;
  engine::RefPtr<engine::Widget> wildCard_;
};
