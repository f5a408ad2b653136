/*
 * Fills the account entries of g_accountScreens and the answer handlers of g_screenAnswers with
 * plain functions. The hub's event handler and other callers go through these tables, so they need
 * no headers of the screens themselves. The hub calls entries such as goldLittle, shop and
 * beneFits without a null check, so this has to run before main events are handled.
 */
#include "lobby/account_screens.h"

#include "lobby/account/answers.h"
#include "lobby/account/bank.h"
#include "lobby/account/gold_offers.h"
#include "lobby/account/individual_center.h"
#include "lobby/account/package.h"
#include "lobby/account/player_lists.h"
#include "lobby/account/scene_iap.h"
#include "platform/web/screen_answers.h"
#include "ui/running_scene.h"
#include "wiring/tables.h"

// One row for each entry of g_accountScreens and g_screenAnswers.
void wiring::WireAccountScreens() {
  g_accountScreens.bank = OpenPanel<CSceneBank>;
  g_accountScreens.package = OpenPanel<CScenePackage>;
  g_accountScreens.individualCenter = OpenPanel<CSceneIndividualCenter>;
  g_accountScreens.friends = OpenPanel<CSceneFriend>;
  g_accountScreens.ranking = OpenPanel<CSceneRanking>;
  g_accountScreens.shop = OpenPanel<CSceneIAP>;
  g_accountScreens.vip = OpenPanel<CSceneVip>;
  g_accountScreens.goldLittle = OpenPanel<CSceneGoldLittle>;
  // Not an OpenPanel row: the hub passes it the times left and the gold from the event's payload.
  g_accountScreens.beneFits = CSceneBeneFits::Show;

  // These take the web API's answers; the rows above open panels.
  g_screenAnswers.onDownGameLog = answers::onDownGameLog;
  g_screenAnswers.onDownPayLog = answers::onDownPayLog;
  g_screenAnswers.onDownItems = answers::onDownItems;
  g_screenAnswers.onItemsRecord = answers::onItemsRecord;
  g_screenAnswers.onDownOrders = answers::onDownOrders;
  g_screenAnswers.onSaleItems = answers::onSaleItems;
  g_screenAnswers.onUseItems = answers::onUseItems;
  g_screenAnswers.onDownRanklist = answers::onDownRanklist;
  g_screenAnswers.onDownFriendList = answers::onDownFriendList;
  g_screenAnswers.onDownPlayerLook = answers::onDownPlayerLook;
  g_screenAnswers.onGetAppleShop = answers::onGetAppleShop;
}
