// The ranking, the friend list and a player's details. The keys' differing case is the server's.

#include "lobby/account/answers.h"
#include "lobby/account/list_answer.h"
#include "lobby/account/player_lists.h"
#include "lobby/account/player_look.h"
#include "platform/web/busy_request.h"
#include "platform/web/http_manage.h"
#include "ui/screen_kit.h"

namespace {

// Used when the answer has no id. CheckPlayer and DeleteFriend ignore tags of 0 or less, so such a
// row's buttons do nothing.
constexpr int kNobody = -1;
constexpr char kNameless[] = "Guest";

// Puts the id on the button itself, because the list dialogs' actions are static and learn the
// player from the tag alone.
void BindToPlayer(engine::Node& row, std::string_view button, int playerId,
                  const WidgetTapAction& action) {
  SetTag(row, button, playerId);
  OnTap(&row, button, Click::Silent, action);
}

void FillRanked(engine::Node& row, const JsonObject& player, int index) {
  // Rows count from 0, places from 1: the row with index 0 shows place 1 and looks for
  // Image_Medal_1.
  const int place = index + 1;
  SetText(&row, "Label_Place", place);
  // A place without a medal in the layout is normal, hence the optional lookup.
  if (auto* medal = FindOptional(&row, Numbered("Image_Medal_", place))) medal->setVisible(true);
  BindToPlayer(row, "Button_Check", player.Int("character_id", kNobody),
               CSceneRanking::CheckPlayer);
  SetText(&row, "Label_Name", player.String("Name", kNameless));
  SetText(&row, "Label_Gold", player.Int64("Result"));
  // The index returns with the head notice and tells CEventRanking which row gets the picture.
  CHttpManage::DownHead(PictureKind::RankingHead, 0, index, player.String("Head"));
}

void FillFriend(engine::Node& row, const JsonObject& player, int index) {
  // One id serves both buttons, so deleting and checking mean the same player.
  const int id = player.Int("target_id", kNobody);
  BindToPlayer(row, "Button_Delete", id, CSceneFriend::DeleteFriend);
  BindToPlayer(row, "Button_Check", id, CSceneFriend::CheckPlayer);
  SetText(&row, "Label_Name", player.String("name", kNameless));
  SetText(&row, "Label_Gold", player.Int64("gold"));
  CHttpManage::DownHead(PictureKind::FriendHead, 0, index, player.String("head"));
}

// The connection is tested before the dialog, so a failed request is reported even when the dialog
// is gone. The answer is parsed just when both tests pass.
void FillPlayers(const engine::HttpResponse& response, engine::Node* dialog,
                 std::string_view layout, const RowFiller& fill) {
  if (!AnsweredOrSay(response, "error_connect") || !dialog) return;
  FillRows(dialog, "ListView_Items", layout, ResultOrTip(JsonObject(response.body)), fill);
}

}  // namespace

void answers::onDownRanklist(const engine::HttpResponse& response) {
  FillPlayers(response, AskingDialog<CSceneRanking>(), "publish/Player_Item.json", FillRanked);
}

void answers::onDownFriendList(const engine::HttpResponse& response) {
  FillPlayers(response, AskingDialog<CSceneFriend>(), "publish/Player_Friend.json", FillFriend);
}

void answers::onDownPlayerLook(const engine::HttpResponse& response) {
  auto* dialog = AskingDialog<CScenePlayerLook>();
  // The tests below run from left to right: GrantedOrTip is reached only after a good connection
  // and with the dialog still there.
  const JsonObject answer(response.body);
  if (!AnsweredOrSay(response, "error_connect") || !dialog || !GrantedOrTip(answer)) return;
  const JsonObject player = answer.Object("Result");
  // The picture does the same as Button_Red, which init binds. The action ignores the tag and
  // sends the id the dialog was opened with.
  BindToPlayer(*dialog, "Image_Red", player.Int("character_id", kNobody),
               [dialog](engine::Widget&) { dialog->OnAddFriend(); });
  SetText(dialog, "Label_Player_name", player.String("name", kNameless));
  SetText(dialog, "Label_Gold", player.Int64("gold"));
  // Friendship is offered to strangers alone: isfriend 1 hides the button, 0 shows it.
  SetShown(dialog, "Button_Red", player.Int("isfriend") <= 0);
  // The dialog has a single head, so the index is 0 and CEventPlayerLook does not look at it.
  CHttpManage::DownHead(PictureKind::PlayerLookHead, 0, 0, player.String("head"));
}
