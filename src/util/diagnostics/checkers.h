#pragma once

#include <string_view>

/// Hooks for checking how often a module's key functions are called. This build checks nothing.
namespace dravik {

enum class KFF { None = 0, Init = 1, Update = 2, LateStep = 4 };

class KeyFunChecker {
 public:
  KeyFunChecker(std::string_view name, KFF expected) {}
  void Clear() {}
  void Set(KFF called) {}
  void Check() {}
};

class CallersChecker {
 public:
  CallersChecker(std::string_view name, float time, int frame) {}
  void Clear() {}
  void CheckOften() {}
};

}  // namespace dravik
