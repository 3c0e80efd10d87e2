/*
 * Loads and stores the player's choices as one settings object. Changes only mark it dirty, and
 * the next update writes them, so several changes in a frame cost one save.
 */
#include "core/config/save_config.h"

#include "core/config/builder_config.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr std::string_view kSettingsName = "base_config";

}  // namespace

void SaveConfig::Load() { MyPlayerPrefs::LoadObject(kSettingsName, *this); }

void SaveConfig::Save() {
  MyPlayerPrefs::SaveObject(kSettingsName, *this);
  _dirty = false;
}

void SaveConfig::Reset() {
  // The login fields, such as enter_server_index and sdk_login, are not touched here.
  StopTalking = false;
  SkipTalkTimes = 0;
  ShowGridEffect = true;
  ShowGridEffectInMoveColumn = false;
  ShowYuansuInfo = true;
  ShowCutin = true;
  TeachedAutoFight = false;
  TeachedSpeedFight = false;
  TeachedChooseEnemy = false;
  TeachedGangBoss = false;
  SetDirty();
}

bool SaveConfig::dont_need_sdk_login() const {
  // Without a device configuration `sdk_login` does not matter; with one, both the switch must be
  // off and debug mode on.
  return !BuilderConfig::HasDeviceConfig() || (!sdk_login && BuilderConfig::isDebugMode());
}

void SaveConfig::OnUpdate() {
  if (_dirty) Save();
}

}  // namespace dravik
