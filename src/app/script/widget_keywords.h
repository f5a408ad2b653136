/// The script keywords that read and change widgets. The first argument names the widget, which is
/// searched in the panel unless noted.
#pragma once

#include <string>

#include "app/event_script.h"

namespace script {

void SetText(const ScriptCall& call);
std::string GetText(const ScriptCall& call);
void SetWidgetVisible(const ScriptCall& call);
void SetWidgetTouch(const ScriptCall& call);

/// PageSet(pages,index), from a tab: selects that tab alone and turns to the page.
void PageSet(const ScriptCall& call);
/// "1" or "0"; without a name, of the script's own widget.
std::string GetCheckBoxState(const ScriptCall& call);
void ResetCheckBoxGroup(const ScriptCall& call);

/// Has the slider run its "SliderEvent" script from now on.
void SetPercentChangedEvent(const ScriptCall& call);
void SetPercent(const ScriptCall& call);
std::string GetPercent(const ScriptCall& call);

void SetTextFieldEnable(const ScriptCall& call);
/// The text field is searched on the running scene.
void RightAlignment(const ScriptCall& call);
void ClearList(const ScriptCall& call);
/// PlayAction(timeline file,widget,animation,loop)
void PlayAction(const ScriptCall& call);

}  // namespace script
