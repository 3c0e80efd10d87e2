/*
 * Handles the drops lying on the battlefield, from their reveal to what they do when set off. The
 * server's data and the players' pieces reach a drop separately; once both are there, the drop
 * calls OnFightBufferTrigger, which acts by the drop's sort. _drop_buffer_dict holds the drops by
 * id and is what the reveal, the server's updates and the enemies' triggers look them up in.
 */
#include "battle/director/actions/hit_display.h"
#include "battle/director/battle.h"
#include "battle/director/field/drop_buffer_item.h"
#include "battle/director/field/field_effects.h"
#include "battle/director/field/loot.h"
#include "battle/screen/fight_panel.h"
#include "data/defs/battle_defs.h"
#include "data/defs/skill_defs.h"
#include "data/entity/item.h"
#include "platform/scene/transform.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

using PackFight::BattleDropTrigger;

// New drops are revealed by a light that sweeps over the shaded field, from a little outside its first column.
constexpr int32_t kSweepEffect = 412003;
// How dark the field gets while the light sweeps.
constexpr float kSweepShade = 0.5F;
constexpr float kShadeInSeconds = 0.5F;
constexpr float kShadeOutSeconds = 1.5F;
constexpr float kSweepSeconds = 1.2F;
constexpr float kSweepLength = 12;
// Used twice: it sets the start back from the field, and it is added again when the light's way is
// compared with a column.
constexpr float kSweepMargin = 2;
constexpr float kSweepHeight = 3;
constexpr int kPauseAfterSweep = 800;
// The counter comes a little after the drop itself.
constexpr int kCounterDelay = 200;

}  // namespace

