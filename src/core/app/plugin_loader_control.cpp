/*
 * Runs the last start-up stage as a task: modules, language texts, tables and fight scripts load
 * in turn, and only then is the server connected. Load ends in ConnectToServer, whose answer
 * arrives in OnConnectToServer, where the game is entered and the clock sync starts. A table error
 * goes back to the base loader, while a raised LoadingException stops the run and hands
 * StartPlugin to the error panel. Reconnect has its own task, so a battle's retries leave the
 * loading run alone.
 */
#include "core/app/plugin_loader_control.h"

#include "battle/engine/lua_manager.h"
#include "core/app/app.h"
#include "core/app/plugin_app.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/time/timer_control.h"
#include "data/db/db.h"
#include "features/main_ui/stat/stat_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "resource/lang/lang.h"
#include "resource/lang/localization_manager.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_model.h"
#include "tools/gm_control.h"

namespace dravik {
namespace {

/// The developers' loop over the threaded table loading goes on for as long as it caches this many.
constexpr int kCachedTableCount = 116;
constexpr int kTableCountPauseMs = 5000;
constexpr int kReconnectPauseMs = 1000;

void SetStatus(std::string_view text) { LoadingScreenPanel::Instance()->SetStatus(text); }

}  // namespace

void PluginMain::Start() {
  ReportManager::Instance()->ReportPhase(GamePhase::game_plugin, "");
  PluginMM::Create();
  PluginMM::plugin_loader->StartPlugin();
}

void PluginLoaderControl::OnRestart() {
  // The loading run is only flagged: Load and OnConnectToServer look at the flag when they get
  // there. The reconnect loop has no such test, so it is stopped outright.
  _has_restart = true;
  StopReconnect();
}

Routine PluginLoaderControl::Load() {
  _has_restart = false;
  LoadingException.Add(this, &PluginLoaderControl::OnLoadingExcetion);
  // LoadingException is static, so the handler added above has to be taken off again when this run
  // is over.
  Task::SetLeave({this, [this] { LoadingException.Remove(this, &PluginLoaderControl::OnLoadingExcetion); }});
  // The language tables are not set up yet, hence LocalLang here and Lang once the server has
  // answered.
  SetStatus(LocalLang::GetString("loading_init_modules"));
  PluginApp::Init();
  co_yield Task::Call(PluginMM::FireOnAppInit());
  co_yield Task::Call(BaseMM::localize->InitPrivateLang());
  co_yield Task::Call(DB::InitCSV());

  if (App::config->csv_load_use_thread) {
    const int count = BaseMM::lua->CsvCacheCount();
    // A full cache of 116 tables counts one more round and begins the next from the base loader.
    // With 115, say, the count is logged and shown for five seconds, and then the normal start
    // goes on.
    if (count == kCachedTableCount) {
      ++App::config->csv_load_times;
      co_return BaseMM::base_loader->StartBase();
    }
    Log::LogError("csv count {0}", count);
    SetStatus(Format("caching lua csv count {0} times {1}", count, App::config->csv_load_times));
    co_yield kTableCountPauseMs;
  }
  if (DB::ErrorCount > 0) {
    Log::LogError("DB loader error cnt {0}", DB::ErrorCount);
    co_return BaseMM::base_loader->StartBase();
  }

  App::config->use_local_lua = true;
  co_yield Task::Call(BaseMM::lua->InitAllLuaFile());
  // A restart may have come while the scripts were loading; this run must then end without
  // connecting.
  if (_has_restart) co_return LoadingScreenPanel::Instance()->StartHide();
  co_yield 0;

  if (GameLoaderModel::Current()->Platform->IsTest()) {
    PluginMM::gm->is_stat_open = true;
    PluginMM::stat->ShowStatPanel(true);
  }
  Log::LogInfo("proxy_info host:{0}", BaseMM::base_loader->model->ServerProxy->proxy_host);
  ConnectToServer();
}

void PluginLoaderControl::OnLoadingExcetion(const std::string& error) {
  // Stopped first, so that the failed run cannot go on to connect while the error is on screen.
  _plugin_task->Stop();
  ReportManager::Instance()->ReportPhase_Error(error);
  ErrorMsgPanel::ShowError({this, &PluginLoaderControl::StartPlugin}, error);
  Log::LogError(error);
}

void PluginLoaderControl::ConnectToServer() {
  ReportManager::Instance()->ReportPhase(GamePhase::login_proxy, "");
  PluginMM::network->ConnectServer(BaseMM::base_loader->model->ServerProxy,
                                   {this, &PluginLoaderControl::OnConnectToServer}, false);
}

void PluginLoaderControl::OnConnectToServer() {
  // The answer can come after a restart, and entering the game then would cut across the new run.
  if (_has_restart) return;
  ReportManager::Instance()->ReportPhase(GamePhase::get_chlist, "");
  SetStatus(Lang::GetString("connecttoserver_ok"));
  PluginMM::character->EnterGame();
  SetStatus(Lang::GetString("characterEnterGame_ok"));
  PluginMM::timer->StartSyncServerTime();
}

void PluginLoaderControl::ReConnectInFightScene() {
  if (!_reconnect_in_fight_scene->IsRunning()) _reconnect_in_fight_scene->Start(Reconnect());
}

Routine PluginLoaderControl::Reconnect() {
  const Ref<NetworkControl> network = PluginMM::network;
  ReportManager::Instance()->ReportPhase_Info("reconnect_in_fight");
  while (true) {
    // No callback is passed, because the loop polls the result itself and the character must not
    // go through EnterGame again.
    network->ConnectServer(BaseMM::base_loader->model->ServerProxy, nullptr, true);
    while (network->IsConnectingServer) co_yield 0;
    // Both the login state and the socket must be up; otherwise the next try follows after a
    // second and a frame.
    if (network->GetLoginState() == NetworkControl::LoginState::Connected && Network::IsConnected()) break;
    co_yield kReconnectPauseMs;
    co_yield 0;
  }
  co_yield 0;
  ReportManager::Instance()->ReportPhase_Info("reconnect_sucess");
  const Ref<CharacterModel> role = PluginMM::character->model;
  role->Online(role->Character->gcid, true);
  PluginMM::timer->StartSyncServerTime();
  co_yield 0;
}

}  // namespace dravik
