/*
 * Carries a hero's skill or a piece of equipment from the request to its settled result. The entry
 * points refuse what may not be used and otherwise start _OnPlaySelfSkill on the hero skill tasks,
 * which asks the battle service for a result, plays the effect, waits for the fight unit and
 * settles it. Test fights cast heroes' skills directly, without that routine. The playing itself
 * is left to the skill player, while the shade, camera shock and clip helpers at the end serve the
 * effects.
 */
#include "battle/control/battle_service.h"
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/shade.h"
#include "battle/skill/skill_player.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/skill.h"
#include "platform/animation/clip_player.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"

namespace dravik::fight {
namespace {

constexpr int kCastWindUpMs = 200;
constexpr std::string_view kNoTargetTip = "fight_skill_no_target";

/// The key of the tip that says why the hero cannot cast; empty when it can.
std::string_view CastRefusal(const Fighter& hero) {
  // The first obstacle found decides the tip. The views returned here point to literals, so they
  // stay valid after the call.
  if (!hero.CanUseSkill()) return hero.HasHunlanBuff() ? "fight_tumult" : "fight_cannotskill";
  if (hero.HasBufferOfKind(BufferKind::kSleep)) return "fight_sleep";
  if (App::config->use_local_lua && !BaseMM::lua->IsCanUserSkill(hero.id)) return kNoTargetTip;
  return {};
}

}  // namespace

void Battle::OnHeroPlaySkill(Ref<Fighter> hero) {
  // These cases are ignored silently; only the obstacles found by CastRefusal are explained to the
  // player.
  if (hero->IsDead() || !hero->CardVisable || IsAllCurrentWaveEnemyDead() || !hero->IsFullMP()) return;
  if (const std::string_view tip = CastRefusal(*hero); !tip.empty())
    return BaseMM::notice->ShowTip(Lang::GetString(tip));
  IsFightTesting ? ApplyHeroSkill_FightTest(hero) : DoPlayHeroSkill(hero);
}

void Battle::ApplyHeroSkill_FightTest(const Ref<Fighter>& hero) {
  // The fight unit is read right after the request, so CalHeroSkillResult has to fill it before
  // returning. _OnPlaySelfSkill waits for it instead.
  const auto result = RequestSkill(hero->skill_id, 0, hero, GetDefaultEnemy());
  _battle_service->RemoveSkillEntity(result->packet_seq_id);
  const Ref<PackFight::FightError> error = result->fight_unit->error;
  if (!error) return SysServerActionSkillEffectResult(result->fight_unit);
  Log.LogError("fight error id{0}, param {1}", *error->err_id, error->err_params.empty() ? "" : error->err_params[0]);
}

void Battle::DoPlayHeroSkill(const Ref<Fighter>& hero) {
  // A skill cast by hand shows that the player knows how, so the lesson is no longer needed. Casts
  // made in automatic play do not count.
  if (!_panel->IsAuto() && !App::save_config->TeachedNormalSkill && _panel->CheckTeachedNormalSkill) {
    App::save_config->TeachedNormalSkill = true;
    App::save_config->SetDirty();
  }
  _hero_skill_tasks->Run(_OnPlaySelfSkill(hero->skill_id, 0, hero, GetDefaultEnemy()));
}

void Battle::OnUseEquip(int32_t equip_id, int32_t default_target) {
  if (App::config->use_local_lua && !BaseMM::lua->IsCanUseEquip(equip_id))
    return BaseMM::notice->ShowTip(Lang::GetString(kNoTargetTip));
  // Equipment has neither a skill id nor an attacker. The equip id makes the routine pass over the
  // log entry and the wind-up, which would read the attacker.
  _hero_skill_tasks->Run(_OnPlaySelfSkill(0, equip_id, nullptr, default_target));
}

Ref<FightSkillResult> Battle::RequestSkill(int32_t skill_id, int32_t equip_id, const Ref<Fighter>& attacker,
                                           int32_t default_target_id) {
  // Ids below 1 stand for no chosen target, which agrees with the 0 that GetDefaultEnemy returns.
  const Ref<Fighter> target = default_target_id >= 1 ? GetFighter(default_target_id) : nullptr;
  const auto result =
      New<FightSkillResult>(NextPackSeqID(), skill_id, equip_id, true, attacker, target, nullptr, false);
  _battle_service->CalHeroSkillResult(result);
  return result;
}

Routine Battle::_OnPlaySelfSkill(int32_t skill_id, int32_t equip_id, Ref<Fighter> attacker, int32_t default_target_id) {
  const Ref<entity::SkillDetail> skill = skill_id > 0 ? DB::SkillDetailMap[skill_id] : nullptr;
  if (skill && skill->client_is_serial == 1) {
    // Counted rather than flagged, because several such skills can overlap; each takes back its
    // own count when it leaves.
    ++_is_serial_skill_count;
    Task::SetLeave({this, [this] { --_is_serial_skill_count; }});
  }
  Task::SetLeave({this, &Battle::UpdateWorldBossHarm});
  if (equip_id == 0) AddTrimatchSkillLog(attacker->id, skill_id);
  if (skill) _panel->ShowSkillName(skill->title);

  const auto result = RequestSkill(skill_id, equip_id, attacker, default_target_id);
  // Captures the id alone, so the leave action does not keep the result alive.
  Task::SetLeave({this, [this, id = result->packet_seq_id] { _battle_service->RemoveSkillEntity(id); }});
  _current_self_skill_squence_id = result->packet_seq_id;

  if (!IsFightTesting) {
    if (equip_id == 0) {
      BaseMM::sound->PlayUISound("skill_cast");
      _panel->PlayEffectOnHeroHead(ParticalDef::ID_HERO_PLAY_SKILL_PREPARE, attacker->id);
      co_yield kCastWindUpMs;
    }
    // The effect may start before the answer has arrived. The loop after it covers an answer that
    // takes longer than the effect.
    co_yield Task::Call(_PlaySkillEffect(result));
  }
  while (!result->fight_unit) co_yield 0;
  co_yield Task::Call(SettleSelfSkill(result));
}

// Expects a result whose fight unit is already there, since it is read without a test for null.
Routine Battle::SettleSelfSkill(Ref<FightSkillResult> result) {
  CheckSysServerData(result);
  _skill_player->PlayMissedBoardChanges(result);
  UpdateStatusAfterSkill();

  const Ref<PackFight::FightUnit> unit = result->fight_unit;
  if (unit->error) {
    OnFightError(unit->error);
  } else if (unit->op_skill && unit->conveyer_move.value_or(0) != 0) {
    co_yield Task::Call(_PlayColumnMoveEffect(*unit->conveyer_move, unit->objs_update));
    // Without an id the weak point stays as it is; a missing offset or count is taken as 0. This
    // follows the column move, so the point changes only when the columns have come to rest.
    if (unit->weak_obj_id)
      UpdateWeakPoint(*unit->weak_obj_id, unit->weak_offset.value_or(0), unit->weak_cnt.value_or(0));
  }

  // A move or another skill that is still playing ends the turn itself.
  const bool is_last = _hero_skill_tasks->RunningCount() == 1 && _panel->IsWaitAction();
  // This play is still counted among the running tasks, so a count of 1 means that no other skill
  // is playing. An error skips that condition, but in both cases the turn closes early only if one
  // side has fallen.
  if ((unit->error || is_last) && (IsAllCurrentWaveEnemyDead() || IsSelfAllDead())) {
    _panel->StopAction();
    _panel->ClearWaitSkillHeros();
  }
  // The play stays on the skill tasks one frame more, so that the board, which goes on when none is left, starts its
  // next step a frame after the skill's last check.
  co_yield 0;
}

Routine Battle::_PlaySelfHunluanSkill(Ref<PackFight::FightUnit> unit) {
  Task::SetLeave({this, &Battle::StopSkillFadeIn});
  // The unit arrives with its outcome, so health and energy are brought up to date before the
  // effect, not after it.
  SysServerFighterHpMpData(unit->objs_update);
  const auto result = New<FightSkillResult>(unit->fight_sequence_id, unit->op_skill->skill_id, 0, false,
                                            GetFighter(unit->op_skill->fighter_aoi_id), nullptr, unit, false);
  if (!IsFightTesting) co_yield Task::Call(_PlaySkillEffect(result));
  UpdateForbbidenMP();
}

void Battle::UpdateForbbidenMP() {
  if (_is_fight_test) return;
  for (const auto& fighter : AllFighters()) {
    // Only a living fighter whose energy is not yet full can carry the mark, so it disappears on
    // death or when the bar fills.
    fighter->forbidden = !fighter->IsDead() && !fighter->IsFullMP() && fighter->IsForbiddenMP();
    fighter->Notice(FighterNotice::ForrbiddenMP);
  }
}

void Battle::UpdateStatusAfterSkill() {
  for (const auto& fighter : AllFighters()) {
    fighter->Notice(FighterNotice::UpdateBuffer);
    fighter->Notice(FighterNotice::UpdateRetinue);
  }
  UpdateForbbidenMP();
}

void Battle::UpdateWaitingSkillHero(const Array<int32_t>& waiting_list) {
  for (const auto& hero : _self_fighter_list) {
    // Cards of heroes outside the list are updated too, so that one that has left the queue does
    // not keep its old place.
    if (const auto card = hero->HeroAppear()) card->SetWaitingSkillIndex(waiting_list.IndexOf(hero->id));
  }
}

// The player is created on the first call, even one that turns listening off, and kept from then
// on. It has to exist before the play methods below are used, as they do not test for it.
void Battle::RegisterSkillPlayEvent(bool listen) {
  if (!_skill_player) _skill_player = New<SkillPlayer>(this);
  _skill_player->Listen(listen);
  if (!listen) StopSkillFadeIn();
}

Routine Battle::_PlaySkillEffect(Ref<FightSkillResult> result) { return _skill_player->Play(std::move(result)); }

Routine Battle::PlayExtraEffect(Ref<Fighter> fighter, Ref<PackFight::SpecailEffect> extra_effect) {
  return _skill_player->PlayExtraEffect(std::move(fighter), std::move(extra_effect), {}, nullptr);
}

Routine Battle::_PlaySkillFadeIn(float begin, float end, float time) {
  const Weak<SceneObject> shade = _panel->GetSkillFadeInObject();
  Task::SetLeave({shade, [shade] {
    // Hidden only if the fade ended clear. A shade that was faded to dark stays until
    // StopSkillFadeIn, so that the effect can go on in front of it.
    if (Shade::IsClear(shade)) Shade::Hide(shade);
  }});
  co_yield Task::Call(Shade::Fade(shade, begin, end, time));
}

void Battle::StopSkillFadeIn() {
  // The panel may be gone already when a leave action calls this.
  if (_panel) Shade::Hide(_panel->GetSkillFadeInObject());
}

void Battle::CameraShock(std::string name) { SceneTask::Run(_CameraShock(std::move(name))); }

// The name is held by value, because the routine can outlive the caller's string. The player is
// tested again each frame, since the camera node may be destroyed during the shock.
Routine Battle::_CameraShock(std::string name) {
  const Weak<ClipPlayer> player = PlayAnimClip(PluginMM::camera->ShockNode, name);
  while (player && player->IsPlaying()) co_yield 0;
}

// Returns null when there is no object, so callers test the result. A clip is loaded and added the
// first time it is asked for on an object and reused afterwards.
Weak<ClipPlayer> Battle::PlayAnimClip(const Weak<SceneObject>& obj, std::string_view name) {
  if (!obj) return nullptr;
  const Weak<ClipPlayer> player = obj->GetOrAddComponent<ClipPlayer>();
  if (!player->GetClip(name)) {
    if (const auto clip = PluginMM::fight->LoadAnimClip(name)) player->AddClip(clip, name);
  }
  // Stopped first, so that a clip still playing starts over.
  player->Stop();
  player->Play(name);
  return player;
}

}  // namespace dravik::fight
