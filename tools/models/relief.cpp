/*
 * Blows a flat drawing up into a cushion of triangles. Inflate renders the part, finds the cells
 * with visible paint and crops the picture to them. Membrane then solves for a smooth sag over the
 * corners with thick paint, and its square root gives the height of each point and its slope the
 * normal. Both the cells and the sag come from the same rendered picture, so the mesh and the
 * texture fit each other.
 */
#include "tools/models/relief.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

namespace tools::models {
namespace {

/// Alphas: below the first, paint cannot be seen; from the second on, it has a body.
constexpr int kFaint = 3;
// Only corners at least this opaque rise. Fainter paint still gets triangles, but their corners
// stay at height 0.
constexpr int kThick = 128;
constexpr int kFilledSpacing = 3;
constexpr int kRelaxations = 200;
/// Keeps the normals at the outline from lying quite flat.
constexpr float kRimLift = 0.2f;

/// A cell of the canvas, or the corner at its top left.
struct Cell {
  int column;
  int row;

  bool operator<(const Cell& other) const {
    return row != other.row ? row < other.row : column < other.column;
  }
};

/// How far a membrane that is held at the outline sags under an even load, at each corner of the
/// canvas, from 0 to 1. Its square root is round wherever the outline is.
class Membrane {
 public:
  // The margin puts a ring of zeros around the corners, so that Slope can look at neighbours even
  // on the edge of the canvas. Ten columns have 11 corners and so a width of 13.
  Membrane(const Canvas& canvas, const Bitmap& paint)
      : width_(canvas.columns + 1 + 2 * kMargin), sag_(width_ * (canvas.rows + 1 + 2 * kMargin)) {
    std::vector<int> inside;
    // Corners on the edge of the canvas are left out. They stay at 0, which holds the membrane
    // there even if the paint runs over the edge.
    for (int row = 1; row < canvas.rows; ++row) {
      for (int column = 1; column < canvas.columns; ++column) {
        if (paint.Alpha(column * canvas.cellPixels, row * canvas.cellPixels) >= kThick) {
          inside.push_back(Index({column, row}));
        }
      }
    }
    for (int pass = 0; pass < kRelaxations; ++pass) {
      for (const int i : inside) {
        // Each corner becomes the mean of its four neighbours plus a constant load. Corners
        // outside the paint are never written and remain 0. Values change in place, so later
        // corners of a pass already use the new ones.
        sag_[i] = (sag_[i - 1] + sag_[i + 1] + sag_[i - width_] + sag_[i + width_] + 1) / 4;
      }
    }
    const float deepest = *std::max_element(sag_.begin(), sag_.end());
    // If no corner is inside, deepest is 0, but then this loop has nothing to divide.
    for (const int i : inside) sag_[i] /= deepest;
  }

  float Sag(Cell corner) const { return sag_[Index(corner)]; }

  /// For each cell, smoothed across its direction.
  glm::vec2 Slope(Cell corner) const {
    const auto along = [&](int step, int side) {
      const auto rise = [&](int i) { return sag_[i + step] - sag_[i - step]; };
      const int i = Index(corner);
      // A rise spans two cells and the weights add up to 4, hence the 8. If the sag grows by .1 a
      // cell, each rise is .2 and the result is (.2 + .4 + .2) / 8 = .1.
      return (rise(i - side) + 2 * rise(i) + rise(i + side)) / 8;
    };
    return {along(1, width_), along(width_, 1)};
  }

 private:
  static constexpr int kMargin = 1;

  int Index(Cell corner) const { return (corner.row + kMargin) * width_ + corner.column + kMargin; }

  int width_;
  std::vector<float> sag_;
};

// One visible pixel is enough to keep a cell. The cells come out row by row, which Inflate relies
// on for the top and bottom of the crop.
std::vector<Cell> PaintedCells(const Canvas& canvas, const Bitmap& paint) {
  const auto isPainted = [&](Cell cell) {
    for (int y = cell.row * canvas.cellPixels; y < (cell.row + 1) * canvas.cellPixels; ++y) {
      for (int x = cell.column * canvas.cellPixels; x < (cell.column + 1) * canvas.cellPixels;
           ++x) {
        if (paint.Alpha(x, y) >= kFaint) return true;
      }
    }
    return false;
  };
  std::vector<Cell> cells;
  for (int row = 0; row < canvas.rows; ++row) {
    for (int column = 0; column < canvas.columns; ++column) {
      if (isPainted({column, row})) cells.push_back({column, row});
    }
  }
  return cells;
}

std::vector<glm::vec2> FilledPlaces(const Canvas& canvas, const Bitmap& paint) {
  std::vector<glm::vec2> places;
  const float unitsPerPixel = canvas.cellUnits / canvas.cellPixels;
  for (int y = 0; y < paint.Height(); y += kFilledSpacing) {
    for (int x = 0; x < paint.Width(); x += kFilledSpacing) {
      if (paint.Alpha(x, y) < kThick) continue;
      // Corner(0, 0) is the top left of the canvas. With 10 columns of 12 units and 18 pixels
      // each, x = 30 lies at -60 + 30 * 12 / 18 = -40.
      places.push_back(canvas.Corner(0, 0) + glm::vec2(x, y) * unitsPerPixel);
    }
  }
  return places;
}

}  // namespace

Relief Inflate(const Part& part) {
  const Canvas& canvas = part.canvas;
  const Bitmap paint = Bitmap::Render(part.drawing);
  const std::vector<Cell> cells = PaintedCells(canvas, paint);
  if (cells.empty()) throw SourceError(part.drawing.place, "a part draws nothing");

  const auto [leftmost, rightmost] = std::minmax_element(
      cells.begin(), cells.end(), [](Cell a, Cell b) { return a.column < b.column; });
  const Cell first{leftmost->column, cells.front().row};
  const int pixels = canvas.cellPixels;
  Relief relief{.paint = paint.Cropped(first.column * pixels, first.row * pixels,
                                       (rightmost->column + 1 - first.column) * pixels,
                                       (cells.back().row + 1 - first.row) * pixels),
                .filled = FilledPlaces(canvas, paint)};

  const Membrane membrane(canvas, paint);
  std::map<Cell, int> pointAt;
  const auto addCorner = [&](Cell corner) {
    // Neighbouring cells share their corners, so a point is made only at the first visit. Its
    // index is the number of points so far, which holds because the push below follows at once.
    const auto [entry, isNew] = pointAt.try_emplace(corner, relief.points.size());
    relief.corners.push_back(entry->second);
    if (!isNew) return;
    const float bulge = std::sqrt(membrane.Sag(corner));
    // The height is h * sqrt(s), whose slope has sqrt(s) as a divisor. Multiplying the whole
    // normal by that root leaves h / 2 times the slope of s here and the root itself as z, so
    // nothing is divided by 0 at the outline.
    const glm::vec2 outwards = -membrane.Slope(corner) * (part.height / 2 / canvas.cellUnits);
    relief.points.push_back(
        {.position = {canvas.Corner(corner.column, corner.row), part.height * bulge},
         .normal = glm::normalize(glm::vec3(outwards, std::max(bulge, kRimLift))),
         .pixel = glm::vec2(corner.column - first.column, corner.row - first.row) * float(pixels)});
  };
  // Both triangles run counter-clockwise once y points up, and share the diagonal from top right
  // to bottom left.
  constexpr Cell kTwoTriangles[] = {{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Cell cell : cells) {
    for (const Cell step : kTwoTriangles)
      addCorner({cell.column + step.column, cell.row + step.row});
  }
  return relief;
}

}  // namespace tools::models
