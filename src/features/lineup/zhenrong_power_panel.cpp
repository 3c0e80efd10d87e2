/*
 * Shows a line-up's total power and five rows computed on each refresh, one for each colour. The
 * total is fight_capacity as it stands, so that field has to be up to date before the panel
 * refreshes.
 */
#include "features/lineup/zhenrong_power_panel.h"

#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "ui/text/text_style_utils.h"

namespace dravik {

namespace {
// Colours run from 1, and the same number picks both the row's node and the heroes counted.
constexpr int kPowerColours = 5;
constexpr int kValueStyle = 301;
}  // namespace

ZhenrongPowerPanel::ZhenrongPowerPanel(Ref<ZhenRongDetail> info)
    : MyPanel2(Dialog("zhanli_tips", {.closes_on = {CompId::OUTSIDE}})), zhenronginfo(std::move(info)) {}

Ref<ZhenrongPowerPanel> ZhenrongPowerPanel::ShowZhanliPanel(const Ref<ZhenRongDetail>& info) {
  if (!info) return nullptr;
  return ShowNew<ZhenrongPowerPanel>(info);
}

void ZhenrongPowerPanel::OnRefresh() {
  mygui_ext::SetText(_total.get(), zhenronginfo->fight_capacity);
  SetText("tips", Lang::GetString("zhenrong_tip27"));
  for (int c = 1; c <= kPowerColours; ++c) {
    SetText(Format("content_list/zhanliitem{0}/value1", c),
            TextStyleUtils::FormatColor(ZhenrongUtils::getZhuZiZhenrongFight(zhenronginfo, c), kValueStyle));
  }
}

}  // namespace dravik
