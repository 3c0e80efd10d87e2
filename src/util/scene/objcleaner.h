#pragma once

// TODO(util/scene): add objcleaner.
namespace dravik {

/// Told when its owner lets it go.
class IRelease {
 public:
  virtual ~IRelease() = default;
  virtual void Release() = 0;
};

}  // namespace dravik
