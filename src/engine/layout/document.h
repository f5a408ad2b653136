/// A compiled layout in memory, and its values in the engine's types. Only for this folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "layout_generated.h"

namespace engine {

class LayoutDocument {
 public:
  /// Reads the file on first use, and keeps it while anything holds it or until the engine lets go
  /// of what a new scene does not use (see `Director::keepByTheRule`). Reports a miss and gives
  /// null when it is missing or damaged.
  static std::shared_ptr<const LayoutDocument> load(std::string_view file);
  /// Lets go of the documents that nothing else holds and that nobody has asked for since that
  /// frame.
  static void letGoOfUnused(unsigned long askedSince);

  /// `buffer` has been verified.
  explicit LayoutDocument(std::string buffer) : buffer_(std::move(buffer)) {}

  const format::Layout& layout() const { return *format::GetLayout(buffer_.data()); }

 private:
  std::string buffer_;
};

using Animations = flatbuffers::Vector<flatbuffers::Offset<format::Animation>>;

/// The place of the animation of that name in the list, which may be null; -1 when there is none.
int indexOf(const Animations* animations, std::string_view name);

/// The empty text for a field that is absent.
std::string_view textOf(const flatbuffers::String* text);
Color4B colorOf(uint32_t rgba);
uint8_t opacityOf(float fraction);
Size sizeOf(const format::Lengths& lengths, Size parent);

}  // namespace engine
