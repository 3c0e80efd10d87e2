#pragma once

#include "battle/board/elimation_entity.h"
#include "battle/director/battle_fwd.h"
#include "battle/director/battle_tuning.h"
#include "battle/director/ground_info.h"
#include "battle/hud/fight_anim_type.h"
#include "battle/protocol/fight_unit.h"
#include "core/event/my_event.h"
#include "core/log/log.h"
#include "core/task/task.h"
#include "platform/scene/component.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
struct M2C_FIGHT_OP_FIN;
struct M2C_FIGHT_USE_SKILL;
}  // namespace dravik::PackFight

namespace dravik::fight {

/// What ends a battle besides the death of one side. The numbers are those of the set-up's `fin_type`.
enum class FinishRule : int32_t { kNoLimit = 1, kTimeLimit, kRoundLimit, kRoundLimitAndDeadline };
/// Why a battle ended. Above `kDecided`, the numbers are those of the finish request's `fail_code`.
enum class EndCause : int32_t { kNone, kDecided, kTimeOut, kRoundLimit, kLeft };
/// Where a cleared piece's flight over the screen ends.
enum class ItemFlyType { waiting_on_head, fly_behind };

/// The director of one battle. It computes nothing: it sends what the player does through `BattleService` and plays
/// the answers. Each section below has its own source file.
class Battle : public Component, public BattleTuning {
 public:
  static constexpr int32_t kLastHeroId = 5;  ///< Fighters with higher ids are enemies.
  static constexpr bool IsEnemyId(int32_t aoi_id) { return aoi_id > kLastHeroId; }

  // ---- Set-up and look-ups

  /// Builds the battle and starts it. Throws when the set-up is unusable or the local engine refuses it.
  void Init(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info, Weak<FightPanel> panel,
            Weak<FightEffectPanel> effect_panel, bool is_fight_test);
  /// Stops and releases everything, also after a failed `Init`.
  void Clear();

  /// A hero or an enemy of the current wave; null when there is none.
  Ref<Fighter> GetFighter(int32_t aoi_id) const;
  const Array<Ref<Fighter>>& SelfFighters() const { return _self_fighter_list; }
  /// Empty before the first wave.
  Array<Ref<Fighter>> GetEnemyList() const;
  /// The heroes, then the enemies of the current wave.
  Array<Ref<Fighter>> AllFighters() const;
  const Ref<EnemyWave>& GetEnemyWave() const { return _currnet_enemy; }
  bool IsAllCurrentWaveEnemyDead() const;
  bool AllEnemyDead() const { return IsAllCurrentWaveEnemyDead(); }
  /// No wave is left either.
  bool IsAllEnemyDead() const;
  bool IsLastBossDead() const;
  bool IsSelfAllDead() const;
  int32_t PackSeqID() const { return _packet_seq_id; }
  bool HasRoundLimit() const {
    return FinType == FinishRule::kRoundLimit || FinType == FinishRule::kRoundLimitAndDeadline;
  }
  bool HasTimeLimit() const {
    return FinType == FinishRule::kTimeLimit || FinType == FinishRule::kRoundLimitAndDeadline;
  }

  // ---- Waves, the ground and targets

  /// Ids above 0 as `fighter_index` stagger the fighters of a row.
  Vector3 GetGroundPostion(FieldPosition pos, int body_size = 1, int column_offset = 0, int fighter_index = 0) const;
  /// Where the enemy belongs now, with its stagger.
  Vector3 GetGroundPostion(const Fighter& fighter) const;
  /// The ground of any spot of the scene, counted without the scene's start offset.
  Optional<GroundInfo> GetGroundInfo(int wave_id);
  const GroundInfo& Ground() const { return _ground; }

  /// Marks an enemy, or shows its tips when it is marked already. 0 takes the mark away.
  void SetDefaultTarget(int32_t aoi_id);
  /// Falls back on the first living enemy.
  void SetDefaultTarget_FightStudy(int32_t default_id);
  /// The marked enemy while it lives, or 0.
  int32_t GetDefaultEnemy() const;
  void SortEnemyHeadPanel();
  void SetEnemyHeadVisable(bool visible);

