#include "features/hero/star_sign/hero_star_sign_tip_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignTipPanel::HeroStarSignTipPanel() : MyPanel2({}) {}

Ref<HeroStarSignTipPanel> HeroStarSignTipPanel::ShowTip(const Weak<SceneObject>& align_go, const Ref<HeroInfo>& info) {
  return ShowTip(align_go, info->base_info()->star_sign_sort, info->base_info()->quality,
                 SharedArray<Ref<entity::HeroStarSignBase>>(info->GetStarSignEffect()));
}

Ref<HeroStarSignTipPanel> HeroStarSignTipPanel::ShowTip(const Weak<SceneObject>& align_go, int32_t starid,
                                                        int32_t quality,
                                                        const SharedArray<Ref<entity::HeroStarSignBase>>& starlist) {
  if (const auto open = UIManager::FindPanel<HeroStarSignTipPanel>()) open->PlayHide();
  const auto panel = New<HeroStarSignTipPanel>();
  panel->align_go = align_go;
  panel->starid = starid;
  panel->quality = quality;
  panel->starlist = starlist;
  panel->Show();
  return panel;
}

}  // namespace dravik
