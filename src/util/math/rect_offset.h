#pragma once

#include <cstdint>

namespace dravik {

/// The padding on the four sides of a rectangle.
struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  int32_t horizontal() const { return left + right; }
  int32_t vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

}  // namespace dravik
