/*
 * Loads tables from CSV text straight into the static `DB` lists and maps, then checks duplicates,
 * reloads, the area filter and conversion on several threads. Loading a table replaces its own
 * rows, while the merged `EquipBaseDic` follows when `PostLoad` is called after the loads.
 */
#include "data/db/db.h"

#include "core/config/builder_config.h"
#include "data/db/area_filter.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

TEST(Db, ListAndMapShareRowsThatOutliveAReload) {
  const ExpectedErrors errors;
  DB::ParseAndInitCsvData("HeroBase", "-\nid,title\n1,first\n2,other\n1,again\n");
  // The one error is for the repeated id 1. The list keeps all three rows and the map keeps the
  // first, unlike `CsvDataCache`, where the last row wins.
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(DB::HeroBaseList.size(), 3);
  const Ref<entity::HeroBase> held = DB::HeroBaseMap[1];
  EXPECT_EQ(held, DB::HeroBaseList[0]);

  DB::ParseAndInitCsvData("HeroBase", "-\nid,title\n1,new\n");
  EXPECT_EQ(DB::HeroBaseMap[1]->title, "new");
  EXPECT_FALSE(DB::HeroBaseMap.HasKey(2));
  EXPECT_EQ(held->title, "first");
}

TEST(Db, TheItemMapFollowsEveryLoad) {
  DB::ParseAndInitCsvData("EquipDJBase", "-\nid\n1\n");
  DB::ParseAndInitCsvData("EquipSPBase", "-\nid\n3\n");
  DB::PostLoad();
  DB::ParseAndInitCsvData("EquipDJBase", "-\nid\n2\n");
  // The merged map is built anew: item 1 vanishes with its old row, while item 3 stays although
  // its table was not loaded again.
  DB::PostLoad();
  EXPECT_FALSE(DB::EquipBaseDic.HasKey(1));
  EXPECT_EQ(DB::EquipBaseDic[2], DB::EquipDJBaseList[0]);
  EXPECT_TRUE(As<entity::EquipSPBase>(DB::EquipBaseDic[3]));
}

TEST(Db, KeepsOnlyTheLinesOfItsArea) {
  // An empty area or a line with no second comma matches any area. Quotes are not stripped, so
  // "glb" is found between two bars but not right behind an opening quote.
  for (const auto* line : {"1,1|glb|3,x", "1,,x", "1,cn", R"(1,"a|glb|b",x)"}) {
    EXPECT_TRUE(DB::IsMatchAreaId(line, "glb")) << line;
  }
  for (const auto* line : {"1,glb2,x", "1,GLB,x", R"(1,"glb|b",x)"})
    EXPECT_FALSE(DB::IsMatchAreaId(line, "glb")) << line;

  BuilderConfig::ly_name = "world2_gg";
  DB::ParseAndInitCsvData("MonsterBase", "-\nid,world_area_id,level\n1,glb,5\n1,cn,6\n2,cn,7\n");
  EXPECT_EQ(DB::MonsterBaseMap[1]->level, 5);
  EXPECT_FALSE(DB::MonsterBaseMap.HasKey(2));
  // The second column is no longer `world_area_id`, so "cn" is an ordinary title and the row
  // stays.
  DB::ParseAndInitCsvData("MonsterBase", "-\nid,title,level\n2,cn,7\n");
  EXPECT_TRUE(DB::MonsterBaseMap.HasKey(2));
}

TEST(Db, EveryColumnOfEveryTableConvertsOnAnyThread) {
  std::vector<std::jthread> threads;
  constexpr int kThreads = 4;
  for (int first = 0; first < kThreads; ++first) {
    threads.emplace_back([first] {
      // Each thread takes every fourth table, thread 1 for example 1, 5 and 9, so no table is
      // loaded by two threads.
      for (size_t i = first; i < DB::Tables().size(); i += kThreads) {
        const DB::TableInfo& table = DB::Tables()[i];
        Array<std::string_view> names;
        Array<std::string_view> cells;
        for (const FieldInfo& field : table.row_type().Fields()) {
          names.push_back(field.name);
          cells.push_back(field.type->kind == FieldKind::kBool ? "true" : field.type->element ? "{1}" : "1");
        }
        DB::ParseAndInitCsvData(table.name, Format("-\n{0}\n{1}\n", Join(names, ","), Join(cells, ",")));
      }
    });
  }
  // Destroying the threads joins them, which has to happen before the tables are read.
  threads.clear();
  EXPECT_EQ(DB::HeroBaseMap[1]->skill_levels[0], Value(1));
  EXPECT_EQ(DB::MonsterBaseMap[1]->zhenyings, Array{1});
}

}  // namespace
}  // namespace dravik
