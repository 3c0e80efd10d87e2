#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
namespace entity {
struct HeroStarBase;
}

/// The star rewards page of the collection book: milestones of the roster's total stars, each claimed once.
class HeroStarRewardLogic : public UILogic {
 public:
  HeroStarRewardLogic();

  /// A reached milestone is not claimed yet.
  static bool HaveGetRewardRedFlag();
  /// That, or a collected hero of the book to claim.
  static bool HaveRedFlag();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClick(const std::string& id) override;
  void netrep() { updateview(true); }
  void getreward() { updateview(false); }
  void updateview(bool move);
  void UpdateItem(Weak<SceneObject> item, Ref<entity::HeroStarBase> row);
  void Click(const entity::HeroStarBase& row);

  Weak<List> m_list;
};

}  // namespace dravik
