#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Picks the line-up's scrolls.
class ZhenrongSelectJuanzhouPanel : public MyPanel2 {
 public:
  ZhenrongSelectJuanzhouPanel();

  /// The line-up's scroll slots, run when it changed them.
  Array<Ref<ZhenrongJuanzhouInfo>> juanzhoulist;
  Action<> callback;
  /// The bag's scrolls, each with the slot that holds it already as its data.
  Array<Ref<entity::EquipItem>> canaddlist;
  /// Marks an item whose quality the mode refuses; says whether a tapped one may be placed.
  Callback<bool(const Ref<entity::EquipItem>&)> LimitFunc;
  Callback<bool(const Ref<entity::EquipItem>&)> SelectFunc;
};

}  // namespace dravik
