/*
 * Plays what is peculiar to certain monsters: seed, sleep and immunity marks, effects on the boss
 * bar, changes of form and the breaking of carriages. Lasting states use held effects that a later
 * call can end. Changes of form choose, through `PlayOnce`, the idle loop that follows the clip.
 * Both ways of breaking a carriage end in `ShowBrokenCarriage`.
 */
#include "battle/hud/enemy_head_info_node.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/log/log.h"
#include "platform/bundle/template.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/effects/skel_behaviour.h"
#include "ui/common/obj_layer.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::fight {
namespace {

constexpr int32_t kDragonStackEffect = 404275;
constexpr int32_t kDragonFullEffect = 404276;
constexpr int32_t kNightEffect = 405039;
constexpr int32_t kDayEffect = 405040;
constexpr int32_t kSleepEffect = 405041;
constexpr int32_t kSeedEffect = 409058;
constexpr int32_t kImmunityEffect = 409104;

/// The number in the names of each carriage's animation, slot and attachment.
const OrderedMap<int32_t, int> kCarriageNumbers{{21020, 2}, {21021, 1}, {21022, 3}};

}  // namespace

// Death ends the mark even if the enemy still carries a seed.
void EnemyFighterAppear::CheakAoDingSeed() {
  if (!fighter->IsDead() && CarriesSeed()) {
    _aoding_seed.Play(kSeedEffect, _figure.role, Chest());
  } else {
    _aoding_seed.Close("409058_scale");
  }
}

// The sleep mark is held until `LangWaiPo_night` or `Die` releases it; the round effect is only
// played.
void EnemyFighterAppear::LangWaiPo_day(int round) {
  _langwaipo_sleep_effect.Play(kSleepEffect, _figure.role, Brow());
  ShowRound(PlayEffect(kDayEffect, _figure.role, Brow()), round, kDayRounds);
}

void EnemyFighterAppear::LangWaiPo_night(int round) {
  _langwaipo_sleep_effect.Release();
  ShowRound(PlayEffect(kNightEffect, _figure.role, Brow()), round, kNightRounds);
}

void EnemyFighterAppear::Buffer_MianYi(bool on) {
  if (!on) return _mianyi_effect.Release();
  _mianyi_effect.Play(kImmunityEffect, _figure.role, Chest());
}

void EnemyFighterAppear::FixSongshuBundle() {
  if (_figure.material) _figure.material->set_shader(Shader::Find("SM/SkelRoleMask"));
  const Ref<Template> mask_template = BuiltinAssets::Get<Template>("img/sprite_mask");
  if (!mask_template) return;
  const Weak<SceneObject> mask = mask_template->Instantiate(_figure.model);
  mask->name = "mask";
  // Clears the template's own placement first; position and scale are then set for the mask.
  mask->transform()->ResetLocal();
  mask->transform()->SetLocalPosition({0, -10, 0});
  mask->transform()->SetLocalScale({700, 500, 1});
  SceneObjectUtils::SetLayerRecursively(mask, ObjLayer::Object);
}

// Status 1 settles in the second idle and 2 in the first; other values change nothing.
void EnemyFighterAppear::ChangeHuoPaoStatus(int32_t status) {
  if (!fighter->IsHuoPao()) return Log::LogError("这个怪不是火炮");
  if (status == 1) PlayOnce("skill1", IDLE_ANIM2);
  if (status == 2) PlayOnce("skill2", IDLE_ANIM);
}

void EnemyFighterAppear::RongyanPrepareFight() {
  // Keeps `FlashWhite` from playing the lava hit effect until `PlayAttackAnim` clears the flag.
  _is_rongyan_prepare = true;
  HasDropableItem ? PlayOnce("attack", "idle3") : PlayOnce("attack2", "idle4");
}

void EnemyFighterAppear::XuerenBossChangePhrase() {
  fighter->third_skill_cnt = 0;
  // With the flag already down, `UpdateDropableItem` returns early and does not play the hurt clip
  // a second time.
  HasDropableItem = false;
  PlayOnce(GetHurnAnimName(), IDLE_ANIM2);
}

void EnemyFighterAppear::PlayBossBarEffect(int32_t effect_id) {
  if (_head_info_node && _head_info_node->IsBossNode) PlayEffect(effect_id, _head_info_node->go);
}

void EnemyFighterAppear::PlaySantoulongBufferEffect() { PlayBossBarEffect(kDragonStackEffect); }

void EnemyFighterAppear::PlaySantoulongBufferEffect_Full() { PlayBossBarEffect(kDragonFullEffect); }

void EnemyFighterAppear::PlaySantoulongBufferEffectText(int32_t count, int32_t max_count) {
  if (_head_info_node && _head_info_node->IsBossNode) _head_info_node->PlaySanTouLongBufferText(count, max_count);
}

// Each id breaks once. Without a skeleton behaviour nothing is recorded, so a later call can still
// break the carriage.
void EnemyFighterAppear::PlayHuoPaoDestroy(int32_t res_id, bool has_anim) {
  if (!_skel_behavior || _destroyed_huoche.Contains(res_id)) return;
  _destroyed_huoche.push_back(res_id);
  const int* number = kCarriageNumbers.Find(res_id);
  if (!number) return;
  has_anim ? _huopao_task->Start(BreakCarriage(*number)) : ShowBrokenCarriage(*number);
}

// The swap sits in the leave handler, so it comes after the pause that lets the hurt clip show.
Routine EnemyFighterAppear::BreakCarriage(int number) {
  Task::SetLeave({this, [this, number] { ShowBrokenCarriage(number); }});
  PlayOnce(Format("hurt{0}", number), IDLE_ANIM);
  co_yield 300;
}

// For id 21020 the number is 2, so "gongji2" gets "gongji2_b". The behaviour is checked again
// because it may have gone during the pause.
void EnemyFighterAppear::ShowBrokenCarriage(int number) {
  if (_skel_behavior) _skel_behavior->SetAttachment(Format("gongji{0}", number), Format("gongji{0}_b", number));
}

}  // namespace dravik::fight
