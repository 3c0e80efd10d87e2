/*
 * Plays what a dead enemy leaves behind. After a pause for the death, `PlayDropEffect` either
 * opens chests in turn or flings a boss's items in overlapping arcs. Each item has its own
 * routine, which shows a looping effect and then hands the item to the battle panel. The loop
 * lives as long as that routine, so the item stays visible until the panel's part is over.
 */
#include "battle/director/field/loot.h"

#include "battle/director/battle.h"
#include "battle/director/field/field_effects.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight::Loot {
namespace {

// Each is the first of three looks, by quality.
constexpr int32_t kThrownItemEffect = 405005;
constexpr int32_t kChestEffect = 405030;
constexpr int32_t kBossBurstEffect = 405009;
constexpr float kBossBurstSeconds = 3;

constexpr int kWaitForDeath = 1000;
constexpr int kWaitForChest = 500;
constexpr int kChestTime = 1200;
constexpr int kThrowStagger = 100;
constexpr int kRestAfterLanding = 500;

/// Until the running routine ends.
Weak<Transform> ShowItem(int32_t first_look, int32_t equip_id, Vector3 position) {
  // The clamp keeps the effect id within the three looks: quality 5 counts as 3, which turns
  // 405005 into 405007, and quality 0 gives 405005 itself. The lookup needs a known id, so both
  // callers test `HasKey` first.
  const int32_t grade = Clamp(DB::EquipBaseDic[equip_id]->quality, 1, 3);
  const Weak<Transform> item = FieldEffects::PlayUntilLeave(first_look + grade - 1, position);
  FieldEffects::FaceCamera(item);
  return item;
}

/// Spread evenly along a line just before the ground. `index` counts from 1.
Vector3 GetBossDropItemPostion(const GroundInfo& ground, int index, int total) {
  // Dividing by `total + 1` leaves a gap at both ends. With a width of 9, two items land at 3 and
  // 6, and a single one at 4.5.
  const float along = GroundInfo::GroundWidth / static_cast<float>(total + 1) * static_cast<float>(index);
  return ground.ground_start_pos - Normalized(ground.ground_forward) + Normalized(ground.ground_row) * along;
}

Routine PlayBossDropBoomItemEffect(Weak<FightPanel> panel, Vector3 start, Vector3 end, int32_t equip_id, int32_t num) {
  if (!DB::EquipBaseDic.HasKey(equip_id)) co_return;
  const Weak<Transform> item = ShowItem(kThrownItemEffect, equip_id, start);
  constexpr float kDuration = BattleTuning::drop_duration;
  TweenUtils::Progress progress(kDuration, false, nullptr);
  for (;; co_yield 0) {
    const float seconds = progress.Step() * kDuration;
    // A parabola over the straight line from start to end. It is zero at both ends and highest at
    // half time, where it reaches gravity times the duration squared, divided by 8.
    const float above_line = BattleTuning::drop_gravity / 2 * seconds * (kDuration - seconds);
    item->SetPosition(progress.At(start, end) + kUp * above_line);
    // Tested after the item has been placed, so the final position is set before the loop ends.
    if (progress.Done()) break;
  }
  co_yield kRestAfterLanding;
  co_yield Task::Call(panel->PlayDropItemEffect(end + kUp, equip_id, num));
}

Routine PlayChest(Weak<FightPanel> panel, Vector3 place, int32_t equip_id, int32_t num) {
  if (!DB::EquipBaseDic.HasKey(equip_id)) co_return;
  ShowItem(kChestEffect, equip_id, place);
  co_yield kChestTime;
  co_yield Task::Call(panel->PlayDropItemEffect(place + kUp, equip_id, num));
}

}  // namespace

Routine PlayDropEffect(Weak<FightPanel> panel, GroundInfo ground, Vector3 origin, bool is_boss,
                       SharedMap<int32_t, int32_t> drop) {
  co_yield kWaitForDeath;
  if (!is_boss) {
    co_yield kWaitForChest;
    // This is only reported; the loop below still plays every entry.
    if (drop.size() > 1) Battle::Log.LogError("非boss的波次，配置了多于1个怪物的掉落");
    BaseMM::sound->PlayUISound(SoundDef::ID_MONSTER_DROP);
    for (const auto& [equip_id, num] : drop) co_yield Task::Call(PlayChest(panel, origin, equip_id, num));
    co_return;
  }

  BaseMM::partical->PlayOnceEffect(kBossBurstEffect, origin, kBossBurstSeconds);
  BaseMM::sound->PlayUISound(SoundDef::ID_BOSS_DROP);
  int index = 0;
  for (const auto& [equip_id, num] : drop) {
    const Vector3 landing = GetBossDropItemPostion(ground, ++index, drop.size());
    // Boss items run side by side, each started a little after the one before. The wait at the end
    // keeps this routine going until the last of them has finished.
    Task::RunSubTask(PlayBossDropBoomItemEffect(panel, origin, landing, equip_id, num));
    co_yield kThrowStagger;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace dravik::fight::Loot
