#pragma once

#include "features/main_ui/menu_bar_base.h"

namespace dravik {

NAMED_ENUM(TopRightMenuType, Summon = 0, Sign = 1, Activity = 2, FirstCharge = 3, RiskWay = 4, Custom_gift = 5,
           ChargeHero = 6, Summon3x = 7, SummonSS = 8, EquipSS = 9, EquipS = 10, Exchange_Shop = 11, Question = 12,
           MultiLevel = 13, Addition_award = 14, Count = 15, None = 16);

/// The main screen's top-right bar: summons, sign-in, activities and the offers, with their countdowns.
class TopRightLogic : public mainui::MenuBar_Base<TopRightMenuType> {
 public:
  /// Kept by class name, so the dot shows on every such bar.
  static void AddRedFlags(TopRightMenuType type, bool add);

 protected:
  void InitInfos() override;
  void OnClick(TopRightMenuType type) override;
};

}  // namespace dravik
