// The growth cards' effects: a level-up's bursts, rolling bars and numbers, the late redraw after a breakthrough, the
// talk tip and the delayed close. Each runs as a named task of the owning panel.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/app_time.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/card/hero_up_logic.h"
#include "features/hero/utils/hero_utils.h"
#include "features/task/task_guide_control.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/effect_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace {

constexpr int32_t kLevelUpBurst = 404422;
constexpr int32_t kLevelBoxBurst = 404423;
constexpr float kBurstSeconds = 1.0F;
constexpr float kRollSeconds = 0.5F;

void PlayClip(const Weak<SceneObject>& go) {
  // A missing node or one without a ClipPlayer is skipped, so callers can pass the result of a
  // search unchecked.
  if (!go) return;
  if (const auto player = go->GetComponent<ClipPlayer>()) player->Play();
}

Weak<Transform> TransformOf(const Weak<SceneObject>& go) { return go ? go->transform() : nullptr; }

/// What the two phases of a bar's roll share: the record drawn, moved on by each frame.
struct BarRoll : Object {
  Weak<SceneObject> lvgo;
  int32_t quality = 0;
  float usetime = 0;
  LevelExpAddInfo work;
};

/// Moves the current bar (`before`) or the preview bar from one position to another, linearly in game time.
Routine RollBar(Ref<BarRoll> roll, float from, float to, bool before) {
  // Each pass draws before it yields, so the first frame appears at once and the end position is
  // drawn before the routine returns.
  for (const float start = AppTime::time;; co_yield 0) {
    // A usetime of 0 or less gives a rate of 1, which avoids the division and jumps to the end in
    // one draw.
    const float rate = roll->usetime > 0 ? std::min(1.0F, (AppTime::time - start) / roll->usetime) : 1.0F;
    const float value = from + (to - from) * rate;
    // A position is the level plus the filled share of its bar. Rolling from 3.5 to 5.25 in 0.5 s
    // gives 4.375 after 0.25 s, which is split into level 4 and 0.375 of the bar. The cast cuts
    // off the fraction, so positions must not be negative.
    const auto level = static_cast<int32_t>(value);
    (before ? roll->work.before_level : roll->work.new_level) = level;
    (before ? roll->work.before_exp : roll->work.new_exp) = value - static_cast<float>(level);
    // The bar's drawing is never handed a gain of 0 while a roll is under way.
    if (roll->work.add_exp == 0) roll->work.add_exp = 1;
    if (roll->lvgo) PrefabUtils::updateLevelupExp(roll->lvgo, roll->quality, roll->work);
    if (rate >= 1) co_return;
  }
}

}  // namespace

// The number rolls that _ShowLevelUpEffect starts as "numchange2" to "numchange5" are tasks of
// their own and are not among those stopped here.
void HeroGrowthCard::stoptask() {
  StopTask("updateeffect");
  StopTask("addexpeffect");
}

// Type 4 runs the full show: bursts, 200 ms, the preview, 800 ms, the number rolls and another 800
// ms, so 1800 ms of waits in all. Any other type draws the preview, waits 800 ms, clears the
// experience bar's effects and ends.
Routine HeroGrowthCard::_ShowLevelUpEffect(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowheroinfo) {
  const Weak<SceneObject> upbox = m_upboxGo;
  const Weak<SceneObject> lv_box = mygui_ext::FindChild(upbox, "lv_box", false, false);
  // Taken from the old record, so that the preview is drawn against the breakthrough row that held
  // before this update.
  const Ref<entity::HeroTuPoBase> old_row = HeroUtils::GetCurTupoInfo(oldinfo);
  // Set before the first wait, so that the early returns below end in the same redraw. The redraw
  // is not guarded by Visible here, which is why the area draws test it themselves. The guide is
  // told last, when the card already shows the new state.
  Task::SetLeave({this, [this] {
    if (Visible()) mygui_ext::SetActive(m_levelupgo, false);
    updateHeroitem();
    PluginMM::task_guide->RecvLateUpdate.Invoke();
  }});
  const Weak<SceneObject> mask = FindNode("mask");
  // Effects still playing on the two nodes are cleared first, or quick level-ups would pile their
  // bursts on top of each other.
  BaseMM::partical->ClearEffect(TransformOf(mask));
  BaseMM::partical->ClearEffect(TransformOf(lv_box));
  if (type == 4) {
    BaseMM::partical->PlayOnceEffect(kLevelUpBurst, TransformOf(mask), {}, kBurstSeconds);
    BaseMM::partical->PlayOnceEffect(kLevelBoxBurst, TransformOf(lv_box), {}, kBurstSeconds);
    co_yield 200;
  }
  if (Visible()) {
    updateLevelInfo(upbox, nowheroinfo, old_row, true);
    co_yield 800;
  }
  // The card may have been hidden during the waits, so visibility is asked again before any sound
  // or roll starts.
  if (!Visible()) co_return;
  if (type != 4) {
    BaseMM::partical->ClearEffect(TransformOf(mygui_ext::FindChild(lv_box, "exp_bar", false, false)));
    co_return;
  }
  BaseMM::sound->PlayUISound("status_up");
  const Ref<entity::Effects> before = AttrsOf(oldinfo);
  const Ref<entity::Effects> after = AttrsOf(nowheroinfo);
  // Each number has its own task name, so the rolls run side by side. The values are narrowed to
  // 32 bits for ChangeNum.
  const auto roll = [&](std::string_view task, std::string_view node, int64_t from, int64_t to) {
    const Weak<SceneObject> info = mygui_ext::FindChild(upbox, node, false, false);
    PlayClip(info);
    StartTask(task, EffectUtils::ChangeNum(mygui_ext::FindChild(info, "value", false, false), kRollSeconds,
                                           static_cast<int32_t>(from), static_cast<int32_t>(to), "{0}"));
  };
  PlayClip(mygui_ext::FindChild(lv_box, "lv_info", false, false));
  roll("numchange2", "act_info", before->attack, after->attack);
  roll("numchange3", "def_info", before->defence, after->defence);
  roll("numchange4", "hp_info", before->max_hp, after->max_hp);
  const Weak<SceneObject> power = mygui_ext::FindChild(FindNode("power_info"), "value", false, false);
  PlayClip(power);
  StartTask("numchange5", EffectUtils::ChangeNum(power, kRollSeconds, oldinfo->ch_info->fight_capacity,
                                                 nowheroinfo->ch_info->fight_capacity, "{0}"));
  // Outlasts the 0.5 s number rolls, so the closing redraw does not cut them short.
  co_yield 800;
}

