#pragma once

#include "base/base.h"

/// The line-up rules of each mode.
namespace dravik::ZhenrongUtils {

/// The roles in which a mode uses a line-up; any value but the defence is the attack.
inline constexpr int32_t ZHENRONG_ATTACK = 0;
inline constexpr int32_t ZHENRONG_DEFENSE = 1;

}  // namespace dravik::ZhenrongUtils
