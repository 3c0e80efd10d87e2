/*
 * Opens the platform's pages and builds the questionnaire's address. The plain pages take their
 * address from the server configuration and do nothing without an SDK or an address. The
 * questionnaire's address is made from the build configuration and the current login, and goes
 * through ShowWeb2, which picks the SDK's web view or the system's browser.
 */
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/role/character_control.h"
#include "platform/host/device.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/sdk/sdk_control.h"
#include "util/address/url_utils.h"

namespace dravik {
namespace {

constexpr int32_t kFirstWithDeepLinks = 345235543;

// Looked up on each call, so a replaced configuration takes effect at once. The login model must
// already hold one.
const ServerConfigInfo& Addresses() { return *BaseMM::login->model->ServerConfigInfo; }

void OpenConfigured(const std::string& url) {
  if (DefaultSdk::IsSupported() && !url.empty()) Device::OpenUrl(url);
}

}  // namespace

std::string SdkControl::GetDeeplink() const {
  // The bound is inclusive: this version code itself already asks the SDK. Older builds get an
  // empty link.
  if (!DefaultSdk::IsSupported() || BuilderConfig::vercode < kFirstWithDeepLinks) return {};
  return App::sdk->Call<std::string>("GetDeepLinkUrl");
}

// The call takes its arguments by position, and the text is the third of four.
void SdkControl::ShareMsg(std::string_view text) const { App::sdk->Call("shareMsg", {"", "", text, ""}); }

void SdkControl::ShowWeb(std::string_view url) const { Device::OpenUrl(url); }

void SdkControl::ShowWeb2(std::string_view url) const {
  if (DefaultSdk::IsSupported()) App::sdk->Call("ShowWeburl", {url});
  else ShowWeb(url);
}

void SdkControl::GotoAppStore() const {
  if (BuilderConfig::os_name == "ios") return OpenConfigured(Addresses().app_store_url);
  const std::string& url = Addresses().google_play_url;
  // Here the SDK opens the store rather than Device::OpenUrl, so the check of OpenConfigured is
  // repeated. Any system but "ios" comes this way.
  if (DefaultSdk::IsSupported() && !url.empty()) App::sdk->Call("DownLoadApp", {url});
}

void SdkControl::OpenFacebook() const { OpenConfigured(Addresses().facebook_url); }
void SdkControl::OpenVk() const { OpenConfigured(Addresses().vk_url); }
void SdkControl::OpenTwitter() const { OpenConfigured(Addresses().twitter_url); }
void SdkControl::OpenQuestion() const { OpenConfigured(Addresses().google_question_url); }

void SdkControl::OpenUserCenter() const {
  if (DefaultSdk::IsSupported()) App::sdk->Call("ShowUserCenter");
}

void SdkControl::OpenHelpCenter() const {
  if (DefaultSdk::IsSupported()) App::sdk->Call("ShowHelpCenter");
}

void SdkControl::OpenMorvaneQuestion(std::string_view wenjuanid, std::string_view otherparam) const {
  if (BuilderConfig::questionnaire_url.empty()) return Log::LogError("build.questionnaire_url is not set");
  // The extra text lands behind the last query parameter as it is, so its values must already be
  // escaped.
  ShowWeb2(GetQuestionUrl(wenjuanid).append(otherparam));
}

std::string SdkControl::GetQuestionUrl(std::string_view wenjuanid) {
  // The character, the account, the server and its proxy are all dereferenced below, so this may
  // be called only once the player is logged in with a character on a server.
  const entity::Character& role = *PluginMM::character->model->Character;
  const StringDict query{
      {"survey", std::string(wenjuanid)},
      {"qv_lang", BuilderConfig::lang_id},
      {"qv_uid", ToText(role.id)},
      {"qv_account", MM::login_sdk->model->account_info->account},
      {"qv_region_id", ToText(BaseMM::login->model->Server->server_id)},
      {"qv_product_id", ToText(BaseMM::base_loader->model->ServerProxy->product_id)},
      {"qv_role_name", role.nick},
      {"qv_role_id", ToText(role.gcid)},
      {"qv_role_level", ToText(role.level)},
      {"qv_vip_level", ToText(role.vip)},
      {"qv_region_name", BuilderConfig::area_id},
      {"qv_os_version", BuilderConfig::os_name},
      {"isclose", "1"},
      {"deviceType", BuilderConfig::os_name},
      {"tollgate_id", ToText(role.max_tollgate_id)},
      {"paymoney", ToText(role.pay_money_total)},
      {"qv_unikey", role.unique_key},
  };
  // The file name is joined on directly, so questionnaire_url has to end with a slash.
  return UrlUtils::AppendGetParams(BuilderConfig::questionnaire_url + "index.php", query);
}

}  // namespace dravik
