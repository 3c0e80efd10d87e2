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
  /// Asks for the settings after every login of the role.
  void OnAppInit() override;
  void OnRestart() override;

  void SendGetSysConfig();
  /// Sends the whole of the settings, which a feature has changed in place.
  void SendSaveSysConfig();
  /// The feeding's selection, one entry for each tier, when the settings have none.
  void InitSysConfig();

  Weak<SystemControl> control;
  /// One object for the life of the program: the server's settings are copied into it.
  const Ref<PackCommon::sys_config> sys_config = [] {
    const auto config = New<PackCommon::sys_config>();
    config->hero_up_set = Array<int32_t>{0, 0, 0, 0, 0, 0};
    return config;
  }();
  /// After the settings arrived.
  MyEvent<> SysConfigUpdateEvent;

 private:
  void RecvGetSysConfig(const Ref<PackCommon::B2C_SYS_CONFIG_GET>& reply);
  void RecvSaveSysConfig(const Ref<PackCommon::B2C_SYS_CONFIG_SAVE>& reply);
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
