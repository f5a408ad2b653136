// The requests of the signed-in player, each signed with the character's id.

#include "core/language.h"
#include "core/wire.h"
#include "elements/lookups.h"
#include "platform/payment.h"
#include "platform/web/busy_request.h"
#include "platform/web/http_manage.h"
#include "platform/web/json_object.h"
#include "platform/web/screen_answers.h"
#include "platform/web/web_address.h"
#include "ui/uicommon.h"

namespace {

// UseItems reads this many bytes of text; no length precedes them in the body.
constexpr size_t kPhoneLength = 11;
constexpr size_t kMaxProductIdLength = 63;
// Applies to the character's id and the product id joined, whereas the limit above counts the
// product id alone.
constexpr size_t kMaxOrderKeyTextLength = 63;
// DownPayLog and DownOrders ask the same address; they differ in the tag and in the handler that
// takes the answer.
constexpr char kPayLogPath[] = "/api/game/getpaylog.aspx?id=%s";

// Read from a message body in one piece, so the order and size of the fields must match what the
// sender writes.
struct ItemOrder {
  int32_t itemId;
  int32_t number;

  // Item 12 and number 3 give "&item_id=12&number=3".
  std::string Parameters() const { return Format("&item_id=%d&number=%d", itemId, number); }
  // The same order gives "123": the two numbers follow each other without a separator.
  std::string KeyText() const { return Format("%d%d", itemId, number); }
};

// What sets one signed request apart from another; SendSigned builds the address and the key from
// it.
struct SignedQuery {
  /// The path, up to the "%s" of the character's id.
  const char* path;
  /// What stands between that id and the key, already encoded.
  std::string parameters;
  /// What the key signs after that id.
  std::string keyText;
  // BuyProduct alone sets another limit.
  size_t maxKeyTextLength = kLongTextLimit;
};

BusyRequest GettingData(const char* tag) {
  return {"get_data", tag, BusyRequest::Overlay::TimesOut};
}

// Puts the id, the parameters and the key together, in that order. For character 7 selling 3 of
// item 12, the address ends in "?id=7&item_id=12&number=3&key=" and the key, which is made from
// "7123".
void SendSigned(const BusyRequest& request, const SignedQuery& query,
                BusyRequest::Handler handler) {
  const Ref<CMyPlayerElement> self = Self();
  // Without an own character there is no id to sign with, so nothing is sent and the handler does
  // not run.
  if (!self) return;
  const std::string id = std::to_string(self->GetID());
  const std::string key = RequestKey(id + query.keyText, query.maxKeyTextLength);
  // The parameters are added outside FillAddress because they are encoded already; filling them in
  // would encode them a second time.
  request.Send({ServerAddress(FillAddress(query.path, {id}) + query.parameters + "&key=" + key)},
               handler);
}

// Shared by both ways to pay, which differ in the path and the handler. The body holds a 16-bit
// length and then that many bytes of product id.
void BuyProduct(const char* path, IMemoryStream& body, BusyRequest::Handler handler) {
  const BusyRequest request("buy_product", "buy_product", BusyRequest::Overlay::TimesOut);
  const auto length = Read<uint16_t>(body);
  // A missing length, one above 63, or a text that cannot be read ends the purchase before a
  // request is sent.
  if (!length || *length > kMaxProductIdLength) return;
  const auto product = ReadText(body, *length);
  if (!product) return;
  // The product id is encoded for the address, but the key is made from its plain text.
  SendSigned(request,
             {path, FillAddress("&product_id=%s", {*product}), *product, kMaxOrderKeyTextLength},
             handler);
}

}  // namespace

void CHttpManage::DownDayGameLog() {
  SendSigned(GettingData("load_day_game_log"), {"/api/game/getdaygamelog.aspx?id=%s"},
             g_screenAnswers.onDownGameLog);
}

void CHttpManage::DownPayLog() {
  SendSigned(GettingData("load_pay_log"), {kPayLogPath}, g_screenAnswers.onDownPayLog);
}

void CHttpManage::DownItems() {
  SendSigned(GettingData("load_items"), {"/api/user/getuserProps.aspx?memberID=%s"},
             g_screenAnswers.onDownItems);
}

void CHttpManage::ItemsRecord() {
  SendSigned(GettingData("items_record"), {"/api/game/itemlog.aspx?id=%s"},
             g_screenAnswers.onItemsRecord);
}

void CHttpManage::DownOrders() {
  SendSigned(GettingData("orders_record"), {kPayLogPath}, g_screenAnswers.onDownOrders);
}

