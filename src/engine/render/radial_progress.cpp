#include "engine/render/radial_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pictures.h"

namespace engine {

bool RadialProgress::init(SpriteFrame* frame) {
  if (!frame) return false;
  frame_ = frame;
  setAnchor(kAnchorCentre);
  setContentSize(frame->size());
  return true;
}

void RadialProgress::setPercent(float percent) {
  percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
  quadsChanged();
}

void RadialProgress::setReversed(bool reversed) {
  reversed_ = reversed;
  quadsChanged();
}

void RadialProgress::buildQuads(std::vector<Quad>& quads) {
  if (!frame_) return;
  const auto vertexAt = [this](Vec2 fraction) {
    return Vertex{{fraction.x * contentSize().width, fraction.y * contentSize().height, 0},
                  frame_->textureCoordinates(fraction)};
  };
  const auto edgeAt = [&](float degrees) {
    const float radians = toRadians(reversed_ ? -degrees : degrees);
    const Vec2 ray{std::sin(radians), std::cos(radians)};
    return vertexAt(kAnchorCentre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  // A fan of triangles, each an eighth of the picture, so that none cuts off a corner. The eighths
  // not reached yet lie in the centre, so that the ring keeps its quads as it sweeps and only the
  // part that moves is drawn again.
  constexpr int kEighth = 45;
  constexpr int kTurn = 360;
  const float sweep = percent_ / 100 * kTurn;
  const Vertex centre = vertexAt(kAnchorCentre);
  for (int from = 0; from < kTurn; from += kEighth) {
    if (from >= sweep) {
      quads.push_back({frame_->texture(), {centre, centre, centre, centre}});
      continue;
    }
    const Vertex end = edgeAt(std::min<float>(from + kEighth, sweep));
    quads.push_back({frame_->texture(), {centre, edgeAt(from), end, end}});
  }
}

}  // namespace engine
