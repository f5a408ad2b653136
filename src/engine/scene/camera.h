#pragma once

#include "engine/scene/geometry.h"

namespace engine {

/// The one view of the world: in perspective from far in front of the design area's centre, so
/// that the plane z = 0 fills the view exactly.
class Camera {
 public:
  explicit Camera(Size designSize);

  /// The camera that a scene is being drawn or touched through; null at any other time.
  static const Camera* current();

  /// Makes a camera the current one for as long as it lives.
  class Scope {
   public:
    explicit Scope(const Camera& camera);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    const Camera* previous_;
  };

  Size designSize() const { return designSize_; }
  const Mat4& viewProjection() const { return viewProjection_; }
  /// Where a world point appears, in design units.
  Vec2 project(Vec3 world) const;
  /// Whether any of the upright world box between the two corners may be in view.
  bool sees(Vec3 lowest, Vec3 highest) const;

 private:
  Size designSize_;
  float distance_;
  Mat4 viewProjection_;
};

}  // namespace engine
