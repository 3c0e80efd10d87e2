/*
 * Runs start-up from the shared files to the hand-over to the game, and runs it again after
 * failures or on request. RunBase passes through its phases in order and ends in the login; a
 * successful login leads to InitGameServer, which needs the ServerProxy stored by then and the
 * updater that RunBase created. Download and manager failures do not come back as results: they
 * reach two handlers, which stop both tasks and then retry or ask the player. _failed_runs links
 * such runs, while _phase and _phase_text tell the handlers what was under way.
 */
#include "startup/loader/base_loader_control.h"

#include "core/app/app.h"
#include "core/app/plugin_loader_control.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "core/config/path_utils.h"
#include "core/log/my_log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "core/time/app_time.h"
#include "platform/host/host.h"
#include "resource/files/cache_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/lang/base_local_lang.h"
#include "resource/lang/localization_manager.h"
#include "resource/loading/game_res_pool.h"
#include "resource/loading/parsing/data_loader.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/font_manager.h"
#include "resource/managers/sdr_manager.h"
#include "resource/managers/sound_manager.h"
#include "resource/patch/so_loader_control.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "resource/update/local_file_updater.h"
#include "startup/loader/game_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/ui_res_pool.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Restart and WaitAndRestart check this interval under the same key, so a restart through either
// one holds back the other.
constexpr int32_t kRestartIntervalMs = 3000;
constexpr int32_t kRestartPollMs = 100;
/// A step that fails again and again, a server in trouble or a damaged local file, would otherwise start the sequence
/// over for ever, several times a second from every client: it is tried again after a pause that grows, a second and
/// then three times as long each time, up to a longest one, and after so many runs in a row the player is asked.
constexpr int32_t kFirstRetryPauseMs = 1000;
constexpr int32_t kRetryPauseGrowth = 3;
constexpr int32_t kLongestRetryPauseMs = 5000;
// The failure that brings the count to this number asks at once, so three automatic retries come
// before it.
constexpr int kFailedRunsBeforeAsking = 4;

// One failed run skips the loop and gives 1000 ms, two give 3000, and three reach 9000, which is
// cut to 5000. The loop ends as soon as the limit is reached, so a large count cannot overflow the
// product.
int32_t RetryPauseMs(int failed_runs) {
  int32_t pause = kFirstRetryPauseMs;
  for (int run = 1; run < failed_runs && pause < kLongestRetryPauseMs; ++run) pause *= kRetryPauseGrowth;
  return std::min(pause, kLongestRetryPauseMs);
}

void SetStatus(std::string_view text) { GameLoaderControl::SetLoadingStatus(text); }
void ReportInfo(std::string_view info) { ReportManager::Instance()->ReportPhase_Info(info); }

/// Never ends: the panel's button restarts the application.
Routine AskForAppRestart(std::string tip) {
  return MM::game_loader->ShowReStartGame(std::move(tip), [] {
    ReportManager::Instance()->ReportPhase(GamePhase::so_restart, "");
    App::sdk->Call("doRestart");
  });
}

}  // namespace

void BaseLoaderControl::StartBase() { _task->Start(RunBase(0)); }

void BaseLoaderControl::StartLogin() {
  MyLog::AddStatLog("StartLogin");
  BaseMM::login->Start();
}

