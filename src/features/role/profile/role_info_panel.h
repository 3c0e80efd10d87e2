#pragma once

#include "base/base.h"

namespace dravik {

/// The role window, on the tab "menu_player", "menu_rune" or "menu_chengjiu".
// TODO(role): the role window and its tabs.
struct RoleInfoPanel {
  /// The tab to open; it survives closing the window.
  static inline std::string selectID = "menu_player";
  /// The red dot of a tab.
  static void AddLeftFlags(std::string_view tab, bool add) {}
};

}  // namespace dravik
