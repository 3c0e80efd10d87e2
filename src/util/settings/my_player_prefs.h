#pragma once

#include "util/collections/string_dict_utils.h"

/// The player's settings: texts by key, kept in memory and written whole to "prefs.ini". Main thread only.
namespace dravik::MyPlayerPrefs {

/// Reads the file in this folder, or in the temporary cache folder for an empty path. Until then nothing is written.
void Load(std::string_view path);
/// Writes the file if something changed. A failure is logged, and tried again after the next change.
void Save();
/// Forgets everything and saves at once.
void Clear();
/// Forgets the settings and their file without writing, as a new process starts: nothing is saved until a `Load`.
void ForgetAll();
void Remove(std::string_view key);
const StringDict& dicts();

std::string GetString(std::string_view key, std::string_view def_value = {});
int32_t GetInt(std::string_view key, int32_t def_value = 0);
int64_t GetLong(std::string_view key, int64_t def_value = 0);
float GetFloat(std::string_view key, float def_value = 0);
bool GetBoolean(std::string_view key, bool def_value = false);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int32_t value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetBoolean(std::string_view key, bool value);

// These two cover the int32, bool and float fields whose names do not begin with "_", under the keys "name.field".
void LoadObject(std::string_view name, Record& obj);
void SaveObject(std::string_view name, const Record& obj, std::string_view prefix_has = {});

}  // namespace dravik::MyPlayerPrefs
