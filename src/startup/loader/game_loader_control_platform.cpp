// How the game loader chooses a platform and enters it.

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/local_lang.h"
#include "core/config/path_utils.h"
#include "core/config/save_config.h"
#include "core/log/my_log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "data/text/text_parser.h"
#include "platform/host/host.h"
#include "platform/json/json.h"
#include "resource/update/version_files.h"
#include "resource/web/www_loader.h"
#include "startup/loader/developer_choosers.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/world/world_config.h"
#include "util/convert/reflection_utils.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr int kListAttempts = 5;
constexpr int32_t kLastWithoutPrivacyDialog = 346412404;
constexpr std::string_view kPrivacySettledKey = "accpet_euprivate";

/// A cut or garbled answer is a failed download. Read as a list without platforms, it would end the start for good.
bool IsJson(std::string_view text) {
  try {
    Json::Read(text);
    // Reached only if Read did not throw; the value it returns is dropped, since ParsePlatforms
    // reads the text again.
    return true;
  } catch (const FormatError&) {
    // Only a format error counts as a bad answer; other exceptions pass on to the caller.
    return false;
  }
}

/// An element that does not convert is logged and left out.
Array<Ref<PlatformInfo>> ParsePlatforms(std::string_view text) {
  Log::LogInfo("GetPlatformList, text:{0}", text);
  Array<Ref<PlatformInfo>> platforms;
  for (const Value& element : Json::TryRead(text).AsList()) {
    const Ref<PlatformInfo> platform = New<PlatformInfo>();
    if (Guarded([&] { ReflectionUtils::FromHashtable(element.AsTable(), platform); })) platforms.push_back(platform);
  }
  return platforms;
}

// Keeps a missing key apart from an empty value: ShowDownload puts its default in place of the
// first, but shows an empty title as it is.
Optional<std::string> Member(const StringDict& entry, std::string_view key) {
  if (!entry.Contains(key)) return std::nullopt;
  return entry[key];
}

}  // namespace

Routine GameLoaderControl::StartPlatform() {
  App::sdk->AppsflyerEvent("StartPlatform");
  SetLoadingStatus(LocalLang::GetString("stat_get_platform_info"));
  co_yield Task::Call(LoadPlatformInfo(std::nullopt));
}

// An address fixed in BuilderConfig comes first, then the one from the login's area list in a
// world build, and otherwise the one in the world configuration.
std::string GameLoaderControl::PlatformBaseUrl() {
  const auto fail = [&](const std::string& text) {
    Fail(text, false);
    return std::string();
  };
  const std::string& area_id = BuilderConfig::area_id;
  std::string url;
  if (!BuilderConfig::platform_url.empty()) {
    url = BuilderConfig::platform_url;
  } else if (BuilderConfig::IsWorld() && DefaultSdk::IsSupported()) {
    try {
      // The area is checked before its entry is read. Whatever the lookup or the conversion throws
      // ends on the error panel as well.
      if (!MM::login_sdk->model->checkArea(area_id)) return fail("cant get world area info, area_id:" + area_id);
      url = MM::login_sdk->model->areaInfoDic()[area_id]["ext"].ToString();
    } catch (const std::exception& error) {
      return fail(Format("world area info err:{0}", error.what()));
    }
  } else {
    const Ref<WorldConfig::AreaInfo> area = WorldConfig::GetAreaInfo(area_id);
    if (!area) return fail("cant get area info, are_id:" + area_id);
    url = area->platform_url;
  }
  // An empty address from any of the three sources is turned into a failure here, so callers need
  // to test only for an empty result.
  return url.empty() ? fail("platform_url is null") : url;
}

