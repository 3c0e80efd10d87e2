#pragma once

#include "base/base.h"

struct lua_State;

namespace dravik {

/// A script failed to compile or raised an error.
struct LuaError : Error {
  using Error::Error;
};

/// A Lua state for downloaded scripts: they run as text only, and reach neither files nor the process.
class LuaState {
 public:
  LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;
  ~LuaState();

  /// Runs the text. Gives its first result as text, with a whole number written as one; absent for none or nil.
  Optional<std::string> DoString(std::string_view text, std::string_view chunk_name = "chunk");

  /// The only way to the Lua API. `step` gets an empty stack, which is dropped afterwards, so no reference to a table
  /// outlives it. A Lua error becomes `LuaError`, and an exception passes through.
  void Protected(const std::function<void(lua_State*)>& step);

  float MemoryKilobytes() const;
  /// 0 outside `Protected`.
  int StackSize() const;

 private:
  lua_State* _lua;
};

}  // namespace dravik
