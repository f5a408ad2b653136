#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/image.h"

struct _TTF_Font;

namespace engine {

/// A character as white pixels, whose alpha is its coverage.
struct GlyphImage {
  Image pixels;
  /// From the pen on the baseline to the top left corner, y up.
  int left = 0;
  int top = 0;
};

/// A TrueType file. Its measures are in ems, so that text is laid out alike at every resolution.
/// Fonts live as long as the process. UI thread only.
class Font {
 public:
  static constexpr char kDefaultFile[] = "font/simhei.ttf";

  /// A font that cannot be read is reported as a miss, and the default font stands in for it.
  /// Without that one too, text takes its room and draws nothing.
  static Font& named(std::string_view file);

  float advance(char32_t character);
  /// How far the baseline lies below the middle of a line.
  float baselineDrop() const { return baselineDrop_; }
  /// At `size` pixels to the em; no pixels for a blank.
  GlyphImage rasterise(char32_t character, int size);

  /// Closes every open face, and the glyphs that they cache: the atlas holds what they drew and
  /// each font the advances that it measured, and a face opens again for a glyph or a character
  /// that they have not.
  static void closeFaces();
  /// The faces open in every font.
  static size_t openFaces();

  /// What the fonts read so far hold of their files in memory, in bytes; a mapped file is the
  /// system's to page in and out, and counts for nothing.
  static size_t loadedBytes();

 private:
  /// The bytes of a file, mapped where the system can, else read.
  struct Bytes {
    std::string read;
    std::string_view all;
  };

  explicit Font(Bytes bytes);
  static std::optional<Bytes> bytesOf(std::string_view file);
  static std::map<std::string, std::unique_ptr<Font>, std::less<>>& loaded();

  /// Null when the bytes are no font.
  _TTF_Font* face(int size);

  Bytes bytes_;
  std::map<int, _TTF_Font*> faces_;
  std::unordered_map<char32_t, float> advances_;
  float baselineDrop_ = 0;
};

}  // namespace engine
