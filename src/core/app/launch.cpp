/*
 * Merges the device settings, hands them to the build, game, network and SDK configuration, and
 * creates the object that runs the game. Launch only prepares; the engine is initialised later, in
 * the component's OnStart. From then on the component forwards each host callback to App.
 */
#include "core/app/launch.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "data/text/text_parser.h"
#include "net/socket/net_settings.h"
#include "platform/gui/gui.h"
#include "platform/host/folders.h"
#include "platform/scene/scene_object.h"
#include "startup/loader/game_loader_control.h"
#include "util/collections/string_dict_utils.h"

namespace dravik {
namespace {

constexpr std::string_view kSettingsFile = "device.ini";

/// The entry component: it starts the game, and hands the host's callbacks to `App`.
class Main : public Component {
 public:
  void OnQuit() override { App::FireOnApplicationQuit(); }
  void OnFocus(bool has_focus) override { App::FireOnApplicationFocus(has_focus); }

  GuiSkin skin;
  bool DrawGui = true;

 private:
  void OnStart() override {
    Log::LogInfo("sovercode:{0}", BuilderConfig::so_vercode);
    App::InitEngine(this, skin);
    // MM::game_loader is created and initialised inside InitEngine, so this call must follow it.
    MM::game_loader->StartGame();
  }
  void OnUpdate() override { App::FireUpdate(); }
  void OnFixedStep() override { App::FireFixedUpdate(); }
  void OnLateUpdate() override { App::FireLateUpdate(); }
  void OnGui() override {
    if (DrawGui) App::FireOnGUI();
  }
};

StringDict ReadSettings(const StringDict& overrides) {
  StringDict settings = TextParser::ParseIni(Files::ReadText(Folders::Package() / kSettingsFile));
  const Files::Path own = Folders::Data() / kSettingsFile;
  // Parsed into the same dictionary, so a key that is given again replaces the package's value and
  // the other keys stay.
  if (Files::Exists(own)) TextParser::ParseIni(Files::ReadText(own), settings);
  StringDictUtils::Merge(settings, overrides);
  return settings;
}

ValueTable ConfigValues(const StringDict& settings) {
  constexpr std::string_view kPrefix = "config.";
  const ValueTable values = ValueTable::Make();
  for (const auto& [key, value] : settings) {
    // The prefix is cut off: "config.debug_mode" sets debug_mode. Keys without the prefix are left
    // out.
    if (key.starts_with(kPrefix)) values->Set(key.substr(kPrefix.size()), value);
  }
  return values;
}

}  // namespace

// The configuration, the network settings and the current SDK are all in place before the entry
// component is added, because its start reads them: InitLog, for one, looks at config->debug_mode.
Ref<DesktopSdk> Launch(const DesktopSdk::Settings& overrides) {
  const StringDict settings = ReadSettings(overrides);
  BuilderConfig::platform_url = settings.Get("build.platform_url");
  BuilderConfig::default_crash_url = settings.Get("build.default_crash_url");
  BuilderConfig::fan_page_url = settings.Get("build.fan_page_url");
  BuilderConfig::privacy_url = settings.Get("build.privacy_url");
  BuilderConfig::privacy_url_eu9 = settings.Get("build.privacy_url_eu9");
  BuilderConfig::questionnaire_url = settings.Get("build.questionnaire_url");
  App::config = New<Config>(ConfigValues(settings));
  NetSettings::Load(settings);

  const Ref<DesktopSdk> sdk = New<DesktopSdk>(settings);
  PlatformSdk::current = sdk;
  // The SDK addresses its answers to this name.
  SceneObject::Create("main")->AddComponent<Main>();
  return sdk;
}

DesktopSdk::Settings PlatformSettings(std::string url) {
  // Both keys get the same form, with exactly one slash added where there is none at the end; an
  // empty url becomes "/".
  if (!url.ends_with('/')) url += '/';
  return {{"build.platform_url", url}, {"sdk.platform_url", url}};
}

}  // namespace dravik
