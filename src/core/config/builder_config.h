#pragma once

#include "base/base.h"

/// What the build of the installed package decided. The platform SDK overrides some of it at start-up.
namespace dravik::BuilderConfig {

inline constexpr std::string_view app_name = "Dravik2";

/// Where the platform list is, ending with "/". Unless the launcher sets it, the area's own address is used.
inline std::string platform_url;
/// Where crashes are reported until a platform names its own address; empty sends nothing.
inline std::string default_crash_url;
/// Offered in an area where the game is not published.
inline std::string fan_page_url;
/// The privacy terms of the areas "eu" and "eu9".
inline std::string privacy_url;
inline std::string privacy_url_eu9;
/// The questionnaire server, ending with "/".
inline std::string questionnaire_url;
inline std::string lang_id = "cn";
inline std::string area_id = "cn";
inline std::string local_version = "1.10.120301";
/// Of the installed package; newer SDK methods are gated on it.
inline int32_t vercode = 343934810;
inline std::string app_id_prefix = "org.dravik.client";
/// The distribution channel's name and id.
inline std::string ly_name = "qv";
inline std::string ly_id = "12233";
/// A managed-runtime build, which cannot patch its native library.
inline bool is_mono = false;
inline std::string so_vercode = "367782145";
inline std::string app_ext = "apk";
inline std::string os_name = "android";
inline bool is_android = true;
inline bool is_ios = false;
inline bool is_app_store = false;

/// The SDK's device configuration value under a key; empty when there is none.
using DeviceConfig = Callback<std::string(const std::string& key)>;

/// Called once at start-up, and only when the SDK is supported. `device` also answers the later questions.
void SetConfigFromDevice(DeviceConfig device);
/// Whether a supported SDK has supplied its configuration.
bool HasDeviceConfig();
/// The device's debug switch, as it stood when the device gave its configuration.
bool isDebugMode();
/// "old", "new", or anything else to follow the server.
std::string GetMaincityMode();

std::string GetAppBinName(std::string_view version);
inline const std::string& GetAppId() { return app_id_prefix; }
/// The build that the app stores review.
bool isShenhe();
bool IsWorld();
bool IsEurope();
bool IsWorldEu();

}  // namespace dravik::BuilderConfig