  // ---- The loop and its end

  bool CheckFightFail_ByTime() const;
  /// Brings every fighter's display in line with its data, and plays the deaths not yet shown.
  Routine SysUIAppear_AfterSysOperation();
  static Routine DelayAction(int ms, Action<> call_back);
  /// Hides the cards of these heroes and shows the others.
  Routine HideFighters(Array<int32_t> fighter_ids);

  /// Stops the loop, even when called from it, and starts the end sequence.
  void FightEnd(bool is_win, EndCause lose_type);
  /// Ends the battle as lost, without the end sequence.
  void FightFail_leave();
  /// Declines a revive.
  void FightEnd_Quit(Optional<int32_t> speed, Optional<int32_t> duration);
  void CheckFightEnd_Reonline();
  void ReliveSelfTeam(int32_t index, int32_t token, int64_t skill_random, int64_t supply_random);
  void OnReliveSelfTeam(const Ref<PackFight::FightUnit>& unit);
  void OnNetworkMaintain();
  void OnFightError(const Ref<PackFight::FightError>& error);

  /// Plays the damage of a recorded board step.
  void OnEnemyNormalAttack_Replay(Ref<ElimationEntity> attack_info, Ref<PackFight::FightUnit> unit);

  // ---- The player's moves

  void OnEnemyNormalAttack(Ref<ElimationEntity> attack_info);
  void OnEnemyNormalAttack_FightTest(Ref<ElimationEntity> attack_info);
  void OnSupplyItems(Ref<ElimationEntity> attack_info);
  /// Asks for a reshuffle.
  void OnReinitGrid();
  void OnGetXiPaiData(const Ref<PackFight::FightUnit>& unit);
  void OnGetTrimatchServerResult(const Ref<PackFight::FightUnit>& fight_unit);
  void AddTrimatchStartRoundLog();
  void AddTrimatchLog(std::string line);
  void AddTrimatchSkillLog(int32_t aoi_id, int32_t skill_id);
  std::string GetTrimatchLog() const;
  /// The place in the field of a hero's card, counted from 1.
  Vector3 GetUITarget3DPostion(int pos) const;

  // ---- Hits, deaths and weak points

  /// Applies and shows one effect. `attack_item` is the piece that caused it, if one did.
  void TargetOnEffect(Ref<Fighter> fighter, Ref<PackFight::SkillEffect> effect,
                      FightAnimType anim_type = FightAnimType::DEFAULT, Optional<AttackItem> attack_item = {},
                      int32_t pack_seq_id = 0);
  void UpdateWorldBossHarm();
  Weak<ParticalInstance> AddHideMonsterGroundEffect(int column, int row, int body_size);
  Vector3 GetRoundEffectPostion(int column, int row, int body_size) const;

  // ---- Buffers and drops

  /// Null when the battle holds none with this id.
  Ref<FighterBuffer> GetGlobalBuffer(int32_t id) const { return _global_buffer_dict.Get(id); }
  /// Applies what a drop does when it goes off.
  void OnFightBufferTrigger(const DropBufferItem& buffer_item, const Ref<PackFight::BattleDropTrigger>& tigger_data);
  void SetTriggerGridData(const Ref<PackFight::BattleDropTrigger>& tigger_data);
  void OnServerBattleDrop(const Ref<PackFight::FightUnit>& unit);
  void AddDropEquip(int32_t equip_id, int32_t num);
  /// The loot so far.
  const Array<Ref<entity::RewardEquipItem>>& GetDropInfo() const { return _drop_info; }
  void DEBUG_DROP();

  // ---- The ground's grid and moving columns; the marker's columns count from 1

  void UpdateGridEffect();
  void StartColumnEffect(int column);
  void MoveColumnEffect(int column);
  void StopColumnEffect();
  /// Zero while there is no grid.
  Vector3 GetColumnEffectPostion(int column) const;
  /// For a board column, counted from 0.
  bool HasMonterInColumns(int column) const;
  void CheckTrainIsBrokenWhenLoaded();

  // ---- Skills

