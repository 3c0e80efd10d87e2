#pragma once

#include "base/base.h"

struct lua_State;

namespace dravik::sandbox {

/// Runs the Lua recipes of a content folder, and gives them functions written in C++. Tables cross as copies.
class RecipeRunner {
 public:
  /// Gets the call's arguments, padded with none. An exception becomes a Lua error at the caller's line.
  using Function = std::function<Value(const Array<Value>& arguments)>;

  /// `require "name"` finds lib/name.lua of the folder.
  explicit RecipeRunner(const Files::Path& content_folder);
  RecipeRunner(const RecipeRunner&) = delete;
  RecipeRunner& operator=(const RecipeRunner&) = delete;
  ~RecipeRunner();

  /// Makes it `packer.name`.
  void Define(const char* name, Function function);
  /// Throws `FormatError` with the file, the line and the calls that led there.
  void Run(const Files::Path& script);
  /// "file:line" of the innermost running call that is not in lib/.
  std::string Origin() const;

 private:
  static int Dispatch(lua_State* lua);

  lua_State* _lua;
  std::string _library_folder;
  std::list<Function> _functions;
};

}  // namespace dravik::sandbox