// Each step is awaited before the next begins. A step that fails reports to one of the handlers
// added below, which stops this task, so the lines after that step are not reached and need no
// check of a result.
Routine BaseLoaderControl::RunBase(int32_t pause_ms) {
  // The updater of an earlier run is stopped before the pause, so it does not work on while this
  // run waits. On the first run there is none.
  if (_local_file_updater) _local_file_updater->StopCndTask();
  if (pause_ms > 0) co_yield pause_ms;
  GameLoaderModel::Current()->InitCdn();
  LocalFileUpdater::LoadingStatusUpdate.Add(this, &BaseLoaderControl::OnLoadingStauseUpdate);
  SoLoaderControl::LoadingStatusUpdate.Add(this, &BaseLoaderControl::OnLoadingStauseUpdate);
  LoadingException.Add(this, &BaseLoaderControl::OnLoadingExcetion);
  // Takes off what was just added, so that the handlers do not outlast the run and pile up over
  // several retries.
  Task::SetLeave({this, [this] {
    LocalFileUpdater::LoadingStatusUpdate.Remove(this, &BaseLoaderControl::OnLoadingStauseUpdate);
    SoLoaderControl::LoadingStatusUpdate.Remove(this, &BaseLoaderControl::OnLoadingStauseUpdate);
    LoadingException.Remove(this, &BaseLoaderControl::OnLoadingExcetion);
  }});
  GameResPool::ClearUnused();
  MyLog::AddStatLog("_StartBase");
  SetStatus(BaseLocalLang::stat_load_start_base());
  LoadingScreenPanel::Instance()->SetError("");
  // Each run gets a fresh updater. It is kept in the member because InitGameServer goes on using
  // it after this routine has ended.
  _local_file_updater = New<LocalFileUpdater>();

  // The phase is entered before its step starts, so that a failure in the step is logged and shown
  // under the right name.
  EnterPhase(GamePhase::stream_res, BaseLocalLang::stat_load_start_base());
  co_yield Task::Call(_local_file_updater->InitStreanAssetFileList());

  CacheManager::Init(PathUtils::GetAssetPath());
  App::sdk->AppsflyerEvent("UpdateStart");
  EnterPhase(GamePhase::share_res, BaseLocalLang::stat_load_filelist());
  co_yield Task::Call(_local_file_updater->UpdateShareFileList());

  App::sdk->AppsflyerEvent("UpdatePart1");
  SetStatus(BaseLocalLang::stat_load_So());
  EnterPhase(GamePhase::load_so, BaseLocalLang::stat_load_So());
  co_yield Task::Call(BaseMM::soloder->LoadSoFile());

  EnterPhase(GamePhase::init_base_left, BaseLocalLang::stat_init_audio());
  // Assigned rather than added, so a repeated run replaces the handler instead of adding a second
  // one.
  DownloadItem2::EventIOError = {this, &BaseLoaderControl::OnAbIOError};
  co_yield Task::Call(InitManagers());
  StartLogin();
}

// Starts the managers one after another, with a report after each; the last report before a
// failure therefore names the last step that was completed. A failure reported through
// LoadingException stops the task that runs this.
Routine BaseLoaderControl::InitManagers() {
  co_yield Task::Call(BaseMM::sound->InitSound());
  ReportInfo("inited sound");
  co_yield Task::Call(BaseMM::font->InitFont());
  ReportInfo("inited font");
  SetStatus(BaseLocalLang::stat_init_shader());
  co_yield Task::Call(BaseMM::shader->InitShader());
  ReportInfo("inited shader");
  SetStatus(BaseLocalLang::stat_init_effect());
  co_yield Task::Call(BaseMM::partical->InitPartical());
  ReportInfo("inited partical");
  co_yield Task::Call(BaseMM::bundle->InitSceneCommonResource());
  ReportInfo("inited common");
  co_yield Task::Call(BaseMM::localize->InitShareLang());
  ReportInfo("inited share lang");
}

// Runs inside the login task, after RunBase has ended and removed its handlers, which is why the
// status handler is added again here. On an error that handler stops the login task and with it
// this routine.
Routine BaseLoaderControl::InitGameServer() {
  LocalFileUpdater::LoadingStatusUpdate.Add(this, &BaseLoaderControl::OnLoadingStauseUpdate);
  Task::SetLeave({this, [this] {
    LocalFileUpdater::LoadingStatusUpdate.Remove(this, &BaseLoaderControl::OnLoadingStauseUpdate);
  }});

  const Ref<ServerInfoProxy> proxy = model->ServerProxy;
  EnterPhase(GamePhase::private_res, LocalLang::GetString("loading_private_res"));
  Log::LogInfo("Update Private Assets, data_path:{0}, res_ver:{1}", proxy->private_data_path, proxy->res_ver);
  SetStatus(_phase_text);
  co_yield Task::Call(_local_file_updater->UpdatePrivateFileList(proxy->private_data_path, proxy->res_ver));
  App::sdk->AppsflyerEvent("UpdatePart2");
  Log::LogInfo("update private list: IsNeedRestart:{0}", LocalFileUpdater::IsNeedRestart);
  if (LocalFileUpdater::IsNeedRestart) {
    // This wait never ends, so nothing below runs on files that need a restart.
    co_yield Task::Call(AskForAppRestart(LocalLang::GetString("quit_game_relogin_config")));
  }

  co_yield Task::Call(LocalAssetManager::CheckFileValid());
  // Invalid local files send the client back to the base run, without a pause and without counting
  // as a failed run.
  if (LocalAssetManager::InValidNumber > 0) co_return StartBase();

  // A later login, after a change of server for example, finds the pack loaded and skips this.
  if (!res_has_preload) {
    const Ref<DataLoader> loader = DataLoader::ForUser("BaseLoaderControl");
    loader->Add("data/ui/game_ui_preload.ab", {UIResPool::instance, &UIResPool::AddSharePack}, false);
    co_yield Task::Call(loader->WaitAll());
    // Set after the wait, so a login that was stopped during the load tries it again.
    res_has_preload = true;
  }

  App::sdk->AppsflyerEvent("UpdateOver");
  // A failure of the private update comes after a base run that went well, so only the hand-over ends a row.
  _failed_runs = 0;
  BaseMM::notice->initNoticeView();
  New<PluginMain>()->Start();
}

