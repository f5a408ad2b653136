/// The steps that the answers which fill screens share. UI thread only.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/web/json_object.h"
#include "ui/uicommon.h"

/// The uppermost open dialog of that class, which is the one that asked last; null when none is.
template <class Dialog>
Dialog* AskingDialog() {
  const std::vector<Dialog*> open = uicommon::ChildrenOf<Dialog>(RunningScene());
  return open.empty() ? nullptr : open.back();
}

/// Whether the answer's "Status" is above 0; any other shows its "Msg" as a tip.
bool GrantedOrTip(const JsonObject& answer);

using RowFiller = std::function<void(engine::Node& row, const JsonObject& element, int index)>;

/// Replaces the rows of the named list with one of `layout` for each element. The rows of an
/// upright list take its width. Nothing happens without the list, and a layout that does not load
/// makes no rows.
void FillRows(engine::Node* root, std::string_view list, std::string_view layout,
              const std::vector<JsonObject>& elements, const RowFiller& fill);

/// The elements of "Result"; none, and a tip, when the answer is a refusal.
std::vector<JsonObject> ResultOrTip(const JsonObject& answer);

/// Gives the named node its tag.
void SetTag(engine::Node& root, std::string_view name, int tag);
