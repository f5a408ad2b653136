#include "app/scene_script.h"

#include <vector>

#include "app/event_script.h"
#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "ui/by_name.h"
#include "ui/tap.h"

using engine::Text;

namespace {

constexpr char kInitLabel[] = "InitEvent";
constexpr char kTapLabel[] = "Event";
constexpr char kSliderLabel[] = "SliderEvent";

/// A copy, because a script may change the label that holds it.
std::string ScriptOf(const Text* label) { return label ? label->text() : std::string(); }

}  // namespace

void CSceneScript::onEnter() {
  Widget::onEnter();
  runAction(engine::act::call([this] { InitAction(); }));
}

void CSceneScript::SlidPercentChangedEvent(Widget& slider) {
  CEventScript::DoScript(this, &slider, ScriptOf(Find<Text>(&slider, kSliderLabel)));
}

void CSceneScript::InitAction() { RegisterScriptEvent(*this); }

void CSceneScript::RegisterScriptEvent(engine::Node& node) {
  // A script may add and remove children.
  const std::vector<Node*> children = node.children();
  for (Node* child : children) {
    const auto* label = dynamic_cast<Text*>(child);
    if (label && label->name() == kInitLabel) CEventScript::DoScript(this, &node, ScriptOf(label));
    if (label && label->name() == kTapLabel) {
      OnTap(dynamic_cast<Widget*>(&node), Click::Silent,
            [this](Widget& tapped) { RunScriptEvent(tapped); });
    }
    RegisterScriptEvent(*child);
  }
}

void CSceneScript::RunScriptEvent(Widget& tapped) {
  const auto* label = dynamic_cast<Text*>(tapped.childByName(kTapLabel));
  CEventScript::DoScript(this, &tapped, ScriptOf(label));
}
