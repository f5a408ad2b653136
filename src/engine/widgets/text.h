#pragma once

#include <string>
#include <string_view>

#include "engine/render/label.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A text label. While it adapts it is as large as its text; with a size of its own the text wraps
/// and is aligned within it.
class Text : public Widget {
 public:
  /// An empty `font` is the default font.
  explicit Text(std::string_view text = {}, float fontSize = 20, std::string_view font = {});

  const std::string& text() const { return label_->text(); }
  void setText(std::string_view text);
  float fontSize() const { return label_->fontSize(); }
  void setFontSize(float size);
  void setAlignment(HAlign horizontal, VAlign vertical);
  /// While it adapts, a text wider than this shrinks to fit. 0 is no limit.
  void setMaxWidth(float width);
  /// The size that `text` needs in this widget's font when it wraps at this widget's width.
  Size measure(std::string_view text);

  /// For the colour, outline and shadow of the letters.
  Label& label() { return *label_; }

 protected:
  Size naturalSize() const override;
  void arrange() override;

 private:
  float shrinkage() const;

  Label* label_;
  float maxWidth_ = 0;
};

}  // namespace engine
