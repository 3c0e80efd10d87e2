#include "resource/managers/performance_manager.h"

#include "battle/scenery/scene_components.h"
#include "core/app/app.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/defs/common_defs.h"
#include "data/entity/scene.h"
#include "features/main_city/main_city_control.h"
#include "features/story/scenario_control.h"
#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/host/resident_memory.h"
#include "platform/host/screen.h"
#include "resource/cache/cache.h"
#include "resource/cache/object_cache.h"
#include "ui/common/camera/camera_control.h"
#include "ui/framework/ui_res_pool.h"

namespace dravik {
namespace {

constexpr int kLoadingFrameRate = 100;
constexpr int kGuiFrameRate = 60;
constexpr int kWorldFrameRate = 40;
/// Seconds that a full-screen panel gets to finish its entrance.
constexpr float kGuiModeDelay = 1;
/// Seconds after an entry by which the scene's first frames have shown the windows it opens on and drawn all it
/// shows: what they read of the program and its libraries once, the software rasteriser's compiler among them, goes.
constexpr float kSettleSeconds = 5;

Array<Callback<bool()>> g_full_screen_panels;

/// OpenGL ES does not tell. A phone's graphics share its memory, and get about half of it.
int GraphicsMemoryMegabytes() { return Device::MemoryMegabytes() / 2; }

using Facts = Array<std::pair<std::string_view, std::string>>;

std::string Lines(const Facts& facts, std::string_view format) {
  std::string text;
  for (const auto& [name, value] : facts) text += Format(format, name, value);
  return text;
}

}  // namespace

void PerformanceManager::Init() {
  InitQualityLevel();
  Host::LowMemory().Add(this, &PerformanceManager::OnLowMemory);
  ObjPerformanceConfig::EventObjPerformanceUpdate.Add(this, &PerformanceManager::UpdateObjPerform);
}

int PerformanceManager::GetDefaultQualityLevel() {
  if (Host::IsEditor()) return kHighQuality;
  if (App::IsLowPerformance()) return kLowQuality;
  return QualityLevelFor(Device::MemoryMegabytes(), GraphicsMemoryMegabytes());
}

int PerformanceManager::QualityLevelFor(int system_memory, int graphics_memory) {
  return graphics_memory <= 2000 || system_memory < 4096 ? kMediumQuality : kHighQuality;
}

void PerformanceManager::UpdateObjPerform(const Weak<ObjPerformanceConfig>& config) {
  const bool is_high = _quality_level >= kHighQuality;
  for (const Weak<SceneObject>& object : config->ActiveInHighQuality) {
    if (object) object->SetActive(is_high);
  }
  for (const Weak<SceneObject>& object : config->ActiveInLowQuality) {
    if (object) object->SetActive(!is_high);
  }
}

void PerformanceManager::AddFullScreenPanel(Callback<bool()> is_visible) {
  g_full_screen_panels.push_back(std::move(is_visible));
}

void PerformanceManager::OnLateUpdate() {
  if (_settles_at && HostClock::UnscaledTime() >= *_settles_at) {
    _settles_at.reset();
    // Off the main thread: the page table and the system's bookkeeping take some 20 ms, a frame's time and more.
    _settling = std::jthread([] { ResidentMemory::ReleaseFilePages(); });
  }
  if (!PluginMM::is_init_app) return;
  if (IsLoadingScene) return HostClock::SetTargetFrameRate(kLoadingFrameRate);
  if (PluginMM::scene->InFightScene) return HostClock::SetTargetFrameRate(kWorldFrameRate);
  SetInGuiMode(WantsGuiMode());
}

void PerformanceManager::JoinSettling() {
  if (_settling.joinable()) _settling.join();
}

bool PerformanceManager::WantsGuiMode() {
  if (!g_full_screen_panels.Any([](const Callback<bool()>& is_visible) { return is_visible(); })) {
    _last_gui_mode_start_time.reset();
    return false;
  }
  if (!_last_gui_mode_start_time) _last_gui_mode_start_time = HostClock::Time();
  if (HostClock::Time() - *_last_gui_mode_start_time <= kGuiModeDelay) return false;
  // A story may still want to show the town.
  return !PluginMM::scenario->NeedWaitScenarioEnd() ||
         PluginMM::scene->model->SceneBase->scene_sort_id == SceneDefs::SCENE_SORT_ID_TOLLGATE_MAP;
}

void PerformanceManager::SetInGuiMode(bool gui_mode) {
  HostClock::SetTargetFrameRate(gui_mode ? kGuiFrameRate : kWorldFrameRate);
  PluginMM::camera->EnableMainCamera(!gui_mode);
  if (PluginMM::mainCity) PluginMM::mainCity->ShowShadow(!gui_mode);
}

// Everything else goes with its last reference.
void PerformanceManager::UnloadAndGC() {
  ObjectCache::ClearCacheAll();
  Device::TrimHeap();
  // What the start and the last scene read of the program and the fonts; the next scene reads what it needs again.
  ResidentMemory::ReleaseFilePages();
  _settles_at = HostClock::UnscaledTime() + kSettleSeconds;
}

void PerformanceManager::OnLowMemory() {
  if (UIResPool::instance) UIResPool::instance->ClearUnused();
  CacheManager2::Clear();
}

std::string PerformanceManager::GetSystemInfo() {
  const Facts facts = {
      {"batteryLevel", ToText(Device::BatteryLevel())},
      {"batteryStatus", ToText(Device::Battery())},
      {"operatingSystem", Device::OperatingSystem()},
      {"processorType", Device::ProcessorType()},
      {"processorFrequency", ToText(Device::ProcessorMegahertz())},
      {"processorCount", ToText(Device::ProcessorCount())},
      {"systemMemory", ToText(Device::MemoryMegabytes())},
      {"deviceId", Device::UniqueId()},
      {"deviceName", Device::Name()},
      {"deviceModel", Device::Model()},
      {"graphicsMemory", ToText(GraphicsMemoryMegabytes())},
      {"graphicsName", Device::GraphicsName()},
      {"graphicsVendor", Device::GraphicsVendor()},
      {"graphicsVersion", Device::GraphicsVersion()},
      {"maxTextureSize", ToText(Device::MaxTextureSize())},
      {"ScreenSize", Format("{0}x{1}", Screen::Width(), Screen::Height())},
  };
  return "SystemInfo\n" + Lines(facts, "  {0}: {1}\n");
}

std::string PerformanceManager::GetSystemInfo_ForReport() {
  const int64_t reserved = Device::HeapReservedBytes();
  const int64_t used = Device::HeapUsedBytes();
  const Facts facts = {
      {"deviceModel", Device::Model()},
      {"graphicsName", Device::GraphicsName()},
      {"graphicsVersion", Device::GraphicsVersion()},
      {"systemMemory", ToText(Device::MemoryMegabytes())},
      {"graphicsMemory", ToText(GraphicsMemoryMegabytes())},
      {"processorCount", ToText(Device::ProcessorCount())},
      {"processorFrequency", ToText(Device::ProcessorMegahertz())},
      {"heapReserved", ToText(reserved, "N0")},
      {"heapUsed", ToText(used, "N0")},
      {"heapUnused", ToText(reserved - used, "N0")},
  };
  return Lines(facts, "{0}:{1}\n");
}

}  // namespace dravik
