#include "features/bag/rune_control.h"

#include "features/bag/rune/rune_panels.h"

namespace dravik {

void RuneControl::ShowTip(const Ref<entity::RuneBase>& info) { ShowOne<RuneTipsPanel>()->info = info; }

void RuneControl::ShowBigRuneTipe(int32_t runeid, int32_t orderby, bool pass) {
  const auto panel = ShowNew<RuneShowTipPanel>();
  panel->ShowRuneId = runeid;
  panel->orderby = orderby;
  panel->passFlag = pass;
}

Ref<RuneGetPanel> RuneControl::ShowRuneGet(const Ref<entity::RuneBase>& runinfo) {
  const auto panel = ShowOne<RuneGetPanel>();
  panel->info = runinfo;
  return panel;
}

void RuneControl::ShowAdd() { ShowNew<RuneAddPanel>(); }

}  // namespace dravik
