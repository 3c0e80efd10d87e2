#pragma once

#include "features/main_ui/menu_bar_base.h"

namespace dravik {

NAMED_ENUM(LeftMenuType, Item1 = 0, Item2 = 1, Count = 2, None = 3);

/// The main screen's building-team bar: one item for each team.
class LeftLogic : public mainui::MenuBar_Base<LeftMenuType> {
 public:
  static void AddRedFlags(LeftMenuType type, bool add);

 protected:
  void InitInfos() override;
  void OnClick(LeftMenuType type) override {}
};

}  // namespace dravik
