#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "net/records/common.h"

namespace dravik {

class MyPanel2;

class SystemControl;

/// The player's settings kept on the server.
class SystemModel : public Model {
 public:
  // TODO(role): ask for the settings and save them.
  void SendSaveSysConfig() {}

  Weak<SystemControl> control;
  /// The automatic feeding's selection of six, until the server sends the player's own.
  const Ref<PackCommon::sys_config> sys_config = [] {
    const auto config = New<PackCommon::sys_config>();
    config->hero_up_set = Array<int32_t>{0, 0, 0, 0, 0, 0};
    return config;
  }();
  MyEvent<> SysConfigUpdateEvent;
};

// TODO(role): the settings' windows.
class SystemControl : public Control {
 public:
  // TODO(role): the account-bind prompt.
  Ref<MyPanel2> CheckShowBindTip() { return nullptr; }
  // TODO(role): the store-rating prompt.
  void CheckShowRatePanel(int32_t sortid) {}
  const Ref<SystemModel> model = NewModel<SystemModel>(this);
};

}  // namespace dravik
