#pragma once

#include "base/base.h"

/// The languages, the areas and the developers' servers that the packaged "data/world_config" lists, in its order.
namespace dravik::WorldConfig {

struct LangInfo : Object {
  std::string id;
  /// The device languages that choose it.
  Array<std::string> langs;
  std::string reserve;
};

/// A regional publication of the game.
struct AreaInfo : Object {
  bool IsClosed() const { return !closed_info.empty(); }

  std::string id;
  std::string title;
  std::string country;
  std::string lang;
  int32_t timezone = 0;
  /// The area that takes this one's players, if any.
  std::string goto_area;
  std::string platform_url;
  std::string ips;
  /// Device locations, in upper case.
  Array<std::string> locations;
  std::string closed_info;
  std::string closed_url;
  std::string reserve;
};

struct ServerInfo : Object {
  std::string server_name;
  std::string login_url;
  bool need_auth = false;
  int32_t server_id = 0;
};

/// A section that fails is logged and leaves the earlier ones loaded.
bool Load();
bool Parse(std::string_view text);
/// A packaged text; absent when there is none of that name.
Optional<std::string> LoadLocalFile(std::string_view name);

const Array<Ref<LangInfo>>& GetLangList();
const Array<Ref<AreaInfo>>& GetAreaList();
const Array<Ref<ServerInfo>>& GetLocalServerlist();

// Null when there is none.
Ref<LangInfo> GetLang(std::string_view lang_id);
Ref<AreaInfo> GetAreaInfo(std::string_view area_id);
Ref<AreaInfo> GetAreaByDevice(const std::string& location);
/// Follows `goto_area`.
Ref<AreaInfo> Translate(const Ref<AreaInfo>& area);

/// "en" for a language that is not listed.
std::string GetLandIdByDevice(std::string device_lang, std::string_view device_location);
std::string GetSdkLangId(std::string_view lang_id);

}  // namespace dravik::WorldConfig
