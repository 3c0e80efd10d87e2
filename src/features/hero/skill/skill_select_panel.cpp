#include "features/hero/skill/skill_select_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
SkillSelectPanel::SkillSelectPanel() : MyPanel2({}) {}

Ref<SkillSelectPanel> SkillSelectPanel::ShowSelect(const Array<Ref<HeroInfo>>& herolist, int32_t select_chheroid,
                                                   Action<Ref<HeroInfo>> callback) {
  const auto panel = New<SkillSelectPanel>();
  panel->herolist = herolist;
  panel->select_chheroid = select_chheroid;
  panel->callback = std::move(callback);
  panel->Show();
  return panel;
}

}  // namespace dravik
