#include "features/hero/card/hero_tupo_res_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroTupoResPanel::HeroTupoResPanel() : MyPanel2({}) {}

void HeroTupoResPanel::ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& old_info) {
  if (!m_tupopanel) m_tupopanel = New<HeroTupoResPanel>();
  m_tupopanel->old_info = old_info;
  m_tupopanel->now_info = info;
  m_tupopanel->Show();
}

// TODO(hero): the sample heroes.
void HeroTupoResPanel::TestShow() {}
void HeroTupoResPanel::Test2Show() {}

}  // namespace dravik
