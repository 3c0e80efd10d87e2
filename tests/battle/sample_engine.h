#pragma once

#include "battle/engine/lua_manager.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "sandbox/content_folder.h"

namespace dravik {

/// A host without scripts, and without a scene around it.
inline Ref<LuaManager> NewLuaHost() {
  App::config = New<Config>();
  auto lua = New<LuaManager>();
  lua->Init();
  return lua;
}

/// A host that has loaded the sandbox's fight scripts and tables from their sources.
inline Ref<LuaManager> NewSampleEngine() {
  auto lua = NewLuaHost();
  for (const auto& file : std::filesystem::directory_iterator(sandbox::ContentFolder() / "tables")) {
    if (file.is_regular_file()) lua->SetCsvCache(file.path().stem().string(), Files::ReadText(file));
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(sandbox::ContentFolder() / "lua")) {
    if (file.is_regular_file()) lua->RunScript(file.path().filename().string(), Files::ReadText(file));
  }
  lua->BindInterface();
  return lua;
}

}  // namespace dravik
