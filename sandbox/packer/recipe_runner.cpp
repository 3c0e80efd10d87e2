/*
 * Runs Lua recipes that call C++ functions through the global table `packer`. `Dispatch` turns the
 * Lua arguments into `Value`s, calls the function and pushes its result back. A C++ exception
 * becomes a Lua error there, and an error that ends a script leaves `Run` as a `FormatError`. All
 * scripts share one Lua state, so globals and loaded modules last from one to the next.
 */
#include "sandbox/packer/recipe_runner.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

namespace dravik::sandbox {
namespace {

// Functions get this many arguments whatever the script passes: missing ones are null, so a fixed
// index is valid, and further ones are dropped.
constexpr int kMaxArguments = 8;
// A table that holds itself would otherwise recurse until the stack runs out.
constexpr int kMaxDepth = 64;

/// Lua visits text keys in an order that changes from run to run, and packed bytes must not.
constexpr const char* kPrelude = R"(
  packer = {}
  package.path = ... .. "?.lua"
  function pairs(t)
    local keys, i = {}, 0
    for key in next, t do keys[#keys + 1] = key end
    table.sort(keys, function(a, b)
      if type(a) ~= type(b) then return type(a) < type(b) end
      return a < b
    end)
    return function()
      i = i + 1
      if keys[i] ~= nil then return keys[i], t[keys[i]] end
    end
  end
)";

Value ToValue(lua_State* lua, int index, int depth);

Value TableToValue(lua_State* lua, int index, int depth) {
  if (depth == kMaxDepth) throw FormatError("a table is nested too deeply, or holds itself");
  luaL_checkstack(lua, 3, nullptr);
  std::map<std::string, Value> named;
  std::map<int64_t, Value> numbered;
  // `index` must be absolute, since the pushed key and value shift relative ones. `lua_next` also
  // needs the key unchanged, which holds because `ToValue` calls `lua_tostring` on real strings
  // only, and so never turns a number key into text in place.
  for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
    const Value key = ToValue(lua, -2, depth + 1);
    (key.IsText() ? named[key.Text()] : numbered[key.To<int64_t>()]) = ToValue(lua, -1, depth + 1);
  }
  // The maps are sorted, so the result does not depend on the order in which Lua visits the keys.
  // An empty table becomes an empty list.
  if (!named.empty()) {
    if (!numbered.empty()) throw FormatError("a table mixes list items with the entry " + named.begin()->first);
    const auto table = ValueTable::Make();
    for (auto& [key, value] : named) table->Add(key, std::move(value));
    return table;
  }
  const auto list = ValueList::Make();
  for (auto& [number, value] : numbered) {
    // List keys must run from 1 without a gap: 1, 2, 4 stops at 4 and reports item 3 as lacking.
    if (number != list.size() + 1) throw FormatError(Format("a list lacks its item {0}", list.size() + 1));
    list->push_back(std::move(value));
  }
  return list;
}

Value ToValue(lua_State* lua, int index, int depth) {
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    // The explicit length keeps zero bytes inside the string.
    case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
    case LUA_TTABLE: return TableToValue(lua, lua_absindex(lua, index), depth);
    case LUA_TNUMBER: {
      if (!lua_isinteger(lua, index)) return lua_tonumber(lua, index);
      const int64_t number = lua_tointeger(lua, index);
      // 5 becomes a 32-bit value and 3000000000 a 64-bit one, while 5.0 is a float to Lua and has
      // already been returned as a double.
      return std::in_range<int32_t>(number) ? Value(static_cast<int32_t>(number)) : Value(number);
    }
    default: throw FormatError(Format("a {0} cannot be packed", luaL_typename(lua, index)));
  }
}

void Push(lua_State* lua, const Value& value) {
  luaL_checkstack(lua, 2, nullptr);
  if (value.IsList() || value.IsTable()) {
    lua_newtable(lua);
    for (int number = 0; const Value& item : value.AsList()) {
      Push(lua, item);
      // Lua lists start at 1, hence the increment before use. The call also pops the item, so the
      // table is on top again.
      lua_rawseti(lua, -2, ++number);
    }
    for (const auto& [key, item] : value.AsTable()) {
      Push(lua, item);
      lua_setfield(lua, -2, key.c_str());
    }
  } else if (value.IsText()) {
    lua_pushlstring(lua, value.Text().data(), value.Text().size());
  } else if (value.IsInteger()) {
    lua_pushinteger(lua, value.To<int64_t>());
  } else if (value.IsNumber()) {
    lua_pushnumber(lua, value.To<double>());
  } else if (value.IsBool()) {
    lua_pushboolean(lua, value.To<bool>());
  } else {
    lua_pushnil(lua);
  }
}

int AddTraceback(lua_State* lua) {
  // This runs before the failed call's stack is unwound, so the traceback still shows where it
  // was. `luaL_tolstring` also copes with error values that are not text.
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

}  // namespace

RecipeRunner::RecipeRunner(const Files::Path& content_folder)
    : _lua(luaL_newstate()), _library_folder(content_folder / "lib" / "") {
  // The libraries come first, because the prelude replaces their `pairs` and `package.path`.
  luaL_openlibs(_lua);
  luaL_loadstring(_lua, kPrelude);
  Push(_lua, _library_folder);
  lua_call(_lua, 1, 0);
}

RecipeRunner::~RecipeRunner() { lua_close(_lua); }

void RecipeRunner::Define(const char* name, Function function) {
  lua_getglobal(_lua, "packer");
  // Lua keeps the bare address of the stored function, so `_functions` must not move its elements
  // when it grows.
  lua_pushlightuserdata(_lua, &_functions.emplace_back(std::move(function)));
  lua_pushcclosure(_lua, Dispatch, 1);
  lua_setfield(_lua, -2, name);
  lua_pop(_lua, 1);
}

int RecipeRunner::Dispatch(lua_State* lua) {
  const auto& function = *static_cast<Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
  try {
    Array<Value> arguments;
    for (int i = 1; i <= kMaxArguments; ++i) arguments.push_back(ToValue(lua, i, 0));
    Push(lua, function(arguments));
    return 1;
  } catch (const std::exception& error) {
    return luaL_error(lua, "%s", error.what());
  }
}

void RecipeRunner::Run(const Files::Path& script) {
  // Empties the stack after success and failure alike. The next run relies on this, since it
  // expects its error handler at index 1.
  const ScopeExit clear([this] { lua_settop(_lua, 0); });
  lua_pushcfunction(_lua, AddTraceback);
  // Mode "t" accepts source text only, not precompiled chunks.
  if (luaL_loadfilex(_lua, script.c_str(), "t") != LUA_OK || lua_pcall(_lua, 0, 0, 1) != LUA_OK) {
    throw FormatError(lua_tostring(_lua, -1));
  }
}

std::string RecipeRunner::Origin() const {
  lua_Debug call{};
  for (int level = 0; lua_getstack(_lua, level, &call) != 0; ++level) {
    lua_getinfo(_lua, "Sl", &call);
    const std::string_view source = call.source;
    if (source.starts_with('@') && !source.substr(1).starts_with(_library_folder)) {
      return Format("{0}:{1}", source.substr(1), call.currentline);
    }
  }
  return "?";
}

}  // namespace dravik::sandbox
