// The personal centre's two logs.

#include "lobby/account/answers.h"
#include "lobby/account/individual_center.h"
#include "lobby/account/list_answer.h"
#include "platform/web/busy_request.h"
#include "ui/screen_kit.h"

namespace {

// Serves both logs, which differ just in the page, the list and the entries passed in.
void FillLog(engine::Node* page, std::string_view list, const std::vector<JsonObject>& entries) {
  FillRows(page, list, "publish/LabelLog.json", entries,
           [](engine::Node& row, const JsonObject& entry, int) {
             SetText(&row, "Label_Text",
                     Format("%s %s %lld", entry.String("update_time"), entry.String("content"),
                            entry.Int64("change_gold")));
           });
}

// Sorts the games by the sign of their change; a change of 0 counts as played but as neither won
// nor lost. Changes of 10, -4 and 0 give 3 played, 1 won, 1 lost and a total of 6.
void ShowTotals(engine::Node* page, const std::vector<JsonObject>& games) {
  int wins = 0;
  int losses = 0;
  // Unsigned, so that no amounts from the server overflow.
  uint64_t total = 0;
  for (const JsonObject& game : games) {
    const int64_t change = game.Int64("change_gold");
    // A negative change wraps around here, and the cast back to signed undoes it: 5 and then -8
    // leave 2^64 - 3, which reads as -3.
    total += static_cast<uint64_t>(change);
    if (change > 0) ++wins;
    if (change < 0) ++losses;
  }
  SetText(page, "Label_Play_Count", std::ssize(games));
  SetText(page, "Label_Win", wins);
  SetText(page, "Label_Lost", losses);
  SetText(page, "Label_Gold", uicommon::ConvGoldStr(static_cast<int64_t>(total)));
}

}  // namespace

void answers::onDownGameLog(const engine::HttpResponse& response) {
  if (!AnsweredOrSay(response, "error_connect")) return;
  engine::Node* page = Find(AskingDialog<CSceneIndividualCenter>(), "Panel_Property_Log");
  // The page is tested before the grant, so without it GrantedOrTip is not called.
  const JsonObject answer(response.body);
  if (!page || !GrantedOrTip(answer)) return;
  const std::vector<JsonObject> games = answer.Array("Result");
  FillLog(page, "ListView_Property_Log", games);
  // The totals cover the entries of this one answer, the same that fill the list.
  ShowTotals(page, games);
}

void answers::onDownPayLog(const engine::HttpResponse& response) {
  if (!AnsweredOrSay(response, "error_connect")) return;
  if (engine::Node* page = Find(AskingDialog<CSceneIndividualCenter>(), "Panel_Transaction_Log")) {
    FillLog(page, "ListView_Pay_Log", ResultOrTip(JsonObject(response.body)));
  }
}
