#pragma once

#include "features/main_ui/menu_bar_base.h"

namespace dravik {

NAMED_ENUM(LeftBottomMenuType, Lantu = 0, Activity_Gift = 1, Ads_Gift = 2, Day_Gift = 3, Multi_Gift = 4,
           ChargeAchieve = 5, Gift_List = 6, Count = 7, None = 8);

/// The main screen's left-bottom bar: the season track and the gift offers.
class LeftBottomLogic : public mainui::MenuBar_Base<LeftBottomMenuType> {
 public:
  static void AddRedFlags(LeftBottomMenuType type, bool add);

 protected:
  void InitInfos() override;
  void OnClick(LeftBottomMenuType type) override;
};

}  // namespace dravik
