/*
 * Drives the start-up chain from area and language through the SDK and its login to the game base,
 * and shows what went wrong on the way. Control moves between routines and callbacks: StartGame
 * runs InitConfig, which ends by having the SDK initialised; the answer in OnSdkInitCallback
 * starts the login, and its success runs StartPlatform on the same task. Init has to come before
 * StartGame, or those answers find no subscriber. Fail offers a retry that goes back to StartGame,
 * so the steps must bear being run more than once.
 */
#include "startup/loader/game_loader_control.h"

#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/screens/loading_screen_panel.h"
#include "resource/web/www_loader.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/world/world_config.h"

namespace dravik {
namespace {

constexpr int kStartScreenMs = 3000;
constexpr int32_t kLastWithoutIpInfo = 336248065;

}  // namespace

void GameLoaderControl::Init() {
  MM::login_sdk->init();
  MM::login_sdk->model->LoginSuccessEvent.Add(this, &GameLoaderControl::OnLoginSDKSucess);
  App::sdk->SDKInitCallback.Add(this, &GameLoaderControl::OnSdkInitCallback);
}

void GameLoaderControl::StartGame() {
  LoadingScreenPanel::Instance()->Show();
  _start_task->Start(InitConfig());
}

Routine GameLoaderControl::InitConfig() {
  Log::LogInfo("InitConfig dataPath:{0} streamingAssetsPath:{1} persistentDataPath:{2} temporaryCachePath:{3}",
               Folders::Program().native(), Folders::Package().native(), Folders::Data().native(),
               Folders::Cache().native());
  if (BuilderConfig::IsWorld() && DefaultSdk::IsSupported()) {
    InitWorldLangConfig();
  } else {
    // Does not return for a closed or unknown area, so the chain then stops before the SDK is
    // initialised.
    co_yield Task::Call(InitAreaConfig());
  }
  // Has to follow the choice of language, because the status texts from here on are looked up in
  // it.
  LocalLang::Load();
  SetLoadingStatus(LocalLang::GetString("stat_init_sdk"));
  App::sdk->AppsflyerEvent("sdk_init");

  const Ref<LoadingScreenPanel> screen = LoadingScreenPanel::Instance();
  const bool is_review = BuilderConfig::isShenhe();
  is_review ? screen->ShowBanshuScreen() : screen->ShowStartScreen();
  co_yield kStartScreenMs;
  // The screen shown for a review is not hidden here and stays up while loading goes on.
  if (!is_review) screen->HideStartScreen();

  if (DefaultSdk::IsSupported()) co_return App::sdk->initSDK();
  // Nobody would answer.
  Task::NextCall({this, [this] { OnSdkInitCallback("0"); }});
}

void GameLoaderControl::OnSdkInitCallback(const std::string& code) {
  // "0" is the one code taken as success; InitConfig passes it too when there is no supported SDK.
  if (code != "0") {
    App::sdk->AppsflyerEvent("sdk_initerr");
    ReportManager::Instance()->ReportPhase_Error("init sdk fail");
    return Fail(LocalLang::GetString("stat_init_sdk_failed"), false);
  }
  App::sdk->AppsflyerEvent("sdk_initok");
  SetLoadingStatus(LocalLang::GetString("stat_init_sdkok"));
  // Language and area are handed over before StartLogin, so that the login already runs with them.
  App::SetSdkLangId(WorldConfig::GetSdkLangId(BuilderConfig::lang_id));
  Log::LogInfo("  mobile nodename:{0}", LoginSdkModel::GetAreaNameBySdk());
  // A world build takes the area from the store that SaveAreaInfo writes. It may be empty, and
  // then the login starts without an area.
  const std::string area_id = BuilderConfig::IsWorld() ? App::LoadAreaConfig() : BuilderConfig::area_id;
  if (!area_id.empty()) App::SetSdkArea(area_id);

  SetLoadingStatus(LocalLang::GetString("stat_login_sdk"));
  MM::login_sdk->StartLogin();
  // The bridge asks only a supported SDK, and logs a failure of the request as it logs any call's ("func:GetIpInfo
  // exception:..."); the answer comes to the SDK login.
  if (BuilderConfig::vercode > kLastWithoutIpInfo) App::sdk->Call("GetIpInfo");
}

void GameLoaderControl::OnLoginSDKSucess() { _start_task->Start(StartPlatform()); }

void GameLoaderControl::OnLoginSDKError(const std::string& error) {
  ReportManager::Instance()->ReportPhase_Error("login sdk failed" + error);
  Fail(LocalLang::GetString("stat_login_sdk_failed"), false);
}

void GameLoaderControl::StartGameBase() {
  SetLoadingStatus(LocalLang::GetString("stat_run_gamebase"));
  // Catches what is thrown before Start returns. A failure in work that Start merely sets going
  // would not arrive here.
  try {
    New<BaseMain>()->Start();
  } catch (const std::exception& error) {
    Log::LogError("{0}", error);
    const std::string text = Format("运行 GameBase 失败:{0}", error.what());
    ReportManager::Instance()->ReportPhase_Error(text);
    Fail(text, true);
  }
}

void GameLoaderControl::SetLoadingStatus(std::string_view text) { LoadingScreenPanel::Instance()->SetStatus(text); }

// The panel appears either way; `report` only decides whether the text is also logged as an error.
void GameLoaderControl::SetErrorMsg(Action<> retry, const std::string& text, bool report) {
  ErrorMsgPanel::ShowError(std::move(retry), text);
  if (report) Log::LogError(text);
}

void GameLoaderControl::SetNetworkError(const WWWLoader& www, Action<> retry) {
  const std::string reason = Format("error:{0},  url:{1}", www.Error(), www.Url());
  SetErrorMsg(std::move(retry), LocalLang::GetString("stat_check_net_failed", reason), true);
}

// The retry repeats the whole chain, not just the step that failed.
void GameLoaderControl::Fail(const std::string& text, bool report) {
  SetErrorMsg({this, &GameLoaderControl::StartGame}, text, report);
}

// The arguments are taken by value because the routine lives on across frames, when a caller's
// temporaries would be gone. As it never ends, things move on only through the callback.
Routine GameLoaderControl::ShowReStartGame(std::string tip, Action<> callback) {
  ErrorMsgPanel::ShowError(std::move(callback), tip);
  while (true) co_yield 0;
}

void GameLoaderControl::ShowDownload(std::string_view version, Optional<std::string> url, Optional<std::string> title,
                                     Optional<std::string> desc) const {
  if (Host::IsEditor()) return;
  // Only an address that is missing or relative needs the platform's, and a full one is offered without a platform.
  const auto folder = [this] { return model->Platform->res_url + "app"; };
  // A missing address becomes res_url + "app", a slash and the file name for the version. A
  // relative "./x.apk" becomes res_url + "app/x.apk", as substr(1) drops the dot and keeps the
  // slash.
  if (!url) url = Format("{0}/{1}", folder(), BuilderConfig::GetAppBinName(version));
  else if (url->starts_with("./")) url = folder() + url->substr(1);
  // The address is not among the dialog's arguments, so it must be stored before the dialog can be
  // answered.
  DefaultSdk::DownloadAppUrl = *url;
  App::sdk->Call("ShowDialog",
                 {"false", title ? *title : LocalLang::GetString("txt_new_app_title"),
                  desc ? *desc : LocalLang::GetString("txt_new_app_desc"), LocalLang::GetString("btn_download"),
                  LocalLang::GetString("btn_exit"), "", "download_app"});
}

}  // namespace dravik
