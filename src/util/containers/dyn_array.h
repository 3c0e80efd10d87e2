#pragma once

#include "util/math/math_utils.h"

namespace dravik {

/// A scratch array that only grows, in powers of two.
template <class T>
class DynArray {
 public:
  /// Keeps the content.
  void Grow(int min_size) {
    if (min_size > MaxLength()) _array.resize(MathUtils::MakePowerOfTow(min_size));
  }
  std::span<T> GetArray() { return _array.span(); }
  int MaxLength() const { return _array.size(); }

 private:
  static constexpr int kInitialLength = 32;

  Array<T> _array = Array<T>(kInitialLength);
};

}  // namespace dravik
