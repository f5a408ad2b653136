/*
 * Turns a sprite's frame, content size, slices, flips and crop into textured quads. Each axis is
 * cut on its own by `bandsOf` into up to three bands, and `buildQuads` crosses the bands of both
 * axes into a grid of at most nine quads. The setters for slices, flips and crop store their value
 * and call `quadsChanged`. A crop leaves the stretching as it is and only cuts the bands.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/pictures.h"

namespace engine {
namespace {

/// One direction of a sprite.
struct Axis {
  float pictureLength;
  float length;
  float startBorder;
  float endBorder;
  bool flipped;
  /// The share of `length` that is drawn.
  float cropStart;
  float cropEnd;
};

/// A stretch along an axis, in design units, and the fractions of the picture at its ends.
struct Band {
  float start;
  float end;
  float startFraction;
  float endFraction;
};

/// The two borders and the middle, where they have any length.
std::vector<Band> bandsOf(Axis axis) {
  if (axis.pictureLength <= 0) return {};
  // The bands run in the order drawn, so a flip puts the picture's end border first. With a
  // picture 100 long and borders of 10 and 30, the first band is 30 long and its fractions go from
  // 1 to 0.7.
  if (axis.flipped) std::swap(axis.startBorder, axis.endBorder);
  const float borders = axis.startBorder + axis.endBorder;
  // Only the places shrink, and the fractions stay: borders of 20 and 40 in a length of 30 are
  // halved to 10 and 20, which leaves the middle no length.
  const float shrink = borders > axis.length && borders > 0 ? axis.length / borders : 1;
  const float places[] = {0, axis.startBorder * shrink, axis.length - axis.endBorder * shrink,
                          axis.length};
  const float fractions[] = {0, axis.startBorder / axis.pictureLength,
                             1 - axis.endBorder / axis.pictureLength, 1};
  std::vector<Band> bands;
  for (int i = 0; i < 3; ++i) {
    const float start = std::max(places[i], axis.cropStart * axis.length);
    const float end = std::min(places[i + 1], axis.cropEnd * axis.length);
    // Also keeps `fractionAt` from dividing by zero, since a band that passes has places that
    // differ.
    if (end <= start) continue;
    const auto fractionAt = [&](float place) {
      const float along = (place - places[i]) / (places[i + 1] - places[i]);
      const float fraction = mix(fractions[i], fractions[i + 1], along);
      return axis.flipped ? 1 - fraction : fraction;
    };
    bands.push_back({start, end, fractionAt(start), fractionAt(end)});
  }
  return bands;
}

}  // namespace

Sprite::Sprite() { setAnchor(kAnchorCentre); }

bool Sprite::init(std::string_view picture) { return setPicture(picture); }

bool Sprite::init(SpriteFrame* frame) {
  setFrame(frame);
  return frame != nullptr;
}

void Sprite::setFrame(SpriteFrame* frame) {
  if (frame != frame_) quadsChanged();
  frame_ = frame;
  // Runs for the same frame too, so a content size set since then is replaced.
  setContentSize(frame ? frame->size() : Size{});
}

bool Sprite::setPicture(std::string_view picture) {
  SpriteFrame* frame = pictures().picture(picture);
  if (frame) setFrame(frame);
  return frame != nullptr;
}

void Sprite::setSlices(const Insets& slices) {
  slices_ = slices;
  quadsChanged();
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
  flippedX_ = horizontally;
  flippedY_ = vertically;
  quadsChanged();
}

void Sprite::setCrop(const Rect& part) {
  crop_ = part;
  quadsChanged();
}

void Sprite::buildQuads(std::vector<Quad>& quads) {
  if (!frame_) return;
  const std::vector<Band> columns =
      bandsOf({frame_->size().width, contentSize().width, slices_.left, slices_.right, flippedX_,
               crop_.left(), crop_.right()});
  // Rows run upwards, so the bottom border comes first.
  const std::vector<Band> rows =
      bandsOf({frame_->size().height, contentSize().height, slices_.bottom, slices_.top, flippedY_,
               crop_.bottom(), crop_.top()});
  for (const Band& row : rows) {
    for (const Band& column : columns) {
      quads.push_back(
          Quad::textured(*frame_->texture(),
                         {column.start, row.start, column.end - column.start, row.end - row.start},
                         frame_->textureCoordinates({column.startFraction, row.startFraction}),
                         frame_->textureCoordinates({column.endFraction, row.endFraction})));
    }
  }
}

}  // namespace engine
