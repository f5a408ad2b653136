#pragma once

#include <memory>

#include "engine/render/color_rect.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "engine/scene/window.h"
#include "tests/engine/stage.h"

namespace engine {

inline void PrintTo(Color3B color, std::ostream* out) {
  *out << +color.r << " " << +color.g << " " << +color.b;
}

MATCHER_P3(IsColor, r, g, b, "") {
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

/// A stage in a window off the screen.
class Canvas : public Stage {
 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::open({.offscreen = true}, error);
    ASSERT_TRUE(window_) << error;
  }

  void shoot() { shot_ = director().screenshot(); }
  /// Of the last shot, y up.
  Color3B pixel(int x, int y) const { return shot_.at(x, shot_.height() - 1 - y).rgb(); }

  static ColorRect* patch(Node& parent, Color4B color, const Rect& area) {
    ColorRect* rect = add<ColorRect>(parent, color, area.size);
    rect->setPosition(area.origin);
    return rect;
  }

  /// A picture on a texture of its own: each letter is a square of 10, red, green, blue, white or
  /// clear.
  static SpriteFrame* picture(const std::vector<std::string>& rows) {
    const Color4B kColors[] = {kRed, kGreen, kBlue, kWhite, {kGreen, 0}};
    Image image(rows[0].size() * 10, rows.size() * 10);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.at(x, y) = kColors[std::string_view("RGBW.").find(rows[y / 10][x / 10])];
      }
    }
    const Size size(image.width(), image.height());
    return create<SpriteFrame>(create<Texture>(std::move(image)), Rect{{}, size}, size);
  }

  std::unique_ptr<Window> window_;
  Image shot_;
};

}  // namespace engine