  void OnHeroPlaySkill(Ref<Fighter> hero);
  void OnUseEquip(int32_t equip_id, int32_t default_target);
  bool IsHeroTaskPlaying() const { return !_hero_skill_tasks->IsDone(); }
  /// The routines under way in the loop and in the runners, for a report on a battle that stands still.
  std::string DescribeTasks() const;
  bool IsInSerialSkill() const { return _is_serial_skill_count > 0; }
  void UpdateForbbidenMP();
  /// After a skill's effects: every fighter's buffer and retinue icons, then the blocked energy.
  void UpdateStatusAfterSkill();
  void UpdateWaitingSkillHero(const Array<int32_t>& waiting_list);
  void StopSkillFadeIn();
  static void CameraShock(std::string name);
  static Routine _CameraShock(std::string name);
  /// Plays a clip of the skill bundle on the object. Null without an object.
  static Weak<ClipPlayer> PlayAnimClip(const Weak<SceneObject>& obj, std::string_view name);
  static inline MyEvent<bool> EventSkillCameraFocus;

  // ---- Tutorials

  void ShowGuide(int index, bool anim);
  void CloseGuidePanel(bool no_anim);
  void ShowStudyFadeIn();
  void StopStudyFadeIn();
  Routine PlayStudyFadeIn(bool fade, float begin, float end, float time);
  Routine ShowAttribGuide();
  // The lessons that the story starts.
  Routine FightStudy_UseSkill();
  Routine FightStudy_Trimatch();
  Routine FightStudy_MulXiao();
  Routine FightStudy_Attrib();
  Routine FightStudy_UseEquip();
  Routine FightStudy_AutoFight();
  Routine FightStudy_SpeedFight();
  Routine FightStudy_EnemyMiss();
  bool IsFightStudy = false;

  // ---- The story's extra characters

  // The ids are the script's own, and unknown ones are ignored. A `fade` of 1 fades; any other value is instant.
  Routine AddFakeObj(int32_t aoi_id, int32_t res_id, int row, int column, int body_size, int wave_id, int fade);
  Routine AddFakeObj(int32_t aoi_id, int32_t res_id, Vector3 postion, int body_size, int wave_id, int fade,
                     FieldPosition pos_2d = FieldPosition(-1));
  void FakeObjAnim(int32_t aoi_id, std::string_view anim);
  void FakeObjAnimSpeed(int32_t aoi_id, float speed);
  void ObjShadow(int32_t aoi_id, bool show);
  /// Along its column; only for one that was added on a cell.
  Routine FakeObjMove(int32_t aoi_id, int row, float duration, bool anim);
  Routine FakeObjMove(int32_t aoi_id, Vector3 target_postion, float duration, bool anim);
  Routine FakeObjDel(int32_t aoi_id, int fade);
  void DestroyFakeObj(int32_t aoi_id);
  void ClearFakeObj();
  Vector3 GetGroundPostionFake(FieldPosition pos, int body_size, int wave_id);
  void AddFightBufferByScenario(int32_t base_id, int32_t pos);

  // ---- Balance tests and debugging

  void StartFightTest(int32_t team_id1, int32_t team_id2, int fight_times, Array<int32_t> color_weigh,
                      int32_t zhupan_id, bool debug);
  static void ClearTestHero();
  Routine Test_ChangeHeros(bool change_self, bool change_target);
  /// Holds a board animation while stepping is on.
  static Routine _DebugWaiting();
  static void StartOneStepDebug();
  static void StopOnStepDebug();
  static void DebugNextStep();
  static void LogDebug(std::string_view format, const auto&... args) { HostLog::Info(LogText(format, args...)); }
  /// Five of that hero against one.
  Routine Test_Hero(int32_t hero_id);
  /// Puts a wave of the tables in the place of the current one, and returns its rows.
  SharedArray<Ref<entity::TollgateWaveMonster>> Test_LoadWave(int32_t wave_id);
  /// Applies a designer's edit of one of those monsters.
  Routine Test_RefreshMonster(Ref<WaveMonsterData> wave_monster, Array<Ref<WaveMonsterData>> monsters);
  void Test_Huoche();
  void DumpGirdInfo() const;
  static std::string FighterStatueString(const Array<Ref<Fighter>>& fighters);
  void DEBUG_HIDE_APPEAR();

