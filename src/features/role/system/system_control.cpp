/*
 * Opens the settings' windows and decides when two prompts may come up. Both checks return null
 * when nothing is to be shown. The bind reminder goes by a time kept in the local preferences,
 * while the rating prompt goes by the unlock state and the figures that SystemModel stores from
 * the server.
 */
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/role/character_control.h"
#include "features/role/system/account_bind_panel.h"
#include "features/role/system/change_lan_panel.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "startup/sdk/sdk_control.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int64_t kBindReminderSeconds = 14 * 24 * 3600;
constexpr int32_t kRated = 1;

}  // namespace

Ref<ChangeLanPanel> SystemControl::ShowChangeLan() { return ShowOne<ChangeLanPanel>(); }

Ref<RoleChangeAreaPanel> SystemControl::ShowChangeArea() { return ShowOne<RoleChangeAreaPanel>(); }

Ref<AccountBindPanel> SystemControl::ShowBindRewardPanel() { return ShowOne<AccountBindPanel>(); }

Ref<AccountBindPanel> SystemControl::CheckShowBindTip() {
  const auto& role = PluginMM::character->model;
  if (PluginMM::sdk->isUserBind()) {
    role->SendUserBindInfo();
    return nullptr;
  }
  if (!role->Character) return nullptr;
  // The key starts with the character's own unique key, so each character has its own reminder
  // clock on this device.
  const std::string key = role->Character->unique_key + "showbindtip";
  const int64_t now = TimeUtils::GetServerTimeSec();
  // A character never reminded reads 0, so the difference is the whole server time and the tip
  // shows at once. After that the gap must exceed 1,209,600 seconds; at exactly that number it
  // still waits.
  if (now - MyPlayerPrefs::GetLong(key, 0) <= kBindReminderSeconds) return nullptr;
  MyPlayerPrefs::SetLong(key, now);
  return ShowBindRewardPanel();
}

std::string SystemControl::GetAreaName(std::string_view area_id) {
  return Lang::GetString(Format("setting_area_{0}", area_id));
}

Ref<AppStoreRatePanel> SystemControl::CheckShowRatePanel(int32_t sortid) {
  Log::LogDebug("检查评分弹窗是否弹");
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_GAMERATING)) {
    Log::LogDebug("评分功能未开放");
    return nullptr;
  }
  if (model->rate_status == kRated) {
    Log::LogDebug("评分过");
    return nullptr;
  }
  // Widened so that the subtraction runs in 64 bits. With a last showing at 1,000,000 and a wait
  // of 86,400, the window is due from 1,086,400 on.
  if (int64_t{TimeUtils::GetServerTimeSec()} - model->last_rate_show_time >= model->rate_cd_time) {
    return showRatePanel(sortid);
  }
  Log::LogDebug("评分cd:{0}", model->rate_cd_time);
  return nullptr;
}

Ref<AppStoreRatePanel> SystemControl::showRatePanel(int32_t sortid) { return ShowOne<AppStoreRatePanel>(sortid); }

}  // namespace dravik
