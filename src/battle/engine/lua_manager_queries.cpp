/*
 * Answers questions about the running battle by building a line of Lua, running it and parsing the
 * text that it returns. The numeric and yes-or-no queries share `Query`, whose fallback of 0 also
 * serves as a no.
 */
#include "battle/engine/lua_manager.h"
#include "core/log/log.h"

namespace dravik {
namespace {

constexpr int32_t kYes = 1;

}  // namespace

template <class Number>
Number LuaManager::Query(const std::string& command, std::string_view error_format) {
  const Optional<std::string> text = luaEnv->DoString(command);
  // No text at all gives 0 without a log entry; only text that fails to parse is logged.
  if (!text) return 0;
  const Optional<Number> number = TryParse<Number>(*text);
  if (!number) Log::LogError(error_format, *text);
  return number.value_or(0);
}

int32_t LuaManager::GetTotalHarm() {
  return Query<int32_t>("return Interface:getTotalHarm(  )", "getTotalHarm error, ret {0}");
}

float LuaManager::GetAttackWithBuffer(int32_t aoiid) {
  return Query<float>(Format("return Interface:getAttrib({0},'attack')", aoiid), "GetAttackWithBuffer error, ret {0}");
}

float LuaManager::GetDefenceWithBuffer(int32_t aoiid) {
  return Query<float>(Format("return Interface:getAttrib({0},'defence')", aoiid),
                      "GetDefenceWithBuffer error, ret {0}");
}

float LuaManager::GetReplayPerc(int32_t obj_id, std::string_view key) {
  // `key` is pasted between the quotes as it stands, so it must be a plain word without quotes or
  // backslashes.
  return Query<float>(Format("return Interface:getReplayPerc({0},'{1}')", obj_id, key), "GetReplayPerc error, ret {0}");
}

bool LuaManager::IsForbiddenMP(int32_t aoiid) {
  const std::string command = Format("return Interface:getAttrib({0},'forbiddenmp')", aoiid);
  // Only 1 is a yes. An answer that cannot be read therefore means that mp is not forbidden.
  return Query<int32_t>(command, "Get forbiddenmp error ret {0}") == kYes;
}

bool LuaManager::IsCanUserSkill(int32_t aoiid) {
  const std::string command = Format("return Interface:isCanUserSkill({0})", aoiid);
  // Here the same fallback works the other way: an unreadable answer means that the skill cannot
  // be used.
  return Query<int32_t>(command, "Get isCanUserSkill error ret {0}") == kYes;
}

bool LuaManager::IsCanUseEquip(int32_t equip_id) {
  const std::string command = Format("return Interface:isCanUseEquip({0})", equip_id);
  return Query<int32_t>(command, "Get isCanUseEquip error ret {0}") == kYes;
}

void LuaManager::ClearLuaCache() { luaEnv->DoString("collectgarbage('collect')"); }

float LuaManager::GetLuaMemory() const { return luaEnv->MemoryKilobytes(); }

// Whatever the command returns is dropped, so it has to print its result itself to show one.
void LuaManager::PrintLuaCmd(std::string_view cmd) { luaEnv->DoString(cmd); }

}  // namespace dravik
