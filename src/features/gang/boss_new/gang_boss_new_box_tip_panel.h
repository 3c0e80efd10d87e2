#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace entity {
struct EquipBase;
}

// TODO(gang): the window's own drawing and its taps.
/// What a reward box may hold, and the chances.
class GangBossNewBoxTipPanel : public MyPanel2 {
 public:
  explicit GangBossNewBoxTipPanel(Ref<entity::EquipBase> equipBase)
      : MyPanel2({.tree = "gang_boss_chest_tips", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
        equipBase(std::move(equipBase)) {}
  static Ref<GangBossNewBoxTipPanel> ShowPanel(Ref<entity::EquipBase> equipBase) {
    return ShowNew<GangBossNewBoxTipPanel>(std::move(equipBase));
  }

  const Ref<entity::EquipBase> equipBase;
};

}  // namespace dravik
