#pragma once

#include "core/module/module.h"

namespace dravik {

class SdkModel : public Model {
 public:
  // TODO(startup/sdk): ask for the server's switches.
  void GetCommonServerInfo() {}
};

class SdkControl : public Control {
 public:
  // TODO(startup/sdk): enforce the play-time limit.
  void CheckOnlineTime() {}

  const Ref<SdkModel> model = NewModel<SdkModel>(this);
  bool show_online_flag = false;
};

}  // namespace dravik
