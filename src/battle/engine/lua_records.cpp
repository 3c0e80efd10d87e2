/*
 * Copies records into Lua tables and back by walking the field list that the record's type
 * describes. `CreatePack` hands each value to `PushValue`, which recurses through `PushList` and
 * back into `CreatePack` for nested records; `CreatePBPack` mirrors that path with `ReadValue` and
 * `ReadList`. All of them work on the top of the Lua stack: a writer leaves one new value there, a
 * reader leaves the value it was given. A failure throws with values still on the stack, so the
 * caller has to restore its height.
 */
#include "battle/engine/lua_records.h"

#include <lua.hpp>

#include "core/log/log.h"

namespace dravik::LuaRecords {
namespace {

/// What one record needs: its table, a list in it, an item, and a key.
constexpr int kStackSlotsPerRecord = 4;

/// The name is a whole string literal, and Lua remembers the keys it has seen by their address.
const char* KeyOf(const FieldInfo& field) { return field.name.data(); }

// Nothing checks the cast: `T` must be the type that goes with the field's `kind`.
template <class T>
const T& Payload(const void* payload) {
  return *static_cast<const T*>(payload);
}

[[noreturn]] void ThrowUnsupported(const FieldType& type) { ThrowBadCast(type.name, "a Lua value"); }

void PushValue(lua_State* lua, const FieldType& type, const void* payload);

void PushList(lua_State* lua, const FieldType& type, const void* list) {
  const int count = type.count(list);
  lua_createtable(lua, count, 0);
  for (int i = 0; i < count; ++i) {
    const void* item = type.element->peek(type.item_at(list, i));
    // A nil in the middle would leave a hole, and `ReadList` would take it for the end of the
    // list.
    if (!item) ThrowNull(type.element->name);
    PushValue(lua, *type.element, item);
    // Item 0 goes to key 1. The call pops the item, so the list's table is on top again for the
    // next round.
    lua_rawseti(lua, -2, i + 1);
  }
}

void PushValue(lua_State* lua, const FieldType& type, const void* payload) {
  switch (type.kind) {
    case FieldKind::kBool: return lua_pushboolean(lua, Payload<bool>(payload));
    case FieldKind::kInt32: return lua_pushinteger(lua, Payload<int32_t>(payload));
    case FieldKind::kUInt32: return lua_pushinteger(lua, Payload<uint32_t>(payload));
    case FieldKind::kInt64: return lua_pushinteger(lua, Payload<int64_t>(payload));
    case FieldKind::kText:
      lua_pushlstring(lua, Payload<std::string>(payload).data(), Payload<std::string>(payload).size());
      return;
    case FieldKind::kRecord: return CreatePack(lua, Payload<Record>(payload));
    case FieldKind::kList: return PushList(lua, type, payload);
    default: ThrowUnsupported(type);
  }
}

// The readers take the value on top of the stack and leave it there. `name` is for the error.

[[noreturn]] void ThrowMisfit(lua_State* lua, std::string_view name) {
  // `luaL_tolstring` pushes the text as an extra value, which stays on the stack when this throws.
  throw CastError(Format("Field {0} cannot hold the Lua value {1}", name, luaL_tolstring(lua, -1, nullptr)));
}

template <class Int>
void ReadInteger(lua_State* lua, void* payload, std::string_view name) {
  int is_whole = 0;
  lua_Integer value = lua_tointegerx(lua, -1, &is_whole);
  // Whole numbers, and strings that spell one, are already converted. Otherwise 2.9 becomes 2 and
  // -2.9 becomes -2. `lua_tonumber` gives 0 for a value that is no number, so without the
  // `lua_isnumber` test a table would be read as 0.
  if (!is_whole) {
    const lua_Number cut = std::trunc(lua_tonumber(lua, -1));
    if (!lua_isnumber(lua, -1) || !lua_numbertointeger(cut, &value)) ThrowMisfit(lua, name);
  }
  // 3000000000 passes for `uint32_t` and throws for `int32_t`, instead of wrapping to a negative
  // number.
  if (!std::in_range<Int>(value)) ThrowMisfit(lua, name);
  *static_cast<Int*>(payload) = static_cast<Int>(value);
}

void ReadText(lua_State* lua, void* payload, std::string_view name) {
  size_t size = 0;
  // A number is turned into text in place, but only in this stack copy; the table keeps its
  // number.
  const char* text = lua_tolstring(lua, -1, &size);
  if (!text) ThrowMisfit(lua, name);
  static_cast<std::string*>(payload)->assign(text, size);
}

void ReadValue(lua_State* lua, const FieldType& type, void* field, std::string_view name);

void ReadList(lua_State* lua, const FieldType& type, void* list, std::string_view name) {
  if (!lua_istable(lua, -1)) ThrowMisfit(lua, name);
  // Reading ends at the first nil, so a list with values at keys 1, 2 and 4 gives two items.
  for (int key = 1; lua_rawgeti(lua, -1, key) != LUA_TNIL; ++key) {
    ReadValue(lua, *type.element, type.append(list), name);
    lua_pop(lua, 1);
  }
  // Drops the nil that ended the loop, so that the list is on top again.
  lua_pop(lua, 1);
}

void ReadValue(lua_State* lua, const FieldType& type, void* field, std::string_view name) {
  void* payload = type.emplace(field);
  switch (type.kind) {
    case FieldKind::kBool: *static_cast<bool*>(payload) = lua_toboolean(lua, -1); return;
    case FieldKind::kInt32: return ReadInteger<int32_t>(lua, payload, name);
    case FieldKind::kUInt32: return ReadInteger<uint32_t>(lua, payload, name);
    case FieldKind::kInt64: return ReadInteger<int64_t>(lua, payload, name);
    case FieldKind::kText: return ReadText(lua, payload, name);
    case FieldKind::kRecord: return CreatePBPack(lua, *static_cast<Record*>(payload));
    case FieldKind::kList: return ReadList(lua, type, payload, name);
    default: ThrowUnsupported(type);
  }
}

}  // namespace

void CreatePack(lua_State* lua, const Record& record) {
  const std::span<const FieldInfo> fields = record.Type().Fields();
  luaL_checkstack(lua, kStackSlotsPerRecord, nullptr);
  // Only a size hint for the table: present map fields are counted too, though they are skipped
  // below.
  const auto present = std::ranges::count_if(fields, [&](const FieldInfo& field) { return field.IsPresent(record); });
  lua_createtable(lua, 0, static_cast<int>(present));
  for (const FieldInfo& field : fields) {
    const void* payload = field.type->peek(field.In(record));
    if (!payload && field.type->presence == Presence::kRequired) {
      throw NullError(Format("{0}.{1} is not set", record.Type().Name(), field.name));
    }
    if (!payload || field.type->kind == FieldKind::kMap) continue;
    PushValue(lua, *field.type, payload);
    lua_setfield(lua, -2, KeyOf(field));
  }
}

void CreatePBPack(lua_State* lua, Record& record) {
  luaL_checkstack(lua, kStackSlotsPerRecord, nullptr);
  if (!lua_istable(lua, -1)) ThrowMisfit(lua, record.Type().Name());
  for (const FieldInfo& field : record.Type().Fields()) {
    if (field.type->kind == FieldKind::kMap) continue;
    if (lua_getfield(lua, -1, KeyOf(field)) != LUA_TNIL) {
      ReadValue(lua, *field.type, field.In(record), field.name);
    } else if (field.type->presence == Presence::kRequired) {
      Log::LogError("Field {0} Not Exist in LuaTable From Service!!", field.name);
    }
    // `lua_getfield` pushes a value even when the key is missing, so this pop belongs to both
    // branches.
    lua_pop(lua, 1);
  }
}

}  // namespace dravik::LuaRecords
