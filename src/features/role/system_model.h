#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/role/system/system_messages.h"
#include "net/records/common.h"

namespace dravik {

class AccountBindPanel;
class AppStoreRatePanel;
class ChangeLanPanel;
class MyPanel2;
class RoleChangeAreaPanel;
class SystemControl;

/// The keys of the settings' `kv`: set once the player holds more than 15 pieces of quality 3, 4 or 5, and read by the
/// equipment exchange. This module keeps the table without looking into it.
namespace ClientDataType {
inline constexpr int32_t TYPE_EQUIP_EXCHANGE_A = 1;
inline constexpr int32_t TYPE_EQUIP_EXCHANGE_S = 2;
inline constexpr int32_t TYPE_EQUIP_EXCHANGE_SS = 3;
}  // namespace ClientDataType

/// The player's settings kept on the server, the store rating's state and the gift codes.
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
  /// `oper` 1 closed, 2 graded with `rate`.
  void SendRateData(int32_t sortid, int32_t oper, int32_t rate);
  void SendGetCodeReward(std::string_view code);

  Weak<SystemControl> control;
  /// One object for the life of the program: the server's settings are copied into it.
  const Ref<PackCommon::sys_config> sys_config = [] {
    const auto config = New<PackCommon::sys_config>();
    config->hero_up_set = Array<int32_t>{0, 0, 0, 0, 0, 0};
    return config;
  }();
  /// After the settings arrived.
  MyEvent<> SysConfigUpdateEvent;
  // The store rating as the server last told it; they outlive a restart.
  int64_t last_rate_show_time = 0;  ///< Server seconds.
  int32_t rate_cd_time = 0;         ///< Seconds between two windows.
  int32_t rate_status = 1;          ///< 1: rated, or not to be asked. Until the server tells, never ask.

 private:
  void RecvGetSysConfig(const Ref<PackCommon::B2C_SYS_CONFIG_GET>& reply);
  void RecvSaveSysConfig(const Ref<PackCommon::B2C_SYS_CONFIG_SAVE>& reply);
  void GetReteinfo(const Ref<PackGameRating::M2C_GET_RATING_INFO>& push);
  void RecvGetCodeReward(const Ref<PackActivationCode::B2C_ACTIVATION_CODE_USE>& reply);
};

/// The settings' windows, the account-bind reminder and the store-rating prompt. Each window is made once and kept
/// (`ShowOne`).
class SystemControl : public Control {
 public:
  Ref<ChangeLanPanel> ShowChangeLan();
  Ref<RoleChangeAreaPanel> ShowChangeArea();
  Ref<AccountBindPanel> ShowBindRewardPanel();
  /// The bind reminder when it is due, or null. A bound account reports its binding instead.
  Ref<AccountBindPanel> CheckShowBindTip();
  /// The language text of "setting_area_" and the area's id.
  static std::string GetAreaName(std::string_view area_id);
  /// The rating window when this occasion shows it, or null.
  Ref<AppStoreRatePanel> CheckShowRatePanel(int32_t sortid);
  Ref<AppStoreRatePanel> showRatePanel(int32_t sortid);

  const Ref<SystemModel> model = NewModel<SystemModel>(this);
};

}  // namespace dravik
