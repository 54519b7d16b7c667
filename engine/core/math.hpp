/*
 * Small value types for 2D vectors and colours, with helpers to rotate, measure, step and blend
 * them. Angles are in degrees, and equality compares the floats exactly, with no tolerance.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// Turns from the x axis toward the y axis: {1, 0} by 90 degrees gives about {0, 1}.
inline Vec2 rotate(Vec2 v, float degrees) {
  const float r = degrees * 3.14159265358979f / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Moves `from` toward `to` by at most `max_delta`, never past it.
inline float move_towards(float from, float to, float max_delta) {
  // Returning the target itself makes the last step land exactly: from 0 to 10 by 4 gives 4, 8,
  // 10.
  if (std::fabs(to - from) <= max_delta) return to;
  return from + (to > from ? max_delta : -max_delta);
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

inline Color lerp(Color a, Color b, float t) {
  // Clamping keeps a t outside 0 to 1 at the nearer end colour.
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace eng
