// How the base loader logs in to a game server through its login proxy.

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "core/log/my_log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/json/json.h"
#include "resource/lang/base_local_lang.h"
#include "resource/lang/lang.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/web/www_loader.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

// The err_id with which the proxy sends its own err_msg for the player. Any other value but 0
// brings up a general text.
constexpr int32_t kRefusedWithMessage = 100;
// The check begins with this very package number; lower ones skip it.
constexpr int32_t kFirstWithUidCheck = 360169777;
/// An answer from this proxy address means that the second network line works better.
constexpr int kSecondLine = 1;

/// The language's place in the list that the login proxy counts by; the last one stands for any other.
int SystemLanguageNumber() {
  // The position is what gets sent, so the order must not change: "en" gives 0, "tr" gives 8, and
  // a language outside the list gives 9. Adding an entry would move that last number.
  const Array<std::string> languages{"en", "zh", "ru", "de", "fr", "it", "pt", "es", "tr"};
  const int index = languages.IndexOf(App::GetDeviceLangId());
  return index < 0 ? languages.size() : index;
}

// Builds the form that goes unchanged to each line of the login address. It needs a filled
// account_info, so the SDK login has to come first.
StringDict LoginForm(const ServerInfoRegion& server) {
  const Ref<AccountInfoRegion> account = MM::login_sdk->model->account_info;
  const std::string location = App::GetDeviceLocationId();
  return {
      {"account", account->account},
      {"access_token", server.need_auth ? account->region_token : ""},
      {"is_new", ToText(account->isnew)},
      {"os_name", BuilderConfig::os_name},
      {"ly_name", BuilderConfig::ly_name},
      {"lang_id", BuilderConfig::lang_id},
      {"qv_unition_id", BuilderConfig::ly_id},
      {"package_name", BuilderConfig::app_id_prefix},
      {"systemLanguage", ToText(SystemLanguageNumber())},
      {"country", location},
      {"version", BuilderConfig::local_version},
      {"so_vercode", BuilderConfig::so_vercode},
      {"vercode", ToText(BuilderConfig::vercode)},
      {"apkso_vercode", App::sdk->GetConfig("zvek.sovercode")},
      {"language", App::GetDeviceLangId()},
      {"device_name", Device::Name()},
      {"systemMemorySize", ToText(Device::MemoryMegabytes())},
      {"device_model", Device::Model()},
      {"deviceUniqueIdentifier", Device::UniqueId()},
      {"ip_country", MM::login_sdk->country.empty() ? location : MM::login_sdk->country},
      {"operatingSystem", Device::OperatingSystem()},
      {"screen_width", ToText(Screen::Width())},
      {"screen_height", ToText(Screen::Height())},
      {"screen_dpi", ToText(Screen::Dpi())},
      {"appsflyer_id", App::sdk->GetAppsflyerUserid()},
  };
}

/// Polls the requests in order of preference: the first that succeeded, or -1 when all failed. Absent while one is
/// under way that would be preferred.
Optional<int> PreferredAnswer(const Array<Ref<WWWLoader>>& requests) {
  // Set by an unfinished request, which outranks all later ones. With the first pending and the
  // second succeeded the result is absent; with the first failed and the second succeeded it is 1;
  // with the first succeeded it is 0, whatever the second does.
  bool waiting = false;
  for (int i = 0; i < requests.size(); ++i) {
    if (!requests[i]->IsDone()) {
      waiting = true;
    } else if (!requests[i]->HasError()) {
      return waiting ? Optional<int>() : i;
    }
  }
  return waiting ? Optional<int>() : -1;
}

void ReportProxyError(const std::string& text) {
  ReportManager::Instance()->ReportPhase_Error(text);
  ReportManager::Instance()->ReportNetworkError(text);
}

// The way out for a refusal, with no retry behind its button, unlike OfferLogin, which serves
// failures that may pass.
void OfferQuit(const std::string& text) {
  ErrorMsgPanel::ShowError([] { Host::Quit(); }, text);
}

bool IsPlayerConfirmed(const ServerInfoRegion& server, const ServerInfoProxy& proxy) {
  // Each of these three cases counts as confirmed without a question to the SDK.
  if (!DefaultSdk::IsSupported() || !server.need_auth || BuilderConfig::vercode < kFirstWithUidCheck) return true;
  return App::sdk->Call<bool>("CheckUid", {proxy.sdk_pid});
}

