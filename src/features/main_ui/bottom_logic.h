#pragma once

#include "base/base.h"

namespace dravik {

/// The buttons of the main screen's bottom menu.
enum class BottomMenuType {
  Friend = 1,  ///< The hero roster.
  Bag = 7,
};

// TODO(main_ui): the bottom menu.
class BottomLogic {
 public:
  /// Adds or removes the red dot of a button.
  static void AddRedFlags(BottomMenuType type, bool add) {}
};

}  // namespace dravik
