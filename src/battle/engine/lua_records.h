#pragma once

#include "base/base.h"

struct lua_State;

/// Battle records as Lua tables: a key for each present field, tables for nested records, and lists from key 1.
/// Map fields are left out in both directions. Call these inside `LuaState::Protected`.
namespace dravik::LuaRecords {

/// Pushes a new table. An unset required field throws `NullError`.
void CreatePack(lua_State* lua, const Record& record);

/// Fills a new record from the table on top of the stack, which stays there. A missing required key is logged and
/// its field stays unset. A fraction is cut off; a value of the wrong type or size throws `CastError`.
void CreatePBPack(lua_State* lua, Record& record);

}  // namespace dravik::LuaRecords
