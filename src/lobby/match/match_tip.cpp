#include "lobby/match/match_tip.h"

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "lobby/catalogue/game_config.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/match/match_parts.h"
#include "ui/screen_kit.h"
#include "ui/table/scene_game.h"

namespace {

constexpr char kTimeLabel[] = "Label_Match_Time";
constexpr char kMarkPrefix[] = "Panel_Ranking_";
constexpr int kMarks = 9;
constexpr int32_t kWaitingForPlayers = 2;
constexpr int kLastSeconds = 20;
constexpr float kNoTimeLeft = 0.01f;
constexpr engine::Color3B kUrgent{255, 0, 0};

class CEventMatchTip : public SinkOf<CSceneMatchTip> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::ElementCreated) UpdateElement(data);
    if (id == MainEvent::PropertyChanged) UpdateBuffer(data);
    if (id == MainEvent::SelfPropertyChanged) UpdateSelfBuffer(data);
  }

 private:
  using CGameEvent::OnUpdateBuffer;
  using CGameEvent::OnUpdateElement;

  void OnUpdateElement(CSceneElement& match) override { screen().ShowMatch(match); }
  void OnUpdateElement(CPlayerElement& player) override { screen().ShowRanking(player); }

  void OnUpdateBuffer(CSceneElement& match, const _UPDATE_BUFFER& change) override {
    switch (change.property) {
      case Property::PlayerCount:
      case Property::GameState:
        screen().ShowStanding();
        return screen().SetWaitInfo(match);
      case Property::NextBlind:
        return screen().ShowNextBlind(match.GetNextBlind());
      case Property::MatchTime:
        return screen().SetMatchTime(match.GetMatchTime());
      default:
        return;
    }
  }

  void OnUpdateBuffer(CMyPlayerElement& /*self*/, const _UPDATE_BUFFER& change) override {
    if (change.property == Property::MatchScore || change.property == Property::Ranking) {
      screen().ShowStanding();
    }
  }

  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override {
    if (change.property == Property::IsPlay) screen().ShowRanking(player);
  }
};

}  // namespace

void CSceneMatchTip::Show() {
  auto& overlay = TheOnly<CSceneMatchTip>();
  if (!RunningScene() || overlay.parent() == RunningScene()) return;
  overlay.removeFromParent();
  ShowOnScene(&overlay, ZOrder::MatchTip);
}

bool CSceneMatchTip::init() {
  timeLabel_ = Find(AddLayout(this, "Match_Tip.csb"), kTimeLabel);
  return true;
}

void CSceneMatchTip::onEnter() {
  sink_.Open<CEventMatchTip>(*this);
  Layer::onEnter();
  for (int ranking = 1; ranking <= kMarks; ++ranking) {
    SetVisible(this, Numbered(kMarkPrefix, ranking), false);
  }
  // The match's own announcement has brought the overlay, so the new sink never hears it.
  if (const auto match = FindScene()) ShowMatch(*match);
  for (const auto& player : AllElements<CPlayerElement>()) ShowRanking(*player);

  blinkArmed_ = true;
  if (!timeLabel_) return;
  timeLabel_->setColor(engine::kWhite);
  timeLabel_->setVisible(false);
  schedule(kTimeLabel, 1, [this](float elapsed) { Schedule(elapsed); });
}

void CSceneMatchTip::onExit() {
  sink_.Close();
  Layer::onExit();
}

void CSceneMatchTip::ShowMatch(const CSceneElement& match) {
  SetWaitInfo(match);
  SetMatchTime(match.GetMatchTime());
  ShowStanding();
}

void CSceneMatchTip::ShowStanding() {
  const auto self = Self();
  if (!self) return;
  SetText(this, "Label_Ranking", self->GetRanking());
  SetText(this, "Label_Score", self->GetMatchScore());
}

void CSceneMatchTip::SetWaitInfo(const CSceneElement& match) {
  SetText(this, "Label_Info", match.GetGameState() == kWaitingForPlayers ? WaitText(match) : "");
}

void CSceneMatchTip::ShowNextBlind(int64_t blind) {
  const auto config = CGameConfig::GetConfig(ChosenSign());
  if (!config) return;
  SetText(this, "Label_Tip", config->GetNextBlindText(blind));
  uicommon::PlayAction(Find(this, "Panel_Match_Tip"), "ShowTip");
}

void CSceneMatchTip::ShowRanking(const CPlayerElement& player) {
  auto* table = uicommon::GetCurrentScene<CSceneGame>();
  if (!table || player.GetIsPlay() > 0 || player.GetPos() < 0) return;
  const Node* seat = table->FindUserPanel(player.GetPos());
  Node* mark = FindOptional(this, Numbered(kMarkPrefix, player.GetRanking()));
  if (!seat || !mark) return;
  mark->setPosition(seat->toWorld(seat->contentSize().centre()));
  mark->setVisible(true);
}

void CSceneMatchTip::Schedule(float elapsed) {
  const bool counting = secondsLeft_ > kNoTimeLeft;
  timeLabel_->setVisible(counting);
  if (!counting) return;
  secondsLeft_ -= elapsed;
  if (secondsLeft_ <= kLastSeconds && std::exchange(blinkArmed_, false)) {
    timeLabel_->setColor(kUrgent);
    timeLabel_->runAction(engine::act::blink(kLastSeconds, kLastSeconds));
    CAudioManage::playMusic("sound/game_countdown.mp3", false);
  }
  SetText(this, kTimeLabel, static_cast<int64_t>(secondsLeft_));
}