Routine GameLoaderControl::LoadPlatformInfo(Optional<std::string> last_platform) {
  const std::string base_url = PlatformBaseUrl();
  // Without a fresh record, a reload must not go on with the old one.
  if (last_platform) model->Clear();
  if (base_url.empty()) co_return;
  const std::string url = GameLoaderModel::FillUrlParams(base_url);
  Log::LogInfo(" url:{0}", base_url);
  Log::LogInfo("GetPlatformList, url:{0}", url);

  std::string text;
  std::string error;
  // Up to five requests follow one another without a pause, and the first valid answer ends the
  // loop. If all fail, the last error is the one shown.
  for (int attempt = 0; attempt < kListAttempts && text.empty(); ++attempt) {
    // Each attempt needs its own loader, since the former one already holds a finished request.
    const Ref<WWWLoader> www = New<WWWLoader>(url);
    while (!www->IsDone()) co_yield 0;
    if (www->HasError()) {
      error = www->Error();
    } else if (!IsJson(www->Text())) {
      error = "the platform list is not JSON";
    } else {
      text = www->Text();
    }
  }
  if (text.empty()) co_return Fail(LocalLang::GetString("stat_check_net_failed", error), true);

  const Array<Ref<PlatformInfo>> platforms = ParsePlatforms(text);
  if (last_platform) {
    // Null when the name is no longer in the list. Both fields take the same record, so they
    // cannot disagree after a reload.
    model->Platform = platforms.Find([&](const Ref<PlatformInfo>& one) { return one->name == *last_platform; });
    model->LastPlatform = model->Platform;
    // InitCdn reads the addresses from model->Platform, so it runs only when a record was found.
    co_return model->Platform ? model->InitCdn() : Fail("platform_url is null", false);
  }

  // The saved index counts from one: 3 picks platforms[2], while 0 gives -1, which is no index,
  // and the choice falls to the branches below. It counts in the parsed list, where an element
  // left out moves the later ones up.
  const int saved_index = App::save_config->enter_platform_index - 1;
  if (platforms.empty()) {
    SetLoadingStatus("no platform valid!");
  } else if (platforms.HasIndex(saved_index)) {
    co_yield Task::Call(EnterPlatform(platforms[saved_index]));
  } else if (platforms.size() == 1 && !Host::IsEditor()) {
    // In the editor even a single platform goes to the chooser, which also offers the language,
    // style and loading mode.
    co_yield Task::Call(EnterPlatform(platforms[0]));
  } else {
    co_yield Task::Call(SelectPlatform(platforms));
  }
}

Routine GameLoaderControl::SelectPlatform(Array<Ref<PlatformInfo>> platforms) {
  SetLoadingStatus(LocalLang::GetString("stat_select_platform"));
  const Ref<PlatformChooser> chooser = New<PlatformChooser>();
  // The names keep the order of `platforms`, so the pressed index is valid for both.
  for (const Ref<PlatformInfo>& platform : platforms) chooser->names.push_back(platform->name);
  co_yield Task::Call(chooser->Ask());
  // Has to come before EnterPlatform, which checks the chosen language against the platform's
  // list.
  chooser->ApplySettings();
  // Ask ends only once `chosen` is set, so it can be dereferenced.
  co_yield Task::Call(EnterPlatform(platforms[*chooser->chosen]));
}

// Takes a chosen platform as far as the game base. The order matters: the record and its servers
// are needed for the configuration, the configuration for the languages, the version check and the
// version files, and those files are opened before the game base starts.
Routine GameLoaderControl::EnterPlatform(Ref<PlatformInfo> platform) {
  const Weak<ReportManager> reports = ReportManager::Instance();
  Log::LogInfo("EnterPlatform {0}", platform->name);
  SetLoadingStatus(LocalLang::GetString("stat_load_gamebase"));
  Log::LogInfo("res_url:{0}, res_url2:{1}, res_url3:{2}, res_url4:{3}", platform->res_url, platform->res_url2,
               platform->res_url3, platform->res_url4);
  model->Platform = model->LastPlatform = platform;
  model->InitCdn();
  // Set before the first ReportPhase, so that this and the later reports go to the platform's own
  // addresses.
  reports->SetReportUrl(platform->report_url, platform->report_crash_url);
  App::sdk->AppsflyerEvent("enter_platform");
  reports->ReportPhase(GamePhase::enter_platform, "");
  co_yield 0;
  reports->ReportDevice();
  co_yield 0;

  co_yield Task::Call(model->LoadPlatformConfig(platform));
  // LoadPlatformConfig tells of a failure only by leaving config null.
  if (!platform->config) {
    reports->ReportPhase_Info("loaded_config_error");
    reports->ReportPhase_Error(GameLoaderModel::kConfigError);
    co_return Fail(GameLoaderModel::kConfigError, false);
  }
  reports->ReportPhase_Info("loaded_config");
  ApplyAreaLanguages(*platform);

  if (!Host::IsEditor()) {
    CheckAppVersion();
    if (!CheckAppVersionError.empty()) {
      reports->ReportPhase_Error("AppVersionError, need reinstall");
      // Ends without the retry panel, as starting again would not change the installed version.
      // CheckAppVersion has already offered the download.
      co_return SetLoadingStatus(CheckAppVersionError);
    }
    reports->ReportPhase_Info("checked_app_version");
    MyLog::AddStatLog("CheckAppVersion, local:{0}, remote:{1}", BuilderConfig::local_version, platform->remote_version);
  }

  OpenVersionFiles();
  App::sdk->AppsflyerEvent("login_platform");
  reports->ReportPhase(GamePhase::login_platform, "");
  // Waits for the player's answer where one is needed, so the game base starts only afterwards.
  if (BuilderConfig::vercode > kLastWithoutPrivacyDialog) co_yield Task::Call(CheckPrivacy());
  StartGameBase();
}

