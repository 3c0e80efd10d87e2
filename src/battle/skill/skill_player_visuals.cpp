/*
 * Carries out the commands for picture and sound: fades, cut-ins, highlights, animations, camera
 * moves and audio. The handlers look up the running result by the command's sequence id where they
 * need the attacker, the targets or the skill. They apply no skill effects to the fighters, so the
 * numbers do not depend on them. The fade does affect timing, as it moves the end_time that
 * RunTimeline waits for.
 */
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/camera_focus_target.h"
#include "battle/skill/fight_cut_in_effect.h"
#include "battle/skill/skill_player.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "core/task/task_runners.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::fight {
namespace {

// The three-headed dragon's breath fills the screen once its buffer is full.
constexpr int32_t kDragonBreathSkill = 22129;
constexpr int32_t kDragonBreathEffect = 411142;
constexpr int kDragonBreathMs = 1200;

}  // namespace

void SkillPlayer::PlaySkillFadeIn(const SkillCommand_BlackFade& command) {
  // A reference, so that the new end is written into the shared result.
  int64_t& end_time = ResultOf(command)->end_time;
  // The end can move later but not earlier: at clock 10000 a fade of 0.5 seconds asks for 10500,
  // and an end already at 11000 stays.
  end_time = std::max(end_time, ClockMs() + TruncToInt(command.duration * 1000));
  // Runs in the member task, which is what lets Listen(false) stop it.
  _skill_fadein_task->Start(_battle->_PlaySkillFadeIn(command.begin_alpha, command.stop_alpha, command.duration));
}

void SkillPlayer::RunCutIn(const SkillCommand_CutIn& command) {
  // The component is put on the command's own scene object, while the picture uses the effect
  // panel's cut-in object.
  command.sceneObject()->AddComponent<FightCutInEffect>()->StartCutIn(
      command.cutin_name, command.duration, command.rt_disappear_duration, command.rt_appear_duration,
      _battle->_effect_panel->GetCutInObject(), ResultOf(command));
}

void SkillPlayer::ObjectHightLight(const SkillCommand_HightLight& command) {
  const FightSkillResult& result = *ResultOf(command);
  const auto highlight = [&](int32_t id, bool on) {
    if (IsHero(id)) return Panel().SetHighLightHero(id, on);
    if (const auto view = _battle->GetFighter(id)->EnemyAppear()) view->SetHighLight(on);
  };
  // A side's own switch is for the attacker, if it is of that side, and otherwise for the targets there.
  const bool attacker_on = result.is_pve ? command.high_light_ui_hero : command.high_light_world_enemy;
  // In PvE, hero targets follow the friend switch and enemy targets the enemy switch. Otherwise
  // the heroes' own switch serves the hero targets and the friend switch the enemy targets, as the
  // attacker then takes the enemy one.
  const bool heroes_on = result.is_pve ? command.high_light_ui_hero_friend : command.high_light_ui_hero;
  const bool enemies_on = result.is_pve ? command.high_light_world_enemy : command.high_light_world_enemy_friend;

  // 0 stands for no attacker, so that the comparison in the loop has a value to use.
  const int32_t attacker_id = result.attacker ? result.attacker->id : 0;
  if (result.attacker) highlight(attacker_id, attacker_on);
  for (const int32_t id : result.between_targets) {
    // A skill may target its own attacker, and this second call would then undo the first. With
    // the attacker's switch on and the heroes' off, a hero that targets itself stays lit.
    highlight(id, (IsHero(id) ? heroes_on : enemies_on) || (id == attacker_id && attacker_on));
  }
}

void SkillPlayer::UIHeadAim(const SkillCommand_UI_Anim& command) {
  const FightSkillResult& result = *ResultOf(command);
  // The attacker must be present for this target; the other choice animates the middle targets
  // instead.
  if (command.target == AnimTarget::attacker) return Panel().PlayHeroHeadAnim(result.attacker->id, command.anim_name);
  for (const int32_t id : result.between_targets) Panel().PlayHeroHeadAnim(id, command.anim_name);
}

void SkillPlayer::CameraShock(const SkillCommand_CameraAnim& command) { Battle::CameraShock(command.anim_name); }

void SkillPlayer::PlaySkelAnim(const SkillCommand_SkelAnim& command) {
  const FightSkillResult& result = *ResultOf(command);
  result.attacker->Notice(FighterNotice::OnAttack, command.anim_name);
  // The animation above plays for any skill; what follows is for the dragon's breath alone.
  if (result.skill_detail_id != kDragonBreathSkill || !result.attacker->NeedSanTouLong_BeiDong2()) return;
  const Weak<FightEffectPanel> panel = _battle->_effect_panel;
  // Tied to the panel and not to this player, so the delayed call uses nothing of the player's
  // when it fires.
  SceneTask::Run(
      Battle::DelayAction(kDragonBreathMs, {panel, [panel] { panel->PlaySkillOnScreenCenter(kDragonBreathEffect); }}));
}

void SkillPlayer::PlayAudio(const SkillCommand_Audio& command) {
  if (command.audio_id.empty()) return;
  // An id of 0 is a result without a skill, whose sound plays at any speed, as do those of normal
  // skills.
  const int32_t skill_id = ResultOf(command)->skill_detail_id;
  // The sound of a big skill would outlast its sped-up picture.
  if (Panel().SpeedingStatue() != SpeedState::no && skill_id != 0 && !FightUtils::IsNormalSkill(skill_id)) return;
  BaseMM::sound->PlayUISound(command.audio_id);
}

void SkillPlayer::CameraFocus(const SkillCommand_CameraFocus& command) {
  const FightSkillResult& result = *ResultOf(command);
  const auto view = result.attacker->EnemyAppear();
  // The component is reused from one focus to the next, so its fields are all set again before it
  // starts. EndCloseUp looks for this same component when the skill ends.
  const auto camera = CameraControl::Main->GetOrAddComponent<CameraFocusTarget>();
  camera->target = view->GetAppearObject()->transform();
  camera->duration = command.duration;
  camera->ease_type = command.ease_type;
  // The offset is a share of the body's height: 0.5 on a view 3 units high gives 1.5.
  camera->offset_y = view->Height() * command.offset_y;
  camera->angle_y = command.angle_y;
  camera->angle_x = command.angle_x;
  camera->distance = command.distance;
  // Caught here and not left to RunGuarded, so that the event below is still raised when the
  // camera fails.
  try {
    command.focus ? camera->StartFoucus() : camera->StopFoucus();
  } catch (const std::exception& error) {
    Battle::Log.LogError("技能错误, skill_id {0}, equip_id {1}, excp {2}", result.skill_detail_id, result.equip_id,
                         Describe(error));
  }
  Battle::EventSkillCameraFocus.Invoke(command.focus);
}

void SkillPlayer::WolrdObjAnim(const SkillCommand_WorldObjAnim& command) {
  const FightSkillResult& result = *ResultOf(command);
  // Before the answer has arrived no target is animated.
  if (!result.sys_server_data) return;
  for (const int32_t id : result.between_targets) {
    // Targets without an enemy view are passed over, and the notice goes to the view itself, not
    // to the fighter.
    if (const auto view = _battle->GetFighter(id)->EnemyAppear())
      view->Notice(FighterNotice::BodyAnim, command.anim_name);
  }
}

}  // namespace dravik::fight
