// Every answer that fills a screen, when it is an error, malformed or late.

#include "core/main_event_post.h"
#include "platform/web/http_manage.h"
#include "tests/journeys/account/account_journey.h"

namespace {

// One row makes one instance of each test below, and its name becomes the end of the test's name,
// so names must be unique and hold only letters, digits and underscores.
struct Request {
  const char* name;
  const char* path;
  /// Tapped in turn, these open the dialog that the answer is for.
  std::vector<const char*> way;
  const char* dialog;
  // A plain function pointer, so a lambda in the table cannot capture anything.
  void (*send)();
  /// The key of the box that a status other than 200 opens; null for none.
  const char* failure;
  /// Whether a refusal's "Msg" is shown.
  bool tips;
};

// Turns a request that takes a body into one without parameters, as Request::send needs. Sale and
// exchange share the body: item 101, one piece, and a phone number.
template <auto& Send>
void SendItem() {
  Send(*MakeBody(int32_t{101}, int32_t{1}, std::string("13800138000")));
}

using Http = CHttpManage;
constexpr char kOwnHead[] = "Panel_UserInfo/Image_Head";
constexpr char kCentre[] = "Panel_Individual_Center";
constexpr char kBag[] = "Panel_Package";
constexpr char kConnect[] = "error_connect";

// clang-format off
const Request kRequests[] = {
    {"GameLog", "/api/game/getdaygamelog.aspx", {kOwnHead}, kCentre, Http::DownDayGameLog, kConnect, true},
    {"PayLog", "/api/game/getpaylog.aspx", {kOwnHead}, kCentre, Http::DownPayLog, kConnect, true},
    {"Items", "/api/user/getuserProps.aspx", {"Button_Package"}, kBag, Http::DownItems, kConnect, true},
    {"ItemLog", "/api/game/itemlog.aspx", {"Button_Package"}, kBag, Http::ItemsRecord, nullptr, false},
    {"Orders", "/api/game/getpaylog.aspx", {"Button_Package"}, kBag, Http::DownOrders, nullptr, false},
    {"Sale", "/api/game/saleitem.aspx", {"Button_Package"}, kBag, SendItem<Http::SaleItems>, nullptr, false},
    {"Exchange", "/api/game/exchangeitem.aspx", {"Button_Package"}, kBag, SendItem<Http::UseItems>, nullptr, false},
    {"Ranking", "/api/game/getranklist.aspx", {"Button_Ranking"}, "Panel_Ranking", [] { Http::DownRanklist(0); }, kConnect, true},
    {"Friends", "/api/user/getfriendlist.aspx", {"Button_Friend"}, "Panel_Friend", [] { Http::DownFriendList(0); }, kConnect, true},
    {"Details", "/api/game/player_look.aspx", {"Button_Ranking", "CheckBox_World", "Button_Check"}, "Panel_Player_look", [] { Http::DownPlayerLook(1); }, kConnect, true},
    {"Shop", "/api/game/getshop.aspx", {"Button_Pay1"}, "Panel_Shop", Http::GetAppleShop, kConnect, false},
    {"Activities", "/api/game/activity.aspx", {"Button_Activity"}, "SceneActivities", Http::DownActivities, nullptr, false},
    {"Shares", "/API/user/ShareLottery.aspx", {"Button_Share"}, "PanelShareReward", Http::ShareInfo, "error_share", false},
};
// clang-format on

constexpr char kRefusal[] = R"({"Status": 0, "result": 0, "Msg": "不行"})";
// The tests search the screen for this text, so it must not be a text that a screen shows by
// itself.
constexpr char kMark[] = "印记";
/// Would show the mark on whichever screen took it.
constexpr char kMarked[] = R"({"Status": 1, "result": 1, "Result": [{"content": "印记",
    "prop_name": "印记", "Name": "印记", "name": "印记", "title": "印记", "AName": "印记"}]})";

// In turn: nothing, no JSON, JSON cut short, an array at the top, numbers sent as strings, a
// string in place of the list, and a list whose entries have wrong types, with 1e99 far beyond any
// integer.
const char* const kMalformed[] = {
    "",
    "<html>印记</html>",
    R"({"Status": 1, "Result": [{"name": "印记")",
    R"([{"Status": 1, "Msg": "印记"}])",
    R"({"Status": "1", "result": "1", "Msg": 7, "Result": [{"name": "印记", "Name": "印记"}]})",
    R"({"Status": 1, "result": 1, "Result": "印记", "item_id": [], "number": {}, "total": "印记"})",
    R"({"Status": 1, "Result": [1, null, [], {"name": 1, "Name": [], "head": 2, "Head": {},
        "image": 3, "price": 600, "gold": "印记", "num": 1e99, "change_gold": 1.5, "AName": 4}]})",
};

class BadAnswers : public AccountJourney, public testing::WithParamInterface<Request> {
 protected:
  // The base class has signed in by now, so the way starts from the lobby.
  BadAnswers() {
    for (const char* step : GetParam().way) Choose(step);
  }

  // The route must be set before sending; the steps afterwards give the answer time to arrive and
  // be handled.
  void Exchange(const char* body, int status = 200) {
    Answer(GetParam().path, body, status);
    GetParam().send();
    Step(5);
  }

  // The dialogs name their close button in one of two ways, so either will do.
  bool DialogIsUsable() const {
    const std::string dialog = GetParam().dialog;
    return CanTap(dialog + "/Button_Close") || CanTap(dialog + "/btn_close");
  }
};

TEST_P(BadAnswers, LeaveTheScreenUsable) {
  const Request& request = GetParam();
  // The body would fill the screen if it were read, so this shows that the status is looked at
  // first.
  Exchange(kMarked, 500);
  EXPECT_FALSE(ShowsText(kMark));
  if (request.failure) {
    EXPECT_TRUE(Says(request.failure));
    // The box has to be closed before the dialog beneath it is tried.
    Choose("Button_OK");
  }
  EXPECT_TRUE(DialogIsUsable());

  Exchange(kRefusal);
  EXPECT_EQ(ShowsText("不行"), request.tips);

  for (const char* body : kMalformed) {
    // The dialog is not reopened between bodies, so each one meets whatever the last has left
    // behind.
    Exchange(body);
    EXPECT_FALSE(ShowsText(kMark)) << body;
    EXPECT_TRUE(DialogIsUsable()) << body;
  }
}

TEST_P(BadAnswers, ChangeNothingOnceTheScreenHasClosed) {
  Answer(GetParam().path, kMarked);
  // The loop below climbs from the named panel to the node directly under the root, so that the
  // whole screen is removed and not just a part of it.
  engine::Node* dialog = &Get(GetParam().dialog);
  while (dialog->parent()->parent()) dialog = dialog->parent();
  // Hiding it first makes the recorded texts those of the screens beneath alone.
  dialog->setVisible(false);
  const std::vector<std::string> beneath = ShownTexts();

  GetParam().send();
  // The order matters: the request is sent while the screen exists, and the screen goes before the
  // answer is handled, so the answer finds its receiver gone.
  dialog->removeFromParent();
  EXPECT_TRUE(Says("get_data"));
  Step(5);
  // Equal texts mean both that the waiting notice has gone and that the late answer was written
  // nowhere.
  EXPECT_EQ(ShownTexts(), beneath);
}

INSTANTIATE_TEST_SUITE_P(, BadAnswers, testing::ValuesIn(kRequests),
                         [](const auto& info) { return info.param.name; });

}  // namespace
