/*
 * Presents one resolved skill as a timed routine. Play instantiates the skill's template, and
 * RunTimeline walks through its commands by time; their events call the handlers that Listen
 * binds. A handler receives just the command, so it finds the result through _playing_skill_dict,
 * which RunTimeline fills right before a command runs. Flags on the result record what the
 * commands have applied, and the closing steps use them to apply what is left and to wait for late
 * hits.
 */
#include "battle/skill/skill_player.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/camera_focus_target.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/skill_defs.h"
#include "data/entity/skill.h"
#include "platform/bundle/template.h"
#include "platform/host/clock.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::fight {
namespace {

constexpr int kConfusedStrikeMs = 200;
constexpr int kMissingTemplateMs = 1000;
constexpr int kLateHitsMs = 1000;

// Does nothing without a main camera, or when no CameraFocus command has put a CameraFocusTarget
// on it.
void EndCloseUp() {
  const auto focus = CameraControl::Main ? CameraControl::Main->GetComponent<CameraFocusTarget>() : nullptr;
  if (focus) focus->CheckReseted();
}

bool IsMiddleHit(const Weak<SkillCommondBase>& command) {
  const auto hit = As<SkillCommand_Hit>(command);
  return hit && hit->skill_phrase == SkillPhrase::middle;
}

}  // namespace

void SkillPlayer::Listen(bool listen) {
  // One lambda serves both directions, so an event added here is also removed with the same object
  // and handler pair.
  const auto bind = [&](auto& event, auto handler) { listen ? event.Add(this, handler) : event.Remove(this, handler); };
  bind(SkillCommand_BlackFade::EventPlayFadeBlack, &SkillPlayer::PlaySkillFadeIn);
  bind(SkillCommand_CutIn::EventRunCutIn, &SkillPlayer::RunCutIn);
  bind(SkillCommand_HightLight::EventHightLightObject, &SkillPlayer::ObjectHightLight);
  bind(SkillCommand_AttackPartical::EventAttackPartical, &SkillPlayer::SkillAttackPartical);
  bind(SkillCommand_UI_Anim::EventAnimEffect, &SkillPlayer::UIHeadAim);
  bind(SkillCommand_CameraAnim::EventCameraAnim, &SkillPlayer::CameraShock);
  bind(SkillCommand_SkelAnim::EventSkelAnim, &SkillPlayer::PlaySkelAnim);
  bind(SkillCommand_Audio::EventAudioEffect, &SkillPlayer::PlayAudio);
  bind(SkillCommand_WorldObjAnim::EventWorldObjAnim, &SkillPlayer::WolrdObjAnim);
  bind(SkillCommand_CameraFocus::EventCameraFocus, &SkillPlayer::CameraFocus);
  bind(SkillCommand_Hit::EventHitEffect, &SkillPlayer::HitEffect);
  bind(SkillCommand_SpecEffect::EventSpecEffect, &SkillPlayer::SpecEffect);
  if (!listen) _skill_fadein_task->Stop();
}

Routine SkillPlayer::Play(Result result) {
  // Set before the first yield, so it also covers the early exit of the confused strike.
  Task::SetLeave(&EndCloseUp);
  result->Init();
  // A hero's confused strike has no timeline: a head animation, 200 ms, then the middle effects as
  // hit 1. OnSkillEffectHit brings in the before effects too if none have been played.
  if (result->attacker && IsHero(result->attacker->id) && result->skill_detail_id == SkillDefs::HUNLUAN_SKILL_ID) {
    Panel().PlayHeroHeadAnim(result->attacker->id, "hero_ui_attack");
    co_yield kConfusedStrikeMs;
    OnSkillEffectHit(result, SkillPhrase::middle, 1);
    co_return;
  }

  if (const Ref<Template> config = PluginMM::fight->LoadSkillConfig(result->skill_config_name)) {
    const Weak<SceneObject> instance = config->Instantiate();
    // The commands come from this instance, so it has to outlast RunTimeline. The guard is set
    // before that call and so also holds if the call is cut short.
    Task::SetLeave({instance, [instance] { instance->DestroyLater(); }});
    co_yield Task::Call(RunTimeline(result, instance));
  } else {
    co_yield Task::Call(PlayWithoutTemplate(result));
  }
  // Has to follow the timeline, because it acts on a result whose played_special is still unset.
  // The wait for the grid comes last, as these changes may themselves set the grid moving.
  PlayMissedBoardChanges(result);
  while (Panel().IsChangingGrid()) co_yield 0;
}

