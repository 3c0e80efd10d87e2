/*
 * Presents the current elemental pool as a modal panel with its featured hero, main skill and
 * remaining time. A refresh takes the pool from the hero summon model, starts the countdown and
 * then draws everything from the pool's colour, which selects the texts, the backgrounds and the
 * hero. The panel hides itself when the pool, its table row or the hero is missing, and also when
 * the time runs out. The pool and hero remembered by the refresh are what the two buttons act on
 * later.
 */
#include "features/summon/screens/yuansu_ads_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr int32_t kBackdrop = 404344;
/// Without upgrade rows the main skill shows at this level.
constexpr int kDefaultSkillLevel = 20;

}  // namespace

YuansuAdsPanel::YuansuAdsPanel()
    : MyPanel2({.tree = "element_pool_panel", .mode = ShowMode::Modal, .uncheck_show_hide_time = true}) {
  ClickOn("btn_go", &YuansuAdsPanel::GoSummon);
  ClickOn("btn_skill", &YuansuAdsPanel::ShowSkill);
}

// Colours 1 to 5 index the array from 0, so colour 3 gives 11406. Another colour gives 0, which
// UpdateUI takes as a reason to hide.
int32_t YuansuAdsPanel::FeaturedHero(int32_t color) {
  static constexpr std::array<int32_t, 5> kHeroes{11301, 11306, 11406, 11407, 11416};
  return color >= 1 && color <= 5 ? kHeroes[color - 1] : 0;
}

void YuansuAdsPanel::OnRefresh() {
  // Kept as a member because the "btn_go" handler needs the same pool after the refresh.
  _yuansu = PluginMM::hero_summon->model->HeroPoolYuansu;
  if (!_yuansu) return Hide();
  // A pool without an end time passes 0 to the countdown.
  StartTask("tt", _CountTime(_yuansu->end_time.value_or(0)));
  UpdateUI();
}

// Ends the backdrop's loop with the showing, whichever of the hiding paths was taken.
void YuansuAdsPanel::OnHide() { ParticalInstance::ReleaseAndForget(_effect); }

void YuansuAdsPanel::UpdateUI() {
  // The key is checked first because the next line dereferences the row directly.
  if (!DB::HeroPoolMap.HasKey(_yuansu->id)) return Hide();
  const entity::HeroPool& row = *DB::HeroPoolMap[_yuansu->id];
  const int32_t c = row.hero_color_id;
  // Goes through all five text nodes so that the one shown before is switched off: for colour 3
  // only "desc_text3" stays on and gets its texts.
  for (int i = 1; i <= 5; ++i) {
    const std::string id = Format("desc_text{0}", i);
    mygui_ext::SetActive(sceneObject(), id, i == c);
    if (i != c) continue;
    mygui_ext::SetText(sceneObject(), id + "/Text1", row.title_text);
    mygui_ext::SetText(sceneObject(), id + "/Text2", Lang::GetString(Format("summon_usbd_{0}", c)));
  }
  const Weak<SceneObject> bg = _bg;
  // A refresh can come while the panel is shown, so the former backdrop is released before a new
  // one starts; otherwise two would loop at once.
  if (_effect) _effect->Release();
  _effect = BaseMM::partical->PlayLoopEffect(kBackdrop, bg->transform());
  mygui_ext::SetSprite(bg, Format("element_pool/bg1_ys{0}", c));
  mygui_ext::SetSprite(sceneObject(), "bg2_a", Format("element_pool/bg2_ys{0}", c));
  mygui_ext::SetSprite(sceneObject(), "bg2_b", Format("element_pool/bg2_ys{0}", c));
  // Stored for the skill button as well; the check below hides the panel before the hero's row is
  // read if the id is 0 or not in the table.
  _hero_id = FeaturedHero(c);
  if (_hero_id == 0 || !DB::HeroBaseMap.HasKey(_hero_id)) return Hide();
  const Ref<entity::HeroBase>& hero = DB::HeroBaseMap[_hero_id];
  mygui_ext::SetRawImage(sceneObject(), "hero_img/img", AtlasNameUtils::GetHeadCardImage(hero->res_id));
  mygui_ext::SetText(sceneObject(), "namebox/name", hero->title);
  mygui_ext::SetSprite(sceneObject(), "skill_icon/speed", Format("element_pool/bg_skill_info{0}", c));
  mygui_ext::SetText(sceneObject(), "skill_icon/speed/Text", LangUtils::GetHeroSpeed(hero->max_mp));
  if (DB::SkillDetailMap.HasKey(hero->high_skill_id)) {
    // The number of upgrade rows serves as the level shown: 12 rows give level 12, and none gives
    // the default of 20.
    const int levels = PluginMM::hero->model->GetSkillUpgradeList(hero->high_skill_id).size();
    PrefabUtils::UpdateMainSkillbox(mygui_ext::FindChild(sceneObject(), "skill_icon/skillbox"),
                                    DB::SkillDetailMap[hero->high_skill_id], levels > 0 ? levels : kDefaultSkillLevel);
  }
}

Routine YuansuAdsPanel::_CountTime(int32_t time) {
  // Below a second left, the pool's time is out.
  co_yield Task::Call(Countdown::RunUntilZero(_time_left.get(), time));
  Hide();
}

void YuansuAdsPanel::GoSummon() {
  // The pool is null if the last refresh found none, and the button then does nothing.
  if (_yuansu) PluginMM::hero_summon->ShowSummonPanel(_yuansu->id);
}

void YuansuAdsPanel::ShowSkill() {
  // The id is 0 until a refresh has chosen a hero, so the table is asked before the tip is opened.
  if (DB::HeroBaseMap.HasKey(_hero_id)) PluginMM::hero->ShowSkillTip(DB::HeroBaseMap[_hero_id]);
}

}  // namespace dravik
