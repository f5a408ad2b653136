#include "app/script/widget_keywords.h"

#include "app/scene_script.h"
#include "engine/widgets/widgets.h"
#include "ui/by_name.h"
#include "ui/uicommon.h"

namespace script {
namespace {

template <class T = engine::Node>
T* Target(const ScriptCall& call) {
  return Find<T>(call.panel, call.arguments[0]);
}

}  // namespace

void SetText(const ScriptCall& call) {
  ::SetText(call.panel, call.arguments[0], call.arguments[1]);
}

std::string GetText(const ScriptCall& call) { return ::GetText(call.panel, call.arguments[0]); }

void SetWidgetVisible(const ScriptCall& call) {
  SetShown(call.panel, call.arguments[0], call.arguments.Integer(1) > 0);
}

void SetWidgetTouch(const ScriptCall& call) {
  auto* widget = Target<engine::Widget>(call);
  if (widget) widget->setTouchEnabled(call.arguments.Integer(1) != 0);
}

void PageSet(const ScriptCall& call) {
  uicommon::SelectInGroup(call.widget);
  if (auto* pages = Target<engine::PageView>(call)) pages->scrollToPage(call.arguments.Integer(1));
}

std::string GetCheckBoxState(const ScriptCall& call) {
  const auto* box = call.arguments[0].empty() ? dynamic_cast<engine::CheckBox*>(call.widget)
                                              : Target<engine::CheckBox>(call);
  if (!box) return {};
  return box->isSelected() ? "1" : "0";
}

void ResetCheckBoxGroup(const ScriptCall& call) { uicommon::ResetCheckBoxGroup(Target(call)); }

void SetPercentChangedEvent(const ScriptCall& call) {
  auto* panel = dynamic_cast<CSceneScript*>(call.panel);
  auto* slider = Target<engine::Slider>(call);
  if (!panel || !slider) return;
  slider->setChangeHandler(
      [panel](engine::Slider* sender) { panel->SlidPercentChangedEvent(*sender); });
}

void SetPercent(const ScriptCall& call) {
  auto* slider = Target<engine::Slider>(call);
  if (slider) slider->setPercent(static_cast<float>(call.arguments.Integer(1)));
}

std::string GetPercent(const ScriptCall& call) {
  const auto* slider = Target<engine::Slider>(call);
  return slider ? std::to_string(slider->percent()) : std::string();
}

void SetTextFieldEnable(const ScriptCall& call) {
  auto* field = Target<engine::TextField>(call);
  if (!field) return;
  const bool enabled = call.arguments.Integer(1) > 0;
  field->setTouchEnabled(enabled);
  field->setFocused(enabled);
}

void RightAlignment(const ScriptCall& call) {
  auto* field = Find<engine::TextField>(RunningScene(), call.arguments[0]);
  if (field) field->setAlignment(engine::HAlign::Right);
}

void ClearList(const ScriptCall& call) {
  auto* list = Target<engine::ListView>(call);
  if (!list) return;
  list->removeAllItems();
  list->refresh();
  list->jumpToTop();
}

void PlayAction(const ScriptCall& call) {
  const Arguments& arguments = call.arguments;
  uicommon::PlayActionNew(Find(call.panel, arguments[1]), arguments[0], arguments[2],
                          arguments.Integer(3) != 0);
}

}  // namespace script
