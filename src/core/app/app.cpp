/*
 * Builds the engine's services in a fixed order and then passes the host's callbacks on as events.
 * InitEngine runs first and fills the shared pointers, such as main and sdk, that the other
 * functions use without a test. After that each frame enters through FireUpdate, which does the
 * hub's own work before it calls the listeners. The area and language choices are kept in
 * MyPlayerPrefs, whose changes are written once a frame and again at quit.
 */
#include "core/app/app.h"

#include "core/app/app_utils.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/config/path_utils.h"
#include "core/config/save_config.h"
#include "core/log/log_manager.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "core/task/task.h"
#include "core/time/app_time.h"
#include "core/time/frame_time.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/scene/scene_object.h"
#include "resource/cache/cache.h"
#include "resource/files/file_manager.h"
#include "resource/loading/game_res_pool.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "tools/gm_debug_panel.h"
#include "tools/logcat.h"
#include "ui/framework/helpers/text_style_init.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/diagnostics/my_expception.h"
#include "util/graphics/shader_manager.h"
#include "util/gui/gui_scale.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik::App {
namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr std::string_view kAreaKey = "area_id";
constexpr std::string_view kLangKey = "lang_id";

GuiSkin g_skin;

void InitConfig() {
  // The stored settings are loaded first, because InitLang reads the language choice from them.
  MyPlayerPrefs::Load(PathUtils::GetLocalSavePath("", false));
  save_config = main->AddComponent<SaveConfig>();
  if (DefaultSdk::IsSupported()) BuilderConfig::SetConfigFromDevice({sdk, &DefaultSdk::GetConfig});
}

void InitLog() {
  // What the debug windows upload as the device's log.
  Logcat::Start();
  ReportManager::Create();
  LogManager::Init();
  if (BuilderConfig::isDebugMode() || config->debug_mode) GMDebugPanel::Create();
  MyExpception::Install();
  if (!DefaultSdk::IsSupported()) return;

  const std::string tags = sdk->GetConfig("zvek.gamelogtagshow");
  Log::LogInfo("get logconfig ok:{0}", tags);
  // An absent value switches nothing on, and an empty piece between two commas names no tag.
  for (const std::string& tag : Split(tags, ',', EmptyPieces::kDrop)) LogManager::SetTagEnabled(tag, true);
  LogManager::SaveTags();
}

void InitLang() {
  // The present id is passed as the fallback, so a stored choice wins over the one from the build
  // or the device. InitConfig must have run, as it may set that id.
  BuilderConfig::lang_id = LoadLangConfig(BuilderConfig::lang_id);
  LocalLang::Load();
}

void InitUI() {
  TextStyleInit::InitColorDefine();
  CacheManager2::Init();
  GameResPool::Init();
  // Takes the pool's instance, so GameResPool::Init has to come before it.
  UIManager::Init(GameResPool::instance);
  for (const char* name : {"gui_shader/UI-Default", "gui_shader/UI-UV Anim", "gui_shader/Unlit-Normal-Color"}) {
    // A built-in shader that is not found is passed over, and start-up goes on.
    if (const Ref<Shader> shader = BuiltinAssets::Get<Shader>(name)) ShaderManager::Add(shader);
  }
}

// The clocks are taken before the tasks run, so the tasks see this frame's time. Saving comes last
// and so includes what the tasks changed; what an UpdateEvent listener changes is saved in the
// next frame, or at quit.
void MyUpdate() {
  ++UpdateCount;
  // A desktop's window can be resized at any time.
  UpdateScreenSize();
  AppTime::Update();
  FrameTime::StartFrame();
  TimeUtils::UpdateFrame();
  Task::UpdateAll();
  MyPlayerPrefs::Save();
}

}  // namespace

// The order matters. The SDK is created before InitConfig and InitLog, which query it, and the
// settings are loaded before the language is chosen. MM::Create and BaseMM::Create come before the
// game loader is used.
void InitEngine(const Weak<Component>& entry, const GuiSkin& skin) {
  main = entry;
  g_skin = skin;
  main->sceneObject()->KeepAcrossScenes();
  sdk = main->GetOrAddComponent<DefaultSdk>();
  sdk->Init();
  InitConfig();
  InitLog();
  FileManager::GetBytesHandler = {sdk, &DefaultSdk::getBytes};
  FileManager::IsFileExistHandler = {sdk, &DefaultSdk::IsAssertExist};
  TimeUtils::Init();
  AppTime::Update();
  OptimizeResolution();
  UpdateScreenSize();
  InitLang();
  InitUI();
  sdk->TdEventPublic(Value::TableOf({{"so", BuilderConfig::so_vercode}}).AsTable());
  MM::Create();
  BaseMM::Create();
  MM::game_loader->Init();
}

bool IsLowPerformance() {
  // The graphics memory is not known here, and counts as small.
  const int megahertz = Device::ProcessorMegahertz();
  // All four conditions must hold: 1300 MHz, 4 processors and 1500 MB count as weak, while 1400
  // MHz does not. A clock speed of 0 is taken as unknown, and the device is then not weak.
  return megahertz > 0 && megahertz < 1400 && Device::ProcessorCount() <= 4 && Device::MemoryMegabytes() < 2000;
}

