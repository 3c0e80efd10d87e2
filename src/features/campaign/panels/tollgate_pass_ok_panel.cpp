/*
 * Plays out a won battle's line-up: a card for each hero, the experience fill, the score bars and
 * the way on to the rewards. After a pause, one task pairs the heroes with the result's entries by
 * line-up position and writes the level change and scores onto the hero objects. The card drawing
 * and the fill read them from there, so that writing has to come first. The card's callback starts
 * a fill task for each hero, which restarts itself for every further level. Hero updates and taps
 * find their hero through the slot that a card carries.
 */
#include "features/campaign/panels/tollgate_pass_ok_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/college/college_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/partical_def.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr int kShowDelayMs = 700;
/// The store rating's occasion of a first clear.
constexpr int32_t kRateSort = 4;
constexpr float kEffectSeconds = 3;

/// The score's share of the best one; empty when the best is below 1.
float Share(int32_t score, int32_t best) { return best < 1 ? 0 : static_cast<float>(score) / static_cast<float>(best); }

// A card without a slider at `path` is left as it is; `value` is a share as `Share` returns it.
void SetFill(const Weak<SceneObject>& card, std::string_view path, float value) {
  if (const auto slider = mygui_ext::FindChild<ClipSlider>(card, path)) slider->SetValues(0, value);
}

}  // namespace

TollgatePassOKPanel::TollgatePassOKPanel() : MyPanel2({.tree = "tollgate_pass_ok_panel_v2", .mode = ShowMode::Modal}) {
  // Its "btn_exit" leaves the stage, which takes the window with it.
  ClickOn(CompId::BTN_EXIT, &TollgatePassOKPanel::LeaveStage);
  ClickOn("btn_tips", [] {
    CommonMessagePanel::ShowOk("", Lang::GetString("tollgate_finish_tips"), {}, {}, 0, TextAnchor::MiddleLeft);
  });
  RefreshOn(PluginMM::hero->model->OnHeroUpdate, &TollgatePassOKPanel::HandleHeroUpdate);
  ClickOn("btn_next", &TollgatePassOKPanel::ShowReward);
  ClickOn("hero_head", &TollgatePassOKPanel::TrainTappedHero);
}

// Held weakly: the panel reads the control's model and does not own it.
void TollgatePassOKPanel::OnInit() { _model = PluginMM::tollgate->model; }

// The cards are drawn by the reveal itself, once the result's pause has passed; a hero's change then redraws its card.
void TollgatePassOKPanel::OnShow() {
  // `_PlayListAnim` uses `finish_info` without a test of its own, so it may start only when there
  // is a result.
  if (!_model->finish_info) return;
  _team_info->SetActive(false);
  StartTask("_PlayListAnim", _PlayListAnim());
}

