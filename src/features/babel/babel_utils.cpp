/*
 * Turns tower records into what the windows draw: an icon name, an offer's text, the current
 * floor's row and a hero's health bar. The helpers read their arguments or the model's last state
 * and keep nothing themselves. _addExpEffect animates the bar by calling UpdateHpInfoGO with a
 * changing addition.
 */
#include "features/babel/babel_utils.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/hero/roster/hero_info.h"
#include "resource/lang/lang.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/math/easing.h"
#include "util/tween/tween_utils.h"

namespace dravik::BabelUtils {
namespace {

constexpr float kGrowSeconds = 1;

}  // namespace

std::string GetIcon(const entity::BabelBase& info) {
  return info.sort_id == BabelModel::BABEL_BOSS_TYPE ? Format("common/icon_element{0}", info.color_sort_id)
                                                     : "common/icon_zhiliao";
}

std::string GetEffectString(const PackBabel::Restore& restoreinfo) {
  const std::string key = Format("babel_effect_tip{0}", *restoreinfo.type);
  // The share comes in ten-thousandths, so 2500 reads as 25.
  const int32_t percent = RoundToInt(static_cast<float>(*restoreinfo.value) / 100);
  // Without heroes to choose, the percentage is the text's first argument; otherwise their count
  // comes first.
  if (*restoreinfo.target_num < 1) return Lang::GetString(key, percent);
  return Lang::GetString(key, *restoreinfo.target_num, percent);
}

Ref<entity::BabelBase> GetCurOneBabel() {
  const auto& babel = PluginMM::babel->model->babel_data;
  // No row is found past the top floor, and none is looked up before the first state; both fall
  // back to the last row.
  const Ref<entity::BabelBase> current = babel ? DB::BabelBaseMap.Find(babel->level) : nullptr;
  return current ? current : DB::BabelBaseList.back();
}

void UpdateHpInfoGO(const Weak<SceneObject>& hp_infogo, const Ref<HeroInfo>& info, int64_t curhp, float addhp) {
  const auto max_hp = static_cast<float>(info->ch_info->attrs->max_hp);
  const Weak<SceneObject> now = mygui_ext::FindChild(hp_infogo, "exp");
  const Weak<SceneObject> after = mygui_ext::FindChild(hp_infogo, "exp_after");
  PrefabUtils::SetFill(now, static_cast<float>(curhp) / max_hp);
  mygui_ext::SetActive(after, false);
  if (addhp <= 0) return mygui_ext::SetText(hp_infogo, "value", curhp);
  mygui_ext::SetActive(after, true);
  // With 900 of 1000 health and 250 more, the sum of 1150 is cut to 1000, so bar and number stop
  // at full.
  const int64_t healed = std::min<int64_t>(RoundToInt(static_cast<float>(curhp) + addhp), info->ch_info->attrs->max_hp);
  PrefabUtils::SetFill(after, static_cast<float>(healed) / max_hp);
  mygui_ext::SetText(hp_infogo, "value", healed);
}

Routine _addExpEffect(Weak<SceneObject> hp_infogo, Ref<HeroInfo> info, float addhp, bool addOrDel) {
  // The bar may be gone by the time this runs, hence the check. Health is read anew, as a new
  // state may have arrived during the run.
  Task::SetLeave([hp_infogo, info, addhp, addOrDel] {
    if (hp_infogo) UpdateHpInfoGO(hp_infogo, info, PluginMM::babel->model->GetHeroHp(info), addOrDel ? addhp : 0);
  });
  const float start = TweenUtils::GetTimeNow(false);
  const int64_t cur = PluginMM::babel->model->GetHeroHp(info);
  for (;;) {
    const float rate = easing::EaseUtils::GetRate(start, false, kGrowSeconds, easing::EaseType::None);
    UpdateHpInfoGO(hp_infogo, info, cur, addOrDel ? addhp * rate : addhp * (1 - rate));
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

}  // namespace dravik::BabelUtils