void GameLoaderControl::CheckAppVersion() {
  // The chain can run again in the same session, and an old error would stop it in EnterPlatform.
  CheckAppVersionError.clear();
  Log::LogInfo("CheckAppVersion, local_version:{0}", BuilderConfig::local_version);
  const std::string key =
      Format("{0}-{1}-{2}", BuilderConfig::GetAppId(), BuilderConfig::ly_name, BuilderConfig::os_name);
  const std::string* text = model->Platform->config->Find(key);
  // No entry for this combination of app id, ly_name and system means no demand, and the installed
  // version is accepted.
  if (!text) return;

  const StringDict entry = TextParser::ParseUrl(*text);
  const std::string version = entry.Get("version");
  Log::LogInfo(" check apk version, version:{0}, title:{1}, desc:{2}, url:{3}", version, entry.Get("title"),
               entry.Get("desc"), entry.Get("url"));
  if (version.empty()) return Log::LogError("缺少包的版本配置信息，没有version字段，包名 {0}，配置 {1}", key, *text);

  // Stored before the comparison, because EnterPlatform logs it when the versions fit.
  model->Platform->remote_version = version;
  const VersionNum installed(BuilderConfig::local_version);
  const VersionNum required(version);
  // The build number does not count: 2.5.1 fits 2.5.9. The test is for equality and not for order,
  // so 2.6.0 does not fit 2.5.0.
  if (installed.IsMajorMinorEqual(required)) return;
  CheckAppVersionError = LocalLang::GetString("err_version_imcompare", installed, required);
  ShowDownload(version, Member(entry, "url"), Member(entry, "title"), Member(entry, "desc"));
}

// A failure is reported and the start goes on. If the second construction throws, LocalVersionInfo
// is already the new one while RemoteVersionInfo keeps its former value.
void GameLoaderControl::OpenVersionFiles() {
  try {
    model->LocalVersionInfo = New<LocalIniFile>(PathUtils::GetLocalSavePath("", false));
    model->RemoteVersionInfo =
        New<RemoteIniFile>(std::string(PathUtils::ShareAssetPath), BuilderConfig::os_name, *model->Platform->config);
  } catch (const std::exception& error) {
    ReportManager::Instance()->ReportNormalError(Describe(error));
    ReportManager::Instance()->ReportPhase_Info("local_vi_error");
  }
}

Routine GameLoaderControl::CheckPrivacy() {
  const std::string area_id = BuilderConfig::area_id;
  const bool needs_consent = area_id == "eu" || area_id == "eu9";
  if (needs_consent && DefaultSdk::IsSupported() && MyPlayerPrefs::GetInt(kPrivacySettledKey) == 0) {
    const std::string page = area_id == "eu9"
                                 ? BuilderConfig::privacy_url_eu9
                                 : BuilderConfig::privacy_url + "?act=service.privacy&lang=" + BuilderConfig::lang_id;
    App::sdk->Call("ShowEuPrivacy",
                   {LocalLang::GetString("privacy_title"), LocalLang::GetString("privacy_content"),
                    LocalLang::GetString("privacy_buttonaccept"), LocalLang::GetString("privacy_buttondetail"), page});
    while (!App::sdk->privacy_state) co_yield 0;
  }
  // Reached only after the wait above, so a player who quits at the dialog is asked again at the
  // next start.
  MyPlayerPrefs::SetInt(kPrivacySettledKey, 1);
}

}  // namespace dravik
