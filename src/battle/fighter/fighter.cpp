/*
 * Keeps a fighter's reported values and shown values apart, and works out its place on the field.
 * `SysServerHpMPData` writes `hp` and `mp` silently; the `ChangeUI`, `Sys` and `Reset` methods
 * then move `ui_hp` and `ui_mp` and send a notice. Rows come from the countdown through
 * `RowOfRound`, columns from `current_column`.
 */
#include "battle/fighter/fighter.h"

#include "battle/director/battle_tuning.h"
#include "battle/engine/lua_manager.h"
#include "battle/protocol/fight_unit.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "platform/host/clock.h"

namespace dravik::fight {
namespace {

using Pluzzles::PluzzlesDef::DefaultColumn;

/// The cannon keeps its distance whatever its countdown.
constexpr int kCannonRound = 3;
constexpr int kNumberSlots = 6;
/// Seconds after which the floating numbers start again at the first slot.
constexpr float kNumberPause = 1;

// Without the local engine the callers fall back to the plain values: energy is not forbidden, and
// attack and defence come without buffers.
bool EngineKnows(int32_t id) { return id > 0 && App::config->use_local_lua; }

}  // namespace

// Round 3 gives row 9, or 8 with `no_move_round_1`, where round 1 already stands in the front row.
int Fighter::RowOfRound(int round) { return round + kFrontRow - (BattleTuning::no_move_round_1 ? 1 : 0); }

void Fighter::SysServerHpMPData(const Ref<PackFight::FightObjectUpdate>& obj_update) {
  hp = obj_update->hp.value_or(hp);
  mp = obj_update->mp.value_or(mp);
  third_skill_cnt = obj_update->third_skill_cnt.value_or(third_skill_cnt);
  appear_status = obj_update->appear_status.value_or(appear_status);
}

void Fighter::ChangeUIHp(int64_t change) {
  ui_hp = Clamp(ui_hp + change, 0, max_hp);
  Notice(FighterNotice::UpdateHp);
}

void Fighter::ChangeUIMp(int32_t change_mp) {
  ui_mp += change_mp;
  // With `mp` at 50, a gain of 20 on a shown 45 stops at 50. A loss skips this cap and is only
  // held between 0 and `max_mp` below.
  if (change_mp > 0) ui_mp = std::min(ui_mp, mp);
  ui_mp = std::min(std::max(ui_mp, 0), max_mp);
  Notice(FighterNotice::UpdateMp);
}

void Fighter::SysMp() {
  ui_mp = mp;
  Notice(FighterNotice::UpdateMp);
}

void Fighter::ResetUIHp() {
  if (!appear || ui_hp == hp) return;
  ui_hp = hp;
  Notice(FighterNotice::UpdateHp);
}

void Fighter::ResetUIMp() {
  if (appear && ui_mp != mp) SysMp();
}

bool Fighter::IsForbiddenMP() const { return EngineKnows(id) && BaseMM::lua->IsForbiddenMP(id); }

float Fighter::GetAttackWithBuffer() const {
  return EngineKnows(id) ? BaseMM::lua->GetAttackWithBuffer(id) : static_cast<float>(attack);
}

float Fighter::GetDefenceWithBuffer() const {
  return EngineKnows(id) ? BaseMM::lua->GetDefenceWithBuffer(id) : static_cast<float>(defence);
}

bool Fighter::InColumn(int column) const {
  // Shifts the board column to count from 1. A fighter at column 3 with size 2 fills 3 and 4,
  // which are board columns 2 and 3.
  return current_column() <= column + 1 && column + 1 < current_column() + body_size;
}

bool Fighter::ColumnInScene() const { return current_column() >= -1 && current_column() <= DefaultColumn + 1; }

bool Fighter::ColumnInFight() const {
  // Asks whether any part of the body is on the board: at column 0, size 2 reaches column 1 and
  // counts, size 1 does not. `ColumnInScene` looks at the left edge alone.
  return body_size > 0 && current_column() <= DefaultColumn && current_column() + body_size > 1;
}

void Fighter::Update2DPos() {
  row = RowOfRound(IsHuoPao() ? kCannonRound : left_round);
  pos = {row, pos.column()};
}

bool Fighter::CanAttackByGrid() const {
  // Relies on `row` being current, so `Update2DPos` must have run. This rule comes first and also
  // decides for a hidden glider.
  if (is_hide_monster) return start_row == row || left_round < 2;
  return !IsHuaxiang() || third_skill_cnt == 0;
}

int Fighter::PlayUIHpIndex() {
  // After six numbers the index is 7 and goes back to 1. Asking does not advance the slot;
  // `AddPlayUIIndex` has to follow each number shown.
  if (HostClock::Time() - _last_play_ui_hp_time > kNumberPause || _play_ui_hp_index > kNumberSlots) {
    CleamHpEffectIndex();
  }
  return _play_ui_hp_index;
}

void Fighter::AddPlayUIIndex() {
  ++_play_ui_hp_index;
  _last_play_ui_hp_time = HostClock::Time();
}

bool Fighter::HasShadow() const {
  return !(IsXueren() || IsTrain() || res_id == MonsterRes::kDragon || IsRongyan() || IsShiPo() || IsSanTouLong() ||
           IsSongshu());
}

}  // namespace dravik::fight
