#pragma once

#include "engine/render/label.h"
#include "engine/widgets/picture_widget.h"

namespace engine {

class ColorRect;

/// One line of text that the player edits. A touch gives it the keyboard; Enter, a touch on another
/// widget, and being hidden or disabled take it away, and Tab passes it to the next field.
class TextField : public PictureWidget, public TextInputTarget {
 public:
  TextField();

  /// Always valid UTF-8, and never masked.
  std::string text() const;
  void setText(std::string_view text);
  /// Shown dimly while there is no text.
  void setPlaceholder(std::string_view placeholder);
  void setPassword(bool masked);
  /// How many characters can be typed; 0 is no limit.
  void setMaxLength(int characters) { maxLength_ = characters; }
  /// The line is always centred between top and bottom.
  void setAlignment(HAlign alignment);
  /// For the font and the colour; its text is what the player sees.
  Label& label() { return *label_; }

  bool isFocused() const;
  /// Only a field on the running scene can take the keyboard.
  void setFocused(bool focused);

  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void pressKey(EditKey key) override;
  void onFocusLost() override;
  Rect textInputArea() const override { return worldBoundingBox(); }

  void onExit() override;

 protected:
  void arrange() override;
  void onTouch(TouchEventType type, Vec2 location) override;

 private:
  /// How the first `count` characters appear.
  std::string appearance(size_t count) const;
  void edited();
  void blink(float seconds);
  void focusNextField();

  Node* window_;
  Label* label_;
  ColorRect* caret_;
  std::u32string characters_;
  std::string composition_;
  std::string placeholder_;
  size_t caretIndex_ = 0;
  float secondsSinceEdit_ = 0;
  int maxLength_ = 0;
  HAlign alignment_ = HAlign::Left;
  bool masked_ = false;
};

}  // namespace engine
