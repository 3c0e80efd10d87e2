/*
 * Turns a carousel of large summon cards, fills hero cards from a pool's rows and limits how often
 * summon clicks are taken. A timed routine asks the list to move to a neighbouring card but leaves
 * the current index alone; the index changes once the scroll stops and the nearest card is looked
 * up in the same array. Both sides share that index and one deadline, so a finished scroll also
 * delays the next automatic move. Card filling keeps no state: it joins the pool's row with the
 * hero's table row and copes with the latter being absent.
 */
#include "features/summon/screens/summon_carousel.h"

#include "battle/scenery/fix_image_pos.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "data/entity/store/summon.h"
#include "features/hero/utils/hero_utils.h"
#include "platform/host/clock.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/mask/rect_mask_2d.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr float kMoveEvery = 5;
// Feature ids asked of PluginMM::funopen; while a feature is shut, the star sign or, if
// camps_by_feature is set, the camps stay hidden.
constexpr int32_t kHeroSign = 121;
constexpr int32_t kHeroCamp = 117;
constexpr int32_t kClickGapMs = 1000;

}  // namespace

bool SummonClickTakesTurn() { return TimeUtils::CheckFreq("btn_summon", kClickGapMs); }

// The turn is asked for when the click arrives, not when the action is built, so a wrapped action
// can be made early without using up the second.
Action<> InSummonClickTurn(Object* owner, Action<> click) {
  return {owner, [click = std::move(click)] {
    if (SummonClickTakesTurn()) click();
  }};
}

void SummonCarousel::Unmask(const Weak<ScrollRect>& scroll) {
  if (const Weak<RectMask2D> mask = scroll->GetComponent<RectMask2D>()) mask->set_enabled(false);
}

Routine SummonCarousel::AutoSelectNext(Weak<List> list, Paused paused) {
  // The deadline is set at the start, so the first move comes a full interval after the routine
  // begins, not at once.
  _next_move_time = HostClock::Time() + kMoveEvery;
  _auto_move_forward = true;
  while (true) {
    // The yield stands first in the loop so that the `continue` branches below still give up
    // control on each pass.
    co_yield 0;
    if (paused && paused()) {
      // The deadline is pushed on while paused, so a full interval passes after the pause ends. An
      // empty `paused` counts as not paused.
      _next_move_time = HostClock::Time() + kMoveEvery;
      continue;
    }
    // With fewer than two cards there is nowhere to go. The deadline is not renewed here, so a
    // second card added later can be moved to on the next pass.
    if (HostClock::Time() <= _next_move_time || cards.size() < 2 || !list) continue;
    _next_move_time = HostClock::Time() + kMoveEvery;
    int step = _auto_move_forward ? 1 : -1;
    // At an end the direction flips and the step with it: with three cards at index 2 going
    // forward, the step becomes -1 and the next card is 1, not 3.
    if (_auto_move_forward && current_select_index >= cards.size() - 1) {
      step = -1;
      _auto_move_forward = false;
    } else if (!_auto_move_forward && current_select_index <= 0) {
      step = 1;
      _auto_move_forward = true;
    }
    // The clamp covers an index left over from a longer array: index 5 with three cards gives 4
    // after the turn, which is brought down to 2.
    const int next = Clamp(current_select_index + step, 0, cards.size() - 1);
    list->MoveToItem(cards[next], true, true);
  }
}

void SummonCarousel::OnScrollStop(const Weak<ScrollRect>& scroll) {
  if (!scroll || scroll->IsDraging()) return;
  // Renewed before the look-up, so the carousel rests even when no nearest item is found.
  _next_move_time = HostClock::Time() + kMoveEvery;
  const Weak<RectTransform> nearest = scroll->GetNearestSnapItem();
  if (!nearest) return;
  const Value data = mygui_ext::GetData(nearest);
  // Data that is not among the cards gives a negative index, and the former selection is kept.
  if (const int index = cards.IndexOf(data); index >= 0) current_select_index = index;
}

