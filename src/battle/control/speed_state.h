#pragma once

#include <cstdint>

namespace dravik {

/// The position of the battle's speed toggle.
enum class SpeedState : int32_t { no, x2, x3 };

}  // namespace dravik
