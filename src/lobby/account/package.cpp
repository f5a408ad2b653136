/*
 * Runs the bag dialog: tabs that each request their own list, and two panels for selling and using
 * a ticket. A button in a ticket's row opens a panel and copies that row's labels into item_. The
 * panel's counter and its confirming button then work from item_, so a row has to be chosen before
 * an order is posted. Meanwhile the sink refreshes the gold label and puts pictures into the rows
 * as their downloads finish.
 */
#include "lobby/account/package.h"

#include <algorithm>
#include <limits>

#include "core/main_event_post.h"
#include "elements/lookups.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text_field.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/login/input_rules.h"
#include "platform/web/picture_notice.h"
#include "ui/message_tip.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kCountField[] = "TextField_Num";

// Ties a tab's button to the panel it shows, the list inside that panel and the event that asks
// for the list's contents.
struct Tab {
  const char* button;
  const char* panel;
  const char* list;
  MainEvent request;
};

constexpr Tab kTabs[] = {
    {"Button_Order", "Panel_Order", "ListView_Order", MainEvent::DownOrders},
    {"Button_Ticket", "Panel_Ticket", "ListView_Item", MainEvent::DownItems},
    {"Button_Record", "Panel_Record", "ListView_Record", MainEvent::RecordItems},
};

/// What has been typed may be any text.
int32_t CountOf(engine::Node* panel) {
  using Limits = std::numeric_limits<int32_t>;
  // Clamped before the cast: 3000000000 becomes 2147483647, where the bare cast would give
  // -1294967296.
  return static_cast<int32_t>(std::clamp<int64_t>(LeadingNumber(GetText(panel, kCountField)),
                                                  Limits::min(), Limits::max()));
}

class CEventPackage : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::SelfPropertyChanged) UpdateSelfBuffer(data);
    if (id == MainEvent::ImageReady) OnSetHead(data);
  }

 private:
  using CGameEvent::OnUpdateBuffer;
  void OnUpdateBuffer(CMyPlayerElement& /*self*/, const _UPDATE_BUFFER& change) override {
    if (change.property == Property::Gold || change.property == Property::MatchScore) {
      ShowOwnGold(*GetScreen(), "Text_Coin");
    }
  }

  void OnSetHead(IMemoryStream& data) {
    if (const auto image = ReadImageNotice(data, PictureKind::BagImage)) {
      // The index is the one given to DownImage when the row was filled, so pictures may arrive in
      // any order.
      SetPicture(RowOf(*GetScreen(), "PageView_Package/ListView_Item", image->index), "Image_Prop",
                 image->path);
    }
  }
};

}  // namespace

bool CScenePackage::init() {
  BuildDialog(*this, kLayout);
  OnTap(this, "Button_GetTicket", Click::Sound, [this] { removeFromParent(); });

  // The layout itself supplies the two heights: it has Button_Order raised and Button_Record
  // lowered. Both must be read before the first ShowTab, which moves the buttons.
  if (const Node* raised = Find(this, "Button_Order")) selectHeight_ = raised->position().y;
  if (const Node* lowered = Find(this, "Button_Record")) normalHeight_ = lowered->position().y;
  for (const Tab& tab : kTabs) {
    // Capturing the tab by reference works because kTabs is static and outlives the dialog.
    OnTap(this, tab.button, Click::Sound, [this, &tab] {
      PostMainEvent(tab.request);
      ShowTab(tab.button);
    });
    if (auto* list = Find<engine::ListView>(this, tab.list)) list->setScrollBarEnabled(false);
  }
  // Chooses the tab without requesting its list; onEnter posts that request.
  ShowTab("Button_Ticket");
  // Comes after ShowTab, which touches the panels but not whether a button is shown. The hidden
  // button still served above as the measure of the raised height.
  SetShown(this, "Button_Order", false);
  SetShown(this, "Panel_OrderInfo", false);

  salePanel_ = Find(this, "Image_ItemSale");
  usePanel_ = Find(this, "Image_ItemUse");
  OnTap(salePanel_, "Button_Sale", Click::Sound, [this] { OnSale(); });
  OnTap(usePanel_, "Button_Use", Click::Sound, [this] { OnUse(); });
  for (Node* panel : {salePanel_, usePanel_}) {
    // Each handler holds its own panel by value, so one loop body serves both panels.
    OnTap(panel, "Button_Close", Click::Sound,
          [panel] { uicommon::PlayActionNew(panel, kLayout, "close_panel", false); });
    BindCounter(panel);
  }
  return true;
}

