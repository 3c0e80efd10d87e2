#include "core/config/builder_config.h"

namespace dravik::BuilderConfig {
namespace {

DeviceConfig g_device;
/// Read with the rest of the device's values: every line of the network log asks for it.
bool g_debug_mode = false;

/// Whether the device has a value under the key.
bool TakeFromDevice(const std::string& key, std::string& field, std::string_view message) {
  const std::string value = g_device(key);
  if (Trim(value).empty()) return false;
  field = value;
  HostLog::Info(Format(message, value));
  return true;
}

void TakeVercodeFromDevice() {
  const std::string text = g_device("vercode");
  if (Trim(text).empty()) return;
  // An unreadable code counts as the oldest package, so no SDK method is used that it might lack.
  const Optional<int32_t> code = TryParse<int32_t>(text);
  vercode = code.value_or(0);
  if (code) HostLog::Info(Format("set vercode:{0}", vercode));
}

bool IsChannel(std::initializer_list<std::string_view> names) { return std::ranges::count(names, ly_name) > 0; }

}  // namespace

void SetConfigFromDevice(DeviceConfig device) {
  g_device = std::move(device);
  if (!TakeFromDevice("zvek.gameversion", local_version, "set local_version:{0}")) {
    TakeFromDevice("vername", local_version, "set local_version:{0}");
  }
  TakeFromDevice("zvek.lang_id", lang_id, "set langid:{0}");
  TakeFromDevice("zvek.area_id", area_id, "set areaid:{0}");
  TakeFromDevice("packagename", app_id_prefix, "set packagename:{0}");
  TakeFromDevice("Morvane.unionId", ly_id, "set lyid:{0}");
  TakeFromDevice("zvek.app_lyname", ly_name, "set lyname:{0}");
  TakeVercodeFromDevice();
  g_debug_mode = g_device("Morvane.debugMode") == "true";
}

bool HasDeviceConfig() { return g_device.IsAlive(); }

bool isDebugMode() { return g_debug_mode; }

std::string GetMaincityMode() { return g_device("zvek.maincitymode"); }

std::string GetAppBinName(std::string_view version) {
  return Format("{0}-{1}-v{2}.{3}", app_name, ly_name, version, app_ext);
}

bool isShenhe() { return ly_id == "100"; }

bool IsWorld() { return IsChannel({"world_gg", "world_eugg", "world2_gg", "world_usagg"}); }

bool IsEurope() { return IsWorld() || IsChannel({"sgp_gg", "na_gg", "ru_gg", "usa_gg"}); }

bool IsWorldEu() { return ly_name == "world_eugg"; }

}  // namespace dravik::BuilderConfig
