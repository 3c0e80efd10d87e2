#pragma once

#include "battle/board/elimation_entity.h"
#include "battle/board/refill.h"
#include "battle/control/speed_state.h"
#include "battle/director/battle_fwd.h"
#include "battle/view/held_effect.h"
#include "core/event/my_event.h"
#include "core/log/log.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class BoardView;
class Toggle;

namespace entity {
struct SkillDetail;
}
namespace Pluzzles {
class PluzzlesMatchInfo;
enum class OpType;
}  // namespace Pluzzles

/// What the board is doing: stopped, waiting for the player's move, or playing one.
enum class TrimatchPhrase { invaid, waiting_action, action_animate };

/// The battle screen: the board, the heroes' cards and the bars around them. It is built once and switched into and
/// out of every battle. Each section below has its own source file, in board/ or in bars/.
///
/// "Screen points" are measured from the screen's lower left corner, in the units of the UI.
class FightPanel : public MyPanel2 {
 public:
  using Step = Ref<fight::ElimationEntity>;

  explicit FightPanel(std::string res_name);
  ~FightPanel() override;

  // ---- Set-up

  void SetInFight(bool in_fight);
  /// Colour weights that are neither absent nor five leave the scene.
  void InitBattle(Weak<fight::Battle> battle, const Repeated<PackFight::PluzzlesItem>& items,
                  const Array<Ref<fight::Fighter>>& heros, const Repeated<PackFight::equip_info>& equip_items,
                  int32_t env_id, const Repeated<int32_t>& color_weight,
                  const Repeated<PackFight::EnemyJuanzhou>& enemy_juanzhou);
  static std::string GetAtlas();
  Weak<Canvas> PanelCanvas() const { return info()->canvas; }
  bool OnPressBack() override { return true; }

  // ---- The pieces

  /// The model and its cells on screen; new for every battle.
  const Ref<BoardView>& Board() const { return _board; }
  /// After a reshuffle, or a skill that replaced the board.
  void OnReInitGrid(const Repeated<PackFight::PluzzlesItem>& items, bool skill_change);
  void PlayGridStartEffect(bool phrase_start, bool skill_change);
  /// Takes over the lives of bubbles.
  void OnZhuUpdate(const Repeated<PackFight::PluzzlesItem>& items);
  /// Column by column.
  Array<GridPosition> GetPaoPaoItemList() const;
  void ChangeItemColor(ZhuPosition pos, int32_t color, bool anim, int32_t effect_id, int wait_time, int life,
                       int ice_layer);
  bool IsChangingGrid() const { return _running_changes > 0; }
  // The side locks petrify a column; the other two seal a row.
  void LockLeft(bool lock);
  void LockRight(bool lock);
  void LockTop(bool lock);
  void LockBottom(bool lock);
  /// Announces a drop that will change a piece once the cascade is over, and then flies it there.
  void SetFightBufferGridItem(Ref<PackFight::BattleDropTrigger> trigger);
  void TriggerFightBufferGridItem(const Ref<PackFight::BattleDropTrigger>& trigger, Vector3 world_pos);

  // ---- Phases, moves and replays

  void StartAction();
  void StopAction() { SetTrimatchPhrase(TrimatchPhrase::invaid); }
  void OnFightEnd(bool /*is_win*/) { StopAction(); }
  void SetTrimatchPhrase(TrimatchPhrase phrase);
  bool IsAction() const { return _phrase != TrimatchPhrase::invaid; }
  bool IsWaitAction() const { return _phrase == TrimatchPhrase::waiting_action; }
  Routine _OnPlayTrimatch_Replay(Ref<PackFight::FightUnit> fight_unit);
  void DEBUG_GetAll_MatchList();

  // ---- Input, and the tutorials' hold on it

  bool CanDrag() const;
  /// Only these cells may be dragged, until one drag is accepted. None lifts the restriction.
  void SetCanMoveGrid(Optional<Array<GridPosition>> cells) { _can_move_grid_list = std::move(cells); }
  /// The only cells whose pieces a lesson lets move; absent while any may.
  const Optional<Array<GridPosition>>& CanMoveGrid() const { return _can_move_grid_list; }
  /// Puts copies of the cells, which take input like them, above the tutorial's shade.
  void SetHighLightGrid(const Array<GridPosition>& cells);
  void ClearHighLightItem();
  Weak<ParticalInstance> PlayGridPartical(GridPosition pos, int32_t effect_id);

  // ---- Flights, the combo counter and loot

