#include "hall/account/account_services.h"
#include "hall/account/items.h"
#include "hall/account/member_routes.h"
#include "hall/hall.h"

namespace hall {
namespace {

constexpr Duration kValidFor = 90 * 24h;

const Item* FindItem(int32_t id) {
  for (const Item& item : kItems) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

WebAnswer ListItems(Hall& hall, Player& character, const WebRequest&) {
  std::vector<Json> rows;
  for (const auto& [id, count] : hall.members().DossierOf(character).items) {
    if (count == 0) continue;
    const Item& item = *FindItem(id);
    rows.push_back(Json::Object({{"item_id", id},
                                 {"prop_name", item.name},
                                 {"content", item.description},
                                 {"num", count},
                                 {"expired_date", TimeText(hall, kValidFor, "%Y-%m-%d")},
                                 {"sale", item.price},
                                 {"can_use", item.exchangeable ? 1 : 0},
                                 {"image", ImagePath(item.picture)}}));
  }
  return rows.empty() ? NoData("背包里还没有道具") : Data(rows);
}

WebAnswer ListRecords(Hall& hall, Player& character, const WebRequest&) {
  const std::vector<ItemRecord>& log = hall.members().DossierOf(character).itemLog;
  std::vector<Json> rows;
  for (size_t serial = log.size(); serial > 0; --serial) {
    const ItemRecord& record = log[serial - 1];
    const std::string number = TimeText(hall, record.time, "%y%m%d") +
                               std::to_string(character.id()) + std::to_string(serial);
    rows.push_back(Json::Object({{"item_id", record.itemId},
                                 {"prop_name", FindItem(record.itemId)->name},
                                 {"state", record.state},
                                 {"update_time", TimeText(hall, record.time)},
                                 {"order_number", number}}));
  }
  return Data(rows);
}

enum class Disposal { Sale, Exchange };

WebAnswer Dispose(Disposal disposal, Hall& hall, Player& character, const WebRequest& request) {
  // The client passes over a refusal in silence, so the game server says why.
  const auto refuse = [&character](std::string_view why) {
    ShowMessage(character, BoxKind::Tip, why);
    return Failure(why);
  };
  const bool sale = disposal == Disposal::Sale;
  const Item* item = FindItem(NumberIn(request["item_id"]));
  if (!item || !(sale ? item->price > 0 : item->exchangeable))
    return refuse("这件道具不能这样使用");
  Dossier& dossier = hall.members().DossierOf(character);
  int32_t& owned = dossier.items[item->id];
  const int32_t number = NumberIn(request["number"]);
  if (number < 1 || number > owned) return refuse("数量不正确，请重新选择");

  owned -= number;
  const std::string state = (sale ? "已出售 ×" : "已兑换 ×") + std::to_string(number);
  dossier.itemLog.push_back({hall.timers().now(), item->id, state});
  if (sale) {
    hall.members().Pay(character, int64_t{item->price} * number, std::string("出售") + item->name);
  }
  ShowMessage(character, BoxKind::Tip, sale ? "出售成功" : "已登记兑换（练习大厅不发放话费）");
  return {.body = Json::Object({{"result", 1}, {"item_id", item->id}, {"number", owned}}).text()};
}

}  // namespace

void ServeBag(Hall& hall) {
  for (const Item& item : kItems) ServeImage(hall, item.picture);
  MemberRoute(hall, "/api/user/getuserProps.aspx", {"memberID"}, ListItems);
  MemberRoute(hall, "/api/game/itemlog.aspx", {"id"}, ListRecords);
  MemberRoute(hall, "/api/game/saleitem.aspx", {"id", "item_id", "number"},
              std::bind_front(Dispose, Disposal::Sale));
  MemberRoute(hall, "/api/game/exchangeitem.aspx", {"id", "item_id", "number"},
              std::bind_front(Dispose, Disposal::Exchange));
}

}  // namespace hall
