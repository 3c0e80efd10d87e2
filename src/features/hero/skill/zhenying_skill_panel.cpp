#include "features/hero/skill/zhenying_skill_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
ZhenyingSkillPanel::ZhenyingSkillPanel() : MyPanel2({}) {}

Ref<ZhenyingSkillPanel> ZhenyingSkillPanel::ShowTip(const std::string& title, const Ref<HeroInfo>& info) {
  if (!tippanel) tippanel = New<ZhenyingSkillPanel>();
  tippanel->title = title;
  tippanel->heroinfo = info;
  tippanel->Show();
  return tippanel;
}

}  // namespace dravik
