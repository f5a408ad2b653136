#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

namespace engine {

class AtlasLabel;

/// Figures drawn from a picture.
class TextAtlas : public Widget {
 public:
  TextAtlas();

  /// The picture is one row of `count` equal cells, with consecutive characters from `first` on.
  void setAtlas(std::string_view picture, char first, int count);
  const std::string& text() const;
  void setText(std::string_view text);

 protected:
  Size naturalSize() const override;
  void arrange() override;

 private:
  AtlasLabel* label_;
};

}  // namespace engine