// Fills the cards in three passes: attach change and scores to the heroes, find the best values,
// then draw the bars. The bars have to wait for the second pass, as each is a share of the
// line-up's best.
Routine TollgatePassOKPanel::_PlayListAnim() {
  co_yield kShowDelayMs;
  _team_info->SetActive(true);
  const auto finish = _model->finish_info;
  const auto lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  Array<Ref<ZhenRongHeroInfo>> shown;
  int position = 0;
  for (const auto& slot : lineup->heroList) {
    // Counted before the empty slot is skipped, because the result is indexed by line-up position
    // and not by card. With heroes in slots 0 and 2 only, the second card still reads entry 2.
    const int index = position++;
    const Ref<HeroInfo>& hero = slot->ch_hero;
    if (!hero) continue;
    // A position that the result lacks is no change, and no score.
    const auto upgrade =
        finish->heros_upgrade && finish->heros_upgrade->HasIndex(index) ? (*finish->heros_upgrade)[index] : nullptr;
    // Without an upgrade entry, old and new are both the hero's present values, so the bar starts
    // and ends at the same point. A hero without `ch_info` counts as level 0 with no experience.
    hero->levelinfo = New<ChHeroLevelUp>();
    const int32_t level = hero->ch_info ? hero->ch_info->level : 0;
    const int32_t exp = hero->ch_info ? hero->ch_info->exp_own : 0;
    hero->levelinfo->old_level = upgrade ? *upgrade->old_level : level;
    hero->levelinfo->old_exp = upgrade ? *upgrade->old_exp : exp;
    hero->levelinfo->new_level = upgrade ? *upgrade->new_level : level;
    hero->levelinfo->new_exp = upgrade ? *upgrade->new_exp : exp;
    const auto& scores = finish->evaluate ? finish->evaluate->heros_score : nullptr;
    const auto score = scores && scores->HasIndex(index) ? (*scores)[index] : nullptr;
    hero->evaluate = New<ChheroEvaluate>();
    hero->evaluate->skill_score = score ? *score->skill_score : 0;
    hero->evaluate->zhu_score = score ? *score->zhu_score : 0;
    shown.push_back(slot);
  }
  // Drawing comes after the loop, since the callback passed along reads `levelinfo` of the card's
  // hero.
  const Weak<List> list = _team;
  list->UpdateItems(shown, {this, [this](Weak<SceneObject> card, Ref<ZhenRongHeroInfo> slot) {
    // `HandleHeroUpdate` recognises a card by this slot.
    mygui_ext::SetData(card, slot);
    TollgateUtils::UpdateTollgateHeroBoxNew(card, slot, {this, &TollgatePassOKPanel::HandleLevelUpNew});
  }});

  int32_t best_skill = 0;
  int32_t best_zhu = 0;
  int best = -1;
  int32_t best_sum = 0;
  // The two maxima are independent, while the mark goes to the highest sum. Scores (skill 30, zhu
  // 50) and (40, 40) give best values 40 and 50, so the first card's bars stand at 0.75 and 1.
  // Both sums are 80, and the strict comparison keeps the earlier hero. If no sum is above 0,
  // `best` stays -1 and no card is marked.
  for (int index = 0; index < shown.size(); ++index) {
    const ChheroEvaluate& score = *shown[index]->ch_hero->evaluate;
    best_skill = std::max(best_skill, score.skill_score);
    best_zhu = std::max(best_zhu, score.zhu_score);
    if (score.skill_score + score.zhu_score > best_sum) {
      best_sum = score.skill_score + score.zhu_score;
      best = index;
    }
  }
  // Card and `shown` entry share the index, so the list must keep the order it was given.
  for (int index = 0; index < list->ItemCount(); ++index) {
    const Weak<SceneObject> card = list->GetItem(index);
    const ChheroEvaluate& score = *shown[index]->ch_hero->evaluate;
    mygui_ext::SetSprite(card, "bg", index % 2 == 0 ? "tollgate/bg_pingfen_list1" : "tollgate/bg_pingfen_list2");
    if (index == best) {
      BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TOLLGATE_MVP,
                                       mygui_ext::FindChild(card, "effect_levelup")->transform());
    }
    SetFill(card, "damage_progress/img", Share(score.zhu_score, best_zhu));
    SetFill(card, "pinfen_progress/img", Share(score.skill_score, best_skill));
  }
  co_yield 0;
  const auto& stages = DB::TollgateBaseMap;
  // Reached only if the reveal runs to its end. `ShowReward` may stop it before, but the reward
  // panel makes the same request after its own reveal.
  if (finish->is_first.value_or(false) && stages.HasKey(finish->tollgate_id) &&
      stages[finish->tollgate_id]->show_rate == 1) {
    PluginMM::system->CheckShowRatePanel(kRateSort);
  }
}

// Matches by hero id and stops at the first card found. The new values must be in `levelinfo`
// before the redraw, which gets the slot and no separate numbers.
void TollgatePassOKPanel::HandleHeroUpdate(int32_t type, Ref<HeroInfo> old_hero, Ref<HeroInfo> new_hero) {
  if (!new_hero || !old_hero) return;
  const Weak<List> list = FindChild<List>("team_info/teamlist", false, false);
  if (!list) return;
  for (int index = 0; index < list->ItemCount(); ++index) {
    const Weak<SceneObject> card = list->GetItem(index);
    const auto slot = mygui_ext::FindData<ZhenRongHeroInfo>(card);
    if (!slot || !slot->ch_hero || slot->ch_hero->heroid() != new_hero->heroid()) continue;
    const Ref<ChHeroLevelUp>& change = slot->ch_hero->levelinfo;
    change->new_exp = new_hero->ch_info->exp_own;
    change->new_level = new_hero->ch_info->level;
    change->old_exp = old_hero->ch_info->exp_own;
    change->old_level = old_hero->ch_info->level;
    // The empty callback takes the place of `HandleLevelUpNew`, so this redraw starts no fill
    // task.
    TollgateUtils::UpdateTollgateHeroBoxNew(card, slot, {});
    return;
  }
}

