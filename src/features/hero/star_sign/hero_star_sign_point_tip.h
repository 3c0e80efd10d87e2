#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// A star-sign point's bonus and activation cost, and its activation.
class HeroStarSignPointTip : public MyPanel2 {
 public:
  HeroStarSignPointTip(Ref<entity::HeroStarSignBase> info, Ref<HeroInfo> heroinfo);

  /// Hides an open one first.
  static Ref<HeroStarSignPointTip> showPanel(const Ref<entity::HeroStarSignBase>& info, const Ref<HeroInfo>& heroinfo);
  static void hidepanel();

  const Ref<entity::HeroStarSignBase> info;
  const Ref<HeroInfo> heroinfo;

 private:
  void OnRefresh() override;
  void Activate();
  Node<List> _costs{this, "item_group"};
};

}  // namespace dravik
