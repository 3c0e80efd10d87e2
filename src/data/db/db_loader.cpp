// Loading the tables through the resource system.

#include <mutex>

#include "battle/engine/lua_manager.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "data/db/db.h"
#include "resource/files/file_manager.h"
#include "resource/loading/parsing/data_loader.h"

namespace dravik::DB {
namespace {

/// The name under which the table files are held.
constexpr const char* USER = "DB";

/// The tables that the workers have built, in the order in which they were finished, for the main thread to install.
class BuiltTables {
 public:
  void Add(std::function<void()> install) {
    const std::scoped_lock lock(_mutex);
    _installs.push_back(std::move(install));
  }
  void InstallAll() {
    const std::scoped_lock lock(_mutex);
    for (const std::function<void()>& install : std::exchange(_installs, {})) Guarded(install);
  }

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _installs;
};

/// Runs off the main thread.
void CSVLoadedCallBack(const Ref<DownloadItem2>& item, const Ref<LuaManager>& lua, BuiltTables& built) {
  const std::string& name = item->info()->basename;
  if (item->HasError()) return Log::LogError("csv download error {0}, {1}", name, item->Error());
  // A table whose rows could not be built counts as failed, as a file that could not be read, so that the start
  // loads it again rather than going on with the old rows as though the load had succeeded.
  try {
    lua->SetCsvCache(name, item->Text());
    built.Add(PrepareCsvData(name, item->Text()));
  } catch (const std::exception& error) {
    Log::LogError("{0}: {1}", name, error);
    item->SetItemError("parse lua error");
  }
}

void RequestTables(DataLoader& loader, const std::shared_ptr<BuiltTables>& built) {
  const bool use_pool = App::config->csv_load_use_thread;
  if (use_pool) Log::LogError("use thread pool");
  // A weak reference may not be followed on another thread.
  const ParseDataHandler parse = [lua = BaseMM::lua.Lock(), built](const Ref<DownloadItem2>& item) {
    CSVLoadedCallBack(item, lua, *built);
  };

  for (const TableInfo& table : Tables()) {
    const std::string file = table.FileName();
    if (!FileManager::HasFileInfo(file)) {
      Log::LogError("缺少csv表 {0}", file);
    } else if (use_pool) {
      loader.AddToThreadPool(file, parse);
    } else {
      loader.Add(file, parse, /*use_thread=*/true);
    }
  }
}

}  // namespace

Routine InitCSV() {
  ErrorCount = 0;
  const Ref<DataLoader> loader = DataLoader::ForUser(USER);
  Task::SetLeave([loader] { loader->ReleaseAllItems(USER); });
  const auto built = std::make_shared<BuiltTables>();
  RequestTables(*loader, built);
  co_yield Task::Call(loader->WaitAll());
  // Only now, so that no reader on the main thread ever meets a table that a worker is replacing.
  built->InstallAll();

  ErrorCount = loader->GetErrorCount();
  if (ErrorCount > 0) {
    loader->ClearErrorItem();
  } else {
    PostLoad();
  }
}

}  // namespace dravik::DB