void TollgatePassOKPanel::HandleLevelUpNew(Weak<SceneObject> card, Ref<HeroInfo> hero) {
  // The hero's id in the task name keeps the fills apart, so that several cards can run at once.
  StartTask(Format("HandleLevelUp{0}", hero->heroid()),
            _LevelUp(card, hero, hero->levelinfo->old_level, hero->levelinfo->old_exp));
}

// Fills one level's bar, then starts again at the next level with experience 0. From level 3 with
// 50 of 100 to level 5 with 20 of 200, the bar runs 0.5 to 1 in half a second, 0 to 1 in one
// second, then 0 to 0.1 in a tenth.
Routine TollgatePassOKPanel::_LevelUp(Weak<SceneObject> card, Ref<HeroInfo> hero, int32_t level, int32_t exp) {
  const Weak<SceneObject> head = mygui_ext::FindChild(card, "hero_head");
  const Weak<SceneObject> effect = mygui_ext::FindChild(card, "effect_levelup");
  const Weak<ClipSlider> slider = mygui_ext::FindChild<ClipSlider>(head, "expbar/slider");
  // The divisor of both shares below, so 0 has to end the routine here.
  const int32_t need = HeroUtils::GetUpNeedExp(level, hero);
  if (need == 0) {
    Log::LogError(
        Format("error need_exp 0 heroid {0} quality {1} level {2}", hero->heroid(), hero->base_info()->quality, level));
    co_return;
  }
  const ChHeroLevelUp& change = *hero->levelinfo;
  const int32_t target = level == change.new_level ? change.new_exp : need;
  // A whole bar takes a second of real time.
  const float from = static_cast<float>(exp) / static_cast<float>(need);
  const float to = static_cast<float>(target) / static_cast<float>(need);
  const float seconds = std::max(to - from, 0.0F);
  const float start = TweenUtils::GetTimeNow(true);
  // The body never draws at rate 1, which is why the end value is set once more after the loop. A
  // span of zero or less draws one frame at `from` and then ends.
  for (float rate = 0; rate < 1;
       rate = seconds <= 0 ? 1 : std::min((TweenUtils::GetTimeNow(true) - start) / seconds, 1.0F)) {
    if (slider) slider->SetValues(0, from + (to - from) * rate);
    co_yield 0;
  }
  if (slider) slider->SetValues(0, to);
  if (level < change.new_level) {
    mygui_ext::SetText(head, "text", level + 1);
    BaseMM::partical->PlayOnceEffect(ParticalDef::ID_HERO_LEVELUP, effect->transform(), {}, kEffectSeconds);
    // The time is shared by all cards, so heroes rising together give one sound. After a sound at
    // second 100, the next can come at 102.
    if (const int64_t now = TimeUtils::GetServerTimeSec(); now > music_time + 1) {
      BaseMM::sound->PlayUISound("music_1004");
      music_time = now;
    }
    StartTask(Format("HandleLevelUp{0}", hero->heroid()), _LevelUp(card, hero, level + 1, 0));
    co_return;
  }
  // Reached on the last level only, so the marks wait for the whole fill. The level cap is tested
  // first and excludes the other mark.
  if (const Ref<entity::HeroQualityBase> quality = hero->qualityinfo(); quality && level >= quality->max_level) {
    mygui_ext::SetActive(mygui_ext::FindChild(head, "max"), true);
  } else if (HeroUtils::NeedTupo(hero)) {
    mygui_ext::SetActive(mygui_ext::FindChild(card, "Image"), true);
    mygui_ext::SetActive(mygui_ext::FindChild(head, "red_dot"), true);
  }
}

void TollgatePassOKPanel::LeaveStage() { PluginMM::scene->LeaveCurrentScene(); }

void TollgatePassOKPanel::TrainTappedHero() {
  const auto slot = SenderData<ZhenRongHeroInfo>();
  // A tap on a hero for whom `NeedTupo` is false does nothing.
  if (slot && slot->ch_hero && HeroUtils::NeedTupo(slot->ch_hero)) PluginMM::college->TrainHero(slot->ch_hero);
}

void TollgatePassOKPanel::ShowReward() {
  // The cards' fill would otherwise show them again under the reward panel.
  StopTask("_PlayListAnim");
  // The panel stays open beneath with these parts hidden, and `true` tells the reward panel to
  // drop its own ground.
  for (const char* part : {"title2", "team_info", "bg_bottom", "btn_tips"}) SetActive(part, false);
  TollgatePassRewardPanel::ShowPanel(true, 0);
}

}  // namespace dravik
