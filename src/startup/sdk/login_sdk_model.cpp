/*
 * Keeps the current account and the SDK's area table. A login replaces account_info, compares the
 * account with the one remembered in the settings, wipes the settings if they differ, and only
 * then remembers the new one and raises the event. The area lookups share one table, fetched from
 * the SDK on first use and kept from then on.
 */
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/log/log.h"
#include "core/log/log_manager.h"
#include "platform/json/json.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr std::string_view kAccountKey = "account";
// Gives the keys gmt_gm_cmd_0 to gmt_gm_cmd_9.
constexpr int kConsoleCommands = 10;

/// The settings that belong to the developer rather than to an account, with their defaults.
StringDict DeveloperSettings() {
  StringDict settings{{"gmt_trigger_id", ""},
                      {"gmt_scene_id", ""},
                      {"gmt_trigger_script", "4,Log,text=\"脚本开始执行\""},
                      {"gmt_dump_aoi_id", "0"},
                      {std::string(LogManager::KEY_TAGS), ""}};
  for (int i = 0; i < kConsoleCommands; ++i) settings.Add(Format("gmt_gm_cmd_{0}", i), "");
  for (const auto& [key, value] : settings) value = MyPlayerPrefs::GetString(key, value);
  return settings;
}

void ForgetLastAccount() {
  // Has to be read before Clear, which would leave nothing but the defaults to keep.
  const StringDict kept = DeveloperSettings();
  App::save_config->Reset();
  MyPlayerPrefs::Clear();
  for (const auto& [key, value] : kept) {
    // Empty values are not written back. A default that isn't empty is, so gmt_dump_aoi_id is
    // stored as "0" even if it was never set.
    if (!value.empty()) MyPlayerPrefs::SetString(key, value);
  }
  GameLoaderControl::SaveAreaInfo();
}

}  // namespace

void LoginSdkModel::LoginSdkSuccess(std::string account, std::string token, bool isnew) {
  account_info = New<AccountInfoRegion>();
  account_info->account = account;
  account_info->region_token = std::move(token);
  account_info->isnew = isnew;
  // The comparison needs the old key, so it precedes the write below; the write follows the wipe,
  // which would otherwise erase it.
  if (account != GetLastAccount()) ForgetLastAccount();
  MyPlayerPrefs::SetString(kAccountKey, account);
  LoginSuccessEvent.Invoke();
}

void LoginSdkModel::LoginSdkOut() {
  // Cleared before the event, so listeners already find the account gone.
  account_info = nullptr;
  LoginOutEvent.Invoke();
}

std::string LoginSdkModel::GetLastAccount() { return MyPlayerPrefs::GetString(kAccountKey); }

std::string LoginSdkModel::GetAreaNameBySdk() { return App::sdk->Call<std::string>("GetProductArea"); }

void LoginSdkModel::SetAreaNameToSDk(std::string_view area_id) { App::sdk->Call("SetProductArea", {area_id}); }

ValueTable LoginSdkModel::areaInfoDic() {
  // While the table is absent, each call asks the SDK again.
  if (_areaInfoDic) return _areaInfoDic;
  const std::string text = App::sdk->Call<std::string>("GetProductAreaInfo");
  if (text.empty()) Log::LogError("arealist is null");
  return _areaInfoDic = Json::TryRead(text).AsTable();
}

bool LoginSdkModel::checkArea(std::string_view area_id) {
  const ValueTable areas = areaInfoDic();
  if (!areas) return false;
  // An unknown id is logged here, but an absent table returns false above without this message.
  if (!areas->Contains(area_id)) Log::LogError("arealist is not exit");
  return areas->Contains(area_id);
}

std::string LoginSdkModel::GetAreaIdByNodecode(const std::string& nodecode) {
  const ValueTable areas = areaInfoDic();
  for (const auto& [area_id, area] : areas) {
    // The first area with the node code wins if several share it.
    if (area["nodecode"].ToString() == nodecode) return area_id;
  }
  Log::LogError(areas ? "cannot find areainfo:{0}" : "arealist is null", nodecode);
  return nodecode;
}

std::string LoginSdkModel::GetAreaNodeNameByAreaid(const std::string& area_id) {
  // checkArea comes first because it proves that the table exists and holds the id, which the
  // indexing relies on.
  const std::string nodecode = checkArea(area_id) ? areaInfoDic()[area_id]["nodecode"].ToString() : "";
  return nodecode.empty() ? area_id : nodecode;
}

}  // namespace dravik
