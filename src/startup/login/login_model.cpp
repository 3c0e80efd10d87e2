/*
 * Fills the login model with the game servers and with the web addresses that features use. The
 * list comes in one of three ways: from the developers' servers alone, from a web request to the
 * platform, or from an SDK call whose answer arrives in a callback while `GetServerInfo` waits for
 * a flag. Each way drops the old list and choice before it appends new entries, so a fault midway
 * leaves a shorter list and not a stale one. The feature addresses come from a separate request,
 * which needs the platform but not the list.
 */
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/config/save_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "platform/json/json.h"
#include "resource/web/www_loader.h"
#include "startup/loader/game_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/world/world_config.h"
#include "util/address/url_utils.h"
#include "util/convert/convert_utils.h"
#include "util/convert/reflection_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Going through text lets a number and a quoted number, such as 7 and "7", be read alike.
int32_t Parsed(const Value& member) { return ConvertUtils::ToInt(member.ToString()); }

Array<Value> ReadJsonArray(std::string_view text) { return *Json::Read(text).AsList(); }

// The SDK's keys differ from the member names, so each field is copied by hand. `need_auth` is not
// set here and keeps its default of true.
Ref<ServerInfoRegion> ReadSdkServer(const Value& entry) {
  const Ref<ServerInfoRegion> server = New<ServerInfoRegion>();
  server->server_id = Parsed(entry["RegionId"]);
  server->login_url = entry["ServerUrl"].ToString();
  server->server_name = entry["ServerName"].ToString();
  server->ProductId = entry["ProductId"].ToString();
  server->Inited = entry["Inited"].To<bool>();
  server->Is_recommend = entry["Is_recommend"].To<int32_t>() == 1;
  server->IsPrivate = entry["IsPrivate"].To<int32_t>() == 1;
  server->ServerStatus = Parsed(entry["ServerStatus"]);
  server->open_time_str = entry["getServerDate"].ToString();
  // "2000-01-02 00:00:00" gives 86400. Counted from 2000, the seconds fit an `int32_t` until
  // January 2068.
  server->open_time =
      RoundToInt((TimeUtils::Parse_DateTime(server->open_time_str) - DateTime(2000, 1, 1)).TotalSeconds());
  server->InitedTime = Parsed(entry["InitedTime"]);
  // The characters come as JSON text inside the JSON entry, so they are parsed a second time. An
  // empty text means there are none and must not reach the parser.
  if (const std::string roles = entry["roleinfo"].ToString(); !roles.empty()) {
    for (const Value& role : ReadJsonArray(roles)) {
      server->rolelist.push_back({Parsed(role["extension1"]), Parsed(role["roleLevel"])});
    }
    Log::LogInfo("rolelist:{0}", roles);
  }
  return server;
}

/// The servers read before a fault stay.
void ReadServers(const std::function<void()>& read) {
  // The readers append a server after it has been filled, so an exception leaves no half-read
  // entry. It does skip whatever else `read` had still to do.
  try {
    read();
  } catch (const std::exception& error) {
    Log::LogError("prase serverlist err:{0}", error.what());
  }
}

}  // namespace

LoginModel::LoginModel() {
  // Subscribing at construction puts the handler in place before `GetServerInfo` makes its call.
  if (App::sdk) App::sdk->GetServerListCallback.Add(this, &LoginModel::GetServerListOk);
}

Routine LoginModel::GetServerInfo() {
  GameLoaderControl::SetLoadingStatus(LocalLang::GetString("loading_get_server_list"));
  Log::LogInfo("get serverinfo");
  App::sdk->AppsflyerEvent("get_serverlist");
  if (App::config->test_serverlist) co_return testserverlist();
  if (App::save_config->dont_need_sdk_login()) {
    co_yield Task::Call(RequestServerList());
    co_return;
  }
  // The flag is reset before the call. If the answer came during the call, a later reset would
  // wipe it out and the wait below would not end.
  getserver_ok = false;
  App::sdk->Call("GetServerList");
  while (!getserver_ok) co_yield 0;
}

