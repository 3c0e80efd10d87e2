#pragma once

#include "platform/scene/component.h"

namespace dravik {

// TODO(startup): bridge to the platform's SDK.
class DefaultSdk : public Component {
 public:
  void Call(std::string_view method, const Array<Value>& args = {}) {}
  /// A device configuration value; empty when there is none.
  std::string GetConfig(std::string_view key) { return {}; }
};

}  // namespace dravik
