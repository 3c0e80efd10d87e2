#pragma once

#include "tests/support/test.h"

namespace dravik {

/// `EXPECT_THAT(position, IsNear(1, 2, 3))`, for vectors of as many numbers.
template <class... Numbers>
auto IsNear(Numbers... numbers) {
  using Vector = glm::vec<sizeof...(Numbers), float>;
  constexpr float kTolerance = 1e-3F;
  const Vector expected(numbers...);
  return testing::ResultOf("its distance from " + ToText(expected), [expected](const Vector& actual) {
    return glm::distance(actual, expected);
  }, testing::Lt(kTolerance));
}

}  // namespace dravik
