#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(tools): the developer console.
class GMControl : public Control {
 public:
  bool is_stat_open = false;
};

}  // namespace dravik