// The pool's row supplies the figures, so the card shows the pool's version of the hero; the
// table's row supplies what the pool's lacks, such as the main skill, star sign and camps. Parts
// that need the table's row are guarded by `base`.
void SummonHeroCard::Fill(const Weak<SceneObject>& item, const Ref<entity::HeroPoolHeros>& hero_data) const {
  mygui_ext::SetData(item, hero_data);
  if (bind_picture) mygui_ext::SetData(mygui_ext::FindChild(item, "hero_img"), hero_data);
  // A pool's hero that the heroes' table lacks is drawn from its pool's row, and logged.
  const Ref<entity::HeroBase> base = DB::HeroBaseMap[hero_data->hero_id];
  const Weak<SceneObject> img = mygui_ext::FindChild(item, "img");
  mygui_ext::SetRawImage(img, AtlasNameUtils::GetHeadCardImage(hero_data->res_id));
  // A drawing framed unlike the others has its own placement on the card.
  if (const auto fix = img ? img->GetComponent<FixImagePos>() : nullptr) fix->FixPos();
  mygui_ext::SetText(item, "namebox/name", hero_data->title);
  mygui_ext::SetSprite(item, "namebox/quality", AtlasNameUtils::GetHeroQualityPic_BIG(hero_data->quality, false));
  if (base && base->summon_partical > 0) BaseMM::partical->PlayLoopEffect(base->summon_partical, img->transform());
  mygui_ext::SetText(item, "skill_icon/speed/Text", LangUtils::GetHeroSpeed(hero_data->max_mp));
  if (const Ref<entity::SkillDetail> skill = base ? DB::SkillDetailMap[base->high_skill_id] : nullptr) {
    PrefabUtils::UpdateMainSkillbox(mygui_ext::FindChild(item, "skill_icon/skillbox"), skill, hero_data->skill_level);
  }
  const int level =
      level_as_displayed ? HeroUtils::GetUpDisplayLevel(hero_data->level, hero_data->quality) : hero_data->level;
  mygui_ext::SetText(item, "attrib_value/lv_info/value", level);
  mygui_ext::SetText(item, "attrib_value/act_info/value", hero_data->attack);
  mygui_ext::SetText(item, "attrib_value/def_info/value", hero_data->defence);
  mygui_ext::SetText(item, "attrib_value/hp_info/value", hero_data->max_hp);
  if (base) HeroUtils::updateAttribQuality(mygui_ext::FindChild(item, "attrib_value"), base);
  // The hero's own colour; the pool's row carries one too, for a hero that the table lacks.
  const std::string back = Format("bg_summon_hero{0}", base ? base->color_sort_id : hero_data->color_sort_id);
  mygui_ext::SetRawImage(item, "bg2_a", back);
  mygui_ext::SetRawImage(item, "bg2_b", back);
  if (star_sign) {
    // The icon's name comes from the table's row, so a hero without one hides the icon even when
    // the feature is open.
    const bool open = PluginMM::funopen->IsFuncOpen(kHeroSign) && base;
    mygui_ext::SetActive(item, "hero_starsign_icon", open);
    if (open)
      mygui_ext::SetSprite(item, "hero_starsign_icon", Format("hero_star_icon/img_star{0}", base->star_sign_sort));
  }
  const bool leader = base && base->isLeader();
  mygui_ext::SetActive(item, "leader_skill_icon", leader);
  if (leader && !base->ZhenyingSkillIcon().empty()) {
    mygui_ext::SetRawImage(item, "leader_skill_icon/icon", base->ZhenyingSkillIcon());
  }
  const Weak<List> camps = mygui_ext::FindChild<List>(item, "zhenying_list");
  const bool show_camps =
      base && !base->zhenyings.empty() && (!camps_by_feature || PluginMM::funopen->IsFuncOpen(kHeroCamp));
  // Hidden camps are passed as an empty array rather than skipped, so a reused card does not keep
  // the camps of the hero drawn before.
  camps->UpdateItems(show_camps ? base->zhenyings : Array<int32_t>(), [](Weak<SceneObject> camp, int32_t id) {
    camp->name = Format("itemcamp_{0}", id);
    mygui_ext::SetSprite(camp, Format("hero_summon/role_zhenying_{0}", id));
  });
}

}  // namespace dravik
