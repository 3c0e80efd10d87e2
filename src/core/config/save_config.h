#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// The player's persisted choices (`App::save_config`). Change a field, then call `SetDirty`.
class SaveConfig : public Component {
 public:
  RECORD(SaveConfig, Component);

  /// A field without a stored value keeps its own.
  void Load();
  void Save();
  /// The next frame saves.
  void SetDirty() { _dirty = true; }
  /// For a new account or character.
  void Reset();
  /// There is no SDK, or this is a debug build in which `sdk_login` is off.
  bool dont_need_sdk_login() const;

  MEMBER(bool, ShowGridEffect, true);
  MEMBER(bool, ShowGridEffectInMoveColumn);
  MEMBER(bool, ShowYuansuInfo, true);  ///< The battle screen shows the elements.
  MEMBER(bool, ShowCutin, true);
  MEMBER(bool, StopTalking);  ///< Skip every story dialogue.
  MEMBER(int32_t, SkipTalkTimes);
  MEMBER(bool, TeachedNormalSkill);
  MEMBER(bool, show_login_panel, true);
  MEMBER(std::string, enter_userid);  ///< The local account, without an SDK login. Not persisted.
  MEMBER(int32_t, enter_platform_index);
  MEMBER(int32_t, enter_server_index);
  MEMBER(int32_t, enter_role_index);
  MEMBER(bool, sdk_login, true);
  MEMBER(bool, TeachedAutoFight);
  MEMBER(bool, TeachedSpeedFight);
  MEMBER(bool, TeachedChooseEnemy);
  MEMBER(bool, TeachedGangBoss);
  MEMBER(bool, TeachedFantan);

 private:
  void OnCreate() override { Load(); }
  void OnUpdate() override;

  bool _dirty = false;
};

}  // namespace dravik