void CHttpManage::SaleItems(IMemoryStream& body) {
  const BusyRequest request = GettingData("sale_items");
  const auto order = Read<ItemOrder>(body);
  if (!order) return;
  SendSigned(request, {"/api/game/saleitem.aspx?id=%s", order->Parameters(), order->KeyText()},
             g_screenAnswers.onSaleItems);
}

void CHttpManage::UseItems(IMemoryStream& body) {
  const BusyRequest request = GettingData("use_items");
  // The order comes before the phone number in the body, so these two reads must not change
  // places. If either fails, nothing is sent.
  const auto order = Read<ItemOrder>(body);
  const auto phone = ReadText(body, kPhoneLength);
  if (!order || !phone) return;
  SendSigned(request,
             {"/api/game/exchangeitem.aspx?id=%s",
              order->Parameters() + FillAddress("&phone=%s", {*phone}), order->KeyText()},
             g_screenAnswers.onUseItems);
}

void CHttpManage::DownRanklist(int32_t mode) {
  SendSigned(GettingData("load_ranklist"),
             {"/api/game/getranklist.aspx?id=%s", Format("&mode=%d", mode)},
             g_screenAnswers.onDownRanklist);
}

void CHttpManage::DownFriendList(int32_t mode) {
  SendSigned(GettingData("load_friendlist"),
             {"/api/user/getfriendlist.aspx?id=%s", Format("&mode=%d", mode)},
             g_screenAnswers.onDownFriendList);
}

// The "id" is the own character's, as in the other signed queries; "tid" names the player to look
// up.
void CHttpManage::DownPlayerLook(int32_t playerId) {
  SendSigned(GettingData("load_player_look"),
             {"/api/game/player_look.aspx?id=%s", Format("&tid=%d", playerId)},
             g_screenAnswers.onDownPlayerLook);
}

void CHttpManage::ShareInfo() {
  SendSigned(GettingData("load_share_info"), {"/API/user/ShareLottery.aspx?character_id=%s"},
             g_screenAnswers.onShareInfo);
}

void CHttpManage::GetAppleShop() {
  SendSigned(GettingData("apple_shop"), {"/api/game/getshop.aspx?character_id=%s"},
             g_screenAnswers.onGetAppleShop);
}

void CHttpManage::DownActivities() {
  SendSigned(GettingData("DownActivities"), {"/api/game/activity.aspx?id=%s"},
             g_screenAnswers.onDownActivities);
}

void CHttpManage::BuyProduct_wx(IMemoryStream& body) {
  BuyProduct("/api/pay/buywx.aspx?id=%s", body, OnBuyProduct_wx);
}

void CHttpManage::BuyProduct_alipay(IMemoryStream& body) {
  BuyProduct("/api/pay/buyalipay.aspx?id=%s", body, OnBuyProduct_alipay);
}

// Sends a form with a file, so it does not go through SendSigned. The id comes from the caller
// instead of from the own character.
void CHttpManage::UploadHead(int32_t characterId, const std::string& path) {
  const engine::HttpRequest upload{.url = ServerAddress("/api/user/UpLoadHead.aspx"),
                                   .form = {{.name = "uid", .text = std::to_string(characterId)},
                                            {.name = "head", .file = path}}};
  // The queries above let their overlay time out; this one keeps it up until the upload is
  // answered.
  BusyRequest("get_data", "upload_head", BusyRequest::Overlay::StaysUntilAnswered)
      .Send(upload, onUploadHead);
}

void CHttpManage::OnBuyProduct_wx(const Response& response) {
  // The payment starts only if AnsweredOrSay accepts the answer.
  if (AnsweredOrSay(response, "error_connect")) WeChatPay::Pay(response.body);
}

void CHttpManage::OnBuyProduct_alipay(const Response& response) {
  if (!AnsweredOrSay(response, "error_connect")) return;
  // The order's fields lie inside the answer's "Result" object, not at its top level.
  const JsonObject order = JsonObject(response.body).Object("Result");
  const std::string product = order.String("productName");
  // The product's name serves as both the subject and the body of the order.
  AliPay::Pay(order.String("order_number"), product, product, order.String("price"),
              order.String("notify_url"));
}

void CHttpManage::onUploadHead(const Response& response) {
  // Two things must hold: the request went through, and the server's own "result" is positive. An
  // answer with a result of 0 therefore shows the same message as a lost one.
  if (response.ok() && JsonObject(response.body).Int("result") > 0) {
    UseSelfSkill(Skill::HeadChanged);
  } else {
    uicommon::MessageBox(LanguageText("upload_head_failed"), MessageKind::Ok);
  }
}