Routine SkillPlayer::PlayWithoutTemplate(Result result) {
  SkillPlayLog.LogError("skill_config is null, name {0}", result->skill_config_name);
  co_yield kMissingTemplateMs;
  if (!_battle->CheckSysServerData(result)) co_return;
  // The order matters: the first pass sets played_before, so the middle pass does not apply the
  // before effects again.
  for (const SkillPhrase phrase : {SkillPhrase::before, SkillPhrase::middle, SkillPhrase::after}) {
    OnSkillEffectHit(result, phrase, 1);
  }
}

Routine SkillPlayer::RunTimeline(Result result, Weak<SceneObject> instance) {
  const int32_t id = result->packet_seq_id;
  Task::SetLeave({this, [this, id] { _playing_skill_dict.Remove(id); }});
  const float start = HostClock::Time();
  bool skips_ahead = false;

  for (const auto& command : SkillCommondUtils::GetSkillCommnadBase(instance, id, result->show_cutin)) {
    for (;; co_yield 0) {
      _battle->CheckSysServerData(result);
      // Once the battle's current own sequence id has passed this skill's, its cut-in is marked as
      // cancelled.
      if (id < _battle->_current_self_skill_squence_id) result->cancel_cuting = true;
      // Times are seconds since the start, and time saved from a cut-in counts as elapsed: with
      // 0.5 saved, a command at 2.0 runs after 1.5 seconds. A command that is already due runs
      // without a yield, so several can run in one go.
      if (skips_ahead || command->RunTime <= HostClock::Time() - start + result->cancel_cuting_times) break;
    }
    // Both sides number their skills, so two that overlap may have one id.
    _playing_skill_dict.Set(id, result);
    RunGuarded(*command, *result);
    // Nobody died, so the pursuit that the rest of the timeline shows does not happen.
    if (IsMiddleHit(command) && result->after_targets.empty() && IsOfSort(*result, kPursuitOnDeath)) skips_ahead = true;
  }

  while (ClockMs() < result->end_time) co_yield 0;
  // An after hit would have set played_after. If none did, the first section of the after effects
  // is applied here, so the numbers are not lost; absent effects count as none.
  if (!result->played_after) OnSkillEffect(EffectsOf(*result, SkillPhrase::after), 1, result);
  // Delayed hits run on the battle's own task runner and are not awaited. The longest of them
  // takes 500 ms, which this wait covers.
  if (result->has_delay_hit) co_yield kLateHitsMs;
  while (result->sichong_zhuiji) co_yield 0;
}

// A command that throws is logged and the timeline goes on with the next one. The attacker may be
// null, and its ids are then logged as 0.
void SkillPlayer::RunGuarded(SkillCommondBase& command, const FightSkillResult& result) {
  try {
    command.RunCommond();
  } catch (const std::exception& error) {
    const Ref<Fighter>& attacker = result.attacker;
    Battle::Log.LogError("技能演示错误： skill_id {0}, equip_id {1}, attack_id {2}, attack_res_id {3}",
                         result.skill_detail_id, result.equip_id, attacker ? attacker->id : 0,
                         attacker ? attacker->res_id : 0);
    Battle::Log.LogError(Describe(error));
  }
}

bool SkillPlayer::IsOfSort(const FightSkillResult& result, int32_t sort_id) {
  // The id is tested first, so a result without a skill detail answers false and never reaches the
  // table.
  return result.skill_detail_id > 0 && DB::SkillDetailMap[result.skill_detail_id]->sort_id == sort_id;
}

bool SkillPlayer::IsHero(int32_t aoi_id) { return aoi_id <= Battle::kLastHeroId; }

// Widened to double before the multiplication, so that a long uptime does not lose milliseconds to
// float rounding. The fraction is cut off: 2.5 seconds give 2500.
int64_t SkillPlayer::ClockMs() { return TruncToInt<int64_t>(static_cast<double>(HostClock::Time()) * 1000); }

// Null when the answer carries no skill operation. Note that the middle phrase is stored under the
// name between.
SkillPlayer::Effects SkillPlayer::EffectsOf(const FightSkillResult& result, SkillPhrase phrase) {
  if (!result.fight_unit || !result.fight_unit->op_skill) return nullptr;
  const PackFight::FightOpUseSkill& use = *result.fight_unit->op_skill;
  switch (phrase) {
    case SkillPhrase::before: return use.before;
    case SkillPhrase::middle: return use.between;
    case SkillPhrase::after: return use.after;
  }
  return nullptr;
}

FightPanel& SkillPlayer::Panel() const { return *_battle->_panel; }

void SkillPlayer::AppeatSkillDesc(int32_t skill_id, std::string& text) {
  for (const auto& row : DB::SkillUpgradeList) {
    if (row->skill_id == skill_id && row->level == 1) text += row->desc + "\n";
  }
}

}  // namespace dravik::fight
