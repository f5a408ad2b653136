/*
 * Turns a web answer into list rows: the status is checked, a refusal is shown as a tip, and
 * otherwise a row is loaded and filled for each element.
 */
#include "lobby/account/list_answer.h"

#include "app/scene_general.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/list_view.h"
#include "ui/by_name.h"
#include "ui/message_tip.h"

namespace {

engine::Widget* NewRow(std::string_view layout) {
  if (!layout.ends_with(".csb")) return engine::loadWidgetLayout(layout);
  // A `.csb` row without children counts as one that did not load.
  CSceneGeneralNode* row = CSceneGeneralNode::CreateNode(layout);
  return row && row->childCount() > 0 ? row : nullptr;
}

}  // namespace

bool GrantedOrTip(const JsonObject& answer) {
  const bool granted = answer.Int("Status") > 0;
  if (!granted) CUIMessageTip::Show(answer.String("Msg"));
  return granted;
}

void FillRows(engine::Node* root, std::string_view list, std::string_view layout,
              const std::vector<JsonObject>& elements, const RowFiller& fill) {
  auto* view = Find<engine::ListView>(root, list);
  if (!view) return;
  // The old rows go first, so an empty answer leaves an empty list rather than outdated rows.
  view->removeAllItems();
  for (const JsonObject& element : elements) {
    engine::Widget* row = NewRow(layout);
    if (!row) return;
    if (!view->isHorizontal()) {
      // The width is set before `fill` runs, so the filler already sees the row's final width.
      row->setContentSize({view->contentSize().width, row->contentSize().height});
    }
    // The row is not in the list yet, so the item count equals the index it is about to take: 0
    // for the first row.
    fill(*row, element, view->itemCount());
    view->addItem(row);
  }
}

std::vector<JsonObject> ResultOrTip(const JsonObject& answer) {
  return GrantedOrTip(answer) ? answer.Array("Result") : std::vector<JsonObject>();
}

void SetTag(engine::Node& root, std::string_view name, int tag) {
  if (engine::Node* node = Find(&root, name)) node->setTag(tag);
}
