#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangWar {
struct B2C_GANG_WAR_VIEW_OCCUPY;
}

// TODO(gangwar): a stronghold's defender in detail, and the attack on it.
class GangWarDetailPanel : public MyPanel2 {
 public:
  /// Opens a new panel for one stronghold, which `p` then names.
  static Ref<GangWarDetailPanel> ShowPanel(const Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY>& data) { return nullptr; }
  /// The panel opened last.
  static inline Weak<GangWarDetailPanel> p;
};

}  // namespace dravik
