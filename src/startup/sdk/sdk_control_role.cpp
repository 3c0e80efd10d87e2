/*
 * Reports the character's progress to the SDK, the attribution service and the analytics.
 * Creation, entry and level-up each send a role record through SubmitRoleData, which skips builds
 * without an SDK or with too old a version code. Entry also ties the player's identity to later
 * events, and stage changes in Europe builds raise the milestone events. The handlers read the
 * character from the shared model at the moment of the event.
 */
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "features/role/character_control.h"
#include "platform/host/device.h"
#include "platform/json/json.h"
#include "platform/sdk/analytics.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/sdk/sdk_control.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Inclusive: a build with exactly this version code still sends no role data.
constexpr int32_t kLastWithoutRoleData = 337977790;

/// The stages whose first clearing is an attribution event.
constexpr std::pair<int32_t, std::string_view> kMilestones[] = {
    {101010, "1stBattle"}, {101030, "Event1"}, {101060, "Event2"}, {102020, "Event3"}};

Ref<entity::Character> Role() { return PluginMM::character->model->Character; }

void IdentifyUser(const entity::Character& role, const ServerInfoProxy& proxy) {
  // The three ids become one text: 12, 3 and 4567 give "12|3|4567".
  App::sdk->Call("AppsflyerEventSetUserid", {Format("{0}|{1}|{2}", proxy.voucher_aid, proxy.sdk_pid, role.gcid)});
  const Ref<Analytics> analytics = App::sdk->td_instance;
  // Analytics may be absent; the attribution id above has been set by then.
  if (!analytics) return;
  // Comes before the properties, so that the user is known when they are set.
  analytics->Login(role.unique_key);
  analytics->SetUserProperties(OrderedMap<std::string, Value>{
      {"sdk_langid", BuilderConfig::lang_id},
      {"sdk_area_id", BuilderConfig::area_id},
      {"sdk_deviceid", Device::UniqueId()},
      {"sdk_voucher_aid", proxy.voucher_aid},
      {"sdk_sdk_pid", proxy.sdk_pid},
      {"sdk_gcid", role.gcid},
      {"sdk_systemLanguage", Device::Locale()},
      {"sdk_devicelocation", App::GetDeviceLocationId()},
      {"sdk_deviceModel", Device::Model()},
  });
}

}  // namespace

void SdkControl::SubmitRoleData(const Ref<entity::Character>& character, int32_t type) const {
  if (!DefaultSdk::IsSupported() || BuilderConfig::vercode <= kLastWithoutRoleData) return;
  App::sdk->Call("SubmitData", {GetRoleSubmitData(character, type)});
}

std::string SdkControl::GetRoleSubmitData(const Ref<entity::Character>& character, int32_t type) {
  // Gives an empty string, not an empty JSON object.
  if (!character) {
    Log::LogError("roleinfo is null");
    return {};
  }
  // A creation time that cannot be parsed is sent as "0" rather than holding back the record.
  const Optional<DateTime> created = DateTime::TryParse(character->created);
  // May be null here, in which case serverId is empty. The login model's Server, by contrast, must
  // be set.
  const Ref<ServerInfoProxy> proxy = BaseMM::base_loader->model->ServerProxy;
  const ValueTable data = OrderedMap<std::string, Value>{
      {"roleId", ToText(character->id)},
      {"roleLevel", ToText(character->level)},
      {"rolePower", 0},
      {"zoneName", BaseMM::login->model->Server->server_name},
      {"vipLevel", ToText(character->vip)},
      {"roleBalance", ToText(character->gold)},
      {"roleName", character->nick},
      {"extension1", ToText(character->head_id)},
      {"serverId", proxy ? ToText(proxy->voucher_aid) : ""},
      {"roleType", ToText(type)},
      {"roleCTime", ToText(created ? TimeUtils::GetServerTimeSecByDateTime(*created) : 0)},
  };
  // Only the creation record has a remark. The two checks merely log, at most one message, and the
  // record is returned either way.
  if (type == Role_Create) {
    data->Set("remark", "");
    if (!proxy) Log::LogError("ServerProxyinfo is null");
    else if (!MM::login_sdk->model->account_info) Log::LogError("accountinfo is null");
  }
  return Json::Write(data);
}

void SdkControl::OnCreateRole() const {
  Log::LogInfo("OnCreateRole:");
  SubmitRoleData(Role(), Role_Create);
  App::sdk->AppsflyerEvent("character");
}

void SdkControl::OnLoginOK() const {
  Log::LogInfo("OnLoginOK:");
  SubmitRoleData(Role(), Role_Enter);
  App::sdk->AppsflyerEvent("gameEnter");
  // The proxy is dereferenced, so it must be there by the time the character is online.
  if (DefaultSdk::IsSupported()) IdentifyUser(*Role(), *BaseMM::base_loader->model->ServerProxy);
  // Outside the SDK check, so these attributes are reported in every build.
  ReportManager::Instance()->ReportCharacterAttrib(OrderedMap<std::string, Value>{
      {"version", BuilderConfig::local_version},
      {"apkso_vercode", App::sdk->GetConfig("zvek.sovercode")},
      {"vercode", BuilderConfig::vercode},
      {"so_vercode", BuilderConfig::so_vercode},
  });
}

void SdkControl::OnLevelChange(int32_t old, int32_t level) const {
  Log::LogInfo("OnLevelChange:old:{0} level:{1}", old, level);
  // The event comes before the character takes the new level.
  const auto promoted = New<entity::Character>(*Role());
  // Set on the copy, so the shared character is untouched. Going from 9 to 10, the record says 10
  // while the model may still hold 9.
  promoted->level = level;
  SubmitRoleData(promoted, Role_Levelup);
}

void SdkControl::OnTollgateChange(int32_t old, int32_t now) const {
  Log::LogInfo("OnTollgateChange:old:{0} level:{1}", old, now);
  if (!BuilderConfig::IsEurope()) return;
  for (const auto& [stage, event] : kMilestones) {
    // Fires only when the change crosses the stage: 101020 to 101030 sends Event1, 101030 to
    // 101040 sends nothing. The loop stops at the first match, so a jump from 101005 to 101060
    // sends only 1stBattle; that depends on the table's ascending order.
    if (old < stage && now >= stage) return App::sdk->AppsflyerEvent(event);
  }
}

}  // namespace dravik
