/*
 * Lets screens read and change widgets by name without holding pointers to them. Each helper
 * searches anew, casts the result to the class it needs and skips the step when that fails.
 * FindNode does the searching, and the Find template reports misses on top of it.
 */
#include "ui/by_name.h"

#include "engine/render/pictures.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/text_field.h"

using engine::Node;

Node* FindNode(Node* root, std::string_view name) {
  if (!root) return nullptr;
  const size_t slash = name.find('/');
  // Without a slash the count is npos and the whole name is searched. For "A/B" only the first A
  // found is searched for B; another A further on is not tried.
  Node* found = root->findDescendant(name.substr(0, slash));
  return slash == std::string_view::npos ? found : FindNode(found, name.substr(slash + 1));
}

std::string Numbered(std::string_view prefix, int64_t number, std::string_view suffix) {
  return std::string(prefix).append(std::to_string(number)).append(suffix);
}

void SetText(Node* root, std::string_view name, std::string_view text) {
  Node* node = FindNode(root, name);
  // The text classes are tried one after another on a single search result, each through its own
  // setText.
  if (auto* label = dynamic_cast<engine::Text*>(node)) {
    label->setText(text);
  } else if (auto* atlas = dynamic_cast<engine::TextAtlas*>(node)) {
    atlas->setText(text);
  } else if (auto* field = dynamic_cast<engine::TextField*>(node)) {
    // Only this last attempt goes through Find, so a miss is reported once, after all the classes
    // have been ruled out.
    field->setText(text);
  } else if (auto* titled = Find<engine::TitledWidget>(root, name)) {
    titled->setTitle(text);
  }
}

void SetText(Node* root, std::string_view name, int64_t number) {
  SetText(root, name, std::to_string(number));
}

std::string GetText(Node* root, std::string_view name) {
  Node* node = FindNode(root, name);
  if (auto* label = dynamic_cast<engine::Text*>(node)) return label->text();
  if (auto* atlas = dynamic_cast<engine::TextAtlas*>(node)) return atlas->text();
  if (auto* field = dynamic_cast<engine::TextField*>(node)) return field->text();
  auto* titled = Find<engine::TitledWidget>(root, name);
  // An empty string can mean an empty text as well as a missing widget.
  return titled ? titled->title() : std::string();
}

void SetVisible(Node* root, std::string_view name, bool visible) {
  if (Node* node = Find(root, name)) node->setVisible(visible);
}

void SetShown(Node* root, std::string_view name, bool shown) {
  // Enabling needs a Widget, so a plain node that SetVisible would accept counts as a miss here.
  auto* widget = Find<engine::Widget>(root, name);
  if (!widget) return;
  widget->setVisible(shown);
  widget->setEnabled(shown);
}

void SetPicture(Node* root, std::string_view name, std::string_view picture) {
  if (auto* widget = Find<engine::PictureWidget>(root, name)) widget->setPicture(picture);
}

void SetFrame(Node* root, std::string_view name, std::string_view sheet, std::string_view frame) {
  // The sheet is loaded even when the widget turns out to be missing. It has to come first,
  // because SetPicture takes a name that is no loaded frame for a file.
  engine::pictures().loadSheet(sheet);
  SetPicture(root, name, frame);
}

bool IsChecked(Node* root, std::string_view name) {
  auto* box = Find<engine::CheckBox>(root, name);
  return box && box->isSelected();
}

void SetChecked(Node* root, std::string_view name, bool checked) {
  if (auto* box = Find<engine::CheckBox>(root, name)) box->setSelected(checked);
}
