// The bag's three lists, and the results of a sale or an exchange.

#include "engine/widgets/list_view.h"
#include "lobby/account/answers.h"
#include "lobby/account/list_answer.h"
#include "lobby/account/package.h"
#include "platform/web/busy_request.h"
#include "platform/web/http_manage.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kTicketList[] = "Panel_Ticket/ListView_Item";
constexpr char kEmptyNote[] = "Text_Empty";

// The id is stored twice: on the row, where onSaleItems looks it up with childByTag, and on
// Label_Pid, where the bag reads it when an item panel opens.
void MarkRow(engine::Node& row, const JsonObject& item) {
  row.setTag(item.Int("item_id"));
  SetTag(row, "Label_Pid", row.tag());
}

// The two buttons are switched on here but not off, so a ticket that cannot be sold or used leaves
// them as the layout has them.
void FillTicket(CScenePackage& bag, engine::Node& row, const JsonObject& item) {
  MarkRow(row, item);
  const std::string name = item.String("prop_name");
  SetText(&row, "Label_Name", name);
  SetText(&row, "Label_Info", LanguageText("ticket_number", name));
  SetText(&row, "Label_Explanation", item.String("content"));
  SetText(&row, "Label_Number", item.Int("num"));
  SetText(&row, "Label_Expired_Time", item.String("expired_date"));
  if (const int price = item.Int("sale"); price > 0) {
    SetShown(&row, "Button_Sale", true);
    // The tag carries the price to OnClickSale, which puts it into the panel's text. A price of 0
    // or less gets no tag and no handler.
    SetTag(row, "Button_Sale", price);
    OnTap(&row, "Button_Sale", Click::Sound,
          [&bag](engine::Widget& button) { bag.OnClickSale(button); });
  }
  if (item.Int("can_use") > 0) {
    SetShown(&row, "Button_Use", true);
    OnTap(&row, "Button_Use", Click::Sound,
          [&bag](engine::Widget& button) { bag.OnClickUse(button); });
  }
}

// The two record lists differ in their path and in the source of the number, hence numberOf; being
// a plain function pointer, it takes lambdas without captures. A failed response, a closed bag or
// a Status of 0 or less returns silently and leaves the list and the note as they were.
void FillRecords(const engine::HttpResponse& response, std::string_view list,
                 std::string (*numberOf)(const JsonObject& record)) {
  auto* bag = AskingDialog<CScenePackage>();
  const JsonObject answer(response.body);
  if (!response.ok() || !bag || answer.Int("Status") <= 0) return;
  const std::vector<JsonObject> records = answer.Array("Result");
  // Goes by the number of records, so an accepted answer with an empty list shows the note.
  SetVisible(bag, kEmptyNote, records.empty());
  FillRows(bag, list, "PackageItem.csb", records,
           [numberOf](engine::Node& row, const JsonObject& record, int) {
             MarkRow(row, record);
             SetText(&row, "Text_Name", record.String("prop_name"));
             SetText(&row, "Text_Status", record.String("state"));
             SetText(&row, "Text_Time", record.String("update_time"));
             SetText(&row, "Text_ID", numberOf(record));
           });
}

}  // namespace

void answers::onDownItems(const engine::HttpResponse& response) {
  auto* bag = AskingDialog<CScenePackage>();
  if (!AnsweredOrSay(response, "error_connect") || !bag) return;
  const JsonObject answer(response.body);
  // Goes by Status, unlike the record lists: 0 or less shows the note, and a positive one hides
  // it.
  SetVisible(bag, kEmptyNote, answer.Int("Status") <= 0);
  FillRows(bag, kTicketList, "PackageTicketItem.csb", ResultOrTip(answer),
           [bag](engine::Node& row, const JsonObject& item, int index) {
             FillTicket(*bag, row, item);
             // The index comes back with the notice that the picture is ready, and CEventPackage
             // finds the row by it.
             CHttpManage::DownImage(PictureKind::BagImage, index, item.String("image"));
           });
}

void answers::onItemsRecord(const engine::HttpResponse& response) {
  FillRecords(response, "Panel_Record/ListView_Record",
              [](const JsonObject& record) { return record.String("order_number"); });
}

void answers::onDownOrders(const engine::HttpResponse& response) {
  // The id is a number here, while FillRecords expects text.
  FillRecords(response, "Panel_Order/ListView_Order",
              [](const JsonObject& order) { return std::to_string(order.Int("item_id")); });
}

// When the sale or exchange fails, it returns before touching the screen, so the item panel stays
// open and the row keeps its number.
void answers::onSaleItems(const engine::HttpResponse& response) {
  engine::Node* panel = Find(AskingDialog<CScenePackage>(), "Panel_Package");
  const JsonObject answer(response.body);
  if (!response.ok() || answer.Int("result") <= 0) return;
  uicommon::PlayActionNew(panel, CScenePackage::kLayout, "close_panel", false);
  if (const auto* list = Find<engine::ListView>(panel, kTicketList)) {
    // Finds the row by the tag from MarkRow and writes the number from the answer, with no
    // subtraction here. The label is also what the bag parses at the next opening, so the
    // counter's upper limit follows.
    SetText(list->innerContainer()->childByTag(answer.Int("item_id")), "Label_Number",
            answer.Int("number"));
  }
}
