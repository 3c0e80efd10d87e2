#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gangwar): the war window: both guilds and their scores, the stage's clock, the fights, the map.
class GangWarMainPanel : public MyPanel2 {
 public:
  /// Opens a new window, which `p` then names; an older one stays open.
  static Ref<GangWarMainPanel> ShowPanel() { return nullptr; }
  /// The window opened last.
  static inline Weak<GangWarMainPanel> p;

  /// Raises or lowers the mask over the map while a stronghold's detail shows.
  void ShowMask(bool is_show) {}
};

}  // namespace dravik