Routine Battle::_AddDropBufferEffect(Repeated<PackFight::BattleDropItem> drop_buffer) {
  // Stops the shading whenever this routine leaves, so that the field does not stay dark if it is
  // cut short.
  Task::SetLeave({this, &Battle::StopSkillFadeIn});
  co_yield Task::Call(_PlaySkillFadeIn(0, kSweepShade, kShadeInSeconds));
  // Runs beside the sweep, whereas the darkening above is waited for. The light therefore starts
  // on a field that is fully shaded.
  Task::RunSubTask(_PlaySkillFadeIn(kSweepShade, 0, kShadeOutSeconds));

  const Vector3 across = Normalized(_ground.ground_row);
  // Starts the margin back along both directions of the ground and 3 above it.
  const Vector3 start =
      _ground.ground_start_pos - (Normalized(_ground.ground_forward) + across) * kSweepMargin + kUp * kSweepHeight;
  const Weak<Transform> light = FieldEffects::PlayUntilLeave(kSweepEffect, start);
  TweenUtils::Progress progress(kSweepSeconds, false, nullptr);
  for (int column = 1;; co_yield 0) {
    const float swept = progress.Step() * kSweepLength;
    light->SetPosition(start + across * swept);
    // Column 1 is reached after 3 of the 12 units, a quarter of the sweep, and column 10 exactly
    // at the end. At most one column is revealed per frame, because the counter moves on once per
    // pass.
    if (swept >= kSweepMargin + static_cast<float>(column)) {
      for (const auto& drop : drop_buffer) {
        if (FieldPosition(drop->position).column() == column) Task::RunSubTask(AddDropBufferItem(drop));
      }
      ++column;
    }
    if (progress.Done()) break;
  }

  // At a low frame rate the light outruns the columns.
  for (const auto& drop : drop_buffer) {
    // The id in the dictionary tells which drops have already been revealed. This also catches a
    // drop in a column beyond the tenth.
    if (!_drop_buffer_dict.Contains(drop->aoi_id)) Task::RunSubTask(AddDropBufferItem(drop));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
  // The wait before this covers the lightening and the counters, so the pause begins when the
  // field has settled.
  co_yield kPauseAfterSweep;
}

Routine Battle::AddDropBufferItem(Ref<PackFight::BattleDropItem> data) {
  // The first drop with an id stays; a second is reported and not shown.
  if (_drop_buffer_dict.Contains(data->aoi_id)) {
    co_return Log.LogError("同样aoi-id的战场buffer已经存在 {0}", *data->aoi_id);
  }
  const auto drop = New<DropBufferItem>(*data, GetGroundPostion(FieldPosition(data->position)), this);
  // Entered before the delay, so that the drop can already be found while its counter is still to
  // come.
  _drop_buffer_dict.Add(drop->aoi_id, drop);
  co_yield kCounterDelay;
  drop->InitHpEffect();
}

void Battle::ClearDropBuffers() {
  // Each drop has to clean up its effects and scene object before the dictionary lets go of it.
  for (const auto& drop : _drop_buffer_dict.Values()) drop->Clear();
  _drop_buffer_dict.clear();
}

// Updates go before triggers, so a drop has its new values when it is set off. An unknown id is
// reported, and the remaining entries are still handled.
void Battle::SysServerDrops(const PackFight::BattleDrop& drop) {
  for (const auto& update : drop.update_drop) {
    if (const auto item = _drop_buffer_dict.Get(update->aoi_id)) {
      item->SetTriggerUpdateByServer(*update);
    } else {
      Log.LogError("更新不存在的战场buffer aoi_id：{0}", *update->aoi_id);
    }
  }
  for (const auto& trigger : drop.triggers) {
    if (const auto item = _drop_buffer_dict.Get(trigger->aoi_id)) {
      item->SetTriggerDataByServer(trigger);
    } else {
      Log.LogError("触发不存在的战场buffer aoi_id：{0}", *trigger->aoi_id);
    }
  }
}

void Battle::OnServerBattleDrop(const Ref<PackFight::FightUnit>& /*unit*/) {
  Log.LogError("##########暂时不支持服务器动态加载战场buffer");
}

void Battle::SetTriggerGridData(const Ref<BattleDropTrigger>& tigger_data) {
  _panel->SetFightBufferGridItem(tigger_data);
}

// Reached from a drop that has been set off. Some sorts act only for one kind of trigger, told by
// trigger_sort_id, and do nothing for the other.
void Battle::OnFightBufferTrigger(const DropBufferItem& buffer_item, const Ref<BattleDropTrigger>& tigger_data) {
  if (!tigger_data) return Log.LogError("战场buffer触发，但是缺少服务器端数据, aoi_id {0}", buffer_item.aoi_id);
  const BattleDropTrigger& trigger = *tigger_data;
  switch (buffer_item.SortId()) {
    case BattleDropDefs::SORT_ID_FENGYIN:
      // This seal takes effect only when an enemy set the drop off.
      if (trigger.trigger_sort_id == DropBufferItem::kByEnemy) SysServerFighterBuffer(trigger.buffer, true);
      return;
    case BattleDropDefs::SORT_ID_ADD_HPMP:
    case BattleDropDefs::SORT_ID_REDUCE_HPMP: return OnTriggerEffect_HPMP(trigger);
    case BattleDropDefs::SORT_ID_ADD_RUNE:
      if (trigger.trigger_sort_id != DropBufferItem::kByPieces) return;
      return _panel->TriggerFightBufferGridItem(tigger_data, buffer_item.world_postion);
    case BattleDropDefs::SORT_ID_GET_EQUIPS:
      if (trigger.trigger_sort_id != DropBufferItem::kByPieces) return;
      // Run in a task of its own, so the caller does not wait for the flight. A missing equip or
      // number is passed on as 0.
      _drop_effect_tasks->Run(_panel->PlayDropItemEffect(buffer_item.world_postion, trigger.equip_id.value_or(0),
                                                         trigger.equip_num.value_or(0)));
      return;
    case BattleDropDefs::SORT_ID_ADD_BUFF:
      // Without any drop effects neither the buffers nor the retinues are applied.
      if (!trigger.drop_effects) return;
      SysServerFighterBuffer(trigger.buffer, true);
      return SysServerFighterRetinue(trigger.retinue, true);
    default: return;
  }
}

void Battle::OnTriggerEffect_HPMP(const BattleDropTrigger& tigger_data) {
  for (const auto& drop_effect : tigger_data.drop_effects) {
    const Ref<Fighter> fighter = GetFighter(drop_effect->target_id);
    const int64_t hp = drop_effect->hp_change.value_or(0);
    const int32_t mp = drop_effect->mp_change.value_or(0);
    if (hp < 0) HitDisplay::FlushWhite(fighter);

    // The drop's result is packed as a skill's effect, so that TargetOnEffect can apply it like
    // any other hit.
    const auto hit = New<PackFight::SkillEffect>();
    hit->hp_change = hp;
    hit->mp_change = mp;
    hit->retinue_hp_change = drop_effect->retinue_hp_change;
    TargetOnEffect(fighter, hit);

    using namespace SkillDefs;
    // Health and energy are judged apart, so a drop that changes both plays two looks, and a
    // change of 0 plays none.
    if (hp != 0) PlayCommonBufferEffect(hp < 0 ? SKILL_EFFECT_TYPE_REDUCE_HP : SKILL_EFFECT_TYPE_ADD_HP, fighter);
    if (mp != 0) PlayCommonBufferEffect(mp < 0 ? SKILL_EFFECT_TYPE_REDUCE_MP : SKILL_EFFECT_TYPE_ADD_MP, fighter);
  }
}

Routine Battle::_PlayEnemyTriggerFightBuffer(Repeated<BattleDropTrigger> triggers) {
  for (const auto& trigger : triggers) {
    const Ref<DropBufferItem> drop = _drop_buffer_dict.Get(trigger->aoi_id);
    if (!drop) {
      Log.LogError("触发不存在的战场buffer {0}", *trigger->aoi_id);
      continue;
    }
    // Has to come before the loop below: this call enters the board-wide seals into the battle,
    // and the panel then looks them up by id.
    drop->TriggerByEnemy(trigger);
    if (drop->SortId() != BattleDropDefs::SORT_ID_FENGYIN || !trigger->buffer) continue;
    for (const auto& seal : trigger->buffer->insert_buffers) {
      // Only seals for the whole board get an icon here. The routine ends after all these icons
      // have finished.
      if (seal->host_aoi_id <= 0) Task::RunSubTask(_panel->AddGlobalBuffer(seal->id));
    }
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

void Battle::AddDropEquip(int32_t equip_id, int32_t num) {
  const auto item = _drop_info.emplace_back(New<entity::RewardEquipItem>());
  item->equip_id = equip_id;
  item->num = num;
  // Shows the number of entries, not of pieces: two entries of 5 pieces each show 2.
  _panel->SetDropEquipNum(_drop_info.size());
}

// Tries out the loot flight with two fixed equips, starting from the first enemy id, whose fighter
// must be present.
void Battle::DEBUG_DROP() {
  const OrderedMap<int32_t, int32_t> drop{{21020001, 1}, {21020002, 1}};
  _drop_effect_tasks->Run(Loot::PlayDropEffect(_panel, _ground, GetFighter(kLastHeroId + 1)->postion, false, drop));
}

}  // namespace dravik::fight
