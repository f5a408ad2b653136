/// What the account dialogs have in common. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

/// Adds the layout to the dialog, which its "Button_Close" then closes.
void BuildDialog(engine::Node& dialog, std::string_view layout);

/// Makes the children of `group` a set of tabs: a tap selects one alone and reports its tag.
void BindTabs(engine::Node& dialog, std::string_view group, const std::function<void(int)>& choose);

/// Null when the list has no such row.
engine::Node* RowOf(engine::Node& dialog, std::string_view list, int index);

/// The decimal number that the text starts with, held to 64 bits; 0 when there is none.
int64_t LeadingNumber(const std::string& text);

/// Puts the local player's gold, if there is a local player, into the label.
void ShowOwnGold(engine::Node& dialog, std::string_view label);
