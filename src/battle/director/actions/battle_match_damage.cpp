/*
 * Takes a matched piece from the board to its hit on the enemies. `_OnPlayTrimatchHurt` waits
 * until the screen has flown the piece off the board, sends an orb along its column, and hands the
 * harms to `LandPiece`, which gives each to `TargetOnEffect` and then sends mp to the heroes. The
 * server's answer may arrive in `result` before or during the flight, and no piece lands without
 * it. A piece's column is one less than the matching column of the ground, hence the `+ 1` in
 * places.
 */
#include "battle/board/fight_trimatch_result.h"
#include "battle/director/actions/hit_display.h"
#include "battle/director/battle.h"
#include "battle/director/field/drop_buffer_item.h"
#include "battle/director/field/field_effects.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "data/defs/battle_defs.h"
#include "platform/host/clock.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/partical_def.h"

namespace dravik::fight {
namespace {

/// On the enemy that takes a hit in another's place.
constexpr int32_t kPieceBlockEffect = 411138;
constexpr int32_t kBubbleBlockEffect = 412138;
constexpr float kImpactSeconds = 1;

// In world units. The board and the cards lie before the ground, on the player's side.
constexpr float kFlightHeight = 0.38F;
constexpr float kArrivalDistance = 1;
constexpr float kBoardDistance = 13;
constexpr float kBoardRowStep = 1.5F;
constexpr float kCardDistance = 10.5F;
constexpr float kCardStep = 1.37F;
constexpr float kMiddleCardOffset = 4.49F;

/// The milliseconds in which the screen flies the piece from its cell to the top of the board.
int ScreenFlightTime(const AttackItem& item) {
  const float height = BattleTuning::ui_fly_dest_y - BoardView::GetItemPostion(item.row, item.column).y;
  // The speed is per second and the result in milliseconds: a height of 600 at a speed of 2000
  // takes 600 / 2 = 300 ms, plus the wait before the flight.
  return BattleTuning::ui_wait_before_fly + TruncToInt(height / (BattleTuning::ui_fly_speed / 1000));
}

Vector3 GetTrimatchAttackItemPostion(const GroundInfo& ground, const AttackItem& item) {
  // Each further row starts farther back from the ground: row 0 at 13, row 2 at 13 + 1.5 * 2 = 16.
  const float distance = kBoardDistance + kBoardRowStep * static_cast<float>(item.row);
  Vector3 position = ground.ground_start_pos - Normalized(ground.ground_forward) * distance +
                     ground.ground_row * (static_cast<float>(item.column) + 0.5F);
  position.y = ground.center_postion.y;
  return position;
}

FightAnimType AnimTypeOf(const PackFight::SkillEffect& harm) {
  switch (harm.harm_type.value_or(0)) {
    case FightDefs::HARM_SHOW_TYPE_CRITICAL: return FightAnimType::STRONG;
    case FightDefs::HARM_SHOW_TYPE_WEAK: return FightAnimType::WEAK;
    case FightDefs::HARM_SHOW_TYPE_WEAK_POINT: return FightAnimType::ON_WEAK;
    default: return FightAnimType::DEFAULT;
  }
}

}  // namespace

Routine Battle::_OnPlayTrimatchHurt(Ref<FightTrimatchResult> result, AttackItem item) {
  // The three waits add up to the screen's part of the journey; without them the orb would appear
  // while the piece is still on the board.
  co_yield emlimation_wait;
  co_yield ScreenFlightTime(item);
  co_yield ui_trans_wait_time;

  const Vector3 lift = kUp * kFlightHeight;
  const auto place_in_row = [&](int row) { return GetGroundPostion(FieldPosition(row, item.column + 1)) + lift; };
  const int first_row = _currnet_enemy->GetFirstRowOnColumn(item.column);
  const Vector3 start = GetTrimatchAttackItemPostion(_ground, item) + lift;
  // A first aim, taken before the answer is known: the nearest occupied row, or a fixed row if the
  // column is empty.
  Vector3 end = place_in_row(first_row >= 1 ? first_row : fly_ground_stop_row_if_miss);
  // Fixed for the whole flight. The answer can move `end` only to another row of the same column,
  // so afterwards just the length of the course is measured anew.
  const Vector3 direction = Normalized(end - start);
  const Weak<Transform> orb =
      FieldEffects::PlayUntilLeave(ParticalDef::GetTrimatchID(item.color_id(), TrimatchEffectType::FLYGROUND), start);

  for (const auto& drop : _drop_buffer_dict.Values()) {
    if (drop->triggerd || drop->position.column() != item.column + 1) continue;
    // Each waiting buffer in the column goes off as the orb passes: at a distance of 10 and a
    // speed of 20 that is after 500 ms.
    const int passing_time = TruncToInt(glm::distance(drop->world_postion, start) / fly_ground_speed * 1000);
    Task::RunSubTask(DelayAction(passing_time, {drop, &DropBufferItem::TriggerByGridItem}));
  }

  // The piece sets off without the answer, and waits at the end of its course if that is late: landing as a miss would
  // lose the harms of the answer and the buffers that they bring, which nothing else applies.
  Repeated<PackFight::SkillEffect> harms;
  bool answered = false;
  for (const float start_time = HostClock::Time();; co_yield 0) {
    // The answer is taken up once, in the first frame that finds it.
    if (!answered && result->has_server_data) {
      answered = true;
      // If the answer holds nothing for this cell, `harms` stays empty and the piece lands as a
      // miss.
      if (const auto harm = result->GetHarmInfo(item.postion)) {
        // A target row of zero or less keeps the first aim.
        if (harm->target_row > 0) end = place_in_row(harm->target_row);
        harms = harm->harms;
        HitDisplay::PlayBodyEffect(GetFighter(harm->real_target.value_or(0)), kPieceBlockEffect);
      }
    }
    const float flown = (HostClock::Time() - start_time) * fly_ground_speed;
    // The orb stops 1 short of the target. With 12 between start and end it holds at 11 until the
    // answer is there.
    const float course = glm::distance(start, end) - kArrivalDistance;
    if (answered && flown > course) break;
    orb->SetPosition(start + direction * std::min(flown, course));
  }

  // The landing is awaited first, and then the buffers set off along the way, so the routine ends
  // when both are done.
  co_yield Task::Call(LandPiece(item, harms, end, result->packet_seq_id));
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine Battle::LandPiece(AttackItem item, Repeated<PackFight::SkillEffect> harms, Vector3 place, int32_t pack_seq_id) {
  const int color = item.color_id();
  const bool has_hero = _self_fighter_color_dict.Contains(color);
  for (const auto& harm : harms) {
    const bool on_enemy = IsEnemyId(harm->target_id);
    if (on_enemy) {
      BaseMM::partical->PlayOnceEffect(ParticalDef::GetTrimatchID(color, TrimatchEffectType::HIT), place,
                                       kImpactSeconds);
    }
    const Ref<Fighter> target = GetFighter(harm->target_id);
    // If no hero has the piece's color, each hit shows its number in the style of a miss, whatever
    // kind of harm it is.
    TargetOnEffect(target, harm, has_hero ? AnimTypeOf(*harm) : FightAnimType::MISS, item, pack_seq_id);
    // The exchange comes last in the condition, so the lesson is used up only by a hit that really
    // gives an enemy mp, and it runs once.
    if (target && on_enemy && harm->mp_change.value_or(0) > 0 && std::exchange(_teach_boss_mp, false)) {
      co_yield Task::Call(FightStudy_BossMP());
    }
  }

  // Mp is sent even if the piece hit nothing; the last argument tells the panel so.
  PlayTrimatchAddMpEffect(place, color, harms.empty());
  if (harms.empty()) {
    BaseMM::partical->PlayOnceEffect(ParticalDef::ID_ITEM_MISS_BOOM, place, kImpactSeconds);
    BaseMM::sound->PlayUISound(SoundDef::ID_GRID_MISS);
  }
}

// Has no flight: it waits for the answer and applies the harms on the spot. A cell without harm
// ends quietly, with neither the miss effect nor any mp.
Routine Battle::_OnPlayTrimatchHurt_PaoPao(Ref<FightTrimatchResult> result, AttackItem item) {
  co_yield emlimation_wait;
  while (!result->has_server_data) co_yield 0;
  const auto harm = result->GetHarmInfo(item.postion);
  if (!harm) co_return;
  HitDisplay::PlayBodyEffect(GetFighter(harm->real_target.value_or(0)), kBubbleBlockEffect);
  for (const auto& effect : harm->harms) {
    TargetOnEffect(GetFighter(effect->target_id), effect, FightAnimType::DEFAULT, item, result->packet_seq_id);
  }
}

void Battle::PlayTrimatchAddMpEffect(Vector3 world_pos, int color_id, bool miss) {
  for (const auto& hero : _self_fighter_color_dict.Get(color_id)) {
    // Heroes who could not take the mp are left out, so nothing flies to them.
    if (hero->IsDead() || hero->IsFullUIMp() || hero->IsForbiddenMP()) continue;
    _add_mp_effect_tasks->Run(_panel->_PlayTrimatchAddMpEffect(world_pos, color_id, hero, miss));
  }
}

Vector3 Battle::GetUITarget3DPostion(int pos) const {
  // Positions count from 1. Of four cards, the first lies at 1 - 2.5 = -1.5 steps and the last at
  // 1.5, so the row stays centered for any number of cards.
  const float from_middle = static_cast<float>(pos) - static_cast<float>(_self_fighter_list.size() + 1) / 2;
  return _ground.ground_start_pos - Normalized(_ground.ground_forward) * kCardDistance +
         Normalized(_ground.ground_row) * (kMiddleCardOffset + from_middle * kCardStep);
}

}  // namespace dravik::fight
