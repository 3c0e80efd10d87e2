#pragma once

#include <cstdint>

namespace dravik {

/// Bits: the parts of the main screen that a scene shows.
enum class MainUIMode : int32_t {
  None = 0,
  Tollgate = 0,
  TOPINFO = 1 << 0,
  TOP_RIGHT = 1 << 1,
  DOWN_RIGHT = 1 << 2,
  BOTTOM = 1 << 3,
  MONEY_BAR = 1 << 4,
  HEAD_BAR = 1 << 5,
  Task_BAR = 1 << 6,
  CHAT_INFO = 1 << 7,
  NAVIGATION = 1 << 8,
  DAILY_TASK = 1 << 9,
  LEFT_BOTTOM = 1 << 10,
  LEFT = 1 << 11,
  ACTIVITY = 1 << 12,
  DOWN_ARROW = 1 << 13,
  Addition_Item = 1 << 14,
  Exit = 1 << 23,
  MainCity = TOP_RIGHT | BOTTOM | MONEY_BAR | HEAD_BAR | Task_BAR | CHAT_INFO | DAILY_TASK | LEFT_BOTTOM | LEFT |
             ACTIVITY | DOWN_ARROW | Addition_Item,
};

/// Whether the mode holds any of the bits.
constexpr bool HasAny(MainUIMode mode, MainUIMode bits) {
  return (static_cast<int32_t>(mode) & static_cast<int32_t>(bits)) != 0;
}

}  // namespace dravik
