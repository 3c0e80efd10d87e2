#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// The base of the service managers in `BaseMM`.
class ControlBase : public Component {
 public:
  /// Runs when the component is created.
  virtual void Init() {}
  /// A description of the manager's state for developers.
  virtual std::string EditorInfo() const { return {}; }
  virtual void DebugMe() {}

 protected:
  void OnCreate() override { Init(); }
};

}  // namespace dravik
