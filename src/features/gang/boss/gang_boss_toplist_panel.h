#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackGangBoss {
struct B2C_GANG_BOSS_TOPLIST;
}

// TODO(gang): the window's own drawing and its taps.
/// The old boss's whole ranking; without one, the state's first rows.
class GangBossToplistPanel : public MyPanel2 {
 public:
  explicit GangBossToplistPanel(Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> topinfo)
      : MyPanel2({.tree = "gang_boss_toplist", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
        topinfo(std::move(topinfo)) {}
  static Ref<GangBossToplistPanel> ShowPanel(Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> topinfo) {
    return ShowNew<GangBossToplistPanel>(std::move(topinfo));
  }

  const Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> topinfo;
};

}  // namespace dravik
