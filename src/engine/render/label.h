#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/quad_node.h"

namespace engine {

class Font;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// UTF-8 text in a TrueType font, anchored at its centre, white until `setColor` or `setTextColor`.
/// Its content size follows each change at once. Invalid bytes show as a replacement sign.
class Label : public QuadNode {
 public:
  /// An empty `font`, or one that is missing, is the default font.
  explicit Label(std::string_view text = {}, float fontSize = 20, std::string_view font = {});

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setFont(std::string_view file);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  /// The content size; a side of 0 follows the text. Lines wrap at the width, and those that do
  /// not fit the height are left out, except the first.
  void setBox(Size box);
  void setAlignment(HAlign horizontal, VAlign vertical);

  /// Colours the letters alone, whereas `setColor` also tints the outline and the children.
  Color4B textColor() const { return textColor_; }
  void setTextColor(Color4B color);
  /// A width of 0 and a transparent shadow are none. Neither counts towards the content size.
  void setOutline(Color4B color, float width);
  void setShadow(Color4B color, Vec2 offset);

  /// The room that all of the wrapped text needs, whatever the box.
  Size textSize() const { return textSize_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  float lineHeight() const;
  /// The width of `text` on one line in this label's font and size.
  float measure(std::string_view text) const;

  void draw(Renderer& renderer, const Mat4& transform, bool moved) override;

 protected:
  void buildQuads(std::vector<Quad>& quads) override;

 private:
  struct Line {
    std::u32string characters;
    float width = 0;
  };

  void layOut();
  void addGlyphs(std::vector<Quad>& quads, float outline, Color4B color, Vec2 offset) const;

  std::string text_;
  Font* font_;
  float fontSize_;
  Size box_;
  HAlign horizontal_ = HAlign::Left;
  VAlign vertical_ = VAlign::Top;
  Color4B textColor_;
  Color4B outlineColor_;
  float outlineWidth_ = 0;
  Color4B shadowColor_{0, 0, 0, 0};
  Vec2 shadowOffset_;
  std::vector<Line> lines_;
  Size textSize_;
  /// What the quads were built for: pixels per unit, and the state of the glyph atlas.
  float density_ = 0;
  int atlasGeneration_ = 0;
};

}  // namespace engine
