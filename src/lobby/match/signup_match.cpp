/*
 * Shows the terms and the sign-up progress of a waiting match on one panel that is reused from
 * scene to scene. On entry the panel opens its event sink and fills itself in; after that, element
 * and property events lead back to UpdateDate, which reads every value anew. A shout hides its own
 * button and leaves a timer to bring it back. Leaving ends both the sink and the timer, because
 * the same object may be shown again later.
 */
#include "lobby/match/signup_match.h"

#include "elements/lookups.h"
#include "engine/widgets/loading_bar.h"
#include "lobby/dialogs/world_chat.h"
#include "lobby/match/match_parts.h"
#include "net/game_connect.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kShoutButton[] = "Button_Laba";
constexpr float kSecondsBetweenShouts = 60;

class CEventSignupMatch : public SinkOf<CSceneSignupMatch> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::ElementCreated) UpdateElement(data);
    if (id == MainEvent::PropertyChanged) UpdateBuffer(data);
  }

 private:
  using CGameEvent::OnUpdateBuffer;
  using CGameEvent::OnUpdateElement;

  void OnUpdateElement(CSceneElement& /*match*/) override { screen().UpdateDate(); }

  void OnUpdateBuffer(CSceneElement& /*match*/, const _UPDATE_BUFFER& change) override {
    // These two counts drive the progress text and the bar; a change of another property leaves
    // the panel as it is.
    if (change.property == Property::MinPlayerCount || change.property == Property::PlayerCount) {
      screen().UpdateDate();
    }
  }
};

}  // namespace

void CSceneSignupMatch::Show() {
  auto& panel = TheOnly<CSceneSignupMatch>();
  // Each new player would otherwise start it afresh, and the pause between two shouts with it.
  if (!RunningScene() || panel.parent() == RunningScene()) return;
  // The panel may still hang in an earlier scene, and has to leave that parent before it gets a
  // new one.
  Hide();
  ShowOnScene(&panel, ZOrder::Panel);
}

void CSceneSignupMatch::Hide() { TheOnly<CSceneSignupMatch>().removeFromParent(false); }

bool CSceneSignupMatch::init() {
  AddLayout(this, "SignupMatch.csb");
  OnTap(this, "Button_Close", Click::Sound, [] { CGameConnect::CreateInstance()->QuitGame(); });
  OnTap(this, kShoutButton, Click::Sound, [this] { OnLaba(); });
  return true;
}

void CSceneSignupMatch::onEnter() {
  sink_.Open<CEventSignupMatch>(*this);
  Layer::onEnter();
  FillUserPanel(*this);
  UpdateDate();
}

void CSceneSignupMatch::onExit() {
  sink_.Close();
  unscheduleAll();
  // The timer that would bring the button back has just been dropped, so without this a reused
  // panel could return with no shout button.
  OfferShout(true);
  Layer::onExit();
}

void CSceneSignupMatch::UpdateDate() {
  const auto match = FindScene();
  const auto game = EnteredGame();
  if (!match || !game) return;
  SetText(this, "Text_Scene_Name", game->GetName());
  SetText(this, "Text_SignupGold", game->GetSignupGold());
  SetText(this, "Text_Time", uicommon::ConvTimeStr(game->GetMatchTime()));
  SetText(this, "Text_PlayerNumber",
          Format("%d%s", game->GetMinPlayerCount(), LanguageText("person")));

  const int32_t players = match->GetPlayerCount();
  const int32_t needed = match->GetMinPlayerCount();
  SetText(this, "Text_StartProgress", Format("%d/%d", players, needed));
  SetText(this, "Text_StartTip", WaitText(*match));
  if (auto* bar = Find<engine::LoadingBar>(this, "LoadingBar_StartProgress")) {
    // With 3 of 6 players this gives 50. The casts keep 3 / 6 from being cut to 0, and a match
    // that needs 0 players gets an empty bar instead of a division by zero.
    bar->setPercent(needed > 0 ? static_cast<float>(players) / static_cast<float>(needed) * 100
                               : 0);
  }
}

void CSceneSignupMatch::OnLaba() {
  OfferShout(false);
  scheduleOnce(kShoutButton, kSecondsBetweenShouts, [this] { OfferShout(true); });
  const auto self = Self();
  const auto game = EnteredGame();
  if (self && game) SendWorldChat(LanguageText("laba_hanhua", self->GetName(), game->GetName()));
}

void CSceneSignupMatch::OfferShout(bool offered) { SetShown(this, kShoutButton, offered); }
