#pragma once

#include "features/main_ui/bars/menu_bar_base.h"

namespace dravik {

NAMED_ENUM(BottomMenuType, Risk = 0, Friend = 1, Task = 2, Gang = 3, Shop = 4, Mail = 5, Tiplist = 6, Bag = 7,
           Count = 8, None = 9);

/// The main screen's bottom bar, which opens the game's main windows.
class BottomLogic : public mainui::MenuBar_Base<BottomMenuType> {
 public:
  BottomLogic();

  /// Also on the campaign map's bar, for every icon but the risk.
  static void AddRedFlags(BottomMenuType type, bool add);

  int64_t holdtime = 0;  ///< Server seconds at which the last press on "risk" or "friend" began.

 protected:
  void InitInfos() override;
  void OnClick(BottomMenuType type) override;
  /// The menu waits for the adventure's unlock.
  void OnRefresh() override;
  void OnUpdate() override;
  /// A long press on "risk" or "friend" opens the developer tools.
  void OnHold(const std::string& id, bool is_start) override;
};

}  // namespace dravik
