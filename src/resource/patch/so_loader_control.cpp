#include "resource/patch/so_loader_control.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "core/task/task.h"
#include "data/text/text_parser.h"
#include "platform/host/host.h"
#include "resource/files/local_asset_manager.h"
#include "resource/patch/my_patch.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kPatchFolder = "sopatch/";

/// The version map of this game version, once the platform's configuration has given one.
Optional<StringDict> g_config_dic;

/// The most specific entry that has a value.
Optional<StringDict> ParseBigVer(const StringDict& config) {
  for (const char* format : {"soconf-{0}-{1}-{2}", "soconf-{0}-{1}", "soconf-{0}"}) {
    const std::string entry =
        config.Get(Format(format, BuilderConfig::area_id, BuilderConfig::ly_name, BuilderConfig::ly_id));
    if (Trim(entry).empty()) continue;
    Log::LogInfo("configstr1:{0} ", entry);
    return TextParser::ParseUrl(Trim(entry));
  }
  return std::nullopt;
}

void ParseVerDic() {
  if (g_config_dic) return;
  const StringDict& config = *GameLoaderModel::Current()->Platform->config;
  g_config_dic = ParseBigVer(config);
  if (!g_config_dic) return;

  const std::string key = Format("[version]{0}so", Trim(g_config_dic->Get("gamever")));
  if (const std::string* version = config.Find(key)) {
    g_config_dic->Set("sover", *version);
  } else {
    Log::LogError("cant get config! key:{0}, value:{1}", key, "");
  }
}

std::string GetVersionEntry(std::string_view key) {
  ParseVerDic();
  return g_config_dic ? std::string(Trim(g_config_dic->Get(key))) : std::string();
}

/// Runs a step whose exception is logged behind the prefix. Gives the exception's message, if there was one.
Optional<std::string> FailureOf(std::string_view log_prefix, const std::function<void()>& step) {
  try {
    step();
    return std::nullopt;
  } catch (const std::exception& error) {
    Log::LogError("{0}{1}", log_prefix, error);
    return std::string(error.what());
  }
}

void ClearPatches(const Optional<std::string>& keep_ver, std::string_view log_prefix, std::string_view report) {
  if (const auto failure = FailureOf(log_prefix, [&] { MyPatch::ClearPatch3(keep_ver); })) {
    BaseLoaderControl::LoadingException.Invoke(Format(report, *failure));
  }
}

void ReportRestart(const std::string& reason) {
  ReportManager::Instance()->ReportPhase(GamePhase::so_restart, "");
  ReportManager::Instance()->ReportPhase_Error(reason);
}

/// Makes the next start download and install the patch again, and gives the text for the player.
std::string GiveUpPatch(const std::string& reason, std::string_view shown_reason) {
  ReportRestart(reason);
  MyPatch::InvalidAllVerFile();
  Files::Remove(MyPatch::GetConfigFile());
  return LocalLang::GetString("so_loder_err", shown_reason);
}

std::string Install(const std::string& folder, const std::string& remote) {
  const std::string& local = BuilderConfig::so_vercode;
  if (const Optional<std::string> installed = MyPatch::GetPatch3Ver(); installed && *installed != local) {
    // The patch that an earlier start installed has not taken effect.
    const std::string reason = Format("load_so_err，nowso:{0} config.txt so:{1}", local, installed);
    Log::LogError(reason);
    return GiveUpPatch(reason, "load_so_err");
  }

  std::string error;
  try {
    error = MyPatch::InstallPatch(folder, remote);
  } catch (const std::exception& exception) {
    error = Describe(exception);
  }
  if (!error.empty()) {
    Log::LogError("so_error4:{0}", error);
    return GiveUpPatch(error, error);
  }
  ReportRestart(Format("local:{0},remote:{1}", ConvertUtils::ToULong(local), ConvertUtils::ToULong(remote)));
  return LocalLang::GetString("quit_game_relogin_so");
}

}  // namespace

Routine SoLoaderControl::LoadSoFile() {
  _loading_status.Clear();
  if (const Optional<std::string> tip = UpdateLibrary()) {
    co_yield Task::Call(MM::game_loader->ShowReStartGame(*tip, [] { App::sdk->Call("doRestart"); }));
  }
}

Optional<std::string> SoLoaderControl::UpdateLibrary() {
  bool supported = false;
  FailureOf("so_error1:", [&] { supported = isSupportSoReload(); });
  if (!supported) {
    ClearPatches(std::nullopt, "so_error6：", "MyPatch ClearPatch Error,{0}");
    return std::nullopt;
  }

  bool needed = false;
  FailureOf("so_error2:", [&] { needed = NeedDownLoadSo(true); });
  // Code that the next start runs is only taken from servers whose answers nobody on the way can change.
  if (!needed || !GameLoaderModel::Current()->cdn->IsVerified()) return std::nullopt;

  const std::string folder = LocalAssetManager::GetAssetPathname(kPatchFolder);
  const std::string& local = BuilderConfig::so_vercode;
  std::string remote;
  FailureOf("so_error3:", [&] {
    MyPatch::BigVer = GetBigVer();
    Log::LogInfo("BigVer:{0}", MyPatch::BigVer);
    remote = MyPatch::Patch2Ver(folder);
    Log::LogInfo("so hot update,remote:{0} local:{1}", remote, local);
  });
  if (ConvertUtils::ToULong(remote) > ConvertUtils::ToULong(local)) return Install(folder, std::string(Trim(remote)));

  ClearPatches(local, "so_error5:", "MyPatch ClearPatch3 Error,{0}");
  return std::nullopt;
}

bool SoLoaderControl::isSupportSoReload() {
  if (_support_flag.empty()) {
    _support_flag = Host::IsEditor() ? ToLower(ToText(App::config->so_reload)) : App::sdk->GetConfig("zvek.sohotload");
  }
  return _support_flag == "true" && !BuilderConfig::is_mono;
}

bool SoLoaderControl::DownloadIgnore(const Ref<FileInfo>& info) {
  if (!info->rel_pathname.starts_with(kPatchFolder)) return false;
  if (!NeedDownLoadSo(false) || !BaseMM::soloder->isSupportSoReload()) return true;
  // Nor fetched from them: see UpdateLibrary.
  if (!GameLoaderModel::Current()->cdn->IsVerified()) return true;
  MyPatch::BigVer = GetBigVer();
  return MyPatch::isDownloadIgnre(info->name_ext);
}

bool SoLoaderControl::NeedDownLoadSo(bool tolog) {
  const std::string announced = GetSoVer();
  if (announced.empty()) {
    if (tolog) Log::LogInfo("server version is null");
    return true;
  }
  const uint64_t remote = ConvertUtils::ToULong(announced);
  const uint64_t local = ConvertUtils::ToULong(BuilderConfig::so_vercode);
  if (tolog) Log::LogInfo("remote:{0} local:{1}", remote, local);
  return remote > local;
}

void SoLoaderControl::ForgetConfig() { g_config_dic.reset(); }

std::string SoLoaderControl::GetBigVer() { return GetVersionEntry("gamever"); }

std::string SoLoaderControl::GetSoVer() { return GetVersionEntry("sover"); }

void SoLoaderControl::SetLoadingStatus(std::string text) {
  _loading_status.status = std::move(text);
  LoadingStatusUpdate.Invoke(_loading_status);
}

}  // namespace dravik