  /// A test battle that has played this many rounds ends lost: the balance test counts it a draw.
  static constexpr int kMaxTestRound = 100;
  static inline bool IsFightTesting = false;  ///< A balance test is running, so nothing is presented.
  bool IsTestingFight = false;                ///< This battle belongs to the hero-swap test.
  bool DebugFightTest = false;
  int MainHeroColor = 0;  ///< The colour that the test's automatic player prefers.
  Array<int32_t> test_each_round_total_harm;
  std::map<int, int> test_combo_info;  ///< Moves by the length of their combo.

  // ---- State

  static inline Log2& Log = Log2::Create("fight_skill", false);
  // These outlive the battle.
  static inline bool LastIsTongseFight = false;   ///< The next battle is a second try with a suggested team.
  static inline bool LastFail = false;            ///< The server's finish reply reported a loss.
  static inline bool IsFightEnd = false;          ///< That reply has come, or the scene was left.
  static inline bool FightReconnectFail = false;  ///< Reconnecting was given up.
  static inline int PANEL_STYLE = 0;

  FinishRule FinType = FinishRule::kNoLimit;
  int32_t FinParam = 0;           ///< Seconds under `kTimeLimit`, otherwise the last round.
  int32_t FinEndTime_INBOSS = 0;  ///< The deadline, in server seconds.
  float EndTime = 0;              ///< On the scaled clock; 0 while there is no limit.
  bool BossDeadFinish = false;    ///< The last wave's boss alone decides.
  bool IsPVP = false;
  bool IsReplay = false;
  bool IsMoveColumnFight = false;
  bool IsOnlyBossWave = false;
  Ref<ExtraItemRules> ExtraItemRuleInfo;
  ItemFlyType ITEM_FLY_TYPE = ItemFlyType::waiting_on_head;

  int Round = 0;
  bool HasNoLifeItem = false;  ///< A bubble has expired; the next cascade removes it.
  bool IsEnd = false;
  bool IsWin = false;
  EndCause LoseType = EndCause::kNone;

 private:
  static constexpr int kRoundsPerLuaCollection = 5;

  void OnUpdate() override;
  void OnDestroy() override { Clear(); }
  int32_t NextPackSeqID() { return ++_packet_seq_id; }

  // Set-up.
  void ReadRules(const PackFight::M2C_FIGHT_INFO& fight_info);
  void CreateFighters(const PackFight::M2C_FIGHT_INFO& fight_info);
  void CheckFightGuide();
  void ListenToBoard(bool listen);
  std::array<TaskRunner*, 8> Runners() const;
  Routine CheckCameraFadein();

  // Waves.
  Routine _InitSceneEffect();
  Routine _InitNextWave();
  Routine _InitNextWaveEnemy(bool quick_appear);
  /// The first wave or a later one comes on, with its story and boss warning. `arrival` moves the camera there.
  Routine BringOnWave(Routine arrival);
  void InitNextEnemyData();
  void InitWaveGround(int wave_id);
  void WarnOfBoss();
  bool HasBossNextWave() const;
  void ShowHeadInfoOnce();

  // The loop and its end.
  Routine _DoFight();
  Routine PlayOpening();
  Routine PlayAssists();
  Routine PlayEnemyTurn();
  Routine PlayPlayerTurn();
  Routine PlayTurnLessons();
  void StartClock();
  void FollowDeadline();
  void BeginRound();
  /// Ends the battle if a side has lost, or the time is up. A dead wave with more to come ends nothing.
  bool EndIfDecided();
  Routine _PlayFightEnd();
  Routine PlayUnplayedRoundsHarm();
  Routine _CheckNetWorkOffline();
  void CloseFight(bool is_win, EndCause lose_type);
  void SendFinish();
  void Reply_OnFightError();

