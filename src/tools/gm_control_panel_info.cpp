/*
 * Draws the console's three information pages as rows of label and value. Nothing is cached: each
 * pass reads the loader, login, character, SDK, screen and profiler objects afresh, so a row
 * follows its source from one pass to the next. Objects that may not exist yet go through small
 * null-tolerant helpers or inline checks, which keep the row on the page with an empty or zero
 * value. The modules and models that hold those objects are dereferenced directly, so they must
 * exist before a page is drawn.
 */
#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/config/builder_config.h"
#include "core/config/path_utils.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/friend/friend_utils.h"
#include "features/role/character_control.h"
#include "platform/host/folders.h"
#include "platform/host/screen.h"
#include "platform/sdk/analytics.h"
#include "resource/patch/so_loader_control.h"
#include "resource/update/version_files.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_model.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/sdk/sdk_control.h"
#include "tools/gm_control_panel.h"
#include "tools/gm_gui.h"
#include "util/diagnostics/fps_ex.h"
#include "util/diagnostics/profilers.h"

namespace dravik::gmt {
namespace {

using GMGui::LabelField;

constexpr int64_t kMebibyte = 1048576;

// Reads one field through a holder that may be null, returning a copy, or the type's empty value
// when there is no object: an empty string for text, 0 for a number. Both arguments must deduce
// the same T, so the field has to be declared in T itself; a pointer to a field inherited from a
// base would not compile.
template <class T, class Value>
Value Or(const Ref<T>& holder, Value T::* field) {
  return holder ? (*holder).*field : Value{};
}

// The counterpart of `Or` for a value that comes from a method: a version file that is not loaded
// gives an empty text.
std::string FlistVer(const Ref<RemoteIniFile>& file) { return file ? file->GetFlistVer() : std::string(); }

// Integer division drops the remainder, so 1572864 bytes count as 1 mebibyte and anything under
// 1048576 as 0.
void MemoryRow(std::string_view label, int64_t bytes) { LabelField(label, bytes / kMebibyte); }

}  // namespace

// The values come from objects that appear at different stages of start-up, so early on many rows
// are blank and fill in later. The references bind to the models' own holders, and a holder
// replaced between passes is picked up by the next one.
void GMControlPanel::DrawBaseInfo() {
  const Ref<PlatformInfo> platform = GameLoaderModel::Current() ? GameLoaderModel::Current()->Platform : nullptr;
  const Ref<ServerInfoProxy>& proxy = BaseMM::base_loader->model->ServerProxy;
  const Ref<entity::Character>& character = PluginMM::character->model->Character;
  const Ref<LoginSdkControl>& login = MM::login_sdk;
  const Ref<AccountInfoRegion>& account = login->model->account_info;
  const Ref<ServerInfoRegion>& server = BaseMM::login->model->Server;
  // Taken once, so the row and the copy button beside it use the same text.
  const std::string unique_key = Or(character, &entity::Character::unique_key);

  LabelField("platform", Or(platform, &PlatformInfo::name));
  LabelField("product_id", Or(proxy, &ServerInfoProxy::product_id));
  LabelField("aid", Or(proxy, &ServerInfoProxy::aid));
  GMGui::BeginRow();
  LabelField("unique_key", unique_key);
  // Puts the bare key on the clipboard, without its label. With no character yet that is an empty
  // string.
  if (GuiLayout::Button("copy")) App::sdk->CopyToClipboard(unique_key);
  GMGui::EndRow();
  LabelField("account", Or(account, &AccountInfoRegion::account));
  LabelField("pid", Or(proxy, &ServerInfoProxy::sdk_pid));
  LabelField("area_id", BuilderConfig::area_id);
  LabelField("lang_id", BuilderConfig::lang_id);
  // Blank means that no saved configuration is loaded, which keeps that case apart from a switch
  // that is off.
  LabelField("sdk_login", App::save_config ? ToText(App::save_config->sdk_login) : std::string());
  LabelField("craete_time", Or(character, &entity::Character::created));
  LabelField("gcid", Or(character, &entity::Character::gcid));
  LabelField("created_first_voucher", Or(character, &entity::Character::created_first_voucher));
  LabelField("last_nodelist", login->last_nodelist);
  LabelField("last_area", login->sdk_last_areas);
  LabelField("vercode", BuilderConfig::vercode);
  LabelField("platform_url", BuilderConfig::platform_url);
  LabelField("platform_res_url", Or(platform, &PlatformInfo::res_url));
  LabelField("server_name", Or(server, &ServerInfoRegion::server_name));
  LabelField("server_loginurl", Or(server, &ServerInfoRegion::login_url));
  // Both file versions come from one loader model, and either file may be null while the model
  // exists. Hence the two steps: the model is checked here, the file in `FlistVer`.
  const Ref<GameLoaderModel> loader = GameLoaderModel::Current();
  LabelField("share_ver", FlistVer(loader ? loader->RemoteVersionInfo : nullptr));
  LabelField("private_ver", FlistVer(loader ? loader->RemoteVersionInfo2 : nullptr));
  LabelField("paymoney", Or(character, &entity::Character::pay_money_total));
  // These rows ask the SDK by key, so they are left out altogether where the default SDK is not
  // supported, rather than shown blank.
  if (DefaultSdk::IsSupported()) {
    LabelField("apk_verName", App::sdk->GetConfig("vername"));
    LabelField("apk_vercode", App::sdk->GetConfig("vercode"));
    LabelField("apk_PackageName", App::sdk->GetConfig("packagename"));
    LabelField("apk_sovercode", App::sdk->GetConfig("zvek.sovercode"));
  }
  // The build's own so version is drawn between the two values from `SoLoaderControl`, so the
  // running build and the loader's figures can be compared at a glance.
  LabelField("server_bigver", SoLoaderControl::GetBigVer());
  LabelField("load_so_ver", BuilderConfig::so_vercode);
  LabelField("server_sover", SoLoaderControl::GetSoVer());
  LabelField("apk_version", BuilderConfig::local_version);
  LabelField("ly_name", BuilderConfig::ly_name);
  LabelField("ly_id", BuilderConfig::ly_id);
  LabelField("voucher_aid", Or(proxy, &ServerInfoProxy::voucher_aid));
  LabelField("proxy_host", Or(proxy, &ServerInfoProxy::proxy_host));
  LabelField("proxy_ips", Or(proxy, &ServerInfoProxy::proxy_ips));
  LabelField("port", Or(proxy, &ServerInfoProxy::port));
  LabelField("data_path", Or(proxy, &ServerInfoProxy::private_data_path));
  LabelField("toggleid", Or(character, &entity::Character::max_tollgate_id));
  LabelField("local_path", PathUtils::GetLocalSavePath("", false));
  LabelField("arenalevel", Or(character, &entity::Character::arena_level));
  LabelField("max_arena_level", Or(character, &entity::Character::max_arena_level));
}

// Everything here describes the device and the process rather than the player, so no character or
// server is needed, but the login and SDK controls are.
void GMControlPanel::DrawSysInfo() {
  const Ref<LoginSdkControl>& login = MM::login_sdk;
  LabelField("systemcountry", App::GetDeviceLocationId());
  LabelField("ipinfo", Format("country:{0} ip:{1} provice:{2} city:{3}", login->country, login->ip, login->province,
                              login->city));
  LabelField("pathinfo", Format("InitConfig dataPath:{0} streamingAssetsPath:{1} persistentDataPath:{2} "
                                "temporaryCachePath:{3}",
                                Folders::Program().string(), Folders::Package().string(), Folders::Data().string(),
                                Folders::Cache().string()));
  LabelField("appsflyeruserid", App::sdk->GetAppsflyerUserid());
  LabelField("screen", Format("screen width:{0} height:{1} dpi:{2}", Screen::Width(), Screen::Height(), Screen::Dpi()));
  // Read once, so the four numbers belong to the same rectangle. The width and height in this row
  // are the safe area's; the whole screen's are in the row above.
  const Rect safe = Screen::SafeArea();
  LabelField("safearea", Format("x:{0} y:{1} screen width:{2} height:{3}", safe.x, safe.y, safe.width, safe.height));
  // Shows 0 until the frame counter exists.
  LabelField("fps", BaseApp::fps ? BaseApp::fps->Fps() : 0);
  // The profiler's figures are in bytes and reach the page as whole mebibytes through `MemoryRow`.
  MemoryRow("heapsize", MyProfiler::usedHeapSizeLong());
  MemoryRow("monoheap", MyProfiler::GetManagedHeapSizeLong());
  MemoryRow("monoused", MyProfiler::GetManagedUsedSizeLong());
  MemoryRow("TotalAllocatedMemory", MyProfiler::GetTotalAllocatedMemoryLong());
  MemoryRow("TotalReservedMemory", MyProfiler::GetTotalReservedMemoryLong());
}

// Mostly the links and ids that the login model's server configuration carries, so the model must
// hold that configuration by the time this page is drawn.
void GMControlPanel::DrawOtherInfo() {
  const Ref<ServerConfigInfo>& config = BaseMM::login->model->ServerConfigInfo;
  LabelField("facebookurl", config->facebook_url);
  LabelField("vkurl", config->vk_url);
  LabelField("questiongurl", config->google_question_url);
  LabelField("onlinetime", App::GetOnlineTime());
  LabelField("twitter_url", config->twitter_url);
  LabelField("appstore_url", config->app_store_url);
  LabelField("googleplay_url", config->google_play_url);
  LabelField("wenjuanid", config->chargecancel_wenjuan_id);
  LabelField("wenjuan_cd", config->chargecancel_wenjuan_cd);
  LabelField("invite_url", config->invite_url);
  LabelField("social_url", config->social_url);
  LabelField("form_url", config->forum_url);
  LabelField("social_panelname", config->social_panelname);
  LabelField("isbind", ToText(App::sdk->IsUserBind()));
  // Fetched once and used twice: shown as it is, and parsed for the invite code in the last row.
  const std::string deeplink = PluginMM::sdk->GetDeeplink();
  LabelField("deeplink", deeplink);
  // The reference is declared and tested in one step, so the two analytics rows appear only while
  // an instance exists.
  if (const Ref<Analytics>& analytics = App::sdk->td_instance) {
    LabelField("td_deviceid", analytics->DeviceId());
    LabelField("td_distinctid", analytics->DistinctId());
  }
  LabelField("invitecode", FriendUtils::GetInviteCode(deeplink));
}

}  // namespace dravik::gmt
