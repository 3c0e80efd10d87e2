#include "features/bag/rune_control.h"

#include "features/bag/rune/rune_panels.h"

namespace dravik {

void RuneControl::ShowTip(const Ref<entity::RuneBase>& info) {
  if (!tippanel) tippanel = New<RuneTipsPanel>();
  tippanel->info = info;
  ShowPanel(tippanel, true);
}

void RuneControl::ShowBigRuneTipe(int32_t runeid, int32_t orderby, bool pass) {
  const auto panel = ShowNew<RuneShowTipPanel>();
  panel->ShowRuneId = runeid;
  panel->orderby = orderby;
  panel->passFlag = pass;
}

Ref<RuneGetPanel> RuneControl::ShowRuneGet(const Ref<entity::RuneBase>& runinfo) {
  if (!m_rune_getpanel) m_rune_getpanel = New<RuneGetPanel>();
  m_rune_getpanel->info = runinfo;
  ShowPanel(m_rune_getpanel, true);
  return m_rune_getpanel;
}

void RuneControl::ShowAdd() { ShowNew<RuneAddPanel>(); }

}  // namespace dravik
