/*
 * Tests how the Lua manager loads the engine's scripts from compressed files, as a task that runs
 * over several updates. Install writes a script and enters it in the file list, and Load runs the
 * loading task to its end. The scripts append to the global order, and that string, returned by
 * Load, shows what ran and in which sequence.
 */
#include "core/app/plugin_loader_control.h"
#include "core/config/path_utils.h"
#include "core/task/task.h"
#include "resource/files/addresses.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/loading/download_item_manager.h"
#include "resource/loading/game_res_pool.h"
#include "tests/battle/sample_engine.h"
#include "tests/support/frames.h"
#include "util/bytes/zip_utils.h"

namespace dravik {
namespace {

class LuaLoading : public FrameTest {
 protected:
  LuaLoading() {
    DownloadItemManager::Init();
    GameResPool::Init();
    PluginLoaderControl::LoadingException.Add(Unowned([this](const std::string& error) { failure = error; }));
    lua->SetCsvCache("HeroBase", "heroes");
    // loadCsv raises "no dao" until a script sets finish, which lets a test decide whether loading
    // succeeds.
    Install("Interface.lua", R"(
      order = ""
      Interface = { GetVersion = function() return 7 end }
      function Interface:loadCsv() order = order .. LuaHostUtils.getCsvData("HeroBase")[1] .. (finish or error("no dao")) end)");
  }

  /// As the hot update leaves a script on the device.
  static void Install(std::string_view name, std::string_view text) {
    Bytes packed = ZipUtils::Compress(AsBytes(text));
    const std::string path = Format("data/lua/{0}.gz", name);
    Files::Write(PathUtils::GetAssetPath() + path, packed);
    // The version and size are taken from the packed bytes, because those are what is stored on
    // the device.
    const std::string line = FileListParser::FormatLine(path, FileListParser::VersionOf(packed), packed.size());
    FileManager::AddFileList(
        FileListParser::ParseFilelist(std::string(kLocalAddress) + PathUtils::GetAssetPath(), AsBytes(line)));
    // Drops pooled resources, so that a script installed again under the same name is read anew.
    GameResPool::ClearUnused();
  }

  /// What the scripts recorded.
  std::string Load() {
    failure.clear();
    const auto task = New<Task>(false);
    task->Start(lua->InitAllLuaFile());
    EXPECT_TRUE(RunUntil([&] {
      task->Update();
      return task->IsDone();
    }));
    return lua->luaEnv->DoString("return order").value_or("");
  }

  const Ref<LuaManager> lua = NewLuaHost();
  std::string failure;
};

TEST_F(LuaLoading, RunsTheFoldersInOrderAndOnlyOnce) {
  Install("dao/a.lua", "order = order .. 'a'; finish = '!'");
  Install("entity/c.lua", "order = order .. 'c'");
  Install("entity/b.lua", "order = order .. 'b'");
  Install("unknown/d.lua", "order = order .. 'd'");
  // This file is on the disk but not in the file list, so it is reported and not run.
  Files::Write(LuaHostUtils::GetLuaPath() + "dao/stale.lua.gz", "");
  const ExpectedErrors errors;
  // The entity folder runs before dao, and b before c although c was installed first. The unknown
  // folder is skipped, and loadCsv comes last.
  EXPECT_EQ(Load(), "bcaheroes!");
  EXPECT_TRUE(errors.Has("缺少csv表 stale.lua"));
  EXPECT_EQ(lua->luaversion, 7);
  EXPECT_EQ(lua->CsvCacheCount(), 0);

  lua->PrintLuaCmd("order = 'kept'");
  // A second run of Interface.lua would have reset order to an empty string.
  EXPECT_EQ(Load(), "kept");
}

TEST_F(LuaLoading, ARetryAfterAFailureLoadsAgain) {
  Load();
  EXPECT_THAT(failure, testing::HasSubstr("no dao"));
  // d3 stays unset after a failure, and the next Load starts over.
  EXPECT_FALSE(lua->d3);

  Install("dao/a.lua", "finish = '!'; error('half done')");
  {
    const ExpectedErrors errors;
    // finish is set before the error, so loadCsv succeeds. An error in a folder script is logged
    // without stopping the load, and the next Load still runs the scripts again.
    EXPECT_EQ(Load(), "heroes!");
    EXPECT_TRUE(errors.Has("a.lua:1: half done"));
  }
  Install("dao/a.lua", "finish = '.'");
  EXPECT_EQ(Load(), "heroes.");
  EXPECT_EQ(failure, "");
}

}  // namespace
}  // namespace dravik
