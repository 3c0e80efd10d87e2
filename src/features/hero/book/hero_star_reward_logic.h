#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;

/// The star rewards page of the collection book: milestones of the roster's total stars, each claimed once.
class HeroStarRewardLogic : public UILogic {
 public:
  HeroStarRewardLogic();

  /// A reached milestone is not claimed yet.
  static bool HaveGetRewardRedFlag();
  /// That, or a collected hero of the book to claim.
  static bool HaveRedFlag();

 private:
  Weak<List> m_list;
};

}  // namespace dravik