  /// The screen point of a place on the battlefield.
  static Vector2 WorldPosToPanel(Vector3 world_pos);
  Routine _PlayTrimatchAddMpEffect(Vector3 world_pos, int color_id, Ref<fight::Fighter> hero, bool miss);
  void ShowCombo(int combo);
  /// Credits the drop to the battle when it ends, however it ends.
  Routine PlayDropItemEffect(Vector3 world_pos, int32_t equip_id, int32_t num);
  void SetDropEquipNum(int num);

  // ---- The heroes' cards

  void SetHighLightHero(int32_t aoi_id, bool highlight);
  void ClearAllHeroHighlight();
  void SetHeadDescPercent(int32_t aoi_id, bool show, int32_t equip_id, int percent);
  void PlayEffectOnHeroHead(int32_t effect_id, int32_t aoi_id);
  void PlayHeroHeadAnim(int32_t aoi_id, std::string_view anim_name);
  void ClearWaitSkillHeros();
  void UpdateWaitingSkillHeros();
  /// 0 when nobody waits.
  int32_t GetNextAutoSkillHero();

  // ---- Battle items

  void UpdateEquipItems(const Repeated<PackFight::equip_info>& equip_items);
  /// An item is waiting for its target.
  bool IsWaitingUseEquipChoose() const { return _waiting_choose_equip_id > 0; }
  void ClearUseEquipChooseEffect();
  void SetHighLightItem(std::string_view item_name, bool highlight);
  /// Counted from 1. Returns the slot.
  Weak<SceneObject> SetHighLightEquipItem(int index, bool highlight);
  Weak<SceneObject> GetTempUseEquipGameObject() const;

  // ---- Auto-play and speed

  bool IsAuto() const { return _is_auto_playing; }
  void StartAutoFight();
  void StopAutoPlay();
  /// A lesson's stop, which tells a player who had switched it on why it went off.
  void StopAutoPlayForLesson();
  /// On again after a lesson that paused it, making the move that the board waits for.
  void ResumeAutoPlay();
  SpeedState SpeedingStatue() const { return _speed_status; }
  Weak<SceneObject> DuplicationToggleAuto();
  Weak<SceneObject> DuplicationToggleSpeed();
  /// One whole turn of a balance test, at once.
  void AutoFightByFightTest();

  // ---- Board-wide buffers, and flights between a card and an enemy

  Routine AddGlobalBuffer(int32_t buf_id);
  Routine UpdateGlobalBuffer(int32_t buf_id);
  Routine RemoveGlobalBuffer(int32_t buf_id);
  Routine PlayUIExtractEffect(Ref<fight::Fighter> target, Ref<fight::Fighter> attacker, int32_t effect_id,
                              Action<> call_back);
  Routine _PlayStealBuffer3D2UI(Ref<fight::Fighter> target, Ref<fight::Fighter> attacker, int32_t buff_id, int delay);
  Routine _PlayStealBufferUI23D(Ref<fight::Fighter> target, Ref<fight::Fighter> attacker, int32_t buff_id, int delay);

  // ---- Waves, turns, clocks and the stage's information

  void SetWave(int now, int max);
  void SetLeftTurnInfo(int current, int max, bool show_tips);
  void ShowTurnTips(std::string text);
  Weak<SceneObject> DisactiveTurnText();
  Weak<SceneObject> HightTurnInfo();
  void SetTotalHarm(int32_t harm);
  void StopEndTime();
  /// Closes the environment's tips. True when they were open, which uses up a click.
  bool CheckCloseEnvObj();
  void UpdateEnemyJuanzhou(const Repeated<PackFight::EnemyJuanzhou>& juanzhous);
  void PlayMachineEffect();

  // ---- Banners and overlays

  Routine PlayWarning();
  void ShowSkillName(std::string text);
  void ShowBossFightTips(std::string text);
  void ShowForbiddenMask(bool show);
  void UpdateShowYuansuInfo();
  void CloseAttrib(bool no_anim);
  Routine PlayAttribFlyEffect();
  void ShowClickFigthStudy(bool show);
  Weak<SceneObject> GetWeakPointObj() const;
  Weak<SceneObject> GetFightStudyFadeInObject() const { return _fight_study_fadein_object; }
  Weak<SceneObject> GetSkillFadeInObject() const { return _skill_fadein_object; }

  // ---- State

  /// A step has removed its pieces.
  MyEvent<Step> EventAttackEnemy;
  /// The cascade is over; the step carries its last refill.
  MyEvent<Step> EventSupplyItems;
  /// The board offers no move.
  MyEvent<> EventReInitGrid;
  MyEvent<Ref<fight::Fighter>> EventFighterPlaySkill;