Routine LoginModel::RequestServerList() {
  // Clearing first means that a network error leaves an empty list, which `LoginServer` reports to
  // the player.
  ClearServers();
  // The account is escaped so that a character such as "&" in it cannot split the query.
  const std::string url =
      Format("{0}?os_name={1}&version={2}&uid={3}&ly_id={4}", GameLoaderModel::Current()->Platform->servlist_url,
             GameLoaderModel::OsName(), BuilderConfig::local_version,
             UrlUtils::Escape(MM::login_sdk->model->account_info->account), BuilderConfig::ly_id);
  Log::LogInfo("get server list:{0}", url);
  const Ref<WWWLoader> www = New<WWWLoader>(url);
  while (!www->IsDone()) co_yield 0;
  if (www->HasError()) co_return ReportManager::Instance()->ReportNetworkError("get serverlist error:" + www->Error());

  Log::LogInfo("server list text:{0}", www->Text());
  const Value answer = Json::TryRead(www->Text());
  // The servers come as a JSON list; a table instead carries an error text, which is shown.
  if (answer.IsTable()) co_yield Task::Call(MM::game_loader->ShowReStartGame(answer["err_msg"].ToString(), nullptr));
  ReadServers([&] {
    // The expected shape is a list whose first element holds the entries under "all".
    const ValueList entries = answer[0]["all"].AsList();
    for (const Value& entry : *entries) {
      if (!entry.IsTable()) ThrowBadCast(entry.KindName(), "table");
      const Ref<ServerInfoRegion> server = New<ServerInfoRegion>();
      ReflectionUtils::FromHashtable(entry.AsTable(), server);
      // Set after the fields are filled, so it overrides both the default and anything the answer
      // says.
      server->need_auth = false;
      ServerList.push_back(server);
    }
  });
}

void LoginModel::GetServerListOk(const std::string& text) {
  App::sdk->AppsflyerEvent("getserverlist_ok");
  Log::LogInfo("get serverlist ok");
  ClearServers();
  // Reset for each new list; `AddDeveloperServers` sets it again if it runs below.
  IsInIpWhite = false;
  ReadServers([&] {
    for (const Value& entry : ReadJsonArray(text)) ServerList.push_back(ReadSdkServer(entry));
    if (BuilderConfig::isDebugMode() || BuilderConfig::isShenhe()) AddDeveloperServers();
  });
  // Set outside the guarded read, so even a malformed answer ends the wait in `GetServerInfo`.
  getserver_ok = true;
}

void LoginModel::testserverlist() {
  ClearServers();
  AddDeveloperServers();
  getserver_ok = true;
}

void LoginModel::ClearServers() {
  // The choice refers to an entry of the old list, so it goes together with it.
  Server = nullptr;
  ServerList.clear();
}

// Appends to whatever the list already holds. Setting the flag makes `LoginControl::isTest` true,
// which opens the chooser and lets closed servers be entered. The status is not copied, so these
// servers count as open by default.
void LoginModel::AddDeveloperServers() {
  IsInIpWhite = true;
  Log::LogInfo("add debug server");
  for (const Ref<WorldConfig::ServerInfo>& listed : WorldConfig::GetLocalServerlist()) {
    const Ref<ServerInfoRegion> server = New<ServerInfoRegion>();
    server->server_id = listed->server_id;
    server->server_name = listed->server_name;
    server->login_url = listed->login_url;
    server->need_auth = listed->need_auth;
    ServerList.push_back(server);
  }
}

Routine LoginModel::GetServerConfigInfo() {
  GameLoaderControl::SetLoadingStatus(LocalLang::GetString("loading_get_server_conf"));
  const std::string list_url = GameLoaderModel::Current()->Platform->servlist_url;
  if (list_url.empty()) co_return Log::LogError("serverlist url is null");

  // Replaces the last part of the path: "a/b/list.php" becomes
  // "a/b/servinfo.php?key=serverconfig". Without a slash, `npos + 1` wraps to 0 and nothing of the
  // old address is kept.
  const std::string url = list_url.substr(0, list_url.rfind('/') + 1) + "servinfo.php?key=serverconfig";
  Log::LogInfo("get server config:{0}", url);
  const Ref<WWWLoader> www = New<WWWLoader>(url);
  while (!www->IsDone()) co_yield 0;
  if (www->HasError()) co_return Log::LogInfo("get server config err:{0}", www->Error());

  Log::LogInfo("server config text:{0}", www->Text());
  try {
    // An answer that is no table is passed over in silence. The record is filled in place, so
    // those who hold a reference to it see the new values.
    if (const ValueTable table = Json::TryRead(www->Text()).AsTable())
      ReflectionUtils::FromHashtable(table, ServerConfigInfo);
  } catch (const std::exception& error) {
    Log::LogError("prase serverconfig:{0}", error.what());
  }
}

}  // namespace dravik
