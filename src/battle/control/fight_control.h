#pragma once

#include "battle/control/speed_state.h"
#include "battle/director/battle_fwd.h"
#include "core/log/log.h"
#include "core/module/module.h"

namespace dravik {

class AnimationClip;
class BossHeadInfoPanel;
class Canvas;
class DownloadItem2;
class EnemyHeadInfoNode;
class EnemyHeadInfoPanel;
class FightModel;
class Task;
class Template;

namespace PackFight {
struct M2C_FIGHT_INFO;
}
namespace fight {
struct FightTestResultEntity;
}

/// Owns the battle's long-lived panels, starts and ends battles, and is the door through which the rest of the game
/// reaches the running one.
class FightControl : public Control {
 public:
  static constexpr std::string_view USER = "FightControl";

  FightControl();
  void OnAppInit() override;

  /// Builds the panels, once in a run.
  Routine PrepareFightPanel();
  void StartFight(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info);
  void OnLeaveScene();
  void DeactiveFightPanel();
  void StopVerify();
  /// False in the battles that the server does not follow.
  bool NeedServerVerify() const;
  /// Null outside a battle.
  const Weak<fight::Battle>& Battle() const { return _battle; }
  Weak<Canvas> PanelCanvas() const;

  // Passed on to the battle, if there is one.
  void FightEnd_Quit(Optional<int32_t> speed, Optional<int32_t> duration);
  void FightFail_ByLeave();
  void LeaveFight_GangBoss();
  void CheckFightEnd_Reonline();
  void OnNetworkMaintain();
  void ReliveSelfTeam(int32_t index, int32_t token, int64_t skill_random, int64_t supply_random);
  void AddFightBufferByScenario(int32_t base_id, int32_t pos);
  void SetEnemyHeadVisable(bool visible);
  Routine HideFighters(Array<int32_t> fighter_ids);
  float GetAnimTimeScale() const;
  bool InMoveColumnFight() const;

  void OnClickFighterObject(int32_t aoi_id);
  void OnHoldFighterObject(int32_t aoi_id);
  /// Works outside battles too.
  void ShowFighterTipsPanel(const Ref<fight::Fighter>& fighter);
  void CloseTipPanel();
  /// Null before the panels exist.
  Ref<EnemyHeadInfoNode> GetEnemyHeadNode();
  void ReleaseEnemyHeadNode(const Ref<EnemyHeadInfoNode>& node);
  void SetHeadInfoHightLight_FightTest(bool highlight);

  void SetSpeedFight(SpeedState speed_status);
  void UpdateFightTimeScale();
  /// In a battle, the chosen speed multiplies it.
  void SetTimeScale(float scale);

  void ShowExitPanel();
  void ShowSettingPanel();
  void SetShowYuansu(bool show);
  void SetShowGrid(bool show);
  /// Whether the ground's grid shows; battles with moving columns have a setting of their own.
  bool& GridSetting() const;

  /// Whether this stage was last won by automatic play.
  bool IsAutoPlay();
  void CheckSetAutoPlay(bool is_win, bool is_auto_playing);
  bool TeachedPaoPaoItem() const { return _teached_paopao; }
  void SetTeachedPaoPaoItem(bool taught);
  bool TeachedAddHpItem() const { return _teached_item_add_hp; }
  void SetTeachedAddHpItem(bool taught);

  // From the skill bundle. A missing asset is reported and gives null.
  Ref<Template> LoadSkillConfig(std::string_view name) const;
  Ref<Template> LoadCutIn(std::string_view name) const { return LoadSkillConfig(name); }
  Ref<AnimationClip> LoadAnimClip(std::string_view name) const;

  /// Whether the colour `attack` counters `target`.
  static bool IsColorKezhi(int attack, int target);
  /// The colour that counters `target`, or 0.
  static int GetKezhiColor(int target);

  void DEBUG_SelfActionEnd();
  void DEBUG_FightEnd() { LeaveFight_GangBoss(); }
  void DEBUG_ReInitGrid();
  void DEBUG_HIDE_APPEAR();
  void DEBUG_DROP();
  void DEBUG_GRID() {}
  /// Plays one battle of a balance test and adds it to the result.
  Routine _FightTest(Ref<PackFight::M2C_FIGHT_INFO> fight_info, Ref<fight::FightTestResultEntity> result, bool debug);
  Routine FightTest_ChangeHero(Ref<PackFight::M2C_FIGHT_INFO> fight_info);

  static inline Log2& Log = Log2::Create("fight_skill", false);
  static inline Log2& FBLog = Log2::Create("fight_buffer", false);
  // Every full energy bar, and every low-health overlay, pulses in step by reading these.
  static inline Color MP_FLASH_COLOR = Color::White();
  static inline Color LOW_HP_COLOR = Color::White();

  const Ref<FightModel> model;
  /// Until the scene is left, even when the battle could not be set up.
  bool IsFighting = false;
  bool InPvPServerAction = false;

 private:
  Routine InitSkillConfig();
  void PutPanelsInFight();
  void CreateBattle();
  void DestroyBattle();
  Routine PlayTestBattle(Ref<PackFight::M2C_FIGHT_INFO> fight_info);
  void HandleRevive();
  void LoadLessons();
  /// False where automatic play is not remembered.
  bool LoadAutoPlayConfig();
  void SaveAutoPlayConfig();

  Weak<fight::Battle> _battle;
  Ref<Task> _verify_task;
  Ref<DownloadItem2> _skill_config_item;

  /// Shown together as a battle is prepared and kept for the run, not by `ShowOne`: the battle draws into them
  /// through the control, the heads' nodes are pooled in theirs, and the fight panel's tree depends on the battle's
  /// style.
  Ref<FightPanel> _fight_panel;
  /// Likewise.
  Ref<FightEffectPanel> _fight_effect_panel;
  /// Likewise.
  Ref<EnemyHeadInfoPanel> _enemy_head_panel;
  /// Likewise.
  Ref<BossHeadInfoPanel> _boss_head_panel;
  bool _prepard_fight_panel = false;

  Array<int32_t> _auto_play_scene_ids;
  std::string _auto_play_key;  ///< Of the setting that the ids were read from; each character has its own.
  bool _teached_paopao = false;
  bool _teached_item_add_hp = false;
};

}  // namespace dravik
