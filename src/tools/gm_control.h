#pragma once

#include "core/module/module.h"
#include "tools/gm_model.h"

namespace dravik {

// TODO(tools): the developer console.
class GMControl : public Control {
 public:
  /// Whether this player may use the console.
  static bool IsAllowed();
  void ShowGMPanel() {}
  void ShowPanel(bool is_open) {}
  void RunLocalGM(std::string_view line) {}

  bool is_stat_open = false;
  /// The item that a screen last found short, which the console offers to add.
  static inline std::string NeedItemId;

  const Ref<GMModel> model = NewModel<GMModel>(this);
};

}  // namespace dravik
