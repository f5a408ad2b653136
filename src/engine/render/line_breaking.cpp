/*
 * Wraps text greedily: each round of `breakLines` takes the paragraph up to the next line feed,
 * has `fittingLength` measure how much of it fits, stores that piece and drops it from the front
 * of the text. The lines are views into the caller's text, which must outlive them.
 */
#include "engine/render/line_breaking.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U",.!?:;)]%，。！？：；、）】》”’…";
constexpr std::u32string_view kNeverLast = U"([（【《“‘";
constexpr char32_t kFirstIdeograph = 0x2E80;
/// A text measured to fit must not be wrapped by rounding.
constexpr float kSlack = 0.01f;

bool mayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How many characters go on the first line of a paragraph; spaces may hang over its end.
size_t fittingLength(std::u32string_view text, float width,
                     const std::function<float(char32_t)>& advanceOf) {
  size_t lastBreak = 0;
  float used = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    used += advanceOf(text[i]);
    // The first character is taken even when it is too wide, so a wrapped line is at least one
    // long and `breakLines` always advances.
    if (i == 0 || text[i] == U' ') continue;
    // Noted before the width is checked, so the break may lie right before the character that
    // overflows: with advances of 1 and a width of 3, "ab cd" overflows at the c and gives 3.
    if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    if (used > width + kSlack) return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

}  // namespace

std::vector<std::u32string_view> breakLines(std::u32string_view text, float width,
                                            const std::function<float(char32_t)>& advanceOf) {
  std::vector<std::u32string_view> lines;
  while (true) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    const size_t length = width > 0 ? fittingLength(paragraph, width, advanceOf) : paragraph.size();
    const bool wrapped = length < paragraph.size();
    const std::u32string_view line = paragraph.substr(0, length);
    lines.push_back(wrapped ? line.substr(0, line.find_last_not_of(U' ') + 1) : line);
    // A text that ends in a line feed comes round once more as an empty paragraph, which becomes
    // its last line.
    if (length == text.size()) return lines;
    text.remove_prefix(wrapped ? length : length + 1);
  }
}

}  // namespace engine
