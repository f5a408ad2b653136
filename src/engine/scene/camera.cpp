#include "engine/scene/camera.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The eye's distance in heights of the design area. So far away, a card that turns at the edge of
/// the screen is still nearly edge-on at 90 degrees.
constexpr float kDistanceInHeights = 4;

const Camera* currentCamera = nullptr;

}  // namespace

Camera::Camera(Size designSize)
    : designSize_(designSize), distance_(designSize.height * kDistanceInHeights) {
  const float nearest = distance_ / 4;
  const float farthest = distance_ * 2;
  Mat4 projection;
  projection.m[0] = 2 * distance_ / designSize.width;
  projection.m[5] = 2 * distance_ / designSize.height;
  projection.m[10] = (farthest + nearest) / (nearest - farthest);
  projection.m[11] = -1;
  projection.m[14] = 2 * farthest * nearest / (nearest - farthest);
  projection.m[15] = 0;
  Mat4 view;
  view.m[12] = -designSize.width / 2;
  view.m[13] = -designSize.height / 2;
  view.m[14] = -distance_;
  viewProjection_ = projection * view;
}

const Camera* Camera::current() { return currentCamera; }

Camera::Scope::Scope(const Camera& camera) : previous_(std::exchange(currentCamera, &camera)) {}

Camera::Scope::~Scope() { currentCamera = previous_; }

Vec2 Camera::project(Vec3 world) const {
  const Vec2 centre = designSize_.centre();
  return centre + (world.xy() - centre) * (distance_ / std::max(distance_ - world.z, 1.0f));
}

bool Camera::sees(Vec3 lowest, Vec3 highest) const {
  // The view is widest at the box's far side.
  const Size view = designSize_ * ((distance_ - lowest.z) / distance_);
  const Rect box{lowest.xy(), {highest.x - lowest.x, highest.y - lowest.y}};
  return view.width > 0 && box.intersects({designSize_.centre() - view.centre(), view});
}

}  // namespace engine
