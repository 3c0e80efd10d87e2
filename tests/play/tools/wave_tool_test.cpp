// The designers' wave preview in a running battle: a wave of the table loaded onto the field, an edit out of range
// refused, a wait moved, another monster's model swapped in, the rows dumped twice and the dump emptied on
// confirmation.

#include "battle/control/fight_control.h"
#include "battle/debug/tollgate_wave_tool.h"
#include "battle/debug/wave_monster_data.h"
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/all.h"
#include "platform/scene/scene_object.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"

namespace dravik {
namespace {

using fight::TollgateWaveTool;
using fight::WaveMonsterData;

class WaveTool : public PlayTest {
 public:
  void SetUp() override {
    ReachHome();
    StartBattle();
    WaitForPanel<FightPanel>();
    WaitUntil("the enemies", [] {
      const Weak<fight::Battle>& battle = PluginMM::fight->Battle();
      return battle && battle->GetEnemyWave() && !battle->GetEnemyWave()->fighter_list.empty();
    });
    RunFor(3);  // The wave's entrance is over.
    tool = SceneObject::Create("wave_tool")->AddComponent<TollgateWaveTool>();
    tool->dump_path = (TestFolder() / "WaveMonster.csv").string();
    tool->InitBattle(PluginMM::fight->Battle());
  }

  Ref<fight::Fighter> FighterOf(const WaveMonsterData& monster) const {
    return PluginMM::fight->Battle()->GetFighter(monster.id);
  }
  void Refresh() {
    tool->Refresh();
    RunFor(0.5);
  }
  /// The skeleton model that the fighter stands as, named after its art; null while it loads.
  Weak<SceneObject> ModelOf(const WaveMonsterData& monster) const {
    const Weak<SceneObject> root = FighterOf(monster)->EnemyAppear()->GetAppearObject();
    const Weak<SceneObject> holder = root ? root->Find("role_node") : nullptr;
    if (!holder) return nullptr;
    for (const Ref<SceneObject>& child : holder->Children()) {
      if (child->name.starts_with("role_")) return child;
    }
    return nullptr;
  }

  /// Loads a wave of the table with at least that many rows that name monsters alone, as the designer picks it; its
  /// first monster.
  Ref<WaveMonsterData> LoadMonstersWave(int monsters = 1) {
    // Ids up to the heroes' last name heroes in the battle; the sample's first waves have such rows.
    const auto is_monster = [](const auto& row) { return row->id > fight::Battle::kLastHeroId; };
    const auto row = DB::TollgateWaveMonsterList.Find([&](const auto& row) {
      return is_monster(row) &&
             DB::TollgateWaveMonsterList.Where([&](const auto& other) { return other->wave_id == row->wave_id; })
                     .Where(is_monster)
                     .size() >= monsters;
    });
    EXPECT_TRUE(row);
    if (!row) return nullptr;
    tool->WaveId = row->wave_id;
    tool->LoadWave();
    // The sample's ids of the heroes' range are left out, so that the edits reach monsters alone.
    tool->Monsters = tool->Monsters.Where([](const auto& monster) { return monster->id > fight::Battle::kLastHeroId; });
    EXPECT_FALSE(tool->Monsters.empty());
    return tool->Monsters.empty() ? nullptr : tool->Monsters[0];
  }
  Array<std::string> DumpedLines() const { return Split(Files::ReadText(tool->dump_path), '\n', EmptyPieces::kDrop); }