void OptimizeResolution() {
  constexpr int kNarrowestReduced = 720;
  constexpr float kReduction = 0.8F;
  const Vector2 screen = Screen::Size();
  const bool reduce = screen.x >= kNarrowestReduced && IsLowPerformance();
  // A weak device with a 1000 pixel wide screen draws at 800. Any other device aims at 1080, and
  // the test below only ever lowers the resolution: 1440 x 2560 becomes 1080 x 1920, and a strong
  // device with 720 stays at 720.
  const int width = reduce ? RoundToInt(screen.x * kReduction) : kDesignWidth;
  if (width < Screen::Width()) {
    const int height = RoundToInt(static_cast<float>(width) / screen.x * screen.y);
    Screen::SetResolution(width, height);
    Log::LogInfo("[ScreenUtils0.OptimizeResolution] screen:{0},{1}, ori:{2},{3}", width, height, Screen::Width(),
                 Screen::Height());
  }
  GUIScale::SetOriSize(kDesignWidth, kDesignHeight);
}

void UpdateScreenSize() {
  constexpr float kDesignRatio = 1.7777778F;
  const float ratio = Screen::Size().y / Screen::Size().x;
  // The side that is short against 16:9 keeps its design length and the other grows. A 1080 x 2400
  // screen has the ratio 2.22 and gives 1080 x 2400; one of 1536 x 2048 has 1.33 and gives 1440 x
  // 1920.
  ScreenSize = ratio > kDesignRatio ? Vector2(kDesignWidth, ratio * kDesignWidth)
                                    : Vector2(1 / ratio * kDesignHeight, kDesignHeight);
}

// Both steps share one guard, so when the clocks or tasks throw, the listeners are skipped for
// this frame.
void FireUpdate() {
  Guarded([] {
    MyUpdate();
    UpdateEvent.Invoke();
  });
}

void FireLateUpdate() {
  Guarded([] { LateUpdateEvent.Invoke(); });
}

void FireFixedUpdate() {
  ++FixedUpdateCount;
  Guarded([] { FixedUpdateEvent.Invoke(); });
}

void FireOnGUI() {
  // Set before the listeners run, since they take their styles from the current skin, as the
  // version label does.
  Gui::Skin() = g_skin;
  Guarded([] { OnGUIEvent.Invoke(); });
}

void FireOnApplicationQuit() {
  // Both flags are raised before the listeners run, so a listener that asks already sees the quit.
  // The save below is outside the guard and happens even if a listener throws.
  AppUtils::IsAppQuit = IsQuit = true;
  Guarded([] { OnAppQuitEvent.Invoke(); });
  // What the last frame changed would be lost.
  MyPlayerPrefs::Save();
}

void FireOnApplicationFocus(bool focus) {
  Guarded([&] { OnApplicationFocusEvent.Invoke(focus); });
}

void ForgetAll() {
  for (Multicast<>* event : {&UpdateEvent, &LateUpdateEvent, &FixedUpdateEvent, &OnGUIEvent, &OnAppQuitEvent}) {
    event->Clear();
  }
  // Cleared apart from the others because it carries a bool and does not fit the loop's pointer
  // type.
  OnApplicationFocusEvent.Clear();
  main = nullptr;
  config = nullptr;
  save_config = nullptr;
  sdk = nullptr;
  UpdateCount = FixedUpdateCount = 0;
  IsQuit = false;
  ScreenSize = {kDesignWidth, kDesignHeight};
}

std::string LoadAreaConfig(std::string_view area_id) { return MyPlayerPrefs::GetString(kAreaKey, area_id); }
std::string LoadLangConfig(std::string_view lang_id) { return MyPlayerPrefs::GetString(kLangKey, lang_id); }
void SaveAreaConfig(std::string_view area_id) { MyPlayerPrefs::SetString(kAreaKey, area_id); }
void SaveLangCofnig(std::string_view lang_id) { MyPlayerPrefs::SetString(kLangKey, lang_id); }

std::string GetDeviceLocationId() {
  // Without a supported SDK the location comes from the configuration, so config must be set by
  // then.
  return ToUpper(DefaultSdk::IsSupported() ? sdk->Call<std::string>("getsystemLocation") : config->_device_location_id);
}

std::string GetDeviceLangId() {
  return ToLower(DefaultSdk::IsSupported() ? sdk->Call<std::string>("getsystemLang") : config->_device_lang_id);
}

void SetSdkArea(std::string_view area_id) {
  if (!DefaultSdk::IsSupported()) return;
  Log::LogInfo("set area to lastarea :{0}", area_id);
  LoginSdkModel::SetAreaNameToSDk(area_id);
  BuilderConfig::area_id = LoginSdkModel::GetAreaNameBySdk();
  Log::LogInfo("afterset :{0}", BuilderConfig::area_id);
}

void SetSdkLangId(std::string_view sdk_lang_id) { sdk->Call("setLang", {sdk_lang_id}); }

int32_t GetOnlineTime() {
  // The editor is tested first, so neither the SDK nor the area matters there. Elsewhere only the
  // "cn" area on a supported SDK gives a time.
  if (Host::IsEditor()) return config->online_time;
  return DefaultSdk::IsSupported() && BuilderConfig::area_id == "cn" ? sdk->Call<int32_t>("GetindugleTime") : 0;
}

}  // namespace dravik::App
