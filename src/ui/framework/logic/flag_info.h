#pragma once

#include "base/base.h"

namespace dravik {

NAMED_ENUM(FlagType, RedDot = 0, RedDotNumber = 1, Full = 2, New = 3);

/// One registered mark, such as a red dot.
struct FlagInfo : Object {
  /// The path of the object that carries it.
  std::string go_name;
  FlagType type = FlagType::RedDot;
  /// What a `RedDotNumber` shows.
  Value param;
  /// A click on the object takes the mark away until the next refresh.
  bool click_hide = false;
  /// From the object's top right corner.
  Vector2 offset;
};

/// The marks of one logic class. Absent when it has never had any.
using FlagList = SharedArray<Ref<FlagInfo>>;

}  // namespace dravik
