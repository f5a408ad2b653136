#pragma once

/// Points, sizes and transforms, in design units. x runs right, y up and z towards the viewer.
namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  float length() const;
  float distanceTo(Vec2 other) const { return (other - *this).length(); }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kAnchorCentre{0.5f, 0.5f};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float width, float height) : width(width), height(height) {}

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

/// A rectangle by its lower left corner.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
  constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + size.centre(); }

  /// The edges count as inside.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  /// Has no area when the two do not meet.
  Rect intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

/// A 4 x 4 matrix, column by column as OpenGL and GLM keep it. Starts as the identity.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  Mat4 operator*(const Mat4& other) const;
  Vec3 transform(Vec3 point) const;
  Vec2 transform(Vec2 point) const;
  /// The upright rectangle around the transformed one.
  Rect transform(const Rect& rect) const;
  /// The point of the plane z = 0 that `transform` takes to `point`; far away when there is none.
  Vec2 untransform(Vec2 point) const;
};

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) { return degrees * kPi / 180; }

/// `from` at fraction 0 and `to` at fraction 1.
template <class T>
constexpr T mix(T from, T to, float fraction) {
  return from * (1 - fraction) + to * fraction;
}

}  // namespace engine
