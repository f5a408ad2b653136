/*
 * Edits one line of text held as code points, with a caret index into them. The event dispatcher,
 * not the field, records who has the keyboard. Typed text, compositions and keys change the
 * characters or the caret and then go through edited(), which restarts the blink and has arrange()
 * rebuild the label. A composition stays apart from the text and is only spliced into the shown
 * line.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/color_rect.h"
#include "engine/render/utf8.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr float kPadding = 14;
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr uint8_t kPlaceholderOpacity = 120;
constexpr char32_t kMask = U'\u25CF';
constexpr char kBlinkTimer[] = "caret";

bool isControl(char32_t character) { return character < U' ' || character == U'\x7F'; }

// Visits parents before children, in child order, and so sets the order of Tab. A hidden node ends
// the walk for its whole subtree.
void collectOpenFields(Node& node, std::vector<TextField*>& fields) {
  if (!node.isVisible()) return;
  auto* field = dynamic_cast<TextField*>(&node);
  if (field && field->isTouchEnabled() && field->isEnabledInTree()) fields.push_back(field);
  for (Node* child : node.children()) collectOpenFields(*child, fields);
}

}  // namespace

TextField::TextField()
    : window_(create<Node>()), label_(create<Label>()), caret_(create<ColorRect>()) {
  label_->setAnchor({0, 0.5f});
  caret_->setAnchor({0, 0.5f});
  caret_->setVisible(false);
  window_->setClipsToBounds(true);
  window_->addChild(label_);
  window_->addChild(caret_);
  addDecoration(window_);
  setTouchEnabled(true);
}

std::string TextField::text() const { return encodeUtf8(characters_); }

void TextField::setText(std::string_view text) {
  characters_ = decodeUtf8(text);
  caretIndex_ = characters_.size();
  composition_.clear();
  edited();
}

void TextField::setPlaceholder(std::string_view placeholder) {
  placeholder_ = placeholder;
  arrange();
}

void TextField::setPassword(bool masked) {
  masked_ = masked;
  arrange();
}

void TextField::setAlignment(HAlign alignment) {
  alignment_ = alignment;
  arrange();
}

bool TextField::isFocused() const { return director().events().textFocus() == this; }

void TextField::setFocused(bool focused) {
  if (focused == isFocused() || (focused && !isRunning())) return;
  if (focused) {
    director().events().focusText(*this);
    schedule(kBlinkTimer, 0, [this](float seconds) { blink(seconds); });
    edited();
  } else {
    director().events().blurText(*this);
    onFocusLost();
  }
}

// Committed text takes the place of the composition. The limit counts characters, not bytes: with
// a limit of 5 and 3 present, "abc" adds "ab". Control characters are dropped, so a pasted line
// break cannot split the line.
void TextField::insertText(std::string_view text) {
  composition_.clear();
  for (const char32_t character : decodeUtf8(text)) {
    if (maxLength_ > 0 && characters_.size() >= static_cast<size_t>(maxLength_)) break;
    if (!isControl(character)) characters_.insert(caretIndex_++, 1, character);
  }
  edited();
}

void TextField::setComposition(std::string_view text) {
  composition_ = masked_ ? encodeUtf8(std::u32string(decodeUtf8(text).size(), kMask)) : text;
  edited();
}

void TextField::pressKey(EditKey key) {
  if (!composition_.empty()) return;  // The keys belong to the input method.
  switch (key) {
    case EditKey::Backspace:
      if (caretIndex_ > 0) characters_.erase(--caretIndex_, 1);
      break;
    case EditKey::Delete:
      // With the caret at the end this erases nothing: the caret is at most size(), where erase()
      // is still allowed.
      characters_.erase(caretIndex_, 1);
      break;
    case EditKey::Left:
      if (caretIndex_ > 0) --caretIndex_;
      break;
    case EditKey::Right:
      caretIndex_ = std::min(caretIndex_ + 1, characters_.size());
      break;
    case EditKey::Home:
      caretIndex_ = 0;
      break;
    case EditKey::End:
      caretIndex_ = characters_.size();
      break;
    case EditKey::Enter:
      return setFocused(false);
    case EditKey::Tab:
      return focusNextField();
  }
  edited();
}

void TextField::onFocusLost() {
  unschedule(kBlinkTimer);
  caret_->setVisible(false);
  composition_.clear();
  arrange();
}

void TextField::onExit() {
  setFocused(false);
  PictureWidget::onExit();
}

void TextField::arrange() {
  PictureWidget::arrange();
  const float padding = pictureName().empty() ? 0 : kPadding;
  const Size window(std::max(contentSize().width - 2 * padding, 0.0f), contentSize().height);
  window_->setPosition(padding, 0);
  window_->setContentSize(window);

  const std::string before = appearance(caretIndex_);
  std::string line = appearance(characters_.size());
  // before.size() counts bytes, so the composition lands on a character boundary: behind two mask
  // characters of three bytes each it goes in at 6.
  line.insert(before.size(), composition_);
  label_->setText(line.empty() ? placeholder_ : line);
  label_->setOpacity(line.empty() ? kPlaceholderOpacity : 255);

  // A line that is too long slides to the left as far as it takes to show the caret.
  const float caretOffset = label_->measure(before + composition_);
  const float room = window.width - kCaretWidth;
  const float spare = room - label_->contentSize().width;
  const float share = alignment_ == HAlign::Left ? 0 : alignment_ == HAlign::Centre ? 0.5f : 1;
  // Say the room is 198. A text 98 wide has 100 to spare and starts at 50 when centred; one 260
  // wide with the caret at its end starts at -62, which puts the caret at 198, still inside the
  // window.
  const float start = spare >= 0 ? spare * share : std::min(room - caretOffset, 0.0f);
  label_->setPosition(start, window.height / 2);
  caret_->setPosition(start + caretOffset, window.height / 2);
  caret_->setContentSize({kCaretWidth, label_->lineHeight()});
  caret_->setFill(label_->textColor());
}

void TextField::onTouch(TouchEventType type, Vec2 location) {
  if (type != TouchEventType::Ended) return;
  // The touch that brings the keyboard puts the caret at the end; later ones place it.
  const float x = isFocused() ? label_->toLocal(location).x : HUGE_VALF;
  // Steps back while the touch is left of the middle of the character before the caret: with edges
  // at 20 and 30, a touch at 24 gives 50 > 48 and steps, one at 26 gives 50 > 52 and stays. An
  // infinite x never steps.
  caretIndex_ = characters_.size();
  while (caretIndex_ > 0 &&
         label_->measure(appearance(caretIndex_ - 1)) + label_->measure(appearance(caretIndex_)) >
             2 * x) {
    --caretIndex_;
  }
  setFocused(true);
  // Needed when the field has the focus already, as setFocused() then returns at once.
  edited();
}

std::string TextField::appearance(size_t count) const {
  return encodeUtf8(masked_ ? std::u32string(count, kMask) : characters_.substr(0, count));
}

void TextField::edited() {
  // Typing keeps the caret lit, since blink() shows it for the first half second after an edit.
  secondsSinceEdit_ = 0;
  arrange();
}

void TextField::blink(float seconds) {
  // The timer is also what notices that the field or an ancestor was hidden or disabled.
  if (!isShown() || !isEnabledInTree()) return setFocused(false);
  secondsSinceEdit_ += seconds;
  caret_->setVisible(std::fmod(secondsSinceEdit_, kBlinkPeriod) < kBlinkPeriod / 2);
}

// Looks for the nearest ancestor that holds this and another open field, and wraps around there:
// Tab on the last field goes to the first. If there is no other field, the focus stays.
void TextField::focusNextField() {
  for (Node* group = parent(); group; group = group->parent()) {
    std::vector<TextField*> fields;
    collectOpenFields(*group, fields);
    const auto self = std::find(fields.begin(), fields.end(), this);
    if (fields.size() < 2 || self == fields.end()) continue;
    return (std::next(self) == fields.end() ? fields.front() : *std::next(self))->setFocused(true);
  }
}

}  // namespace engine
