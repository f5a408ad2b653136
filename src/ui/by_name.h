/// Finding and changing the widgets of a layout by their names. UI thread only.
///
/// A name is searched among the descendants of `root`, depth first. It may be a path, each name
/// searched under the one before: "Panel_Help/Button_Close". A widget that is missing or of another
/// class is reported as a miss, and the step is skipped. A null `root` is skipped without a report,
/// so the result of one search can be the root of the next unchecked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/misses.h"
#include "engine/scene/node.h"

/// The search itself; reports nothing.
engine::Node* FindNode(engine::Node* root, std::string_view name);

/// For a widget that a layout may lack by design: reports nothing.
template <class T = engine::Node>
T* FindOptional(engine::Node* root, std::string_view name) {
  return dynamic_cast<T*>(FindNode(root, name));
}

template <class T = engine::Node>
T* Find(engine::Node* root, std::string_view name) {
  T* found = FindOptional<T>(root, name);
  if (root && !found) engine::reportMiss(engine::Miss::Widget, name);
  return found;
}

/// Numbered("Panel_Player_", 3) is "Panel_Player_3".
std::string Numbered(std::string_view prefix, int64_t number, std::string_view suffix = {});

/// The text of a label, a text atlas or a text field, or the title of a button or a check box.
void SetText(engine::Node* root, std::string_view name, std::string_view text);
void SetText(engine::Node* root, std::string_view name, int64_t number);
std::string GetText(engine::Node* root, std::string_view name);

void SetVisible(engine::Node* root, std::string_view name, bool visible);
/// Visible and enabled, or neither.
void SetShown(engine::Node* root, std::string_view name, bool shown);

/// The picture of an image, a panel or a button: a frame of a loaded sheet, or else a file.
void SetPicture(engine::Node* root, std::string_view name, std::string_view picture);
/// The same with a frame of `sheet`, which is loaded first.
void SetFrame(engine::Node* root, std::string_view name, std::string_view sheet,
              std::string_view frame);

/// The state of a check box; false when it is missing.
bool IsChecked(engine::Node* root, std::string_view name);
void SetChecked(engine::Node* root, std::string_view name, bool checked);
