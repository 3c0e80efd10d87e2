#include "battle/engine/lua_manager.h"

#include "core/app/app.h"
#include "core/app/plugin_loader_control.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/task/task.h"
#include "platform/host/host.h"
#include "resource/files/file_manager.h"
#include "resource/loading/parsing/data_loader.h"

namespace dravik {
namespace {

constexpr const char* kUser = "LuaManager";
/// In load order.
constexpr std::string_view kLuaDirs[] = {"clientUtils", "fightUtils", "fightDefs", "entity",
                                         "dao",         "service",    "ctrl",      "clientDao"};

/// "x.lua" for each "x.lua.gz" that has been downloaded into the folder.
Array<std::string> ScriptsIn(std::string_view folder) {
  Array<std::string> names;
  for (const auto& [file, time] : LuaHostUtils::getAllLuaFileCompressed(LuaHostUtils::GetLuaPath().append(folder))) {
    names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

}  // namespace

void LuaManager::Init() { ResetState(); }

void LuaManager::ResetState() {
  d3.reset();
  luaversion = 0;
  _caching_list.clear();
  _script_failed = false;
  luaEnv = std::make_unique<LuaState>();
  LuaHostUtils::Register(*luaEnv, _caching_csv);
}

void LuaManager::SetCsvCache(std::string_view name, std::string data) {
  const std::scoped_lock lock(_lock_csv);
  _caching_csv.Set(name, std::move(data));
}

Routine LuaManager::InitAllLuaFile() {
  if (_inited_lua) co_return;
  ResetState();
  co_yield Task::Call(LoadLuaFiles({"Interface.lua"}));
  for (const std::string_view folder : kLuaDirs) co_yield Task::Call(LoadLuaFiles(ScriptsIn(folder)));
  try {
    BindInterface();
  } catch (const std::exception& error) {
    PluginLoaderControl::LoadingException.Invoke(error.what());
  }
}

Routine LuaManager::LoadLuaFiles(Array<std::string> names) {
  if (names.empty()) co_return;
  const Ref<DataLoader> loader = DataLoader::ForUser(kUser);
  Task::SetLeave([loader] { loader->ReleaseAllItems(kUser); });

  const auto texts = SharedMap<std::string, std::string>::Make();
  Array<std::string> requested;
  for (const std::string& name : names) {
    if (!FileManager::HasFileInfo(name)) {
      Log::LogError("缺少csv表 {0}", name);
      continue;
    }
    requested.push_back(name);
    loader->Add(name, [texts, name](const Ref<DownloadItem2>& item) { texts->Set(name, item->Text()); }, false);
  }
  co_yield Task::Call(loader->WaitAll());

  for (const std::string& name : requested) {
    const std::string* text = texts->Find(name);
    if (!text && Host::IsEditor()) Log::LogError("csv download error {0}", Files::Path(name).stem().string());
    if (!text || !RunScript(name, *text)) _script_failed = true;
  }
}

bool LuaManager::RunScript(std::string_view file_name, std::string_view text) {
  if (_caching_list.Contains(std::string(file_name))) {
    Log::LogError("The script {0} is already loaded", file_name);
    return true;
  }
  _caching_list.emplace_back(file_name);
  try {
    luaEnv->DoString(text, file_name);
    return true;
  } catch (const LuaError& error) {
    Log::LogError("{0}", error.what());
    return false;
  }
}

void LuaManager::BindInterface() {
  if (App::config->is_open_lua_log) luaEnv->DoString("Interface:OpenLog(true)");
  IInterface engine(*luaEnv);
  luaversion = engine.GetVersion();
  luaEnv->DoString("Interface:loadCsv()");
  d3 = engine;
  // Only a whole engine counts as loaded. After a failed binding, or a script that did not load, the start-up's
  // retry would otherwise come back to an engine that can never fight; the next run starts over on a fresh state.
  _inited_lua = !_script_failed;
  if (_inited_lua) _caching_csv.clear();  // Otherwise the next attempt needs the tables again.
}

}  // namespace dravik
