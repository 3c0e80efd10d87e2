/*
 * Fills the three titles from the scores the panel was built with, each through its own language
 * string that takes the number.
 */
#include "features/gang/main/gang_weiwang_tips_panel.h"

#include "resource/lang/lang.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {

void GangWeiwangTipsPanel::OnRefresh() {
  mygui_ext::SetText(_arena.get(), Lang::GetString("gang_prestige_score1", arena_score));
  mygui_ext::SetText(_boss.get(), Lang::GetString("gang_prestige_score2", boss_score));
  mygui_ext::SetText(_war.get(), Lang::GetString("gang_prestige_score3", war_score));
}

}  // namespace dravik
