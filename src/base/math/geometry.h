/*
 * Gives glm's types short names and adds plain value types for rectangles and colours. A Rect
 * stores one corner and a size and computes its far edges at each call. Color does its arithmetic
 * without limiting the channels; they are bounded when a Color32 is made from it, and ToColor
 * leads back to floats.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/math/numbers.h"

namespace dravik {

// The build sets GLM_FORCE_CTOR_INIT: vectors start at zero, rotations and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// The vector with length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  // A NaN length fails the comparison too, so it also gives zero.
  return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}

/// An axis-aligned rectangle by its lower left corner; y points up.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // The corners are not sorted: an x of 5 and then 2 gives a width of -3, and Contains is then
  // false for every point.
  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }

  // The left and lower edges are inside, the right and upper ones are not: with x 0 and width 10,
  // 0 is in and 10 is out.
  bool Contains(Vector2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
  bool Overlaps(const Rect& other) const {
    // Strict on all sides: 0 to 10 and 10 to 20 only touch and do not overlap, yet an empty
    // rectangle strictly inside another does.
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }
  bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Gray() { return {0.5F, 0.5F, 0.5F}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  static constexpr Color Clear() { return {}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is added like the rest, so two opaque colours sum to an alpha of 2.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
  bool operator==(const Color&) const = default;
};

/// A colour in bytes, as vertices and pixels hold it.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color32(const Color& color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

  constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
  bool operator==(const Color32&) const = default;

 private:
  // Adding a half before truncating rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
  // TruncToInt saturates, so 2 gives 255 and -1 gives 0.
  static constexpr uint8_t ToByte(float channel) { return TruncToInt<uint8_t>(channel * 255 + 0.5F); }
};

}  // namespace dravik
