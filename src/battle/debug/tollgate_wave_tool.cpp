/*
 * Steps through the monster waves, holds the loaded rows for editing, and writes them out as
 * comma-separated lines. Loading joins each wave row with its monster's size and its art's scales,
 * and refreshing passes the edited records to the battle. `InitBattle` has to come first, since it
 * supplies the battle and the sorted ids that the other methods use.
 */
#include "battle/debug/tollgate_wave_tool.h"

#include "battle/debug/wave_monster_data.h"
#include "battle/director/battle.h"
#include "core/log/log.h"
#include "core/task/task_runners.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/all.h"
#include "platform/host/folders.h"
#include "ui/common/common_message_panel.h"
#include "util/convert/convert_utils.h"

namespace dravik::fight {

REGISTER_COMPONENT(TollgateWaveTool);

std::string TollgateWaveTool::DefaultDumpPath() {
  // Taking out the folder's name puts the file beside it: "Game/Assets/WaveMonster.csv" becomes
  // "Game/WaveMonster.csv".
  return Replace(Folders::Program().string() + "/WaveMonster.csv", "Assets/", "");
}

void TollgateWaveTool::InitBattle(const Weak<Battle>& battle) {
  _battle = battle;
  _wave_ids.clear();
  for (const Ref<entity::TollgateWaveMonster>& row : DB::TollgateWaveMonsterList) {
    if (!_wave_ids.Contains(row->wave_id)) _wave_ids.push_back(row->wave_id);
  }
  // `NextWave` goes by place in this list, so sorting makes it climb by id.
  _wave_ids.Sort();
}

void TollgateWaveTool::LoadWave() {
  const SharedArray<Ref<entity::TollgateWaveMonster>> rows = _battle->Test_LoadWave(WaveId);
  // Emptied before the null check, so a failed load does not leave the rows of the wave before.
  Monsters.clear();
  if (!rows) return;
  for (const Ref<entity::TollgateWaveMonster>& row : rows) {
    const Ref<WaveMonsterData> monster = New<WaveMonsterData>();
    ConvertUtils::CopyProbufFields(*row, *monster);
    // A row without its monster or its art is left out, and the others load.
    const Ref<entity::MonsterBase> base = DB::MonsterBaseMap.Find(monster->monster_id);
    if (!base) {
      Log::LogError("MonsterBase has no row for the monster {0} of wave monster {1}", monster->monster_id, monster->id);
      continue;
    }
    const Ref<entity::ArtConfig> art = DB::ArtConfigMap.Find(base->res_id);
    if (!art) {
      Log::LogError("ArtConfig has no row for the art {0} of wave monster {1}", base->res_id, monster->id);
      continue;
    }
    // A 0 stands for the monster's own size. It is replaced by the real number, which the battle's
    // range check needs, and `DumpWave` turns it back.
    if (monster->body_size == 0) monster->body_size = base->body_size;
    monster->scale = art->scale;
    monster->height = art->height;
    monster->scale_two = art->scale_two;
    Monsters.push_back(monster);
  }
}

void TollgateWaveTool::NextWave() {
  const int index = _wave_ids.IndexOf(WaveId);
  // With the ids 3, 5 and 9, 5 leads to 9 and 9 back to 3; an id that is not in the list also
  // leads to 3.
  const int next = index < 0 || index + 1 >= _wave_ids.size() ? 0 : index + 1;
  WaveId = _wave_ids[next];
  LoadWave();
}

void TollgateWaveTool::Refresh() { SceneTask::Run(RefreshAll()); }

Routine TollgateWaveTool::RefreshAll() {
  const Ref<Battle> battle = _battle.Lock();
  // A copy of the list, because `Monsters` may be refilled while the coroutine waits. The records
  // are shared, so values that a refresh changes still show in the tool.
  const Array<Ref<WaveMonsterData>> monsters = Monsters;
  for (const Ref<WaveMonsterData>& monster : monsters)
    co_yield Task::Call(battle->Test_RefreshMonster(monster, monsters));
}

void TollgateWaveTool::DumpWave() const {
  std::string lines;
  for (const Ref<WaveMonsterData>& monster : Monsters) {
    // The table leaves the monster's own size as 0.
    const Ref<entity::MonsterBase> base = DB::MonsterBaseMap.Find(monster->monster_id);
    // If the monster's own size is 1, a row of size 2 writes 2 and a row of size 1 writes 0.
    // Without a monster row the number is written as it is.
    const bool own_size = base && monster->body_size == base->body_size;
    lines += Format("{0},{1},{2},{3},{4},{5}\n", monster->id, monster->wave_id, monster->monster_id, monster->column,
                    monster->scene_wait_round, own_size ? 0 : monster->body_size);
  }
  // Appending lets several waves gather in one file; a wave dumped twice stands in it twice.
  Files::Append(dump_path, lines);
  Log::LogError("输出完成，{0}", dump_path);
}

void TollgateWaveTool::ClearDump() const {
  // The answer comes later, so the path is copied: the file that is emptied is the one set when
  // the question was asked, and the tool itself is not needed.
  const std::string path = dump_path;
  CommonMessagePanel::ShowYesNo("", "确认清除导出信息?", [path] {
    Files::Write(path, "");
    Log::LogError("清空完成，{0}", path);
  });
}

}  // namespace dravik::fight
