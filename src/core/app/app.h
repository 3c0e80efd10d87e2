#pragma once

#include "base/base.h"

namespace dravik {

class Component;
class Config;
class DefaultSdk;
class SaveConfig;
struct GuiSkin;

/// The application: what has to exist before the first step of start-up, and the hub that turns the host's callbacks
/// into events. Each entry of the hub is one failure border, so an exception skips the rest of that entry only.
namespace App {

inline Weak<Component> main;
inline Ref<Config> config;
inline Weak<SaveConfig> save_config;
inline Weak<DefaultSdk> sdk;

inline int32_t UpdateCount = 0;
inline int32_t FixedUpdateCount = 0;
inline bool IsQuit = false;
inline bool is_test_169 = false;
/// The screen in design units: at least 1080 x 1920, and longer in one direction.
inline Vector2 ScreenSize{1080, 1920};

inline Multicast<> UpdateEvent;
inline Multicast<> LateUpdateEvent;
inline Multicast<> FixedUpdateEvent;
inline Multicast<> OnGUIEvent;
inline Multicast<> OnAppQuitEvent;
/// True when the focus is gained.
inline Multicast<bool> OnApplicationFocusEvent;

/// Called once, by the entry component. `config` is set by then.
void InitEngine(const Weak<Component>& entry, const GuiSkin& skin);
void UpdateScreenSize();
/// Draws no wider than the design, and on a weak device at 80 % of the screen's width.
void OptimizeResolution();
bool IsLowPerformance();

/// Takes the clocks, steps the global tasks and saves changed settings, then raises `UpdateEvent`.
void FireUpdate();
void FireLateUpdate();
void FireFixedUpdate();
void FireOnGUI();
void FireOnApplicationQuit();
void FireOnApplicationFocus(bool focus);
/// Drops the hub's listeners, and the controls that they hold, and forgets the entry, the configuration and the
/// counts, as a new process starts, so that the next client in the process hangs its own.
void ForgetAll();

// The stored choices; the argument stands in for one that is not stored.
std::string LoadAreaConfig(std::string_view area_id = {});
std::string LoadLangConfig(std::string_view lang_id = {});
void SaveAreaConfig(std::string_view area_id);
void SaveLangCofnig(std::string_view lang_id);

/// In upper case.
std::string GetDeviceLocationId();
/// In lower case.
std::string GetDeviceLangId();
/// Offers the area to the SDK, and adopts the one that it then reports.
void SetSdkArea(std::string_view area_id);
void SetSdkLangId(std::string_view sdk_lang_id);
/// Seconds played, for the play-time limit; 0 where there is none.
int32_t GetOnlineTime();

}  // namespace App
}  // namespace dravik
