#pragma once

namespace dravik {

/// What a stream of flying icons lands on.
class IIconFlyInterface {
 public:
  virtual ~IIconFlyInterface() = default;
  /// Icon `index`, from 1 to `total`, has landed; `add_value` is what the whole stream brings.
  virtual void OnFlyToTarget(int index, int total, int add_value) = 0;
};

}  // namespace dravik
