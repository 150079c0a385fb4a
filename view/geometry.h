#pragma once

// The view's one 3D vector, for points, directions and normals alike, and its π for
// angles given in degrees.

#include <numbers>

namespace view {

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  // Component 0 (x), 1 (y) or 2 (z), for code that picks an axis by its number.
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  friend constexpr Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
};

constexpr float Dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace view
