#pragma once

#include "core/scene/scene_behavior.h"
#include "features/gang/gang_boss_model.h"

namespace dravik {

class GangBossHpPanel;

/// The old guild boss: the behaviour of its battle scenes (sort 6), its result and ranking windows, and what the chat
/// and the level-up ask of it.
class GangBossControl : public SceneBehavior {
 public:
  static constexpr int32_t kSceneSort = 6;

  void OnAppInit() override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  void EnterScene() override;
  void LeaveScene() override;
  void ShowLeave() override;
  bool CanPlayOffline() const override;

  /// The attempts the player has left, 0 before any state.
  int32_t GetGangBossTimes() const;
  /// A ranking's JSON array, four values a row, as a title line and one line a row.
  static std::string FormatGangBossTopList(std::string_view text);
  /// The text style of a monster colour.
  static int32_t GetMonsterTextColor(int32_t color);

  const Ref<GangBossModel> model = NewModel<GangBossModel>(this);
  /// The running battle's hit points; null before the first battle.
  Ref<GangBossHpPanel> hp_panel;

 private:
  void SendGetBossInfo();
  void HandleRecvGangBossFinish(const Ref<PackGangBoss::M2C_GANG_BOSS_FINISH>& data);
  void HandleRecvTopList(const Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST>& data);
};

}  // namespace dravik
