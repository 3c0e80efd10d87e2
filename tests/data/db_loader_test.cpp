/*
 * Runs the whole table load, from files on disk through the file list to the finished tables, once
 * on one thread and once on the pool. `AddFile` has to come before the load, because a file is
 * found through its entry in the list. The load is a coroutine, so the tests drive it frame by
 * frame until a shared flag reports its end.
 */
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "data/db/db.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/loading/download_item_manager.h"
#include "resource/loading/game_res_pool.h"
#include "tests/battle/sample_engine.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

// The flag is shared and passed by value, so the coroutine frame keeps it alive by itself.
Routine LoadTables(std::shared_ptr<bool> done) {
  co_yield Task::Call(DB::InitCSV());
  *done = true;
}

/// The parameter is the switch `csv_load_use_thread`.
class DbLoader : public FrameTest, public testing::WithParamInterface<bool> {
 protected:
  // The members below are initialized before this body runs, so `lua` is ready to be handed over.
  DbLoader() {
    BaseMM::lua = lua;
    App::config->csv_load_use_thread = GetParam();
    DownloadItemManager::Init();
    GameResPool::Init();
  }

  // The version and size in the list line come from the same text that is written to disk, so the
  // entry matches the file.
  static void AddFile(std::string_view name, std::string_view text) {
    Files::Write(TestFolder() / name, text);
    const std::string line = FileListParser::FormatLine(name, FileListParser::VersionOf(AsBytes(text)), text.size());
    FileManager::AddFileList(
        FileListParser::ParseFilelist(Format("file://{0}/", TestFolder().string()), AsBytes(line)));
  }

  static void Load() {
    const auto done = std::make_shared<bool>();
    Task::Run(LoadTables(done));
    // Both calls are needed in each round: one advances the frame, the other resumes the waiting
    // tasks.
    while (!*done) {
      Step();
      Task::UpdateAll();
    }
  }

  const Ref<LuaManager> lua = NewLuaHost();
  const ExpectedErrors errors;
};

TEST_P(DbLoader, LoadsTheListedFilesAndOnlyLogsTheOthers) {
  AddFile("EquipZBBase.csv", "-\nid\n7\n");
  AddFile("MonsterBase.csv", "-\nid,level\n1,5\n");
  Load();
  // A table missing from the file list is logged but does not count as an error.
  EXPECT_EQ(DB::ErrorCount, 0);
  EXPECT_TRUE(DB::EquipBaseDic.HasKey(7) && DB::MonsterBaseMap.HasKey(1));
  EXPECT_EQ(lua->CsvCacheCount(), 2);
  EXPECT_TRUE(errors.Has("缺少csv表 HeroBase.csv"));
}

TEST_P(DbLoader, CountsFilesThatCannotBeReadOrBuilt) {
  AddFile("EquipZBBase.csv", "-\nid\n7\n");
  AddFile("MonsterBase.csv", "-\nid,level\nno key,5\n");
  AddFile("HeroBase.csv", "gone");
  // The list still names this file, so its read fails. Together with the key that is no number
  // this makes the two errors.
  Files::Remove(TestFolder() / "HeroBase.csv");
  Load();
  EXPECT_EQ(DB::ErrorCount, 2);
  EXPECT_EQ(DB::EquipZBBaseList.size(), 1);
  // The merged item map stays empty after a failed load, although the list of its source table has
  // been filled.
  EXPECT_EQ(DB::EquipBaseDic.Count(), 0);
}

TEST_P(DbLoader, TheTablesChangeOnlyOnTheMainThreadWhenTheLoadEnds) {
  AddFile("SceneBase.csv", "-\nid\n1\n");
  // Enough rows to keep a worker busy long after the small table is built.
  constexpr int kHeroes = 50'000;
  std::string heroes = "-\nid\n";
  // The ids are all different, so the map must end with exactly `kHeroes` entries.
  for (int i = 0; i < kHeroes; ++i) heroes += Format("{0}\n", i);
  AddFile("HeroBase.csv", heroes);

  const auto done = std::make_shared<bool>();
  Task::Run(LoadTables(done));
  while (!*done) {
    // Checked before every frame: either both tables are still empty or both are filled, however
    // much earlier the small one was built.
    ASSERT_EQ(DB::SceneBaseList.empty(), DB::HeroBaseMap.Count() == 0) << "one table before the other";
    Step();
    Task::UpdateAll();
  }
  EXPECT_EQ(DB::SceneBaseList.size(), 1);
  EXPECT_EQ(DB::HeroBaseMap.Count(), kHeroes);
}

INSTANTIATE_TEST_SUITE_P(OneThreadOrPool, DbLoader, testing::Bool());

}  // namespace
}  // namespace dravik
