/*
 * Parses the packaged JSON configuration into three lists and answers lookups on them by id, by
 * device location and by device language. Load reads the text and Parse fills the lists in a fixed
 * order: languages, areas, servers. The lookups search those lists from the front, so they find
 * nothing until a parse has succeeded for the section concerned, and the first match wins.
 */
#include "startup/world/world_config.h"

#include "core/log/log.h"
#include "platform/bundle/asset.h"
#include "platform/json/json.h"
#include "util/bytes/byte_utils.h"

namespace dravik::WorldConfig {
namespace {

// Handed out by reference through the getters below, so another Parse changes the contents under
// whoever holds one.
Array<Ref<LangInfo>> g_langs;
Array<Ref<AreaInfo>> g_areas;
Array<Ref<ServerInfo>> g_local_servers;

std::string TextOf(const Value& member) { return member.IsNone() ? "" : member.Text(); }

// Empty pieces are dropped: "a,,b" gives two entries, and an absent member gives an empty list.
Array<std::string> ListOf(const Value& member) { return Split(TextOf(member), ',', EmptyPieces::kDrop); }

void Read(LangInfo& lang, const std::string& id, const Value& entry) {
  lang.id = id;
  lang.langs = ListOf(entry["langs"]);
  lang.reserve = TextOf(entry["reserve"]);
}

void Read(AreaInfo& area, const std::string& id, const Value& entry) {
  const Value timezone = entry["timezone"];
  // A timezone of any other kind throws here; the guard in ReadSection turns that into a failed
  // section.
  if (timezone.GetKind() != Value::Kind::kInt32) ThrowBadCast(timezone.KindName(), "int32");
  area.id = id;
  area.title = TextOf(entry["title"]);
  area.country = TextOf(entry["country"]);
  area.lang = TextOf(entry["lang"]);
  area.timezone = timezone.To<int32_t>();
  area.goto_area = TextOf(entry["goto_area"]);
  area.platform_url = TextOf(entry["platform_url"]);
  area.ips = TextOf(entry["ips"]);
  area.locations = ListOf(entry["locations"]);
  area.closed_info = TextOf(entry["closed_info"]);
  area.closed_url = TextOf(entry["closed_url"]);
  area.reserve = TextOf(entry["reserve"]);
}

void Read(ServerInfo& server, const std::string& name, const Value& entry) {
  server.server_name = name;
  server.login_url = entry["login_url"].ToString();
  server.server_id = entry["server_id"].To<int32_t>();
  server.need_auth = entry["need_auth"].To<bool>();
}

template <class Info>
bool ReadSection(const Value& root, std::string_view section, Array<Ref<Info>>& list) {
  // Entries are appended one by one, so if the third fails to read, the first two stay in the list
  // and the old contents are gone.
  list.clear();
  const bool read = Guarded([&] {
    const ValueTable entries = root[section].AsTable();
    for (const auto& [name, entry] : *entries) {
      const Ref<Info> info = New<Info>();
      Read(*info, name, entry);
      list.push_back(info);
    }
  });
  if (!read) Log::LogError("cant parse {0}", section);
  return read;
}

}  // namespace

bool Load() {
  const Optional<std::string> text = LoadLocalFile("data/world_config");
  if (!text) Log::LogError("cant load world-config");
  return text && Parse(*text);
}

bool Parse(std::string_view text) {
  const Value root = Json::TryRead(text);
  if (!root.IsTable()) {
    Log::LogError("cant parse world-config");
    return false;
  }
  // Evaluation stops at the first failure: if "areas" fails, "serverlist" is not read and its list
  // keeps what it held.
  return ReadSection(root, "langs", g_langs) && ReadSection(root, "areas", g_areas) &&
         ReadSection(root, "serverlist", g_local_servers);
}

Optional<std::string> LoadLocalFile(std::string_view name) {
  const Ref<BytesAsset> file = BuiltinAssets::Get<BytesAsset>(name);
  if (!file) return std::nullopt;
  return ByteUtils::DecodeText(file->bytes);
}

const Array<Ref<LangInfo>>& GetLangList() { return g_langs; }
const Array<Ref<AreaInfo>>& GetAreaList() { return g_areas; }
const Array<Ref<ServerInfo>>& GetLocalServerlist() { return g_local_servers; }

Ref<LangInfo> GetLang(std::string_view lang_id) {
  return g_langs.Find([&](const Ref<LangInfo>& lang) { return lang->id == lang_id; });
}

Ref<AreaInfo> GetAreaInfo(std::string_view area_id) {
  return g_areas.Find([&](const Ref<AreaInfo>& area) { return area->id == area_id; });
}

Ref<AreaInfo> GetAreaByDevice(const std::string& location) {
  // With no matching area, the null passes through Translate unchanged.
  return Translate(g_areas.Find([&](const Ref<AreaInfo>& area) { return area->locations.Contains(location); }));
}

Ref<AreaInfo> Translate(const Ref<AreaInfo>& area) {
  // Follows a single step: if A points to B and B to C, the result for A is B. A target that is
  // not listed gives null, not the area passed in.
  return area && !area->goto_area.empty() ? GetAreaInfo(area->goto_area) : area;
}

std::string GetLandIdByDevice(std::string device_lang, std::string_view device_location) {
  // Plain "zh" doesn't tell the script, so the location decides: "CN" gives "zh-cn", and any other
  // location "zh-tw". A language such as "zh-cn" is looked up as it stands.
  if (device_lang == "zh") device_lang = device_location == "CN" ? "zh-cn" : "zh-tw";
  const Ref<LangInfo> lang = g_langs.Find([&](const Ref<LangInfo>& info) { return info->langs.Contains(device_lang); });
  return lang ? lang->id : "en";
}

std::string GetSdkLangId(std::string_view lang_id) {
  // Both "cn" and "cn1" become "zh-cn", and "tw" becomes "zh-tw"; other ids, such as "en", pass
  // through unchanged.
  if (lang_id == "cn" || lang_id == "cn1") return "zh-cn";
  return lang_id == "tw" ? "zh-tw" : std::string(lang_id);
}

}  // namespace dravik::WorldConfig
