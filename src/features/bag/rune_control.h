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
  /// The tip of a rune, which a closed stage shows.
  void ShowBigRuneTipe(int32_t rune_id, int32_t show_id, bool show_button) {}
};

}  // namespace dravik