/// Lets the SDK look the host up. It gives the address back unchanged while it has no result yet.
Routine ResolveHost(Ref<ServerInfoProxy> proxy) {
  // The lookup takes a full address, so a bare host gets a scheme first. The comparisons below use
  // this completed form, not proxy_host.
  const std::string address = proxy->proxy_host.starts_with("http") ? proxy->proxy_host : "http://" + proxy->proxy_host;
  Log::LogInfo("httpdns, start parse:{0}", address);
  std::string answer = App::sdk->GetDnsIp(address);
  if (answer == address) {
    Log::LogInfo("httpdns, return same url:{0}", address);
    // One turn of waiting gives the lookup time to finish. It is asked just once more, and if
    // there is still no result the login goes on with the host as it was.
    co_yield 0;
    answer = App::sdk->GetDnsIp(address);
  }
  if (answer.empty()) co_return Log::LogInfo("httpdns, return null");
  if (answer == address) co_return;
  // The scheme is taken off again, so that proxy_host holds the bare host.
  const std::string host = Replace(answer, "http://", "");
  Log::LogInfo("httpdns,from {0}, to {1}", proxy->proxy_host, host);
  proxy->proxy_host = host;
}

// "5" has no dash, so both bounds are 5. "3-10" covers 3 and 10 as well as what lies between. A
// key that is no number, such as "default", covers no area, and neither does a reversed range like
// "10-3".
bool CoversArea(std::string_view key, int32_t aid) {
  const size_t dash = key.find('-');
  const Optional<int32_t> low = TryParse<int32_t>(key.substr(0, dash));
  const Optional<int32_t> high = dash == key.npos ? low : TryParse<int32_t>(key.substr(dash + 1));
  return low && high && *low <= aid && aid <= *high;
}

}  // namespace

void BaseLoaderControl::LoginGameServer(Ref<ServerInfoRegion> server, RestartType start_type) {
  // The task also spans InitGameServer, so a second login is ignored until the private files are
  // done and the game has been started, or until the task is stopped.
  if (!_login_task->IsRunning()) _login_task->Start(RunLogin(std::move(server), start_type));
}

// Goes from the platform check through the proxy's answer to the private files. Each failure on
// the way has put its own panel on the screen before the routine returns, so the returns below
// stay silent.
Routine BaseLoaderControl::RunLogin(Ref<ServerInfoRegion> server, RestartType start_type) {
  Log::LogInfo("_LoginGameServer server:{0} starttype:{1}", server->server_name, start_type);
  const Ref<GameLoaderModel> loader_model = GameLoaderModel::Current();
  // A first login with a loaded configuration skips the reload. Once past this block the
  // configuration is present, which TakeVersionEntry relies on.
  if (start_type != RestartType::None || !loader_model->Platform->config) {
    co_yield Task::Call(ReLoadPlatform());
    if (_reload_has_error) co_return;
  }

  App::sdk->AppsflyerEvent("login_gameserver");
  GameLoaderControl::SetLoadingStatus(BaseLocalLang::stat_login_game());
  ReportManager::Instance()->ReportPhase(GamePhase::get_proxy, "");
  GameLoaderControl::SetLoadingStatus(LocalLang::GetString("loading_get_proxy"));
  if (server->login_url.empty()) {
    // Logging in again would meet the same empty address, so the button goes back to the base run.
    ErrorMsgPanel::ShowError({this, &BaseLoaderControl::StartBase}, "login url is null");
    co_return;
  }

  const StringDict form = LoginForm(*server);
  Log::LogInfo("  login proxy, name:{0}, url:{1}, account:{2}", server->server_name, server->login_url,
               form["account"]);
  Array<Ref<WWWLoader>> requests;
  // All lines are asked at the same time, but their order in the address decides, not their speed.
  // With "a|b", an answer from b has to wait until a has failed.
  for (const std::string& url : Split(server->login_url, '|')) requests.push_back(New<WWWLoader>(url, "", form));
  Optional<int> line;
  while (!(line = PreferredAnswer(requests))) co_yield 0;
  // A negative number means that each line has failed.
  if (*line < 0) {
    // The next attempt then reloads the platform, whose servers may have moved.
    loader_model->Platform->config = nullptr;
    co_return OfferLogin(LocalLang::GetString("stat_check_net_failed", server->login_url));
  }

  const Ref<ServerInfoProxy> proxy = AcceptAnswer(*server, requests[*line]->Text());
  requests.clear();
  if (!proxy) co_return;
  // The answer came from the second login address, so the second game address moves to the front
  // and the first is kept as the spare. Without a second host the order stays.
  if (*line == kSecondLine && !proxy->proxy_host_2.empty()) {
    std::swap(proxy->proxy_host, proxy->proxy_host_2);
    std::swap(proxy->port, proxy->port_2);
    Log::LogInfo("change to proxy line 2");
  }
  // Comes after the swap, so that the host looked up is the one that will be used.
  co_yield Task::Call(ResolveHost(proxy));
  Log::LogInfo("proxy {0}, port {1}", proxy->proxy_host, proxy->port);
  App::sdk->InitServerId(ToText(proxy->voucher_aid));
  if (!TakeVersionEntry(*proxy)) co_return;

  // Stored after the last check, so a failed login leaves the previous answer in place.
  // InitGameServer reads it from here.
  model->ServerProxy = proxy;
  App::sdk->AppsflyerEvent("login_gameserver_ok");
  ReportManager::Instance()->SetPlayerID(proxy->sdk_pid);
  co_yield Task::Call(InitGameServer());
}

