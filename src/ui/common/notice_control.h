#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(ui/common): show tips and broadcasts.
class NoticeControl : public Control {
 public:
  void initNoticeView() {}
};

}  // namespace dravik