  bool IsReInitGrid = false;  ///< A reshuffle has been asked for.
  bool IsPlayingStartEffect = false;
  float FightUseTime = 0;  ///< Seconds.

  // Set by the tutorials.
  bool StopAction_FightGuide = false;  ///< The board and the cards take no input.
  bool WaitingGuideClick = false;      ///< The next click only clears this.
  bool WaitingStudyUseEquip = false;
  bool CheckTeachedNormalSkill = true;
  int32_t ChooseEnemyStudyID = 0;

 private:
  using Piece = Ref<Pluzzles::PluzzlesItem>;
  using Moves = Array<Pluzzles::PluzzlesMoveInfo>;

  // Set-up.
  void OnInit() override;
  void InitData();
  void ClearData();
  void OnShowPanel();

  // The pieces.
  Routine PlayStartEffect(bool phrase_start, bool skill_change);
  Routine _ChangeItemColor(ZhuPosition pos, int32_t color, int32_t effect_id, int wait_time, int life, int ice);
  Routine _TriggerFightBufferGridItem(Vector3 world_pos);

  // Input.
  void OnDown(const std::string& id) override;
  void OnBeginDrag(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  /// The board's pieces, its heroes, items and targets, by their names; the buttons are routed.
  void OnClick(const std::string& id) override;
  /// From the constructor: the buttons, each behind the checks of every tap on the board.
  void RouteButtons();
  /// `ClickOn` for a button of the board; one `without_battle` answers even when the battle could not be set up.
  void ButtonOn(std::string id, Action<> action, bool without_battle = false);
  template <class Method>
  void ButtonOn(std::string id, Method method, bool without_battle = false) {
    ButtonOn(std::move(id), Action<>{this, method}, without_battle);
  }
  /// False for a tap that goes no further: one while the attributes open, one that closes them, one that a guide
  /// waited for, or one that closes the environment's tip.
  bool TakesTap();
  void OnHold(const std::string& id, bool is_start) override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  bool CheckClickFrame();
  bool MayDrag(const Piece& piece) const;
  Piece PieceUnderPointer() const;
  void OnClickGridItem(const Piece& piece, bool is_auto);
  void OnClickHero();
  void OnClickEquip(const std::string& id);
  void ChooseStudyTarget();
  void CancelEquipChoice();
  void AskToLeave();
  void OnClickAttrib();
  void UseEquipOn(const fight::Fighter& target);
  bool AcceptAutoChange() const;
  bool CycleSpeed();

  // Phases and moves.
  void OnPhraseStart();
  Routine _WaitingAction();
  Routine CastReadySkills();
  /// Fills `_potential_list`.
  void FindMove();
  /// Makes that move the one to play. False, and logged, when it is none.
  bool TakeFoundMove();
  Routine _AnimateAction();
  Routine PlayClickDelay(Piece piece);
  /// Swaps the moving piece and its target, or swaps them back.
  Routine PlaySwap();
  static bool IsClickable(const Piece& piece);
  /// False when the move matches nothing.
  bool CollectMoveMatches();
  Step NewMoveStep() const;
  /// Those of a freed side column, and the bubbles whose life is over.
  void CollectExtraMatches();

  // The cascade.
  void AddRoundMatchInfo(const Piece& piece, Pluzzles::OpType op_type);
  void GetTotalMatchList(const Moves& moves);
  void ValidateMatchInfo(const Step& step);
  void CreateRoundBonusItem(const Step& step);
  /// Changes the model, and puts the new pieces below the board. Returns the next step, which reports them.
  Step CollapseAndRefill();
  Routine _CheckAllItemAction();
  Routine _DoTrimatch(Step step);
  void CountCombo(const Step& step, int& combo);
  /// Slides the collapsed and the new pieces to their cells.
  Routine SettleBoard();
  Routine WaitForBoardDrop();
  void CascadeAtOnce(Step step);

  // Flights, the combo counter and loot.
  void InitAddMpEffectSceneObject();
  /// A copy of the template under its parent, for one flight. The caller destroys it.
  static Weak<SceneObject> CloneFlightNode(const Weak<SceneObject>& node);
  Routine _ShowCombo(int combo);
  void ShowDropTips();

  // The bars. `OnInit` calls each `Init...SceneObject`; `InitData` each `Reset...`, before a battle; and `ClearData`
  // each `Clear...Data`, after it.
  void InitHeroSceneObject();
  void InitHerosData(const Array<Ref<fight::Fighter>>& data_heros);
  void ClearHeroData();

  void InitEquipSceneObject();
  void InitEquipItems(const Repeated<PackFight::equip_info>& equip_items);
  void UseEquip(const std::string& equip_item_name);
  /// These two tell whether there was a target.
  bool MarkHeroTargets(int32_t equip_id, const entity::SkillDetail& skill);
  bool MarkEnemyTargets(const entity::SkillDetail& skill);
  /// Lowers the slots, and takes the markers and their effects away.
  void ClearEquipTargets();
  void ClearUseEquipData();

  void InitAutoPlaySceneObject();
  /// Auto-play goes off; the speed toggle shows if it is unlocked, and its row is laid out again.
  void ResetAutoPlay();
  void UpdateSpeedStatus();
  void Debug_ChangeHero();

  void InitGlobalBufferSceneObject();
  void ResetGlobalBuffers();

  void InitInfoSceneObject();
  /// The clock stops, and the wave counter and the top right row show where they belong.
  void ResetInfo();
  void InitResultParam();
  Routine _CheckEndTime();
  Routine _CountUseTime();
  void InitEnv(int32_t env_id);
  void ShowEnvTips();
  void UpdateAchieveInfo();
  void ToggleAchieveInfo();
  void UpdateIsPVP();
  void InitEnemyJuanzhou(const Repeated<PackFight::EnemyJuanzhou>& juanzhous);
  Routine _UpdateEJuanzhou(float target);
  void ShowMachineTip();
  void ClearInfoData();

  /// Also the two shades, and "click_study".
  void InitOverlaySceneObject();
  /// Hides the banners, the mask, the warning and the weak point.
  void ResetOverlays();
  void ShowAttribInfo();
  Routine _ShowAttribInfo();
  static Routine HideAfterClip(Weak<SceneObject> node, std::string clip);

  static inline Log2& Log = Log2::Create("fight_trimatch", false);

  Weak<fight::Battle> _battle;
  bool _is_pvp = false;

  // The pieces.
  Ref<BoardView> _board;
  fight::ColorWeights _color_weight;
  int _running_changes = 0;
  bool _release_lock_this_round = false;  ///< A side column was freed, so the next move checks both.
  Ref<PackFight::BattleDropTrigger> _grid_item_trigger_data;
  bool _grid_item_trigger_can_boom = false;

  // Input.
  int _click_frame = 0;
  Optional<Array<GridPosition>> _can_move_grid_list;
  Array<Weak<SceneObject>> _tmp_high_light_item;
  float _debug_finish_time = 0;
  int _tmp_attrib_click = 0;
  float _tmp_attrib_click_time = 0;

  // Phases, moves and the cascade. The lists are emptied and refilled at every step.
  TrimatchPhrase _phrase = TrimatchPhrase::invaid;
  const Ref<Task> _main_task = New<Task>(true);
  bool _is_action = false;
  Piece _moving_item;
  Piece _target_item;  ///< None for a click.
  Pluzzles::ItemList _potential_list;
  Array<Ref<Pluzzles::PluzzlesMatchInfo>> _round_match_info;
  Moves _collapse_item_list;
  Moves _reborn_item_list;

  // Flights: two templates, whose copies are placed at screen points.
  Weak<SceneObject> _add_mp_effect_node;
  Weak<SceneObject> _steal_buffer_node;

  // The heroes' cards.
  Weak<SceneObject> _hero_highlight_parent;  ///< Above the shades; also for item slots and copies of cells.
  int _hero_num = 0;
  Array<Weak<SceneObject>> _heros_obj_list;
  OrderedMap<int32_t, Weak<SceneObject>> _hero_obj_dict;  ///< Those that show a hero, by its id.
  Array<int32_t> _waiting_skill_heros;

  // Battle items.
  int32_t _waiting_choose_equip_id = 0;
  Array<HeldEffect> _choose_target_partical;

  // Auto-play and speed.
  Weak<Toggle> _toggle_auto;
  Weak<Toggle> _speedup_toggle;
  bool _is_auto_playing = false;
  SpeedState _speed_status = SpeedState::no;  ///< Kept from battle to battle.

  // The stage's information.
  HeldEffect _env_partical;
  Weak<SceneObject> _enemy_juanzhou_obj;  ///< The gauge of the enemy's war machine.
  int32_t _enemy_juanzhou_id = 0;
  HeldEffect _juanzhou_effect;

  // Banners and overlays.
  bool _is_masked = false;  ///< Or on the way there.
  Weak<SceneObject> _fight_study_fadein_object;
  Weak<SceneObject> _skill_fadein_object;
  bool _show_attrib = false;     ///< The elements' chart is open.
  bool _showing_attrib = false;  ///< It is opening.
};

}  // namespace dravik
