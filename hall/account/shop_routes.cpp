/*
 * Sells gold for money: it lists the products, takes orders and pays out the gold once payment is
 * reported. PlaceOrder stores an order and returns a signed address, and a call to that address
 * reaches Deliver, which pays the buyer. Both purchase routes and the notify route share one map
 * of orders, which lives in memory as long as those routes do.
 */
#include <memory>

#include "hall/account/account_services.h"
#include "hall/account/member_routes.h"
#include "hall/hall.h"
#include "hall/signing.h"

namespace hall {
namespace {

constexpr char kNotifyPath[] = "/api/pay/notify.aspx";
constexpr char kPoster[] = "web_recharge.png";
constexpr int kHundredthsPerYuan = 100;
constexpr int kBadRequest = 400;

struct Product {
  int yuan;
  int64_t gold;

  std::string Id() const { return "gold_" + std::to_string(yuan); }
  // The gold must be a multiple of 10,000, since the division drops the rest: 330,000 gives 33.
  std::string Title() const { return std::to_string(gold / 10'000) + "万金币"; }
  std::string Picture() const { return "product_" + std::to_string(yuan) + ".png"; }
};

constexpr Product kProducts[] = {{6, 60'000},   {12, 130'000},    {30, 330'000},
                                 {68, 780'000}, {128, 1'500'000}, {328, 4'000'000}};

struct Order {
  // Both are references, so the player and the product must outlive the order. The products do,
  // being constants of the program.
  Player& buyer;
  const Product& product;
  bool paid = false;
};

/// By their numbers.
using Orders = std::map<std::string, Order>;

WebAnswer ListProducts(Hall&, Player&, const WebRequest&) {
  std::vector<Json> rows;
  for (const Product& product : kProducts) {
    rows.push_back(Json::Object({{"id", static_cast<int32_t>(rows.size()) + 1},
                                 {"ProductID", product.Id()},
                                 {"price", std::to_string(product.yuan * kHundredthsPerYuan)},
                                 {"title", product.Title()},
                                 {"image", ImagePath(product.Picture())}}));
  }
  return Data(rows);
}

WebAnswer PlaceOrder(const std::shared_ptr<Orders>& orders, Hall& hall, Player& buyer,
                     const WebRequest& request) {
  // Binding by reference matters here: the order keeps a reference to this product, and a copy
  // made for the loop would be gone after it.
  for (const Product& product : kProducts) {
    if (product.Id() != request["product_id"]) continue;
    const std::string number =
        TimeText(hall, hall.timers().now(), "%Y%m%d%H%M%S") + std::to_string(orders->size() + 1);
    orders->try_emplace(number, Order{buyer, product});
    // The key is made from the order number alone, the one parameter that the notify route
    // declares as signed.
    const std::string notify = kNotifyPath + ("?order=" + number) + "&key=" + RequestKey(number);
    return Data(Json::Object({{"order_number", number},
                              {"productName", product.Title()},
                              {"price", std::to_string(product.yuan) + ".00"},
                              {"notify_url", hall.WebAddress(notify)}}));
  }
  // A client hands on whatever comes with status 200.
  return {.status = kBadRequest};
}

/// What a payment service calls once it has been paid, and may call again.
WebAnswer Deliver(const std::shared_ptr<Orders>& orders, Hall& hall, const WebRequest& request) {
  const auto found = orders->find(request["order"]);
  if (found == orders->end()) return Failure("没有这个订单");
  Order& order = found->second;
  // The exchange marks the order paid and tells whether it was already. A repeated call therefore
  // pays nothing more but still answers with success.
  if (!std::exchange(order.paid, true)) {
    hall.members().Pay(order.buyer, order.product.gold, "购买" + order.product.Title());
    order.buyer.Send(Command::PurchaseDone);
  }
  return Success();
}

}  // namespace

void ServeShop(Hall& hall) {
  for (const Product& product : kProducts) ServeImage(hall, product.Picture());
  ServeImage(hall, kPoster);
  hall.web().configuration().emplace("pay_image", ImagePath(kPoster));

  const auto orders = std::make_shared<Orders>();
  MemberRoute(hall, "/api/game/getshop.aspx", {"character_id"}, ListProducts);
  for (const char* path : {"/api/pay/buywx.aspx", "/api/pay/buyalipay.aspx"}) {
    MemberRoute(hall, path, {"id", "product_id"}, std::bind_front(PlaceOrder, orders));
  }
  hall.web().SignedRoute(kNotifyPath, {"order"}, std::bind_front(Deliver, orders, std::ref(hall)));
}

}  // namespace hall
