/*
 * Reduces rectangles to intervals on one axis, so that the same overlap and containment tests
 * serve rows and columns.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// A stretch along one axis.
struct Range2 {
  static Range2 FromRect(const Rect& rect, bool is_horz, bool y_down) {
    if (is_horz) return {rect.xMin(), rect.xMax()};
    // Negating swaps the ends, which keeps min below max: y from 10 to 30 becomes (-30, -10),
    // growing downwards.
    return y_down ? Range2{-rect.yMax(), -rect.yMin()} : Range2{rect.yMin(), rect.yMax()};
  }

  float Range() const { return max - min; }
  void Offset(float distance) { *this = {min + distance, max + distance}; }
  /// Ranges that only touch do not overlap.
  bool ContainsAny(const Range2& other) const { return max > other.min && min < other.max; }
  bool ContainsAll(const Range2& other) const { return max >= other.max && min <= other.min; }
  std::string ToString() const { return Format("({0}, {1})", min, max); }

  float min = 0;
  float max = 0;
};

}  // namespace dravik
