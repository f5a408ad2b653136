#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts `text` at its line feeds, and wherever a line would grow wider than `width` (0: never):
/// between words and between Chinese characters, keeping punctuation with what it belongs to.
/// A word that is wider than a line is cut anywhere. There is always at least one line.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float width,
                                            const std::function<float(char32_t)>& advanceOf);

}  // namespace engine
