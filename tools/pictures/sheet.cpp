/*
 * Packs drawings into one texture and describes their places in a property list. SheetJob sorts,
 * packs and writes the list while planning, so that a failure to fit shows early and the layout is
 * part of the recipe; only the rendering in Paint waits until the job is run.
 */
#include "tools/pictures/sheet.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "tools/pictures/bitmap.h"
#include "tools/pipeline/dictionary.h"
#include "tools/pipeline/parallel.h"

namespace tools {
namespace {

// Must match the one pixel that Bitmap::Paste writes around a frame.
constexpr int kBorder = 1;
constexpr int kLongestSide = 4096;

struct Corner {
  int x;
  int y;
};

struct Packing {
  int width = 0;
  int height = 0;
  /// Of each frame, inside its border.
  std::vector<Corner> corners;
};

/// Fills rows from the left, each as high as its first frame.
Packing PackInRows(const std::vector<Drawing>& tallestFirst, int rowLength) {
  Packing packing;
  Corner next{0, 0};
  for (const Drawing& frame : tallestFirst) {
    const int width = frame.width + 2 * kBorder;
    // With a row length of 256, frames of 100x50, 100x40 and 60x30 take 102, 102 and 62 with
    // borders. The third would reach 266, so it starts a row at y = 52 with its corner at (1, 53),
    // and the packing is 204x84.
    if (next.x + width > rowLength) next = {0, packing.height};
    packing.corners.push_back({next.x + kBorder, next.y + kBorder});
    next.x += width;
    packing.width = std::max(packing.width, next.x);
    packing.height = std::max(packing.height, next.y + frame.height + 2 * kBorder);
  }
  return packing;
}

// Tries squares of 256, 512 and so on up to 4096, but returns the extent actually used. A frame
// wider than the row still gets a place, so the width is checked too. With its border, a frame can
// have at most 4094 pixels a side.
Packing Pack(const std::vector<Drawing>& tallestFirst, const std::string& name) {
  for (int side = 256; side <= kLongestSide; side *= 2) {
    Packing packing = PackInRows(tallestFirst, side);
    if (packing.width <= side && packing.height <= side) return packing;
  }
  throw SourceError(tallestFirst.front().place, "the frames of " + name + " do not fit one sheet");
}

Bytes List(const std::vector<Drawing>& frames, const Packing& packing, const std::string& texture) {
  Dictionary places;
  for (size_t i = 0; i < frames.size(); ++i) {
    Dictionary place;
    place.Set("x", packing.corners[i].x);
    place.Set("y", packing.corners[i].y);
    place.Set("width", frames[i].width);
    place.Set("height", frames[i].height);
    places.Set(frames[i].name, std::move(place));
  }
  Dictionary list;
  list.Set("texture", texture);
  list.Set("frames", std::move(places));
  return list.ToXml();
}

Bytes Paint(const std::vector<Drawing>& frames, const Packing& packing) {
  Bitmap sheet(packing.width, packing.height);
  // The bordered frames do not overlap, so the threads write to separate pixels and need no lock.
  InParallel(frames.size(), [&](size_t i) {
    sheet.Paste(Bitmap::Render(frames[i]), packing.corners[i].x, packing.corners[i].y);
  });
  return sheet.ToPng();
}

}  // namespace

Job SheetJob(const std::string& name, std::vector<Drawing> frames) {
  const Place place = frames.front().place;
  if (!name.ends_with(".plist")) throw SourceError(place, "a sheet's name ends in .plist");
  const std::filesystem::path texture = std::filesystem::path(name).replace_extension(".png");

  // Tallest first, as the packing in rows needs, then by name, so that the layout does not depend
  // on the order of the sources.
  std::sort(frames.begin(), frames.end(), [](const Drawing& a, const Drawing& b) {
    return std::tie(b.height, a.name) < std::tie(a.height, b.name);
  });
  const Packing packing = Pack(frames, name);
  const Bytes list = List(frames, packing, texture.filename());
  // The list covers names and places, the SVG texts the pixels.
  std::string recipe = list;
  for (const Drawing& frame : frames) recipe += frame.svg;
  return {place, {name, texture}, recipe, [list, packing, frames = std::move(frames)] {
            // In the order of the job's outputs: the list, then the texture.
            return std::vector{list, Paint(frames, packing)};
          }};
}

}  // namespace tools
