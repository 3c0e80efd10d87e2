/*
 * Fills the bar over ten seconds from the start of the task, then shows an error tip and hides the
 * panel.
 */
#include "battle/replay/replay_tips_panel.h"

#include "core/module/base_mm.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

Routine ReplayTipsPanel::RunOutOfTime() {
  constexpr float kPatienceSeconds = 10;
  // Progress comes from the clock and not from a count of passes, so the frame rate does not alter
  // the wait: 2.5 seconds in, the bar is at 0.25.
  for (const float start = HostClock::Time(); HostClock::Time() - start < kPatienceSeconds; co_yield 0) {
    _bar->set_fillAmount((HostClock::Time() - start) / kPatienceSeconds);
  }
  BaseMM::notice->ShowTip(Lang::GetString("fight_pvp_replay_error"));
  Hide();
}

}  // namespace dravik
