#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A star sign's effect line at the level a hero reached, with the heroes of that sign.
class HeroStarSignTipPanel : public MyPanel2 {
 public:
  HeroStarSignTipPanel(int32_t starid, int32_t quality, SharedArray<Ref<entity::HeroStarSignBase>> starlist);

  /// The hero's sign, quality and activated points.
  static Ref<HeroStarSignTipPanel> ShowTip(const Weak<SceneObject>& align_go, const Ref<HeroInfo>& info);
  /// `starlist` may be null: no hero.
  static Ref<HeroStarSignTipPanel> ShowTip(const Weak<SceneObject>& align_go, int32_t starid, int32_t quality,
                                           const SharedArray<Ref<entity::HeroStarSignBase>>& starlist);

  const int32_t starid;
  const int32_t quality;
  const SharedArray<Ref<entity::HeroStarSignBase>> starlist;

 private:
  void OnRefresh() override;

  Node<SceneObject> _icon{this, "icon_camp"};
  Node<SceneObject> _heroes{this, "herolist"};
};

}  // namespace dravik
