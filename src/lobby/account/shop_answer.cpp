/*
 * Turns the web API's product list into rows of the shop, each with a buy button that leads back
 * to the dialog and a picture that is downloaded separately. A failed connection is reported and
 * leaves the list as it is.
 */
#include "engine/widgets/list_view.h"
#include "lobby/account/answers.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/account/list_answer.h"
#include "lobby/account/scene_iap.h"
#include "platform/web/busy_request.h"
#include "platform/web/http_manage.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kProductList[] = "Panel_Shop/ListView_Item";
constexpr int64_t kHundredthsPerYuan = 100;

void FillProduct(CSceneIAP& shop, engine::Node& row, const JsonObject& product) {
  // The division drops the remainder: a price of "600" shows as 6.
  const int64_t yuan = LeadingNumber(product.String("price")) / kHundredthsPerYuan;
  SetTag(row, "Button_Charge", product.Int("id", -1));
  // OnClickBuy reads this text and the price back from the button, so the names must agree with
  // those used there.
  SetText(&row, "Button_Charge/pid", product.String("ProductID"));
  SetText(&row, "Button_Charge/Text_RMB", LanguageText("rmb", yuan));
  SetText(&row, "Text_Coin", product.String("title"));
  OnTap(&row, "Button_Charge", Click::Sound,
        [&shop](engine::Widget& button) { shop.OnClickBuy(button); });
}

}  // namespace

void answers::onGetAppleShop(const engine::HttpResponse& response) {
  if (!AnsweredOrSay(response, "error_connect")) return;
  auto* shop = AskingDialog<CSceneIAP>();
  if (auto* list = Find<engine::ListView>(shop, kProductList)) list->setScrollBarEnabled(false);
  FillRows(shop, kProductList, "ItemPay.csb", JsonObject(response.body).Array("Result"),
           [shop](engine::Node& row, const JsonObject& product, int index) {
             FillProduct(*shop, row, product);
             // The index lets CEventIAP find the row when the picture is ready.
             CHttpManage::DownImage(PictureKind::ShopImage, index, product.String("image"));
           });
}
