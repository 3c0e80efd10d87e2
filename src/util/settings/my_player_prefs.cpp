#include "util/settings/my_player_prefs.h"

#include "data/text/text_parser.h"
#include "platform/host/folders.h"
#include "util/bytes/byte_utils.h"

namespace dravik::MyPlayerPrefs {
namespace {

Files::Path g_pathname;
bool g_modify = false;
StringDict g_dict;

bool IsStored(const FieldInfo& field) {
  const FieldType* type = field.type;
  return !field.name.starts_with('_') &&
         (type == &FieldTypeOf<int32_t>() || type == &FieldTypeOf<bool>() || type == &FieldTypeOf<float>());
}

std::string KeyOf(std::string_view name, const FieldInfo& field) { return Format("{0}.{1}", name, field.name); }

}  // namespace

void Load(std::string_view path) {
  const Files::Path pathname = (path.empty() ? Folders::Cache() : Files::Path(path)) / "prefs.ini";
  const bool exists = Files::Exists(pathname);
  // Read first: a file that cannot be read must not become the target of the next save.
  g_dict = exists ? TextParser::ParseIni(ByteUtils::DecodeText(Files::ReadBytes(pathname))) : StringDict();
  g_pathname = pathname;
  g_modify = false;
  HostLog::Info(exists ? Format("load prefs:{0}", pathname.native()) : "load prefs, empty!");
}

void Save() {
  if (g_pathname.empty() || !std::exchange(g_modify, false)) return;
  try {
    Files::Write(g_pathname, TextParser::SaveIni(g_dict));
  } catch (const IoError& error) {
    HostLog::Error(Format("save prefs err:{0}", error.what()));
  }
}

void Clear() {
  g_dict.clear();
  g_modify = true;
  Save();
}

void ForgetAll() {
  g_dict.clear();
  g_pathname.clear();
  g_modify = false;
}

void Remove(std::string_view key) {
  g_dict.Remove(key);
  g_modify = true;
}

const StringDict& dicts() { return g_dict; }

std::string GetString(std::string_view key, std::string_view def_value) {
  return StringDictUtils::GetString(g_dict, key, def_value);
}

int32_t GetInt(std::string_view key, int32_t def_value) { return StringDictUtils::GetInt(g_dict, key, def_value); }

int64_t GetLong(std::string_view key, int64_t def_value) { return StringDictUtils::GetLong(g_dict, key, def_value); }

float GetFloat(std::string_view key, float def_value) { return StringDictUtils::GetFloat(g_dict, key, def_value); }

bool GetBoolean(std::string_view key, bool def_value) { return GetInt(key, def_value ? 1 : 0) != 0; }

void SetString(std::string_view key, std::string_view value) {
  g_dict.Set(key, std::string(value));
  g_modify = true;
}

void SetInt(std::string_view key, int32_t value) { SetString(key, ToText(value)); }

void SetLong(std::string_view key, int64_t value) { SetString(key, ToText(value)); }

void SetFloat(std::string_view key, float value) { SetString(key, ToText(value)); }

void SetBoolean(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void LoadObject(std::string_view name, Record& obj) {
  for (const FieldInfo& field : obj.Type().Fields() | std::views::filter(IsStored)) {
    const Value current = field.Get(obj);
    if (field.type->kind == FieldKind::kFloat) {
      field.Set(obj, GetFloat(KeyOf(name, field), current.To<float>()));
    } else {
      field.Set(obj, GetInt(KeyOf(name, field), current.To<int32_t>()));
    }
  }
}

void SaveObject(std::string_view name, const Record& obj, std::string_view prefix_has) {
  for (const FieldInfo& field : obj.Type().Fields() | std::views::filter(IsStored)) {
    if (!field.name.starts_with(prefix_has)) continue;
    if (field.type->kind == FieldKind::kFloat) {
      SetFloat(KeyOf(name, field), field.Get(obj).To<float>());
    } else {
      SetInt(KeyOf(name, field), field.Get(obj).To<int32_t>());
    }
  }
}

}  // namespace dravik::MyPlayerPrefs
