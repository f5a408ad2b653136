/*
 * Adds the lobby's dialogs, the share and activity answers and the match screens to tables shared
 * with other wiring functions. Each assignment sets one entry and leaves the rest alone, so
 * WireAccountScreens can fill the same g_accountScreens before or after. The hub calls endMatch
 * and hideMatchSignup without a null check.
 */
#include "app/upper_screens.h"
#include "lobby/account_screens.h"
#include "lobby/dialogs/activities.h"
#include "lobby/dialogs/setup.h"
#include "lobby/dialogs/share_reward.h"
#include "lobby/dialogs/web_pages.h"
#include "lobby/dialogs/world_chat.h"
#include "lobby/match/end_match.h"
#include "lobby/match/match_entry.h"
#include "lobby/match/match_tip.h"
#include "lobby/match/signup_match.h"
#include "platform/share.h"
#include "platform/web/screen_answers.h"
#include "wiring/tables.h"

void wiring::WireDialogs() {
  g_accountScreens.activities = OpenPanel<CSceneActivities>;
  g_accountScreens.shareReward = OpenPanel<CShareReward>;
  g_accountScreens.sharePhotos = CShare::SharePhotos;
  g_accountScreens.setup = OpenPanel<CSceneSetup>;
  g_accountScreens.appHelp = OpenPanel<CSceneAppHelp>;
  g_accountScreens.prizeShop = OpenPanel<CScenePrizeShop>;
  g_accountScreens.memberWeb = OpenPanel<CSceneMemberWeb>;
  g_accountScreens.otherWeb = OpenPanel<CSceneWeb>;
  g_accountScreens.worldChat = CSceneWorldChat::Show;
  g_screenAnswers.onDownActivities = CSceneActivities::onDownActivities;
  g_screenAnswers.onShareInfo = CShareReward::onShareInfo;

  g_accountScreens.matchEntry = CMatchEntry::Show;
  // The end screen needs only the rank, so both texts are dropped here. The hub still reads them
  // first, and calls this just for ranks above 0.
  g_accountScreens.endMatch = [](int32_t rank, const std::string&, const std::string&) {
    CSceneEndMatch::Show(rank);
  };
  g_upperScreens.showMatchSignup = CSceneSignupMatch::Show;
  g_upperScreens.hideMatchSignup = CSceneSignupMatch::Hide;
  g_upperScreens.showMatchTip = CSceneMatchTip::Show;
}
