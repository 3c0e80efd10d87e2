#pragma once

#include "core/module/module.h"

namespace dravik {

namespace entity {
struct RuneBase;
}

// TODO(bag): the runes.
class RuneControl : public Control {
 public:
  void ShowRuneGet(const Ref<entity::RuneBase>& rune) {}
};

}  // namespace dravik
