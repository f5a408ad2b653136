/// The arithmetic of the raise slider.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace poker {

constexpr int kSliderStep = 5;

/// The most that a raise can win: the second-largest gold at the table, or the own if that is less.
int64_t FindSecondGold(std::vector<int64_t> golds, int64_t own);

/// The amount at a step of the slider: from `least` towards `top` in twenty steps, rounded down to
/// whole big blinds where there is one.
int64_t RaiseAt(int percent, int64_t least, int64_t top, int64_t bigBlind);

/// What the raise button offers at a step of the slider: that amount, or nothing for all in. The
/// slider's end is all in, and so is a step whose amount lies above the top or below the start.
std::optional<int64_t> OfferAt(int percent, int64_t least, int64_t top, int64_t bigBlind);

}  // namespace poker