void CScenePackage::onEnter() {
  // Opened ahead of the request below, so that the sink is already listening when the pictures
  // arrive.
  sink_.Open<CEventPackage>(*this);
  CSceneScript::onEnter();
  PostMainEvent(MainEvent::DownItems);
  ShowOwnGold(*this, "Text_Coin");
}

void CScenePackage::onExit() {
  CSceneScript::onExit();
  sink_.Close();
}

void CScenePackage::OnClickSale(engine::Widget& button) {
  // Must come first, since it fills item_, whose name the texts below use.
  OpenItemPanel(salePanel_, "show_sale", button.parent());
  SetText(salePanel_, "Text_Title", LanguageText("sell_ticket_title", item_.name));
  SetText(salePanel_, "Text_Content", LanguageText("sell_ticket", item_.name, button.tag()));
}

void CScenePackage::OnClickUse(engine::Widget& button) {
  OpenItemPanel(usePanel_, "show_use", button.parent());
  SetText(usePanel_, "Text_Title", LanguageText("exchange_ticket", item_.name));
  SetText(usePanel_, "Text_Content", LanguageText("use_ticket", item_.name));
}

void CScenePackage::ShowTab(std::string_view chosen) {
  for (const Tab& tab : kTabs) {
    const bool selected = tab.button == chosen;
    if (Node* button = Find(this, tab.button)) {
      // Keeps x and changes y alone, so the buttons move up and down in their own columns.
      button->setPosition({button->position().x, selected ? selectHeight_ : normalHeight_});
    }
    SetShown(this, tab.panel, selected);
  }
}

// Reduce stops at 0 and Add at the number the player has. The field is read again at each tap, so
// a count typed by hand is the one that is stepped. With 3 tickets held, Add takes 2 to 3 and then
// does nothing.
void CScenePackage::BindCounter(engine::Node* panel) {
  if (auto* field = Find<engine::TextField>(panel, kCountField)) {
    field->setAlignment(engine::HAlign::Centre);
  }
  OnTap(panel, "Button_Reduce", Click::Sound, [panel] {
    if (const int64_t count = CountOf(panel); count > 0) SetText(panel, kCountField, count - 1);
  });
  OnTap(panel, "Button_Add", Click::Sound, [this, panel] {
    // Held in 64 bits, so that adding 1 to the largest 32-bit count does not overflow.
    const int64_t count = CountOf(panel);
    // Reads item_ at the time of the tap, so the limit is that of the row chosen last.
    if (count < item_.number) SetText(panel, kCountField, count + 1);
  });
}

// Reads the item back from the row's own widgets: the id is the tag of Label_Pid, the number is
// parsed from its label. A row without Label_Pid gives the id 0. Each opening sets the count to 1
// again, whatever was left from the previous item.
void CScenePackage::OpenItemPanel(engine::Node* panel, std::string_view timeline,
                                  engine::Node* row) {
  const Node* pid = Find(row, "Label_Pid");
  item_ = {.pid = pid ? pid->tag() : 0,
           .number = LeadingNumber(GetText(row, "Label_Number")),
           .name = GetText(row, "Label_Name")};
  uicommon::PlayActionNew(panel, kLayout, timeline, false);
  SetText(panel, kCountField, "1");
  SetText(panel, "Text_ItemName", item_.name);
}

// The count is taken from the field at this moment, the id from the row that opened the panel.
void CScenePackage::OnSale() { PostMainEvent(MainEvent::SellItem, item_.pid, CountOf(salePanel_)); }

void CScenePackage::OnUse() {
  const auto* field = Find<engine::TextField>(usePanel_, "TextField_Phone");
  if (!field) return;
  const std::string phone = field->text();
  // A null objection means that the number is accepted. Otherwise a tip explains the refusal,
  // nothing is posted and the panel stays open for a correction.
  if (const char* objection = ObjectionToPhone(phone)) {
    return CUIMessageTip::Show(LanguageText(objection));
  }
  PostMainEvent(MainEvent::UseItem, item_.pid, CountOf(usePanel_), phone);
}
