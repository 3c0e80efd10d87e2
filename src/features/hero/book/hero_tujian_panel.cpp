/*
 * Holds the book's two pages as child logics behind two tabs and keeps the tabs' red dots current.
 * Events of the hero model and the book model, subscribed in the constructor, lead to OnRefresh,
 * which works out both dots anew; the pages redraw through subscriptions of their own. Once
 * "tap_list" is ready, OnInitComp decides which menu entries stay and which tab opens.
 */
#include "features/hero/book/hero_tujian_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/item.h"
#include "features/hero/book/hero_star_reward_logic.h"
#include "features/hero/book/tu_jian_logic.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/hero/utils/entity_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/controls/toggle.h"
#include "util/convert/convert_utils.h"

namespace dravik {

HeroTujianPanel::HeroTujianPanel() : MyPanel2(Dialog("hero_tujian")) {
  m_starlogic = AddChild<HeroStarRewardLogic>("content/ViewStack/item_star");
  m_herologic = AddChild<TuJianLogic>("content/ViewStack/item_pic");
  RefreshOn(PluginMM::hero->model->OnHeroTujianUpdate);
  RefreshOn(PluginMM::hero->model->OnHeroTujianGetReward);
  RefreshOn(PluginMM::tujian->model->EventUpdate);
  RefreshOn(PluginMM::tujian->model->EventTujianUpdate);
  ClickOn("btn_total_attrib", &HeroTujianPanel::ShowTotalEffect);
}

Ref<entity::Effects> HeroTujianPanel::GetTotalEffect() {
  const auto total = New<entity::Effects>();
  // Each claimed milestone's get_attr is converted into an Effects object of its own and added to
  // the total; a need_star that the table lacks adds nothing. With 10 and 30 claimed, the result
  // is the sum of those two rows.
  for (const int32_t need_star : PluginMM::hero->model->got_award_list) {
    const auto row = DB::HeroStarBaseList.Find([&](const auto& star) { return star->need_star == need_star; });
    if (!row) continue;
    const auto bonus = New<entity::Effects>();
    ConvertUtils::SetProperty(bonus, row->get_attr);
    EntityUtils::EntityObjSum(*total, *bonus);
  }
  return total;
}

void HeroTujianPanel::OnInitComp(const std::string& id) {
  if (id != "tap_list") return;
  _pictures_tab->set_isOn(true);
  if (!IsFuncOpen(OpenFuncDefs::ID_REWARD_JIXING)) SetActive("menulist/item_star", false);
  // The picture tab goes first when its function is open; otherwise its entry is hidden and the
  // stars tab is switched on instead.
  const bool pictures = IsFuncOpen(OpenFuncDefs::ID_HERO_TUJIAN);
  SetActive("menulist/item_pic", pictures);
  (pictures ? _pictures_tab : _stars_tab)->set_isOn(true);
}

void HeroTujianPanel::OnRefresh() {
  _pictures_dot->SetActive(PluginMM::tujian->HasTujianReddot());
  _stars_dot->SetActive(HeroStarRewardLogic::HaveGetRewardRedFlag());
}

void HeroTujianPanel::ShowTotalEffect() {
  std::string effects = AttribUtils::GetEffectString(Value(PluginMM::tujian->GetTotalEffect()), "\n");
  // No bonus yields an empty text, and the tip then shows this phrase instead of a blank.
  if (effects.empty()) effects = Lang::GetString("mcity_zanwu");
  const std::string content =
      Lang::GetString("heros_tip4") + "\n\n" + Lang::GetString("tujian_attrib") + "\n" + effects;
  CommonTipPanel::ShowTip(Lang::GetString("heros_tip3"), "", content, TextAnchor::MiddleCenter);
}

}  // namespace dravik
