/*
 * Keeps what start-up knows of the chosen platform and fetches its configuration. InitCdn turns
 * the platform's addresses into a server list, and LoadPlatformConfig takes the text from the
 * record, a local file or the first of those servers to answer. InitCdn therefore needs Platform
 * to be set and has to run before LoadPlatformConfig. FillUrlParams serves the earlier step, the
 * request for the platform list itself.
 */
#include "startup/loader/game_loader_model.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/time/app_time.h"
#include "data/text/text_parser.h"
#include "platform/host/host.h"
#include "resource/files/addresses.h"
#include "resource/web/www_loader.h"
#include "startup/loader/game_loader_control.h"

namespace dravik {
namespace {

constexpr const char* kConfigFile = "config.txt";

/// Asks all servers at once, and returns the first text that arrives; none when all fail.
Routine DownloadConfig(Array<std::string> servers) {
  Array<Ref<WWWLoader>> downloads;
  for (const std::string& server : servers) {
    Log::LogInfo("load config, url:{0}", server + kConfigFile);
    downloads.push_back(New<WWWLoader>(server + kConfigFile));
  }
  // A download still under way has no error and keeps the loop going, so a slow server is waited
  // for. With no servers the loop is skipped and the result is empty.
  while (downloads.Any([](const Ref<WWWLoader>& www) { return !www->HasError(); })) {
    const Ref<WWWLoader> first = downloads.Find([](const auto& www) { return www->IsDone() && !www->HasError(); });
    if (first) {
      Log::LogInfo("LoadPlatform Config from cdn:{0}, text {1}", first->Url(), first->Text());
      co_return Task::SetRetVal(first->Text());
    }
    co_yield 0;
  }
  Task::SetRetVal({});
}

}  // namespace

VersionNum::VersionNum(std::string_view text) {
  Array<std::string> parts = Split(text, '.');
  parts.resize(3);
  major = TryParse<int32_t>(parts[0]).value_or(0);
  minor = TryParse<int32_t>(parts[1]).value_or(0);
  build = TryParse<int32_t>(parts[2]).value_or(0);
}

void CdnInfo::AddCdnUrl(std::string url) {
  if (url.empty()) return;
  // One address that fails the check clears the flag for the whole list, and later ones cannot set
  // it again.
  _verified = _verified && IsVerifiedAddress(url);
  cdn_url_list->push_back(std::move(url));
}

Ref<GameLoaderModel> GameLoaderModel::Current() { return MM::game_loader->model; }

void GameLoaderModel::InitCdn() {
  // Also runs on a reload, so the former address and list must go first.
  LocalResUrl.clear();
  cdn = New<CdnInfo>();
  if (Host::IsEditor() && App::config->use_local_res) {
    if (Files::Exists(kConfigFile)) LocalResUrl = TextParser::ParseIni(Files::ReadText(kConfigFile)).Get("res_url");
    cdn->AddCdnUrl(LocalResUrl);
  }
  // A local address replaces the platform's servers altogether. They are used when the file or its
  // "res_url" entry is missing.
  if (LocalResUrl.empty()) {
    for (const std::string& url : {Platform->res_url, Platform->res_url2, Platform->res_url3, Platform->res_url4}) {
      cdn->AddCdnUrl(url);
    }
  }
  PathUtils::fastest_content_url = cdn->cdn_url_list.empty() ? "" : cdn->FastestResUrl();
}

std::string GameLoaderModel::OsName() {
  return Host::IsEditor() && !App::config->_test_device ? "editor" : BuilderConfig::os_name;
}

std::string GameLoaderModel::FillUrlParams(std::string_view base_url) {
  const std::string os_name = OsName();
  const char* page = os_name == "editor" ? "servinfo_editor.php" : "servinfo.php";
  // Comes last, so it overrides the editor's page too.
  if (BuilderConfig::isShenhe()) page = "servinfo_bh.php";
  const std::string url = Format("{0}{1}?os_name={2}&version={3}&ly_id={4}", base_url, page, os_name,
                                 BuilderConfig::local_version, BuilderConfig::ly_id);
  return BuilderConfig::is_app_store ? Replace(url, "http:", "https:") : url;
}

Routine GameLoaderModel::LoadPlatformConfig(Ref<PlatformInfo> platform) {
  Log::LogInfo("LoadPlatform Config,  is_test_169 {0} is_test_platform:{1}", App::is_test_169,
               platform->is_test_platform);
  // Cleared first, so that leaving early keeps config null, which EnterPlatform takes as the
  // failure.
  platform->config = nullptr;
  platform->config_time = 0;

  std::string text = platform->config_str;
  // Only a test platform without a text of its own looks elsewhere. For the others an empty text
  // is final and ends at the check below.
  if (!platform->IsTest() || !text.empty()) {
    Log::LogInfo("LoadPlatform Config from platform:, text {0}", text);
  } else {
    if (!LocalResUrl.empty()) Log::LogInfo("LoadPlatform Config from local:{0}", LocalResUrl + kConfigFile);
    const Files::Path local_file = LocalResUrl + kConfigFile;
    if (!LocalResUrl.empty() && Files::Exists(local_file)) {
      text = Files::ReadText(local_file);
    } else {
      co_yield Task::Call(DownloadConfig(cdn->cdn_url_list.Copy()));
      text = Task::GetRetVal().ToString();
    }
  }
  if (text.empty()) co_return;

  platform->config = TextParser::ParseIni(text, ':');
  platform->config_time = AppTime::realtimeSinceStartup;
  Log::LogInfo("LoadPlatformConfig, done. count:{0} ", platform->config.size());
}

}  // namespace dravik