  // Replays.
  Routine _DoReplay();
  Routine _OnPlaySelfSkill_Replay(Ref<PackFight::M2C_FIGHT_USE_SKILL> pack);
  Routine _OnEnemyNormalAttack_Replay(Ref<ElimationEntity> attack_info, Ref<PackFight::FightUnit> unit);
  Routine ReplayBoardStep(Ref<PackFight::FightUnit> unit);
  Routine ReplayEnemyTurn(Ref<PackFight::M2C_FIGHT_OP_FIN> pack);

  // The player's moves.
  Ref<FightTrimatchResult> SendBoardStep(const ElimationEntity& attack_info);
  Routine _OnEnemyNormalAttack(Ref<ElimationEntity> attack_info);
  Routine _OnPlayTrimatchHurt(Ref<FightTrimatchResult> result, AttackItem item);
  Routine _OnPlayTrimatchHurt_PaoPao(Ref<FightTrimatchResult> result, AttackItem item);
  Routine LandPiece(AttackItem item, Repeated<PackFight::SkillEffect> harms, Vector3 place, int32_t pack_seq_id);
  void PlayTrimatchAddMpEffect(Vector3 world_pos, int color_id, bool miss);

  // The answers' data, and what happens between two turns of the player.
  void SysServerActionResult(const Ref<PackFight::M2C_FIGHT_OP_FIN>& server_action);
  void SysServerActionSkillEffectResult(const Ref<PackFight::FightUnit>& unit);
  void SysServerFighterHpMpData(const Repeated<PackFight::FightObjectUpdate>& objs_update);
  /// Applies the result's answer, and is true, once.
  bool CheckSysServerData(const Ref<FightSkillResult>& result);
  /// Applies the effects' buffers and retinues, and returns the targets of the first section.
  SharedArray<int32_t> SysSkillEffectData(const Repeated<PackFight::SkillEffect>& effects);
  Routine _PlayServerAction(Ref<PackFight::M2C_FIGHT_OP_FIN> server_action);
  Routine PlayEnemyUnits(Repeated<PackFight::FightUnit> units);
  Routine _PlayEnemyAction(Ref<PackFight::FightUnit> action, bool is_sys);
  Routine AdvanceEnemy(Ref<PackFight::FightOpUseSkill> move);
  Routine _EnemyUseSkill(Ref<PackFight::FightUnit> unit);
  Routine _EnemyUseWeapon(Ref<PackFight::FightUnit> unit);
  void RetreatAfterAttack(const Ref<Fighter>& attacker, Optional<int32_t> c_turn);
  void MoveLivingHands(const Fighter& body, bool is_forward);
  /// To the row of its `left_round`. `is_jitui`: it is knocked back.
  Routine _PlayEnemyMove(Ref<Fighter> fighter, bool is_forward, bool is_jitui);
  Routine _AfterActionEffect(Ref<PackFight::FightUnit> unit);
  Routine _BeforeActionEffect(Ref<PackFight::FightUnit> unit);
  Routine PlayOtherHarms(Repeated<PackFight::OtherPlayerHarm> other_harms);

  // Hits, deaths and weak points.
  void OnHpEffect(const Ref<Fighter>& fighter, const PackFight::SkillEffect& effect, FightAnimType anim_type,
                  const Optional<AttackItem>& attack_item, int32_t pack_seq_id);
  Routine PlayFighterDie(Ref<Fighter> fighter);
  /// Moves the weak point to that enemy; a hero's id only takes it away.
  void UpdateWeakPoint(int32_t fighter_id, int offset, int weak_cnt);
  void UpdateWeakPoint(const Ref<Fighter>& fighter, int weak_cnt);
  /// As the unit says, if it names one.
  void UpdateWeakPoint(const PackFight::FightUnit& unit);
  Routine PlayLeftRoundHarmEffect(int start, int end, int32_t harm);
  void SetWorldBossSelfHarm(int32_t harm, bool play_anim);

