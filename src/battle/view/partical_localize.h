#pragma once

#include "platform/scene/component.h"

namespace dravik {

// TODO(battle/view): show the child that is named after the language.
class ParticalLocalize : public Component {
 public:
  static inline std::string Lang = "en";
};

}  // namespace dravik
