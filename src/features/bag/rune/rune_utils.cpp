/*
 * Fills a rune's cell from its record and computes the percentages shown beside runes.
 */
#include "features/bag/rune/rune_utils.h"

#include <cmath>

#include "core/module/plugin_mm.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik::RuneUtils {

void ShowTipOf(const Ref<entity::RuneBase>& info) { PluginMM::rune->ShowTip(info); }

void UpdateRuneItem(const Weak<SceneObject>& item, const Ref<entity::RuneBase>& info) {
  mygui_ext::SetData(item, info);
  mygui_ext::SetActive(item, "got", false);
  // A rune that is not owned shows "hide" with is_hide 1 and "lock" with 0; any other value shows
  // neither mark.
  const bool hidden = !info->get && info->is_hide == 1;
  mygui_ext::SetActive(item, "lock", !info->get && info->is_hide == 0);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetRuneIcon(info));
  mygui_ext::SetActive(item, "hide", hidden);
  mygui_ext::SetText(item, "name", hidden ? Lang::GetString("rune_hide") : info->short_title);
}

int32_t LinePercent(const entity::RuneBase& info) {
  // A half goes to the even neighbour, as the game's other rounded bonuses do.
  const float percent = info.effect_value * 100.0F;
  // With the default rounding mode, 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
  return static_cast<int32_t>(std::nearbyint(percent));
}

double OwnedPercent(int32_t owned, int32_t total) {
  // The casts come before the division, so 3 of 8 gives 37.5 and not an integer 0.
  return total <= 0 ? 0.0 : static_cast<double>(owned) / static_cast<double>(total) * 100.0;
}

}  // namespace dravik::RuneUtils