  // Buffers and retinues. All accept a null change.
  void SysServerFighterBuffer(const Ref<PackBuffer::BufferChange>& buffer_change, bool refresh_ui);
  void SysServerFighterRetinue(const Ref<PackRetinue::RetinueChange>& retinue_change, bool refresh_ui);
  void UpdateGlobalBuffer(int32_t buffer_id, int32_t left_round);
  void RemoveGlobalBuffer(int32_t buffer_id);
  void PlayAddBufferEffect(const Ref<PackBuffer::BufferChange>& change_data);
  void PlayCommonBufferEffect(const Repeated<PackFight::PlayEffect>& effects);
  /// The id is one of `SkillDefs::SKILL_EFFECT_TYPE_*`.
  void PlayCommonBufferEffect(int32_t buffer_effect_id, const Ref<Fighter>& target,
                              const Ref<Fighter>& attacker = nullptr, const Repeated<int32_t>& effect_params = nullptr);
  void PlayStealFlights(const Ref<Fighter>& target, const Ref<Fighter>& attacker, const Repeated<int32_t>& buff_ids);
  void PlayExtractFlight(const Ref<Fighter>& target, const Ref<Fighter>& attacker, int32_t effect_id, Action<> on_land);
  Routine _PlayBufferEffect(Repeated<PackFight::SkillEffect> buffer_effects);
  void ShowBufferHit(const Ref<Fighter>& fighter, const PackFight::SkillEffect& effect);
  Routine _PlayRetinueSkill(Ref<PackFight::FightOpUseSkill> use_skill_data);

  // The field: drops, the grid and moving columns.
  Routine _AddDropBufferEffect(Repeated<PackFight::BattleDropItem> drop_buffer);
  Routine AddDropBufferItem(Ref<PackFight::BattleDropItem> data);
  void SysServerDrops(const PackFight::BattleDrop& drop);
  void OnTriggerEffect_HPMP(const PackFight::BattleDropTrigger& tigger_data);
  Routine _PlayEnemyTriggerFightBuffer(Repeated<PackFight::BattleDropTrigger> triggers);
  /// Takes the drops off the field, for a new wave or the end.
  void ClearDropBuffers();
  void HideGridEffect();
  /// Releases the grid and the column marker, and stops the marker's task.
  void ClearGridEffects();
  Routine _PlayColumnMoveEffect(int table_move_num, Repeated<PackFight::FightObjectUpdate> objs_update);
  Routine _PlayFighterColumnMoveEffect(Ref<Fighter> fighter, int table_move_num, int column_offset);

  // Skills.
  friend class SkillPlayer;
  void DoPlayHeroSkill(const Ref<Fighter>& hero);
  void ApplyHeroSkill_FightTest(const Ref<Fighter>& hero);
  /// A hero's skill, or without a hero a battle item.
  Ref<FightSkillResult> RequestSkill(int32_t skill_id, int32_t equip_id, const Ref<Fighter>& attacker,
                                     int32_t default_target_id);
  Routine _OnPlaySelfSkill(int32_t skill_id, int32_t equip_id, Ref<Fighter> attacker, int32_t default_target_id);
  /// What follows the presentation, once the answer is there.
  Routine SettleSelfSkill(Ref<FightSkillResult> result);
  /// False also stops the skill fade.
  void RegisterSkillPlayEvent(bool listen);
  Routine _PlaySkillEffect(Ref<FightSkillResult> result);
  Routine _PlaySelfHunluanSkill(Ref<PackFight::FightUnit> unit);
  Routine _PlaySkillFadeIn(float begin, float end, float time);
  /// A buffer's special effect, which has no skill command and no unit.
  Routine PlayExtraEffect(Ref<Fighter> fighter, Ref<PackFight::SpecailEffect> extra_effect);

  // The lessons that the battle starts.
  Routine Fight_WarningUseSkill(int32_t pos);
  Routine FightStudy_1_1_UseSkill();
  Routine FightStudy_1_2_1();
  Routine FightStudy_1_2_2();
  Routine FightStudy_1_2_3();
  Routine FightStudy_AddHpItem();
  Routine FightStudy_BossMP();
  Routine FightStudy_BossRound();
  Routine FightStudy_BossSkill();
  Routine FightStudy_ChooseEnemey();
  Routine FightStudy_GangBoss();
  Routine FightStudy_PaoPao(Array<GridPosition> pos_list);
  Routine FightStudy_Tantan();
  friend class Lesson;
  void OpenGuidePanel();
  /// Plays the guide panel's hide, if there is one.
  void ClearGuide();

