#pragma once

#include "base/base.h"

namespace dravik {

/// The device's account, payment and store services, reached by name. What takes time is answered in a later frame,
/// by a message to the root scene object that the field "callbackGoName" names.
class PlatformSdk : public Object {
 public:
  /// The launcher sets it. Null where the game runs without an SDK.
  static inline Ref<PlatformSdk> current;

  /// Bytes come back as text. An unknown method and wrong arguments throw.
  virtual Value Invoke(std::string_view method, const Array<Value>& args) = 0;
  // An unknown field throws.
  virtual Value GetField(std::string_view field) const = 0;
  virtual void SetField(std::string_view field, const Value& value) = 0;
};

}  // namespace dravik
