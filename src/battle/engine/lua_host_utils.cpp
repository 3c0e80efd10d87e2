/*
 * Builds the table of host functions that the Lua scripts call. `Register` fills it from
 * `kFunctions` and binds the csv cache to every entry as an upvalue, from which `ScriptGetCsvData`
 * reads it. The `Script...` functions translate between the Lua stack and the plain C++ functions
 * below them, and file listings are confined to the script folder.
 */
#include "battle/engine/lua_host_utils.h"

#include <lua.hpp>

#include "battle/engine/lua_state.h"
#include "core/config/path_utils.h"
#include "core/log/log.h"

namespace dravik::LuaHostUtils {
namespace {

namespace fs = std::filesystem;

bool IsInScriptFolder(std::string_view path) {
  std::error_code error;
  // A path outside the folder comes out starting with "..", and one that cannot be expressed
  // relative to it comes out empty. The folder itself gives "." and is accepted.
  const fs::path inside = fs::relative(path, GetLuaPath(), error);
  return !error && !inside.empty() && *inside.begin() != "..";
}

std::string WriteTimeOf(const fs::directory_entry& file) {
  const auto since_epoch = std::chrono::file_clock::to_sys(file.last_write_time()).time_since_epoch();
  return DateTime::UnixEpoch().AddSeconds(std::chrono::duration<double>(since_epoch).count()).ToString();
}

FileTimes ListFiles(std::string_view path, std::string_view extension) {
  FileTimes files;
  if (!IsInScriptFolder(path)) return files;
  std::error_code missing;
  // With an error code the iterator does not throw on a folder it cannot open; the loop then has
  // nothing to visit and the result is empty.
  for (const fs::directory_entry& file : fs::directory_iterator(path, missing)) {
    if (Files::Exists(file) && file.path().extension() == extension) files[file.path().filename()] = WriteTimeOf(file);
  }
  return files;
}

void PushText(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }

// The lister is a template argument, so each instance is a plain C function that fits into
// `kFunctions`.
template <FileTimes (*kList)(std::string_view)>
int ScriptListFiles(lua_State* lua) {
  const char* path = luaL_checkstring(lua, 1);
  FileTimes files;
  Guarded([&] { files = kList(path); });
  lua_newtable(lua);
  for (const auto& [name, time] : files) {
    PushText(lua, time);
    lua_setfield(lua, -2, name.c_str());
  }
  return 1;
}

int ScriptGetLuaPath(lua_State* lua) {
  PushText(lua, GetLuaPath());
  return 1;
}

int ScriptLogError(lua_State* lua) {
  // `luaL_tolstring` converts values of any type, so a script may also log a table or nil.
  LuaLogError(luaL_tolstring(lua, 1, nullptr));
  return 0;
}

int ScriptGetCsvData(lua_State* lua) {
  const auto& cache = *static_cast<const CsvCache*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const std::string_view name = luaL_checkstring(lua, 1);
  // The table is returned even for an unknown name, so the script finds nil at entry 1 instead of
  // getting an error.
  lua_newtable(lua);
  if (const std::string* text = cache.Find(name)) {
    PushText(lua, *text);
    lua_rawseti(lua, -2, 1);
  } else {
    Log::LogError("name {0} lua load csv not exist", name);
  }
  return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"GetLuaPath", ScriptGetLuaPath},
    {"getAllLuaFile", ScriptListFiles<getAllLuaFile>},
    {"getAllLuaFileCompressed", ScriptListFiles<getAllLuaFileCompressed>},
    {"LuaLogError", ScriptLogError},
    {"getCsvData", ScriptGetCsvData},
    {nullptr, nullptr},
};

}  // namespace

std::string GetLuaPath() { return Replace(PathUtils::GetAssetPath() + "data/lua/", "\\", "/"); }

FileTimes getAllLuaFileCompressed(std::string_view path) { return ListFiles(path, ".gz"); }

FileTimes getAllLuaFile(std::string_view path) { return ListFiles(path, ".lua"); }

void LuaLogError(std::string_view word) { Log::LogError("{0}", word); }

void Register(LuaState& state, const CsvCache& csv_cache) {
  state.Protected([&](lua_State* lua) {
    lua_newtable(lua);
    lua_pushlightuserdata(lua, const_cast<CsvCache*>(&csv_cache));
    // The 1 is the number of upvalues: the pointer on top of the stack is shared with every
    // function and then popped, which leaves the table on top for `lua_setglobal`.
    luaL_setfuncs(lua, kFunctions, 1);
    lua_setglobal(lua, "LuaHostUtils");
  });
}

}  // namespace dravik::LuaHostUtils
