#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/role/system/system_messages.h"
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
  // TODO(role): the store rating's state and answers, and the gift codes.
  /// `oper` 1 closed, 2 graded with `rate`.
  void SendRateData(int32_t sortid, int32_t oper, int32_t rate) {}
  void SendGetCodeReward(std::string_view code) {}

  Weak<SystemControl> control;
  /// One object for the life of the program: the server's settings are copied into it.
  const Ref<PackCommon::sys_config> sys_config = [] {
    const auto config = New<PackCommon::sys_config>();
    config->hero_up_set = Array<int32_t>{0, 0, 0, 0, 0, 0};
    return config;
  }();
  /// After the settings arrived.
  MyEvent<> SysConfigUpdateEvent;
  /// The store rating's state; null until the server sends it.
  Ref<PackGameRating::M2C_GET_RATING_INFO> rateinfo;
  /// A gift code's reward arrived.
  MyEvent<Ref<PackActivationCode::B2C_ACTIVATION_CODE_USE>> OnGetCodeReward;

 private:
  void RecvGetSysConfig(const Ref<PackCommon::B2C_SYS_CONFIG_GET>& reply);
  void RecvSaveSysConfig(const Ref<PackCommon::B2C_SYS_CONFIG_SAVE>& reply);
};

/// The settings' windows, the account-bind reminder and the store-rating prompt.
// TODO(role): the settings' windows.
class SystemControl : public Control {
 public:
  void ShowChangeLan() {}
  void ShowChangeArea() {}
  /// Made once.
  Ref<MyPanel2> ShowBindRewardPanel() { return nullptr; }
  /// The bind reminder when it is due, or null.
  Ref<MyPanel2> CheckShowBindTip() { return nullptr; }
  /// The language text of "setting_area_" and the area's id.
  static std::string GetAreaName(int32_t area_id) { return {}; }
  /// The rating window when this occasion shows it, or null.
  Ref<MyPanel2> CheckShowRatePanel(int32_t sortid) { return nullptr; }
  Ref<MyPanel2> showRatePanel(int32_t sortid) { return nullptr; }
  const Ref<SystemModel> model = NewModel<SystemModel>(this);
};

}  // namespace dravik
