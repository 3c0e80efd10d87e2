#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackChItemPackage {
struct ItemPackage;
}

/// Picks a position's piece.
class ZhenrongSelectEquipPanel : public MyPanel2 {
 public:
  ZhenrongSelectEquipPanel();

  /// The bag's stacks to choose from, the slot being filled and its line-up.
  Array<Ref<PackChItemPackage::ItemPackage>> equiplist;
  Ref<ZhenrongEquipInfo> curinfo;
  Ref<ZhenRongDetail> teaminfo;
  /// Receives the chosen stack.
  Action<const Ref<PackChItemPackage::ItemPackage>&> callback;
};

}  // namespace dravik
