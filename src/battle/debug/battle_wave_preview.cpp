/*
 * Puts a wave from the tables into the running battle and applies edits to its monsters in place.
 * `Test_LoadWave` has the fighters made, places them and starts their views; `Test_RefreshMonster`
 * then finds a fighter by the id of an edited row and carries over its art, size and position. A
 * row that fails a check is logged before anything of its fighter is changed.
 */
#include "battle/debug/wave_monster_data.h"
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/task/task_runners.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/all.h"

namespace dravik::fight {
namespace {

constexpr int kMostWaitRounds = 5;
/// A wave's monster stands this far behind the rows that a battle's first wave takes, further by each round it waits.
constexpr int kWaitingRowsCode = 50;
constexpr int kRowCode = 10;
constexpr float kSwapSeconds = 0.2F;

// The view is built over several turns, so the effect waits until it is done, and the head info
// follows one turn later.
Routine Test_PreviewMonster(Ref<EnemyFighterAppear> view) {
  while (!view->IsDone) co_yield 0;
  view->PlayAppearEffect(0, true);
  co_yield 0;
  view->ShowHeadInfo(true);
}

Routine SwapModel(Ref<EnemyFighterAppear> view, int32_t res_id) {
  // The old model goes before the new art id is set and built. The routine ends when the new one
  // has finished appearing, so a caller that awaits it can go on with the finished view.
  view->ReleasSkelRole();
  view->Test_ResID(res_id);
  view->BuildSkelRole(false);
  while (!view->IsDone) co_yield 0;
  view->PlayAppearEffect(kSwapSeconds, false);
  while (view->IsAppearing) co_yield 0;
}

/// Logs the first value that is out of range.
bool IsValid(const WaveMonsterData& row) {
  const auto check = [&](std::string_view name, int32_t value, int32_t most) {
    // A 0 fails too. A row whose size is 0 in the table must therefore have the monster's own size
    // filled in before it comes here.
    if (value >= 1 && value <= most) return true;
    Battle::Log.LogError("wave_monster{0}， {1} error：{2}", row.id, name, value);
    return false;
  };
  constexpr int kColumns = Pluzzles::PluzzlesDef::DefaultColumn;
  return check("column", row.column, kColumns) && check("scene_wait_round", row.scene_wait_round, kMostWaitRounds) &&
         check("body_size", row.body_size, kColumns);
}

/// The art values belong to the monster, so its other rows follow.
void ApplyArt(const WaveMonsterData& edited, entity::ArtConfig& art, const Array<Ref<WaveMonsterData>>& rows) {
  const auto apply = [&](float& art_value, float WaveMonsterData::* field) {
    // An equal value ends here. Otherwise the art row is changed, and with it the other rows of
    // the monster; if they kept the old value, their own refresh would set it back.
    if (art_value == edited.*field) return;
    art_value = edited.*field;
    for (const auto& row : rows) {
      if (row->monster_id == edited.monster_id) (*row).*field = art_value;
    }
  };
  // Size 2 has a scale of its own, and the other sizes share `scale`.
  edited.body_size == 2 ? apply(art.scale_two, &WaveMonsterData::scale_two) : apply(art.scale, &WaveMonsterData::scale);
  apply(art.height, &WaveMonsterData::height);
}

}  // namespace

SharedArray<Ref<entity::TollgateWaveMonster>> Battle::Test_LoadWave(int32_t wave_id) {
  // The null tells the caller that nothing was loaded, as opposed to a wave without rows.
  if (!_currnet_enemy) {
    Log.LogError("请稍后再试");
    return nullptr;
  }
  const auto rows = _currnet_enemy->Test_LoadWave(wave_id);
  for (const auto& fighter : _currnet_enemy->fighter_list) {
    fighter->Update2DPos();
    fighter->postion = GetGroundPostion(fighter->pos, fighter->body_size, fighter->column_offset);
    fighter->InitEnemyAppear(_ground.grid_center_obj);
    // Not awaited: the rows are returned while the views are still being built.
    SceneTask::Run(Test_PreviewMonster(fighter->EnemyAppear()));
  }
  return rows;
}

Routine Battle::Test_RefreshMonster(Ref<WaveMonsterData> wave_monster, Array<Ref<WaveMonsterData>> monsters) {
  const Ref<Fighter> fighter = GetFighter(wave_monster->id);
  if (!fighter) co_return Log.LogError("不存在的波次怪物唯一id{0}", wave_monster->id);
  if (!IsValid(*wave_monster)) co_return;

  const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap.Find(wave_monster->monster_id);
  if (!monster) {
    co_return Log.LogError("MonsterBase has no row for the monster {0} of wave monster {1}", wave_monster->monster_id,
                           wave_monster->id);
  }
  const int32_t res_id = monster->res_id;
  const Ref<entity::ArtConfig> art = DB::ArtConfigMap.Find(res_id);
  if (!art)
    co_return Log.LogError("ArtConfig has no row for the art {0} of wave monster {1}", res_id, wave_monster->id);
  // The exchange stores the new art id and gives back the old one, so the model is rebuilt only if
  // they differ, and the rest waits for it.
  if (std::exchange(fighter->res_id, res_id) != res_id) co_yield Task::Call(SwapModel(fighter->EnemyAppear(), res_id));
  ApplyArt(*wave_monster, *art, monsters);

  fighter->left_round = wave_monster->scene_wait_round;
  fighter->body_size = wave_monster->body_size;
  // The code has the row in its tens and the column in its ones: column 3 with 2 rounds to wait
  // gives 3 + 20 + 50 = 73.
  fighter->pos = FieldPosition(wave_monster->column + wave_monster->scene_wait_round * kRowCode + kWaitingRowsCode);
  fighter->Update2DPos();
  fighter->postion = GetGroundPostion(fighter->pos, fighter->body_size, fighter->column_offset);
  // Both notices come after the fields are set, so that whoever handles them finds the new size
  // and position together.
  fighter->Notice(FighterNotice::UpdateBodySize);
  fighter->Notice(FighterNotice::UpdatePostion);
}

}  // namespace dravik::fight
