/*
 * Keeps a fixed table of web requests and the setup that each needs. PrepareWebCase comes first:
 * it stores the port and the local player's id in two globals, points the configuration at the
 * loopback server and resets what an earlier answer may have changed. A caller then takes an entry
 * of WebCases and calls its ask, which opens the case's screen, if it has one, and sends the
 * request through CHttpManage.
 */
#include "tests/fuzz/web_cases.h"

#include <array>
#include <filesystem>
#include <string>

#include "app/main_event.h"
#include "app/upper_screens.h"
#include "core/config.h"
#include "core/wire.h"
#include "elements/element_kinds.h"
#include "elements/element_manage.h"
#include "engine/io/files.h"
#include "lobby/account_screens.h"
#include "platform/web/http_manage.h"

namespace fuzz {
namespace {

/// A partner platform whose registration has an address pattern.
constexpr char kPlatform[] = "40952";
constexpr int32_t kItem = 3;
constexpr int32_t kNumber = 1;
constexpr char kPhone[] = "13800138000";
constexpr char kProduct[] = "gold_6";

// WebCase::ask is a plain function pointer, so the lambdas below cannot capture; the port and the
// id reach them through these two. Both are zero until PrepareWebCase has run.
uint16_t g_port = 0;
int32_t g_selfId = 0;

// No slash is added: a path that did not begin with one would run into the port number.
std::string Address(std::string_view path) {
  return "http://127.0.0.1:" + std::to_string(g_port) + std::string(path);
}

// The types of the values are deduced and passed to MakeBody as they are, so a cast at the call
// decides what it receives. When no body comes back, the request is not sent.
template <auto& request, typename... Values>
void AskWith(const Values&... values) {
  const Ref<IMemoryStream> body = MakeBody(values...);
  if (body) request(*body);
}

void UploadHead() {
  const std::string photo = engine::files::writablePath() + "head.jpg";
  engine::files::write(photo, "not a photo");
  CHttpManage::UploadHead(g_selfId, photo);
}

// The order matters: the fuzzer takes its first byte modulo the size, and the seed writer stores
// the index as that byte. With these 22 entries byte 25 picks index 3, register. An entry put in
// the middle shifts the byte of each one after it. Names must differ, as each becomes a seed's
// file name, and a path must match the request's letter for letter, or the seed writer finds no
// answer under it.
const std::array kCases{
    WebCase{"configuration", "/API/config.plist", CHttpManage::DownConfig},
    WebCase{"notice", "/API/notice.txt", CHttpManage::DownNotice},
    WebCase{"sms_code", "/api/sms_code/get_code.aspx", [] { CHttpManage::sendSMS(kPhone); }},
    WebCase{"register", "/api/platform/register.aspx",
            [] { CHttpManage::Register(kPlatform, "tester", "secret", "third"); }},
    WebCase{"game_log", "/api/game/getdaygamelog.aspx",
            [] {
              g_accountScreens.individualCenter();
              CHttpManage::DownDayGameLog();
            }},
    WebCase{"pay_log", "/api/game/getpaylog.aspx",
            [] {
              g_accountScreens.individualCenter();
              CHttpManage::DownPayLog();
            }},
    WebCase{"items", "/api/user/getuserProps.aspx",
            [] {
              g_accountScreens.package();
              CHttpManage::DownItems();
            }},
    WebCase{"items_record", "/api/game/itemlog.aspx",
            [] {
              g_accountScreens.package();
              CHttpManage::ItemsRecord();
            }},
    WebCase{"orders", "/api/game/getpaylog.aspx",
            [] {
              // The same path as pay_log, but with another screen open and another method asking.
              g_accountScreens.package();
              CHttpManage::DownOrders();
            }},
    WebCase{"sale", "/api/game/saleitem.aspx",
            [] {
              g_accountScreens.package();
              AskWith<CHttpManage::SaleItems>(kItem, kNumber);
            }},
    WebCase{"exchange", "/api/game/exchangeitem.aspx",
            [] {
              g_accountScreens.package();
              AskWith<CHttpManage::UseItems>(kItem, kNumber, std::string_view(kPhone));
            }},
    WebCase{"ranking", "/api/game/getranklist.aspx",
            [] {
              g_accountScreens.ranking();
              CHttpManage::DownRanklist(0);
            }},
    WebCase{"friends", "/api/user/getfriendlist.aspx",
            [] {
              g_accountScreens.friends();
              CHttpManage::DownFriendList(0);
            }},
    WebCase{"player_look", "/api/game/player_look.aspx",
            [] {
              g_upperScreens.showPlayerLook(g_selfId);
              CHttpManage::DownPlayerLook(g_selfId);
            }},
    WebCase{"shop", "/api/game/getshop.aspx",
            [] {
              g_accountScreens.shop();
              CHttpManage::GetAppleShop();
            }},
    WebCase{"activities", "/api/game/activity.aspx",
            [] {
              g_accountScreens.activities();
              CHttpManage::DownActivities();
            }},
    WebCase{"share_reward", "/API/user/ShareLottery.aspx",
            [] {
              g_accountScreens.shareReward();
              CHttpManage::ShareInfo();
            }},
    WebCase{"buy_wechat", "/api/pay/buywx.aspx",
            [] {
              // The view leaves out the array's closing zero, so gold_6 is sent with length 6, not
              // 7.
              const std::string_view product = kProduct;
              AskWith<CHttpManage::BuyProduct_wx>(static_cast<uint16_t>(product.size()), product);
            }},
    WebCase{"buy_alipay", "/api/pay/buyalipay.aspx",
            [] {
              const std::string_view product = kProduct;
              AskWith<CHttpManage::BuyProduct_alipay>(static_cast<uint16_t>(product.size()),
                                                      product);
            }},
    WebCase{"upload_head", "/api/user/UpLoadHead.aspx", UploadHead},
    WebCase{"head", "/images/item_ingot.png",
            [] {
              g_accountScreens.individualCenter();
              CHttpManage::DownHead(PictureKind::OwnHead, g_selfId, 0,
                                    Address("/images/item_ingot.png"));
            }},
    WebCase{"shop_image", "/images/item_gem.png",
            [] {
              g_accountScreens.shop();
              CHttpManage::DownImage(PictureKind::ShopImage, 0, Address("/images/item_gem.png"));
            }},
};

}  // namespace

std::span<const WebCase> WebCases() { return kCases; }

void PrepareWebCase(uint16_t port, int32_t selfId) {
  g_port = port;
  g_selfId = selfId;
  CConfig::CreateInstance()->Load("");
  CConfig::SetValue("url_server", Address(""));
  // The key ends in the platform that the register case passes, and the pattern's path is the one
  // that case lists.
  CConfig::SetValue(std::string("platform_register_") + kPlatform,
                    Address("/api/platform/register.aspx?user=%s&password=%s&third=%s&key=%s"));
  CConfig::SetValue("character_id", selfId);
  CHttpManage::SetConfigServer("127.0.0.1:" + std::to_string(port));

  // Pictures are fetched only when they are not cached.
  for (const char* cache : {"head", "temp"}) {
    // A folder that does not exist is no error for remove_all, so a first run passes here too.
    std::filesystem::remove_all(engine::files::writablePath() + cache);
  }

  const Ref<CElementManage> registry = CElementManage::CreateInstance();
  registry->Clear();
  const Ref<CMyPlayerElement> self = CMyPlayerElement::CreateInstance();
  self->SetID(selfId);
  registry->PushElement(self);
}

}  // namespace fuzz
