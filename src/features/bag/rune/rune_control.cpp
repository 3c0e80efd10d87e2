/*
 * Hands each request to one window: the kept windows take their rune through OpenWith, the new
 * ones take their arguments in the constructor.
 */
#include "features/bag/rune/rune_control.h"

#include "features/bag/rune/rune_panels.h"

namespace dravik {

void RuneControl::ShowTip(const Ref<entity::RuneBase>& info) { ShowOne<RuneTipsPanel>(info); }

void RuneControl::ShowBigRuneTipe(int32_t runeid, int32_t orderby, bool pass) {
  ShowNew<RuneShowTipPanel>(runeid, orderby, pass);
}

Ref<RuneGetPanel> RuneControl::ShowRuneGet(const Ref<entity::RuneBase>& runinfo) {
  return ShowOne<RuneGetPanel>(runinfo);
}

void RuneControl::ShowAdd() { ShowNew<RuneAddPanel>(); }

}  // namespace dravik
