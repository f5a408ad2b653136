/*
 * Answers with fixed pages and small JSON lists that need no account data. ServePages binds each
 * path to a handler; Showing builds the one for a page, and the signed pages differ from the open
 * ones only in the key check of SignedRoute. The member page and the home page also enter the
 * configuration, where a client finds their addresses.
 */
#include "hall/web/page_routes.h"

#include "hall/hall.h"

namespace hall {
namespace {

/// No request tells the hall of a share, so all of them are always left.
constexpr int32_t kRewardedShares = 3;
// The placeholders stay as they are in the configured address.
constexpr char kLoginQuery[] = "?account=%s&password=%s&key=%s";

struct Page {
  const char* path;
  const char* title;
  const char* text;
};

constexpr Page kActivities[] = {
    {"/activity/welcome.aspx", "新手有礼", "首次登录即送十万金币。"},
    {"/activity/texas.aspx", "德州争霸赛", "六人坐满即开赛，前三名瓜分奖金。"},
    {"/activity/fish.aspx", "捕鱼限时赛", "两分钟内积分最高者夺冠。"},
};

constexpr Page kMemberPage{"/member/index.aspx", "会员中心", "欢迎回来，尊贵的会员。"};
constexpr Page kHomePage{"/member/home.aspx", "官方网站", "十二款游戏，随到随玩。"};

constexpr Page kOpenPages[] = {
    {"/prize_shop/index.aspx", "奖品兑换", "奖券可以在背包里出售或使用。"},
    {"/LoginMobile.aspx", "合作商城", "练习大厅不出售实物商品。"},
    {"/index.html", "Tivra", "十二款游戏，随到随玩。"},
    {"/contact.html", "联系我们", "练习大厅运行在您自己的电脑上，没有客服。"},
    {"/privacy.html", "隐私政策", "练习大厅只在内存中保存账号，关闭后不作保留。"},
};

WebApi::Handler Showing(const Page& page) {
  // Holds the page by reference, so it must outlive the routes; the constants above last as long
  // as the program.
  return [&page](const WebRequest&) {
    const std::string title = page.title;
    return WebAnswer{.body = "<!doctype html><title>" + title + "</title><h1>" + title +
                             "</h1><p>" + page.text + "</p>",
                     .contentType = "text/html; charset=utf-8"};
  };
}

WebAnswer ListActivities(const WebRequest& /*request*/) {
  std::vector<Json> rows;
  for (const Page& page : kActivities) {
    rows.push_back(Json::Object({{"AName", page.title}, {"AURL", page.path}}));
  }
  return Data(rows);
}

WebAnswer CountShares(const WebRequest& /*request*/) {
  // Sent bare, without the Status and Msg that Data puts around the activities.
  const Json counts =
      Json::Object({{"total", kRewardedShares}, {"remaining", kRewardedShares}, {"receive", 0}});
  return {.body = counts.text()};
}

}  // namespace

void ServePages(Hall& hall) {
  WebApi& web = hall.web();
  web.SignedRoute("/api/game/activity.aspx", {"id"}, ListActivities);
  web.SignedRoute("/API/user/ShareLottery.aspx", {"character_id"}, CountShares);
  for (const Page& page : kActivities) web.SignedRoute(page.path, {"uid"}, Showing(page));
  for (const Page& page : kOpenPages) web.Route(page.path, Showing(page));

  const auto offer = [&hall, &web](const char* key, const Page& page) {
    // insert leaves an existing entry of this key alone.
    web.configuration().insert({key, hall.WebAddress(page.path) + kLoginQuery});
    web.SignedRoute(page.path, {"account"}, Showing(page));
  };
  offer("member_web", kMemberPage);
  offer("other_web", kHomePage);
}

}  // namespace hall