// Checks in order that the answer is a table, that it converts, that the proxy has not refused,
// and that the SDK confirms the player. The first check that fails reports itself, shows a panel
// and gives null.
Ref<ServerInfoProxy> BaseLoaderControl::AcceptAnswer(const ServerInfoRegion& server, const std::string& answer) {
  // Even a damaged answer may hold the token, so no message quotes it.
  const Value table = Json::TryRead(answer);
  if (!table.IsTable()) {
    const std::string text =
        Format("server_proxy is null, info: Text:({0} bytes),Url:{1}", answer.size(), server.login_url);
    ReportProxyError(text);
    OfferLogin(text);
    return nullptr;
  }

  Ref<ServerInfoProxy> proxy;
  try {
    proxy = ConvertUtils::ChangeType4Hashtable<Ref<ServerInfoProxy>>(table);
  } catch (const std::exception& error) {
    const std::string description = Describe(error);
    // A description can quote a value after its colon, so "bad field: 12" is cut to "bad field".
    // Without a colon it stays whole.
    const std::string kind = description.substr(0, description.find(':'));
    ReportProxyError("get proxy info error:" + kind);
    OfferLogin(LocalLang::GetString("stat_check_net_failed", kind));
    return nullptr;
  }

  // Zero means that the proxy lets the player in. The other fields are used only after this check.
  if (proxy->err_id != 0) {
    ReportManager::Instance()->ReportPhase_Error(Format("proxy fobbiden err_id:{0}", proxy->err_id));
    OfferQuit(proxy->err_id == kRefusedWithMessage ? Lang::GetString("server_state3", proxy->err_msg)
                                                   : LocalLang::GetString("server_login_err"));
    return nullptr;
  }
  if (!IsPlayerConfirmed(server, *proxy)) {
    MyLog::gm_stat.LogError("CheckUid err");
    OfferQuit(LocalLang::GetString("server_login_err"));
    return nullptr;
  }
  return proxy;
}

// Fills in which private files the server uses; InitGameServer later reads the path and res_ver.
// The platform's configuration must be loaded, since it is dereferenced here.
bool BaseLoaderControl::TakeVersionEntry(ServerInfoProxy& proxy) {
  const Optional<VersionEntry> entry = ParseConfig(*GameLoaderModel::Current()->Platform->config, proxy.voucher_aid);
  if (!entry) {
    const std::string error =
        Format("parse version config failed!, cfg_aid:{0}, path:, code_ver:, res_ver:", proxy.aid);
    ReportManager::Instance()->ReportPhase_Error(error);
    ReportManager::Instance()->ReportNormalError(error);
    // Or the retry would read the same configuration again.
    GameLoaderModel::Current()->Platform->config = nullptr;
    OfferLogin(LocalLang::GetString("stat_check_version_failed", error));
    return false;
  }
  proxy.private_data_path = entry->path;
  proxy.version = entry->code_ver;
  proxy.res_ver = entry->res_ver;
  return true;
}

Optional<BaseLoaderControl::VersionEntry> BaseLoaderControl::ParseConfig(const StringDict& config, int32_t aid) {
  const std::string key = config.Keys().Find([&](const std::string& candidate) { return CoversArea(candidate, aid); });
  // "data/s1,12,7" gives the path "data/s1", code_ver "12" and res_ver "7". Without the third part
  // res_ver is "0", and a lone path gives no entry.
  const Array<std::string> parts = Split(config.Get(key.empty() ? "default" : key), ',');
  if (parts.size() < 2 || !Files::StaysInside(parts[0])) return std::nullopt;
  return VersionEntry{parts[0], parts[1], parts.size() > 2 ? parts[2] : "0"};
}

}  // namespace dravik
