#include "features/gang/main/gang_weiwang_tips_panel.h"

#include "resource/lang/lang.h"

namespace dravik {

void GangWeiwangTipsPanel::OnRefresh() {
  SetText("content/info1/info/title", Lang::GetString("gang_prestige_score1", arena_score));
  SetText("content/info2/info/title", Lang::GetString("gang_prestige_score2", boss_score));
  SetText("content/info3/info/title", Lang::GetString("gang_prestige_score3", war_score));
}

}  // namespace dravik
