#pragma once

#include "battle/board/elimation_entity.h"
#include "battle/control/speed_state.h"
#include "battle/director/battle_fwd.h"
#include "core/event/my_event.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(battle/screen): the board and the bars around it.
class FightPanel : public MyPanel2 {
 public:
  explicit FightPanel(std::string res_name);

  static std::string GetAtlas();
  void SetInFight(bool in_fight);
  void InitBattle(Weak<fight::Battle> battle, const Repeated<PackFight::PluzzlesItem>& items,
                  const Array<Ref<fight::Fighter>>& heros, const Repeated<PackFight::equip_info>& equip_items,
                  int32_t env_id, const Repeated<int32_t>& color_weight,
                  const Repeated<PackFight::EnemyJuanzhou>& enemy_juanzhou);

  void StartAction();
  void StopAction();
  bool IsAction() const;
  bool IsWaitAction() const;
  void OnFightEnd(bool is_win);
  void PlayGridStartEffect(bool phrase_start, bool skill_change);
  Array<GridPosition> GetPaoPaoItemList() const;
  Routine _OnPlayTrimatch_Replay(Ref<PackFight::FightUnit> fight_unit);

  void StartAutoFight();
  void AutoFightByFightTest();
  bool IsAuto() const;
  SpeedState SpeedingStatue() const;
  /// A battle item is waiting for its target.
  bool IsChoosingEquipTarget() const;

  void SetWave(int now, int max);
  void SetLeftTurnInfo(int current, int max, bool show_tips);
  void ShowForbiddenMask(bool show);
  Routine PlayWarning();
  void ShowSkillName(std::string text);
  void ShowBossFightTips(std::string text);
  void PlayEffectOnHeroHead(int32_t effect_id, int32_t aoi_id);
  void UpdateShowYuansuInfo();
  void CheckCloseEnvObj();
  Weak<SceneObject> GetFightStudyFadeInObject() const;

  MyEvent<Ref<fight::ElimationEntity>> EventAttackEnemy;
  MyEvent<Ref<fight::ElimationEntity>> EventSupplyItems;
  MyEvent<> EventReInitGrid;
  MyEvent<Ref<fight::Fighter>> EventFighterPlaySkill;
  bool CheckTeachedNormalSkill = true;
  bool IsPlayingStartEffect = false;
  float FightUseTime = 0;
};

}  // namespace dravik
