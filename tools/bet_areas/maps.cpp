/*
 * Turns each <map> into a small picture whose pixel values are area numbers times ten. Sizes and
 * positions are first checked against the grid and counted in pixels of ten units, then each area
 * is painted into a buffer that starts out as "no area". Because painting needs untouched pixels,
 * an overlap is found while drawing.
 */
#include "tools/bet_areas/maps.h"

#include <cmath>

#include "tools/templates/expander.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

constexpr int kUnitsPerPixel = 10;
constexpr int kLargestPlate = 2000;
constexpr int kHeaderSize = 4;
constexpr int kPixelSize = 3;
constexpr int kLevelsPerArea = 10;
constexpr int kLastArea = 24;
/// Reads as area 25, which no table has.
constexpr char kNoArea = '\xFF';

/// The attribute as a count of `step`s.
int Steps(const Element& element, const std::string& attribute, int step, int most) {
  // Text that is no number becomes -1 and so fails the range check below.
  const double value = ParseNumber(element.Get(attribute)).value_or(-1);
  if (value < 0 || value > most || std::fmod(value, step) != 0) {
    throw SourceError(element.place, attribute + " is a multiple of " + std::to_string(step) +
                                         " from 0 to " + std::to_string(most));
  }
  // Exact, since only whole multiples get here: 150 in steps of 10 is 15.
  return static_cast<int>(value) / step;
}

int Pixels(const Element& element, const std::string& attribute) {
  return Steps(element, attribute, kUnitsPerPixel, kLargestPlate);
}

Bytes CompileMap(const Element& map) {
  const int width = Pixels(map, "width");
  const int height = Pixels(map, "height");
  // Rounds each row up to a multiple of 4 bytes: 2 pixels are 6 bytes, and (6 + 3) / 4 * 4 is 8.
  const int stride = (width * kPixelSize + 3) / 4 * 4;
  Bytes bytes(kHeaderSize + stride * height, kNoArea);
  // The width comes first, lowest byte first. The height is not stored.
  for (int i = 0; i < kHeaderSize; ++i) bytes[i] = static_cast<char>(width >> (8 * i));

  for (const Element& area : map.children) {
    // The highest level is 24 * 10 = 240, which cannot be mistaken for the 255 of no area.
    const auto level = static_cast<char>(Steps(area, "number", 1, kLastArea) * kLevelsPerArea);
    const int left = Pixels(area, "x");
    const int bottom = Pixels(area, "y");
    const int right = left + Pixels(area, "width");
    const int top = bottom + Pixels(area, "height");
    // Steps refuses negative values, so only the right and top edges can be crossed.
    if (right > width || top > height) throw SourceError(area.place, "the area leaves its plate");
    for (int row = bottom; row < top; ++row) {
      for (int column = left; column < right; ++column) {
        const int offset = kHeaderSize + row * stride + column * kPixelSize;
        // One byte tells for the whole pixel, since its three bytes are always written alike.
        if (bytes[offset] != kNoArea) throw SourceError(area.place, "the area overlaps another");
        bytes.replace(offset, kPixelSize, kPixelSize, level);
      }
    }
  }
  return bytes;
}

}  // namespace

Jobs PlanBetAreaMaps(const std::string& file, const std::string& folder) {
  Jobs jobs;
  for (const Element& map : ExpandFile(file, folder).children) {
    // The map is compiled while planning, so a faulty area is refused before this job exists.
    jobs.push_back(ReadyJob(map.place, map.Get("out"), CompileMap(map)));
  }
  return jobs;
}

}  // namespace tools
