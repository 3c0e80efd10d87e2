/*
 * Fetches the server list and the web addresses for features, then settles on one game server and
 * either logs in to it or tells the player why it cannot be entered. The two requests run one
 * after the other inside a single routine, and the choice is made from the list they leave in the
 * model. A lone server, a saved index, a developer's pick and the automatic choice all end in
 * `EnterServer`, which records the server and checks its status. An empty list or a server that
 * may not be entered leads to a message tied to a new start.
 */
#include "startup/login/login_control.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "core/config/save_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/developer_choosers.h"
#include "startup/loader/game_loader_model.h"
#include "startup/sdk/default_sdk.h"

namespace dravik {
namespace {

// The panel is given `StartBase` as its callback, so the way on from a dead end is the start
// sequence of the base loader, not a second run of `LoginServer`.
void OfferNewStart(const std::string& text) {
  ErrorMsgPanel::ShowError({BaseMM::base_loader, &BaseLoaderControl::StartBase}, text);
}

}  // namespace

void LoginControl::Start() { _task->Start(LoginServer()); }

// Outside the editor a platform must have been chosen before this is asked, because it is read
// without a null check. `IsInIpWhite` is settled by the arrival of the list, so the answer can
// change once `GetServerInfo` has run.
bool LoginControl::isTest() const {
  return Host::IsEditor() || GameLoaderModel::Current()->Platform->IsTest() || model->IsInIpWhite ||
         BuilderConfig::isDebugMode();
}

Routine LoginControl::LoginServer() {
  ReportManager::Instance()->ReportPhase(GamePhase::get_server, "");
  co_yield Task::Call(model->GetServerInfo());
  // A failure here does not stop the login: the model logs it and the routine goes on with the
  // list it already has.
  co_yield Task::Call(model->GetServerConfigInfo());
  const Array<Ref<ServerInfoRegion>> servers = model->ServerList;
  Log::LogInfo("get serverlist:{0}", servers.size());

  LoadingScreenPanel::Instance()->SetError(servers.empty() ? "waiting server" : "");
  // A failed request and an unreadable answer both show up here as an empty list, since the model
  // clears the old one before it reads.
  if (servers.empty()) {
    App::sdk->AppsflyerEvent("no_server_err");
    ReportManager::Instance()->ReportNetworkError("no server");
    co_return OfferNewStart(LocalLang::GetString("server_no_server"));
  }
  // Even a developer is not asked when there is nothing to choose from.
  if (servers.size() == 1) co_return EnterServer(servers[0]);

  ReportManager::Instance()->ReportPhase(GamePhase::select_server, "");
  // The saved index counts from 1: a saved 3 means `servers[2]`, while 0 gives -1, which is no
  // index, so the developer is asked instead.
  const int saved_index = App::save_config->enter_server_index - 1;
  // This must be tested before `isTest()`. For such a build the SDK's list is extended by the
  // developers' servers, which makes `isTest()` true and would open the chooser.
  if (BuilderConfig::isShenhe()) {
    const auto for_review = servers.Find([](const auto& server) { return server->server_name == "test_banshu"; });
    EnterServer(for_review ? for_review : GetEnterServer());
  } else if (!isTest()) {
    EnterServer(GetEnterServer());
  } else if (servers.HasIndex(saved_index)) {
    EnterServer(servers[saved_index]);
  } else {
    co_yield Task::Call(SelectServer(servers));
  }
}

// The names go in by list order, so the chosen index fits `servers` as well. The list is taken by
// value because the routine is suspended while the chooser is open.
Routine LoginControl::SelectServer(Array<Ref<ServerInfoRegion>> servers) {
  const Ref<DeveloperChooser> chooser = New<DeveloperChooser>();
  for (const Ref<ServerInfoRegion>& server : servers) chooser->names.push_back(server->server_name);
  co_yield Task::Call(chooser->Ask());
  EnterServer(servers[*chooser->chosen]);
}

// One pass finds all three candidates. `newest` begins as the first entry, so there is a result
// even when no server is open.
Ref<ServerInfoRegion> LoginControl::GetEnterServer() const {
  Ref<ServerInfoRegion> last;
  Ref<ServerInfoRegion> recommended;
  Ref<ServerInfoRegion> newest = model->ServerList.front();
  int32_t newest_time = 0;
  for (const Ref<ServerInfoRegion>& server : model->ServerList) {
    // This stands before the status check, so a recommended server may be returned although it is
    // closed; `EnterServer` then shows its state. If several are recommended, the last in the list
    // wins.
    if (server->Is_recommend) recommended = server;
    if (server->ServerStatus != ServerInfoRegion::kOpen) continue;
    if (server->Inited && (!last || server->InitedTime > last->InitedTime)) last = server;
    // With open servers of times 100, 300 and 300 the second is kept, since an equal time does not
    // replace it.
    if (server->open_time > newest_time) {
      newest = server;
      newest_time = server->open_time;
    }
  }
  const auto enter = [](std::string_view log_format, const Ref<ServerInfoRegion>& server) {
    Log::LogInfo(log_format, server->server_id);
    return server;
  };
  if (last) return enter("enter lastserver:{0}", last);
  return recommended ? enter("enter recommend_server:{0}", recommended) : enter("enter newserver:{0}", newest);
}

void LoginControl::EnterServer(const Ref<ServerInfoRegion>& server) const {
  // The choice is recorded before the status check, so `model->Server` is set even when the player
  // is turned away.
  model->Server = server;
  if (server->ServerStatus == ServerInfoRegion::kOpen || isTest()) {
    BaseMM::base_loader->LoginGameServer(server, RestartType::None);
  } else if (server->ServerStatus == ServerInfoRegion::kNotOpenYet) {
    OfferNewStart(Lang::GetString("server_state1", server->open_time_str));
  } else {
    OfferNewStart(Lang::GetString("server_state2"));
  }
}

}  // namespace dravik