  /// The control's board and effects windows, given at `Init`: their trees depend on the battle's style, so the control
  /// makes them, and the battle only draws on them.
  Weak<FightPanel> _panel;
  Weak<FightEffectPanel> _effect_panel;
  Ref<BattleService> _battle_service;
  int32_t _packet_seq_id = 1;
  bool _is_set_up = false;

  const Ref<Task> _task = New<Task>(true);  ///< The loop or the replay.
  const Ref<Task> _check_fade_camera_task = New<Task>(true);
  // The player's turn lasts until the first three are done.
  const Ref<TaskRunner> _hero_skill_tasks = New<TaskRunner>();
  const Ref<TaskRunner> _trimatch_skill_tasks = New<TaskRunner>();
  const Ref<TaskRunner> _other_skill_effect_tasks = New<TaskRunner>();
  const Ref<TaskRunner> _add_mp_effect_tasks = New<TaskRunner>();  ///< Flights and late hits.
  const Ref<TaskRunner> _jump_back_tasks = New<TaskRunner>();
  const Ref<TaskRunner> _enemy_move_tasks = New<TaskRunner>();
  const Ref<TaskRunner> _drop_effect_tasks = New<TaskRunner>();
  const Ref<TaskRunner> _die_effect_tasks = New<TaskRunner>();

  Array<Ref<Fighter>> _self_fighter_list;
  OrderedMap<int32_t, Array<Ref<Fighter>>> _self_fighter_color_dict;  ///< Has no entry for a colour without heroes.
  Repeated<PackFight::equip_info> _equips_info;

  Ref<EnemyWave> _currnet_enemy;
  Array<Ref<EnemyWave>> _enemy_waves;  ///< Those still to come.
  int _wave_id = 1;
  int _total_wave = 0;
  int _start_spot = 0;  ///< Added to a wave's number, it gives the wave's spot.
  GroundInfo _ground;   ///< Of the current wave.
  OrderedMap<int, GroundInfo> _ground_info_dict;
  bool _played_boss_effect = false;

  OrderedMap<int32_t, Ref<FakeObjAppear>> _fake_objs;
  int _placed_fake_objs = 0;

  bool _is_re_fight = false;     ///< The loop is starting again after a revive.
  bool _has_action = false;      ///< The player has had a turn.
  bool _is_self_action = false;  ///< It is the player's turn.
  bool _show_tongse_refight_tips = false;
  bool _network_maintain = false;
  /// The box of a data error while it is shown, so that another error opens no second one.
  Weak<CommonMessagePanel> _fight_error_panel;

  Array<std::string> _trimatch_log;
  Ref<Fighter> _weak_fighter;
  OrderedMap<int32_t, Ref<FighterBuffer>> _global_buffer_dict;
  OrderedMap<int32_t, Ref<DropBufferItem>> _drop_buffer_dict;
  Array<Ref<entity::RewardEquipItem>> _drop_info;
  Weak<ParticalInstance> _ground_grid_partical;
  Weak<ParticalInstance> _column_effect;  ///< Marks the column of the piece that the player holds.
  const Ref<Task> _column_effect_task = New<Task>(true);

  Ref<SkillPlayer> _skill_player;
  int _is_serial_skill_count = 0;
  int32_t _current_self_skill_squence_id = 0;
  bool _fight_study_highlight_camera = false;

  /// Made by the first lesson that needs it and kept by this battle, whose lessons ask whether it is shown.
  Ref<FightGuidePanel> _guide_panel;
  // The lessons that are due.
  bool _teach_use_normal_skill = false;
  bool _teach_sec_useskill = false;
  bool _teach_boss_round = false;
  bool _teach_boss_skill = false;
  bool _teach_boss_mp = false;
  bool _teach_choose_enemy = false;
  bool _teach_miss_middle = false;

  bool _is_fight_test = false;
  int32_t _this_round_total_harm = 0;
};

}  // namespace dravik::fight