Routine HeroGrowthCard::_updateLate() {
  // The redraw is the leave action and the body only waits, so the card keeps its old look for 500
  // ms.
  Task::SetLeave({this, [this] { updateHeroitem(); }});
  co_yield 500;
}

Routine HeroGrowthCard::_showTalkTip() {
  // Hiding is bound to the routine's end before the tip is shown, so the two cannot come apart.
  Task::SetLeave({this, [this] { mygui_ext::SetActive(m_talktipGO, false); }});
  mygui_ext::SetText(m_talktipGO, "Text", Lang::GetString("heroup_tip1"));
  mygui_ext::SetActive(m_talktipGO, true);
  co_yield 3000;
}

Routine HeroGrowthCard::_hideeffect() {
  co_yield 1000;
  // The handler is looked up after the wait, so the one set at that moment is called, and none is
  // needed.
  if (OnClose) OnClose();
}

// Runs in two phases: the current bar rolls to its target, then, after 200 ms, the preview bar
// does. With a usetime of 0.5 that takes about 1.2 s.
Routine HeroGrowthCard::_addExpEffect(Weak<SceneObject> lvgo, Ref<HeroInfo> nowheroinfo, LevelExpAddInfo nowvalue,
                                      float usetime, Action<> leaveFunc, int32_t sorttype) {
  Task::SetLeave(leaveFunc);
  const Weak<SceneObject> bar = mygui_ext::FindChild(lvgo, "exp_bar", false, false);
  const Weak<SceneObject> add_bar = mygui_ext::FindChild(lvgo, "exp_add_bar", false, false);
  // The bars' own data tells what they show now, so a roll picks up from there. Without that data
  // the start falls back to the target values, and the bar does not move.
  const Ref<ExpInfo> shown1 = bar ? mygui_ext::GetData(bar).As<ExpInfo>() : nullptr;
  const Ref<ExpInfo> shown2 = add_bar ? mygui_ext::GetData(add_bar).As<ExpInfo>() : nullptr;
  mygui_ext::SetActive(add_bar, true);
  const auto roll = New<BarRoll>();
  roll->lvgo = lvgo;
  roll->quality = nowheroinfo->base_info()->quality;
  roll->usetime = usetime;
  roll->work = nowvalue;
  // The preview is held at what it shows during the first phase, so only the current bar moves.
  // RollBar writes just one of the two pairs.
  roll->work.new_level = shown2 ? shown2->level : nowvalue.new_level;
  roll->work.new_exp = shown2 ? shown2->expvalue : nowvalue.new_exp;
  const float from1 = shown1 ? HeroUpLogic::getExpValue(shown1->level, shown1->expvalue)
                             : HeroUpLogic::getExpValue(nowvalue.before_level, nowvalue.before_exp);
  const float to1 = HeroUpLogic::getExpValue(nowvalue.before_level, nowvalue.before_exp);
  co_yield Task::Call(RollBar(roll, from1, to1, true));
  co_yield 200;
  // A current bar that did not move needs no second phase. The tolerance absorbs float rounding,
  // which an exact comparison would take for movement.
  if (std::abs(from1 - to1) < 0.001F) co_return;
  const float from2 = HeroUpLogic::getExpValue(roll->work.new_level, roll->work.new_exp);
  co_yield Task::Call(RollBar(roll, from2, HeroUpLogic::getExpValue(nowvalue.new_level, nowvalue.new_exp), false));
  roll->work.add_exp = nowvalue.add_exp;
}

}  // namespace dravik
