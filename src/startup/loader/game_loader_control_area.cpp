// How the game loader settles the area and the language.

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/log/log.h"
#include "core/report/report_manager.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/world/world_config.h"

namespace dravik {
namespace {

// The length of one wait in an endless loop; it affects only how often the loop wakes.
constexpr int kParkedMs = 100'000;

// On false both callers return early, and the chain goes on with the language already in
// BuilderConfig.
bool LoadWorld() {
  const bool loaded = WorldConfig::Load();
  if (!loaded) Log::LogError("load world config err");
  return loaded;
}

std::string LanguageOfDevice() {
  return WorldConfig::GetLandIdByDevice(App::GetDeviceLangId(), App::GetDeviceLocationId());
}

// Sets and stores the language but does not load its texts; LocalLang::Load has to follow.
void UseLanguage(std::string lang_id) {
  BuilderConfig::lang_id = std::move(lang_id);
  App::SaveLangCofnig(BuilderConfig::lang_id);
}

/// Never ends. The area is null when the configuration lacks it.
Routine DoAreaClosed(Ref<WorldConfig::AreaInfo> area) {
  Log::LogError("_DoAreaClosed, info:{0}, IsClosed:{1}", area ? area->id : "", area && area->IsClosed());
  std::string text = area ? area->closed_info
                          : "Oops. It is not open in your area yet. Please visit our fanpage for further information.";
  text += Format("\n:location:{0}, language:{1}", App::GetDeviceLocationId(), App::GetDeviceLangId());
  // Set before the dialog, which is given only the name of the action and not the address.
  DefaultSdk::FacebookUrl = area ? area->closed_url : BuilderConfig::fan_page_url;
  App::sdk->Call("ShowDialog", {"false", "", text, "View", "Quit", "", "open_facebook"});
  GameLoaderControl::SetLoadingStatus(text);
  while (true) co_yield kParkedMs;
}

}  // namespace

Routine GameLoaderControl::InitAreaConfig() {
  if (!LoadWorld()) co_return;
  const Ref<WorldConfig::AreaInfo> area = WorldConfig::GetAreaInfo(BuilderConfig::area_id);
  // DoAreaClosed never ends, so below this line the area is not null and can be dereferenced.
  if (!area || area->IsClosed()) co_yield Task::Call(DoAreaClosed(area));
  Log::LogInfo("  use area config,area_id:{0} lang_id:{1}", area->id, area->lang);

  std::string lang_id = LanguageOfDevice();
  Log::LogInfo("  use device config, lang_id:{0} device_lang_id:{1} device_location_id:{2}", lang_id,
               App::GetDeviceLangId(), App::GetDeviceLocationId());
  const std::string last_lang_id = App::config->_use_last_loc_lang ? App::LoadLangConfig() : "";
  // A saved language wins over the device's: with "en" from the device and "de" saved, "de" goes
  // on to the check below.
  if (!last_lang_id.empty() && last_lang_id != lang_id) {
    Log::LogInfo("  load last config, last_lang_id:{0}", last_lang_id);
    lang_id = last_lang_id;
  }
  if (!WorldConfig::GetLang(lang_id)) {
    Log::LogError("cant support id:{0}, lang:{1}", area->id, lang_id);
    // UseLanguage has not run yet, so this is still the language that was set before this routine.
    lang_id = BuilderConfig::lang_id;
  }
  Log::LogInfo("  default, area_id:{0}, lang_id:{1}", BuilderConfig::area_id, BuilderConfig::lang_id);
  UseLanguage(lang_id);
  Log::LogInfo("  use, area_id:{0}, lang_id:{1}", area->id, lang_id);
}

// Settles the language alone. The area of a world build is read later, in OnSdkInitCallback.
void GameLoaderControl::InitWorldLangConfig() {
  Log::LogInfo("_InitWorldLangConfig");
  if (!LoadWorld()) return;
  std::string lang_id = App::config->_use_last_loc_lang ? App::LoadLangConfig() : "";
  // The device is asked only when no language was saved or the saved one is not to be used.
  if (lang_id.empty()) {
    lang_id = LanguageOfDevice();
    Log::LogInfo("  select, lang_id:{0}", lang_id);
  } else {
    Log::LogInfo("  load last config,   lang_id:{0}", lang_id);
  }
  UseLanguage(lang_id);
  Log::LogInfo("  use, lang_id:{0}", lang_id);
}

void GameLoaderControl::InitLangConfig(const PlatformInfo& platform) {
  // For the area "eu" the key is "eu-langs". Without such a key there is no restriction, and the
  // current language stays.
  const std::string* allowed = platform.config->Find(BuilderConfig::area_id + "-langs");
  std::string lang_id = BuilderConfig::lang_id;
  if (allowed) {
    // Empty pieces are dropped, so that a stray comma never chooses an empty language; a key with no language at all
    // leaves the one in use, through the "lang_err" report of ApplyAreaLanguages.
    model->supported_langs = Split(*allowed, ',', EmptyPieces::kDrop);
    if (!model->supported_langs->Contains(lang_id)) {
      Log::LogInfo("  platform-config not support lang:{0}", lang_id);
      // The first language listed is the area's default: with "en,de" and "ru" in use, the result
      // is "en".
      lang_id = model->supported_langs[0];
    }
  }
  Log::LogInfo("_InitLangConfig, area_id:{0}, langs:{1}, lang_id:{2}=>{3}", BuilderConfig::area_id,
               allowed ? *allowed : "", BuilderConfig::lang_id, lang_id);
  UseLanguage(lang_id);
}

// A faulty language list is reported but does not keep the player from entering the platform.
void GameLoaderControl::ApplyAreaLanguages(const PlatformInfo& platform) {
  try {
    // This must be a copy, as InitLangConfig overwrites the original before the comparison. The
    // texts are loaded again only if the language really changed.
    const std::string before = BuilderConfig::lang_id;
    InitLangConfig(platform);
    if (BuilderConfig::lang_id != before) LocalLang::Load();
  } catch (const std::exception& error) {
    ReportManager::Instance()->ReportPhase_Info("lang_err");
    ReportManager::Instance()->ReportNormalError(Describe(error));
  }
}

// Writes what LoadAreaConfig and LoadLangConfig read back on a later start.
void GameLoaderControl::SaveAreaInfo() {
  App::SaveAreaConfig(BuilderConfig::area_id);
  App::SaveLangCofnig(BuilderConfig::lang_id);
}

}  // namespace dravik
