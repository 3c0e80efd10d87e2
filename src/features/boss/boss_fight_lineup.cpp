/*
 * Looks up the attack line-up saved for a mode and opens the line-up editor on it, handing the
 * fight callback to the editor's first button.
 */
#include "features/boss/boss_fight_lineup.h"

#include "core/module/plugin_mm.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"

namespace dravik::BossFight {

void OpenLineup(int32_t mode, Ref<Object> param, Action<const Ref<ZhenRongDetail>&> fight) {
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, mode);
  // A mode without a line-up gives null, so the editor gets team id 0.
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = lineup ? lineup->id : 0,
      .Wanfaid = mode,
      .param = std::move(param),
      .Btn1_text = Lang::GetString("world_boss_fight_btn"),
      .Showvit = true,
      .Btn1_callback = std::move(fight),
      .NotHide = true,
  });
}

}  // namespace dravik::BossFight