// Fetches the platform and its configuration again. The result is left in _reload_has_error, which
// RunLogin reads afterwards. LastPlatform must be set, as its name and load time are used here.
Routine BaseLoaderControl::ReLoadPlatform() {
  const Ref<GameLoaderModel> loader_model = GameLoaderModel::Current();
  App::sdk->AppsflyerEvent("reload_platform");
  // Failure is assumed until the configuration has arrived, so both early returns before that
  // point leave the flag set and end the login.
  _reload_has_error = true;
  Log::LogInfo("_ReLoadPlatform time pass:{0}",
               AppTime::realtimeSinceStartup - loader_model->LastPlatform->config_time);
  SetStatus(LocalLang::GetString("stat_reload_platform"));
  Log::LogInfo("reloade platform config");
  co_yield Task::Call(MM::game_loader->LoadPlatformInfo(loader_model->LastPlatform->name));
  const Ref<PlatformInfo> platform = loader_model->Platform;
  if (!platform) co_return;

  co_yield Task::Call(loader_model->LoadPlatformConfig(platform));
  if (!platform->config)
    co_return OfferLogin(LocalLang::GetString("stat_check_net_failed", GameLoaderModel::kConfigError));
  // The checks that follow do not change this result: a client that cannot reload its library
  // still goes on to log in.
  _reload_has_error = false;

  if (!BaseMM::soloder->isSupportSoReload()) co_return;
  Log::LogInfo("recheck so");
  SoLoaderControl::ForgetConfig();
  if (!SoLoaderControl::NeedDownLoadSo(true)) co_return;
  Log::LogInfo("so need restart!");
  // Keeps the login waiting for good, since the panel's button restarts the application.
  co_yield Task::Call(AskForAppRestart(LocalLang::GetString("quit_game_relogin_so_change")));
}

void BaseLoaderControl::Restart(RestartType type, bool is_from_sdk) {
  if (!TimeUtils::CheckFreq("Restart", kRestartIntervalMs)) return;
  RestartNow(type, is_from_sdk);
}

void BaseLoaderControl::RestartInTurn(RestartType type) {
  // A request is dropped while another one waits, even if its type differs; the first one decides.
  if (!_restart_task->IsRunning()) _restart_task->Start(WaitAndRestart(type));
}

// If the last restart was one second ago, this polls for about two more seconds at steps of 100 ms
// and then restarts.
Routine BaseLoaderControl::WaitAndRestart(RestartType type) {
  while (!TimeUtils::CheckFreq("Restart", kRestartIntervalMs)) co_yield kRestartPollMs;
  RestartNow(type, false);
}

void BaseLoaderControl::RestartNow(RestartType type, bool is_from_sdk) {
  Log::LogInfo("Restart, type:{0}, is_from_sdk:{1}", type, is_from_sdk);
  // Fired before the new login begins, so that listeners have dealt with the restart by then.
  BaseApp::FireRestart(type, is_from_sdk);
  switch (type) {
    case RestartType::ChangeAccount:
      SetStatus(LocalLang::GetString("stat_login_sdk"));
      return MM::login_sdk->StartLogin();
    case RestartType::ChangeServer:
    case RestartType::ChangeChar:
    // The type is passed on because any value but None makes RunLogin reload the platform first.
    case RestartType::Reconnect: return LoginGameServer(BaseMM::login->model->Server, type);
    default: throw UsageError(Format("未知的类型:{0}", type));
  }
}

// Stops the base run and the login together, since the status handler serves both and does not
// know which one failed. A restart that waits for its turn is left alone.
void BaseLoaderControl::StopTasks() {
  _task->Stop();
  _login_task->Stop();
}

void BaseLoaderControl::OfferLogin(const std::string& text) {
  ErrorMsgPanel::ShowError({this, &BaseLoaderControl::StartLogin}, text);
}

