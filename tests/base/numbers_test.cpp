#include "base/math/numbers.h"

#include <random>

#include "tests/support/test.h"

namespace dravik {
namespace {

// The float range draws what the standard library's float distribution draws from the same generator, bit for bit:
// particles and replays seeded alike must not move when it is computed another way.
TEST(RandomRange, FloatsMatchTheStandardDistributionBitForBit) {
  for (const uint32_t seed : {1U, 5489U, 0xDEADBEEFU}) {
    Random::Seed(seed);
    std::mt19937 reference(seed);
    std::uniform_real_distribution<float> unit;
    for (int i = 0; i < 20000; ++i) {
      const float expected = LerpUnclamped(-3.0F, 7.0F, unit(reference));
      ASSERT_EQ(std::bit_cast<uint32_t>(Random::Range(-3.0F, 7.0F)), std::bit_cast<uint32_t>(expected))
          << "seed " << seed << ", draw " << i;
    }
  }
}

}  // namespace
}  // namespace dravik
