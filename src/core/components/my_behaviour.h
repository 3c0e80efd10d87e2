#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// A component base with hooks for a debug log. They write nothing.
class MyBehaviour : public Component {
 public:
  RECORD(MyBehaviour, Component);
  MEMBER(bool, DebugMe);

 protected:
  void DebugMeLog(std::string_view fmt, const auto&... args) {}
  void ResetLog(std::string_view fmt, const auto&... args) {}
  void AddLog(std::string_view fmt, const auto&... args) {}
  void AddWriter(std::string_view title, const auto& writer, int level) {}
  void EndLog() {}
};

}  // namespace dravik