// Progress only changes the text on the loading screen. An error stops the tasks and then takes
// one of three ways: Restart asks the player to quit, Exception retries and would show the error
// itself, and any other type counts as a network failure and would show the text of the phase.
void BaseLoaderControl::OnLoadingStauseUpdate(const AssetLoadingStatus& status) {
  if (!status.HasError()) return SetStatus(status.status);

  const Weak<ReportManager> reports = ReportManager::Instance();
  // Type and text are copied first, so nothing below reads the status once the tasks have been
  // stopped.
  const AssetErrorType type = status.error_type;
  const std::string error = status.error;
  reports->ReportPhase_Error(Format("{0}:{1}", type, error));
  StopTasks();
  if (type == AssetErrorType::Restart) {
    MyLog::gm_stat.LogError(error);
    LoadingScreenPanel::Instance()->SetError(error);
    return ShowNeedRestart("");
  }
  if (type != AssetErrorType::Exception) {
    reports->ReportNetworkError(error);
    return StartBaseOrAsk(Format("{0}:{1}", type, error), LocalLang::GetString("stat_check_net_failed", _phase_text));
  }
  // A file list that could not be taken in fails the same way on every run.
  reports->ReportNormalError(error);
  StartBaseOrAsk(Format("{0}:{1}", type, error), error);
}

// The manager's counterpart of the error branch above. Its failures go into the same count, so one
// failed download and three failed manager steps in a row also bring up the question.
void BaseLoaderControl::OnLoadingExcetion(const std::string& error) {
  StopTasks();
  ReportManager::Instance()->ReportPhase_Error(error);
  ReportManager::Instance()->ReportLoadingError(error);
  Log::LogError("loading err:{0}", error);
  StartBaseOrAsk(error, error);
}

// Expects the tasks to be stopped already. Failures one to three start the next run after 1000,
// 3000 and 5000 ms; the fourth shows the panel and starts nothing until its button is pressed.
void BaseLoaderControl::StartBaseOrAsk(const std::string& error, const std::string& shown) {
  // The content in use stays as it is meanwhile: nothing is taken in before a run has every file of its list.
  if (_local_file_updater) _local_file_updater->StopCndTask();
  // Counted before use, so RetryPauseMs gets at least 1.
  const bool asks = ++_failed_runs >= kFailedRunsBeforeAsking;
  const int32_t pause_ms = RetryPauseMs(_failed_runs);
  // A warning, not an error: an outage of the servers is no fault of the client's.
  HostLog::Warning(Log2::Format("BaseLoaderControl",
                                Format("{0} failed, {1} runs in a row, {2}: {3}", _phase, _failed_runs,
                                       asks ? std::string("the player is asked") : Format("again in {0} ms", pause_ms),
                                       Replace(error, "\n", " "))));
  if (!asks) return _task->Start(RunBase(pause_ms));
  ErrorMsgPanel::ShowError({this,
                            [this] {
    // Back to zero, so the player's retry again has three automatic ones behind it, beginning with
    // the shortest pause.
    _failed_runs = 0;
    StartBase();
  }},
                           shown);
}

// The text is kept as well as the phase because OnLoadingStauseUpdate puts it into the message for
// a network failure.
void BaseLoaderControl::EnterPhase(GamePhase phase, std::string text) {
  _phase = ToText(phase);
  _phase_text = std::move(text);
  ReportManager::Instance()->ReportPhase(phase, "");
}

// Only reports: the run under way is neither stopped nor repeated. The message box appears on a
// test platform, and the platform can still be null here.
void BaseLoaderControl::OnAbIOError() {
  ReportManager::Instance()->ReportAction("IO_ERROR", "");
  const Ref<PlatformInfo> platform = GameLoaderModel::Current()->Platform;
  if (platform && platform->IsTest()) CommonMessagePanel::ShowOk("", "aysnc op error", nullptr);
}

void BaseLoaderControl::ShowNeedRestart(std::string text) {
  Log::LogInfo("ShowNeedRestart");
  ErrorMsgPanel::ShowError([] { Host::Quit(); }, text.empty() ? LocalLang::GetString("quit_game_relogin") : text);
}

// An address that already has a query, such as "list?x=1", goes on with "&os_name=", and a plain
// "list" with "?os_name=". The address should have no fragment, as the parameters are put at its
// very end.
std::string BaseLoaderControl::FillUrlParams(std::string_view url) {
  return Format("{0}{1}os_name={2}&ly_name={3}&version={4}&lang={5}", url, Contains(url, "?") ? '&' : '?',
                Host::IsEditor() ? "editor" : BuilderConfig::os_name, BuilderConfig::ly_name,
                BuilderConfig::local_version, BuilderConfig::lang_id);
}

}  // namespace dravik
