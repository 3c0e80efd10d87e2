#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A star sign's effect line at the level a hero reached, with the heroes of that sign.
class HeroStarSignTipPanel : public MyPanel2 {
 public:
  HeroStarSignTipPanel();

  /// The hero's sign, quality and activated points.
  static Ref<HeroStarSignTipPanel> ShowTip(const Weak<SceneObject>& align_go, const Ref<HeroInfo>& info);
  /// `starlist` may be null: no hero.
  static Ref<HeroStarSignTipPanel> ShowTip(const Weak<SceneObject>& align_go, int32_t starid, int32_t quality,
                                           const SharedArray<Ref<entity::HeroStarSignBase>>& starlist);

  int32_t starid = 0;
  int32_t quality = 0;
  SharedArray<Ref<entity::HeroStarSignBase>> starlist;
  Weak<SceneObject> align_go;
  Rect align_rc;
  std::string align_order = "abcdef";

 private:
  void OnShow() override;
};

}  // namespace dravik
