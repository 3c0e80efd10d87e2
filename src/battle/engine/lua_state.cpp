/*
 * Owns one Lua interpreter and runs C++ steps in it under `lua_pcall`. `Protected` is the core:
 * the constructor uses it to open a reduced set of libraries, and `DoString` to compile and run a
 * chunk. An exception thrown by a step is parked in a `ProtectedCall` while Lua returns normally,
 * and is thrown again afterwards with its type intact.
 */
#include "battle/engine/lua_state.h"

#include <lua.hpp>

namespace dravik {
namespace {

// `io`, `package` and `debug` are not opened, so scripts have no `require` either. `os` is opened
// in full and cut down below.
constexpr luaL_Reg kLibraries[] = {
    {"_G", luaopen_base},   {"coroutine", luaopen_coroutine}, {"table", luaopen_table}, {"string", luaopen_string},
    {"math", luaopen_math}, {"utf8", luaopen_utf8},           {"os", luaopen_os},
};
constexpr const char* kClockFunctions[] = {"clock", "date", "difftime", "time"};

/// `load` with its mode forced: crafted bytecode can break out of the interpreter.
int LoadText(lua_State* lua) {
  constexpr int kModeArgument = 3;
  // Pads with nil up to the mode, so `load(s)` becomes `load(s, nil, "t")`. It goes no further,
  // because `load` tells an absent fourth argument, the environment, from a nil one.
  lua_settop(lua, std::max(lua_gettop(lua), kModeArgument));
  lua_pushliteral(lua, "t");
  lua_replace(lua, kModeArgument);
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
  return lua_gettop(lua);
}

void OpenSafeLibraries(lua_State* lua) {
  for (const luaL_Reg& library : kLibraries) luaL_requiref(lua, library.name, library.func, /*glb=*/1);
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(lua);
    lua_setglobal(lua, name);
  }
  lua_getglobal(lua, "load");
  // The real `load` becomes upvalue 1 of `LoadText`, which calls it from there.
  lua_pushcclosure(lua, LoadText, 1);
  lua_setglobal(lua, "load");

  lua_getglobal(lua, "os");
  lua_newtable(lua);
  for (const char* name : kClockFunctions) {
    // The old `os` is at -2 for the read; once the function is pushed, -2 is the new table for the
    // write.
    lua_getfield(lua, -2, name);
    lua_setfield(lua, -2, name);
  }
  lua_setglobal(lua, "os");
}

struct ProtectedCall {
  const std::function<void(lua_State*)>& step;
  std::exception_ptr exception;
};

int RunStep(lua_State* lua) {
  auto& call = *static_cast<ProtectedCall*>(lua_touserdata(lua, 1));
  lua_pop(lua, 1);
  // Lua's own errors are exceptions of another type; it would swallow ours without their text.
  try {
    call.step(lua);
  } catch (const std::exception&) {
    call.exception = std::current_exception();
  }
  return 0;
}

int AddTraceback(lua_State* lua) {
  // Runs as the message handler, before the stack unwinds, so the trace still shows the failing
  // calls. Level 1 leaves out the handler itself.
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

std::string TextOf(lua_State* lua, int index) {
  if (lua_isboolean(lua, index)) return ToText(lua_toboolean(lua, index) != 0);
  int is_whole = 0;
  const int64_t whole = lua_tointegerx(lua, index, &is_whole);
  // The type test keeps strings as they are: the number 3.0 gives "3", but the string "007" stays
  // "007".
  if (is_whole && lua_type(lua, index) == LUA_TNUMBER) return ToText(whole);
  return luaL_tolstring(lua, index, nullptr);
}

}  // namespace

LuaState::LuaState() : _lua(luaL_newstate()) {
  if (!_lua) throw std::bad_alloc();
  Protected(OpenSafeLibraries);
}

LuaState::~LuaState() { lua_close(_lua); }

void LuaState::Protected(const std::function<void(lua_State*)>& step) {
  const int top = lua_gettop(_lua);
  // Runs on the throwing paths as well, so a failed step leaves the stack as it was.
  const ScopeExit restore_stack([&] { lua_settop(_lua, top); });
  ProtectedCall call{step};
  lua_pushcfunction(_lua, AddTraceback);
  lua_pushcfunction(_lua, RunStep);
  lua_pushlightuserdata(_lua, &call);
  if (lua_pcall(_lua, 1, 0, top + 1) != LUA_OK) {
    throw LuaError(lua_type(_lua, -1) == LUA_TSTRING ? lua_tostring(_lua, -1) : "unknown Lua error");
  }
  if (call.exception) std::rethrow_exception(call.exception);
}

Optional<std::string> LuaState::DoString(std::string_view text, std::string_view chunk_name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // `luaL_loadbufferx` does not skip this mark, and the chunk would fail as a syntax error.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // The "=" makes Lua print the name as it stands in messages, not as `[string "..."]`.
  const std::string source = Format("={0}", chunk_name);
  Optional<std::string> result;
  Protected([&](lua_State* lua) {
    if (luaL_loadbufferx(lua, text.data(), text.size(), source.c_str(), "t") != LUA_OK) {
      throw LuaError(lua_tostring(lua, -1));
    }
    lua_call(lua, 0, 1);
    if (!lua_isnil(lua, -1)) result = TextOf(lua, -1);
  });
  return result;
}

float LuaState::MemoryKilobytes() const { return static_cast<float>(lua_gc(_lua, LUA_GCCOUNT, 0)); }

int LuaState::StackSize() const { return lua_gettop(_lua); }

}  // namespace dravik
