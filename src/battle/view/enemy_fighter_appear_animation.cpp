#include "battle/director/battle.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"

namespace dravik::fight {
namespace {

constexpr int32_t kStunEffect = 405047;
constexpr int32_t kLavaDropEffect = 410176;
/// The monsters that carry an item, by colour. Their bursts have consecutive ids.
const Array<int32_t> kItemMonsters{14202, 14210, 14218, 14226, 14234};
constexpr int32_t kFirstItemDropEffect = 410171;
/// Seconds in which no body clip hides the dropping of the item.
constexpr float kDropTime = 1;

}  // namespace

bool EnemyFighterAppear::CanMoveOrStop() const { return _figure.animation && !fighter->is_hide_monster; }

void EnemyFighterAppear::PlayOnce(std::string_view name, std::string_view then_loop) {
  Guarded([&] { _figure.PlayOnce(name, then_loop); });
}

void EnemyFighterAppear::PlayWalkAnim() {
  _is_walking = true;
  if (CanMoveOrStop()) Guarded([&] { _figure.Loop(HasDropableItem ? WALK_ANIM : WALK_ANIM2); });
}

void EnemyFighterAppear::StopWalkAnim() {
  _is_walking = false;
  if (CanMoveOrStop()) Guarded([&] { _figure.Loop(IdleAnim()); });
}

void EnemyFighterAppear::PlayBackAnim() {
  if (CanMoveOrStop()) PlayOnce(HasDropableItem ? BACK_ANIM : BACK_ANIM2, IdleAnim());
}

void EnemyFighterAppear::PlayAttackAnim(std::string_view name) {
  _is_rongyan_prepare = false;
  if (!_figure.animation) return;
  if (fighter->third_skill_cnt == 0) HasDropableItem = false;
  if (fighter->IsHuaxiang() && HasDropableItem) {
    HasDropableItem = false;
    fighter->third_skill_cnt = 0;
    _role_height /= 2;
  }
  PlayOnce(name, fighter->IsHuoPao() ? IDLE_ANIM : IdleAnim());
}

void EnemyFighterAppear::PlaySkelAnim(std::string_view name, bool add_idle) {
  PlayOnce(name, add_idle ? IDLE_ANIM : "");
}

void EnemyFighterAppear::PlaySkelBodyAnim(std::string_view anim) {
  if (HostClock::Time() >= _drop_item_epxire) Battle::PlayAnimClip(_figure.model, anim);
}

void EnemyFighterAppear::StopAnim() {
  if (!CanMoveOrStop()) return;
  _is_stop_anim = true;
  _figure.animation->time_scale = 0;
  _boss_yun.Play(kStunEffect, _figure.role, Chest());
}

void EnemyFighterAppear::ContinueAnim() {
  if (fighter->is_hide_monster) return;
  _is_stop_anim = false;
  if (_figure.animation) _figure.animation->time_scale = 1;
  _boss_yun.Release();
}

void EnemyFighterAppear::LagAnim() {
  if (!CanMoveOrStop() || _is_stop_anim) return;
  _lag_end_time = HostClock::Time() + Battle::lag_time;
  if (_lag_task->IsDone()) _lag_task->Start(HoldAfterHits());
}

// The hold ends with the last lag and starts again with the next one: a routine that set the pace to 1 in every frame
// after it would have nothing to hold.
Routine EnemyFighterAppear::HoldAfterHits() {
  while (true) {
    const bool held = HostClock::Time() < _lag_end_time;
    if (_figure.animation && !_is_stop_anim) _figure.animation->time_scale = held ? 0 : 1;
    if (!held) break;
    co_yield 0;
  }
}

// A walk keeps its art's pace here: set once when the walk starts, the next step would put it back to 1 and the
// monster would walk at the standard pace whatever its art says.
Routine EnemyFighterAppear::CheckAnim() {
  while (!_is_boss_virtual_part) {
    if (_figure.renderer && _body_animation) {
      _figure.renderer->time_scale = _body_animation->IsPlaying() ? 0 : _is_walking ? _walk_anim_speed : 1;
    }
    co_yield 0;
  }
}

void EnemyFighterAppear::UpdateDropableItem() {
  if (_is_boss_virtual_part || !HasDropableItem || fighter->third_skill_cnt != 0) return;
  HasDropableItem = false;
  _drop_item_epxire = HostClock::Time() + kDropTime;
  PlayOnce(GetHurnAnimName(), IDLE_ANIM2);

  if (const int color = kItemMonsters.IndexOf(_res_id); color >= 0) {
    PlayEffect(kFirstItemDropEffect + color, _figure.root, {}, 1.5F);
  } else if (_figure.animation && fighter->IsRongyan()) {
    PlayEffect(kLavaDropEffect, _figure.root, {}, 2);
  } else {
    return;
  }
  BaseMM::sound->PostEvent(SoundDef::ID_GUARD_BREAK);
}

}  // namespace dravik::fight