  Weak<TollgateWaveTool> tool;
};

TEST_F(WaveTool, RefusesAColumnOutOfRangeMovesAWaitAndAppendsEachDump) {
  const Ref<WaveMonsterData> first = LoadMonstersWave();
  ASSERT_TRUE(first);
  for (const Ref<WaveMonsterData>& monster : tool->Monsters) monster->scene_wait_round = 1;
  EXPECT_EQ(first->wave_id, tool->WaveId);
  ASSERT_TRUE(FighterOf(*first)) << "the wave's monsters stand in the battle";

  const FieldPosition before = FighterOf(*first)->pos;
  first->column = 9;
  {
    const ExpectedErrors errors;
    Refresh();
    EXPECT_TRUE(errors.Has(Format("wave_monster{0}， column error：9", first->id)));
  }
  EXPECT_EQ(FighterOf(*first)->pos, before);

  first->column = 2;
  first->scene_wait_round = 3;
  Refresh();
  EXPECT_EQ(FighterOf(*first)->pos.code, 2 + 3 * 10 + 50);
  EXPECT_EQ(FighterOf(*first)->left_round, 3);

  {
    const ExpectedErrors errors;  // Each dump says where it went, as an error, so that it shows in the console.
    tool->DumpWave();
    tool->DumpWave();
    EXPECT_EQ(errors.Count(), 2);
  }
  const Array<std::string> lines = DumpedLines();
  ASSERT_EQ(lines.size(), 2 * tool->Monsters.size());
  EXPECT_EQ(lines[0], lines[tool->Monsters.size()]);
  const int own_size = DB::MonsterBaseMap[first->monster_id]->body_size;
  const std::string size = first->body_size == own_size ? "0" : ToText(first->body_size);
  EXPECT_TRUE(lines.Contains(Format("{0},{1},{2},2,3,{3}", first->id, first->wave_id, first->monster_id, size)));

  tool->ClearDump();
  WaitForPanel<CommonMessagePanel>();
  {
    const ExpectedErrors errors;
    Tap("btn1");
    WaitUntil("the dump emptied", [&] { return Files::ReadText(tool->dump_path).empty(); });
  }
}

// A row that now names a monster of other art rebuilds that fighter's model, and only that one.
TEST_F(WaveTool, ANewMonsterOfARowSwapsItsModelAndTheOthersKeepTheirs) {
  const Ref<WaveMonsterData> first = LoadMonstersWave();
  ASSERT_TRUE(first);
  for (const Ref<WaveMonsterData>& monster : tool->Monsters) monster->scene_wait_round = 1;
  RunFor(1);  // The loaded wave's entrance.
  const int32_t own_art = DB::MonsterBaseMap[first->monster_id]->res_id;
  const auto other = DB::TollgateWaveMonsterList.Find(
      [&](const auto& row) { return DB::MonsterBaseMap[row->monster_id]->res_id != own_art; });
  ASSERT_TRUE(other) << "the table has a monster of other art";
  const int32_t other_art = DB::MonsterBaseMap[other->monster_id]->res_id;
  const Weak<SceneObject> first_model = ModelOf(*first);
  ASSERT_TRUE(first_model);
  Array<std::pair<Ref<WaveMonsterData>, SceneObject*>> kept;
  for (const Ref<WaveMonsterData>& monster : tool->Monsters) {
    if (monster != first) kept.emplace_back(monster, ModelOf(*monster).get());
  }

  first->monster_id = other->monster_id;
  Refresh();
  WaitUntil("the new model", [&] {
    const Weak<SceneObject> model = ModelOf(*first);
    return model && model->name.starts_with(Format("role_{0}_", other_art));
  });
  EXPECT_EQ(FighterOf(*first)->res_id, other_art);
  EXPECT_FALSE(first_model) << "the old model is gone";
  for (const auto& [monster, model] : kept) EXPECT_EQ(ModelOf(*monster).get(), model) << monster->id;
}

// A row whose monster the tables lack is logged and left out, at the refresh and at the load; the others go on.
TEST_F(WaveTool, ARowWithoutItsMonsterIsLeftOutAndTheOthersGoOn) {
  constexpr int32_t kNoMonster = 999'999;
  ASSERT_FALSE(DB::MonsterBaseMap.HasKey(kNoMonster));
  const Ref<WaveMonsterData> first = LoadMonstersWave(2);
  ASSERT_TRUE(first);
  ASSERT_GE(tool->Monsters.size(), 2);
  const Ref<WaveMonsterData> last = tool->Monsters.back();
  for (const Ref<WaveMonsterData>& monster : tool->Monsters) monster->scene_wait_round = 1;
  Refresh();
  ASSERT_EQ(FighterOf(*last)->left_round, 1);
  const std::string missing =
      Format("MonsterBase has no row for the monster {0} of wave monster {1}", kNoMonster, first->id);

  first->monster_id = kNoMonster;
  last->scene_wait_round = 2;
  {
    const ExpectedErrors errors;
    Refresh();
    EXPECT_TRUE(errors.Has(missing));
  }
  EXPECT_EQ(FighterOf(*last)->left_round, 2) << "the rows after it are refreshed";

  const Ref<entity::TollgateWaveMonster> row =
      DB::TollgateWaveMonsterList.Find([&](const auto& row) { return row->id == first->id; });
  ASSERT_TRUE(row);
  const int32_t own_monster = std::exchange(row->monster_id, kNoMonster);
  {
    const ExpectedErrors errors;
    tool->LoadWave();
    EXPECT_TRUE(errors.Has(missing));
  }
  row->monster_id = own_monster;
  EXPECT_FALSE(tool->Monsters.Any([&](const auto& monster) { return monster->id == first->id; }));
  EXPECT_TRUE(tool->Monsters.Any([&](const auto& monster) { return monster->id == last->id; }));
  EXPECT_TRUE(FighterOf(*last)) << "the wave's other monsters stand";
}

TEST_F(WaveTool, TheNextWaveAfterTheLastIsTheFirst) {
  tool->WaveId = -1;
  tool->NextWave();
  Array<int32_t> waves{tool->WaveId};
  for (tool->NextWave(); tool->WaveId != waves[0] && waves.size() < 1000; tool->NextWave()) {
    EXPECT_GT(tool->WaveId, waves.back());
    waves.push_back(tool->WaveId);
  }
  EXPECT_GT(waves.size(), 1);
  EXPECT_EQ(tool->WaveId, waves[0]);
}

}  // namespace
}  // namespace dravik
