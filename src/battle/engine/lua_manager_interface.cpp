/*
 * Calls methods of the scripts' global table "Interface" through the Lua stack. All stack work
 * happens inside `LuaState::Protected`, and results leave it through captured variables.
 */
#include <lua.hpp>

#include "battle/engine/lua_manager.h"
#include "battle/engine/lua_records.h"

namespace dravik {
namespace {

void PushInterface(lua_State* lua) {
  if (lua_getglobal(lua, "Interface") != LUA_TTABLE) throw LuaError("the fight scripts define no table Interface");
}

/// Pushes the function and its first argument.
void PushMethod(lua_State* lua, std::string_view method) {
  PushInterface(lua);
  lua_pushlstring(lua, method.data(), method.size());
  // `lua_gettable` replaces the name with the value found, so the stack now holds the table with
  // the function above it.
  if (lua_gettable(lua, -2) != LUA_TFUNCTION) throw LuaError(Format("no such function {0}", method));
  // Moves the function below the table, which thereby becomes the first argument, as in
  // `Interface:method()`.
  lua_insert(lua, -2);
}

}  // namespace

LuaManager::IInterface::IInterface(LuaState& state) : _state(&state) { state.Protected(PushInterface); }

int32_t LuaManager::IInterface::GetVersion() {
  int32_t version = 0;
  _state->Protected([&](lua_State* lua) {
    PushMethod(lua, "GetVersion");
    lua_call(lua, 1, 1);
    version = static_cast<int32_t>(lua_tointeger(lua, -1));
  });
  return version;
}

LuaManager::IInterface::Answer LuaManager::IInterface::Call(std::string_view method, const Ref<Record>& input,
                                                            const RecordType& reply_type, Read read) {
  Answer answer;
  _state->Protected([&](lua_State* lua) {
    PushMethod(lua, method);
    if (input) {
      LuaRecords::CreatePack(lua, *input);
    } else {
      lua_newtable(lua);
    }
    // Two arguments, the table itself and the input. Lua pads the results to two, so a method that
    // returns only a flag leaves nil as its data.
    lua_call(lua, 2, 2);
    answer.flag = lua_toboolean(lua, -2);
    answer.has_data = !lua_isnil(lua, -1);
    // `reply` stays null here, while `flag` and `has_data` are already set.
    if (read == Read::kNever || (read == Read::kOnSuccess && !answer.flag)) return;
    if (!answer.has_data) throw LuaError(Format("{0} returned no table", method));
    answer.reply = reply_type.Create();
    LuaRecords::CreatePBPack(lua, *answer.reply);
  });
  return answer;
}

}  // namespace dravik
