/*
 * Builds a battle from the server's set-up, drives it each frame, takes it down, and answers
 * questions about its fighters. Init reads the rules, creates the heroes and the waves, connects
 * the board and the engine, and only then starts the loop or replay and the camera watch. OnUpdate
 * advances the runners in which skills, moves and effects play on beside the loop. Clear undoes
 * the set-up in a fixed order and also copes with an Init that threw halfway. The look-ups see the
 * heroes and the current wave, but not the waves still to come.
 */
#include "battle/director/battle.h"

#include "battle/board/refill.h"
#include "battle/control/battle_service.h"
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/control/fight_test.h"
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/director/battle_scene.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fight_utils.h"
#include "battle/protocol/fight_info.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/fight_cut_in_effect.h"
#include "battle/view/enemy_fighter_appear.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_behavior.h"
#include "core/scene/scene_control.h"
#include "data/entity/scene.h"
#include "features/campaign/tollgate_control.h"
#include "platform/host/host.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::fight {
namespace {

// The stages in which a hero's first full energy is pointed out.
constexpr int32_t kFirstSkillLessonStage = 101060;
// Both ends of the range are included.
constexpr int32_t kLastSkillLessonStage = 102100;

/// The first colour with the most heroes, if it has at least three; otherwise 0.
int DominantColor(const OrderedMap<int32_t, Array<Ref<Fighter>>>& heroes_by_color) {
  int dominant = 0;
  // Starting at 2 sets the minimum of three, and the strict comparison settles ties: with three
  // heroes each of colours 1 and 4 the answer is 1, and with two of each it is 0.
  int most = 2;
  for (const auto& [color, heroes] : heroes_by_color) {
    if (heroes.size() <= most) continue;
    dominant = color;
    most = heroes.size();
  }
  return dominant;
}

}  // namespace

void Battle::Init(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info, Weak<FightPanel> panel,
                  Weak<FightEffectPanel> effect_panel, bool is_fight_test) {
  // Set before anything can throw, so that Clear also releases a battle that was only partly
  // built.
  _is_set_up = true;
  _is_fight_test = is_fight_test;
  _panel = std::move(panel);
  _effect_panel = std::move(effect_panel);
  LastFail = IsFightEnd = FightReconnectFail = false;
  // Reading the flag also resets it, so the tips belong to this battle alone.
  _show_tongse_refight_tips = std::exchange(LastIsTongseFight, false);
  StopOnStepDebug();
  PluginMM::fight->model->NeedVerityResult = !(App::config->use_local_lua && fight_info->is_not_pack_client);

  IsReplay = BattleScene::Sort() == SceneDefs::SCENE_SORT_ID_REPLAY;
  // Has to come before ReadRules, which copies is_pvp into the battle.
  if (BattleScene::Sort() == SceneDefs::SCENE_SORT_ID_PVP_TEST) fight_info->is_pvp = true;
  // The table counts spots from 1: a start_spot of 3 becomes an offset of 2, and both 1 and 0
  // become 0.
  _start_spot = std::max(BattleScene::Row().start_spot - 1, 0);
  // Where the scene plays no boss warning, it is marked as already played.
  _played_boss_effect = !PluginMM::scene->CurrentBehavior()->PlayBossWarning();
  ReadRules(*fight_info);
  CreateFighters(*fight_info);

  // The panel receives the list of heroes, so CreateFighters must have filled it by now.
  _panel->InitBattle(this, fight_info->items, _self_fighter_list, fight_info->juanzhous, fight_info->env_id,
                     fight_info->colors_weight, fight_info->enemy_juanzhous);
  ListenToBoard(true);
  RegisterSkillPlayEvent(true);
  FightCutInEffect::CreateRenderTexture(_effect_panel->GetCutInObject());

  _battle_service = New<BattleService>();
  if (!_battle_service->Init(fight_info, this)) throw Error("The fight engine refused the battle's set-up");

  _panel->SetWave(1, _total_wave);
  if (HasRoundLimit()) _panel->SetLeftTurnInfo(1, FinParam, false);
  // The reshuffle is a request to the battle service, which therefore has to exist and be
  // initialised first.
  if (IsFightTesting) OnReinitGrid();
  if (!IsReplay) CheckFightGuide();
  if (Host::IsEditor()) FightTest::Instance()->battle = this;

  // Started last, because the routines work with the panels, fighters and service prepared above.
  _task->Start(IsReplay ? _DoReplay() : _DoFight());
  _check_fade_camera_task->Start(CheckCameraFadein());
}

void Battle::ReadRules(const PackFight::M2C_FIGHT_INFO& fight_info) {
  const int32_t first_sequence_id = fight_info.packet_seq_id.has_value() ? *fight_info.packet_seq_id : 0;
  // A missing id and a 0 both become 1. The counter is raised before each use, so the first
  // request then goes out as 2; a set-up that gives 40 leads to 41.
  _packet_seq_id = first_sequence_id == 0 ? 1 : first_sequence_id;
  if (fight_info.fin_type) FinType = static_cast<FinishRule>(*fight_info.fin_type);
  // Every rule that sets a limit needs a fin_param in the set-up. Without a limit it is not read,
  // and FinParam keeps its 0.
  if (FinType > FinishRule::kNoLimit) FinParam = *fight_info.fin_param;
  if (FinType == FinishRule::kRoundLimitAndDeadline) FinEndTime_INBOSS = fight_info.end_time.value_or(0);
  BossDeadFinish = fight_info.boss_dead_finish.value_or(false);
  IsPVP = fight_info.is_pvp.value_or(false);
  IsMoveColumnFight = fight_info.move_speed != 0;

  FightUtils::TrimatchRandom = fight_info.supply_random;
  FightUtils::FightRandom = fight_info.skill_random;
  ExtraItemRuleInfo = New<ExtraItemRules>(fight_info.rules);
  _equips_info = fight_info.juanzhous;
}

void Battle::CreateFighters(const PackFight::M2C_FIGHT_INFO& fight_info) {
  // Heroes and waves refer to fighters by id only, so the records are indexed once and both look
  // them up here.
  OrderedMap<int32_t, Ref<PackFight::FightObject>> records;
  for (const auto& record : fight_info.objs) records.Set(record->id, record);

  for (const int32_t id : fight_info.heros) {
    const Ref<Fighter> hero = FightUtils::FighterFormat(records[id]);
    // A colour outside the range stops the set-up before the hero gets a view or enters the lists
    // by colour.
    if (hero->color_type < 1 || hero->color_type > Pluzzles::kColorCount) {
      throw RangeError(Format("Hero {0} has the colour {1}", id, hero->color_type));
    }
    hero->appear = New<HeroFighterAppear>(hero);
    _self_fighter_list.push_back(hero);
    _self_fighter_color_dict.GetOrAdd(hero->color_type).push_back(hero);
  }
  if (_is_fight_test) MainHeroColor = DominantColor(_self_fighter_color_dict);

  for (const auto& record : fight_info.waves) {
    const Ref<EnemyWave> wave = New<EnemyWave>();
    _enemy_waves.push_back(wave);
    wave->InitWave(record, records);
  }
  // Counted now, while the list still holds every wave; it holds only those to come, so it gets
  // shorter as the battle goes on.
  _total_wave = _enemy_waves.size();
}

void Battle::CheckFightGuide() {
  const TollgateModel& campaign = *PluginMM::tollgate->model;
  const int32_t scene_id = BattleScene::Row().id;
  // A lesson belongs to the first attempts at its stage, while the stage before it is the last one passed.
  const auto is_new = [&](int32_t lesson_scene_id, int32_t stage_before) {
    return scene_id == lesson_scene_id && campaign.tollgote_info &&
           campaign.tollgote_info->pass_tollgate_id == stage_before;
  };
  // Scene 301001 teaches while no stage has been passed, and 301009 only while 101080 is the last
  // one passed. Without campaign data none of these four lessons is due.
  _teach_sec_useskill = is_new(301001, 0);
  _teach_miss_middle = is_new(301002, 101010);
  _teach_boss_skill = is_new(301009, 101080);
  _teach_boss_round = is_new(301010, 101090);
  // This lesson depends on the saved flag and not on progress, so it stays due in both scenes
  // until it is recorded as taught.
  _teach_choose_enemy = (scene_id == 302001 || scene_id == 302002) && !App::save_config->TeachedChooseEnemy;

  _teach_use_normal_skill = !App::save_config->TeachedNormalSkill &&
                            campaign.CurrentTollgateID >= kFirstSkillLessonStage &&
                            campaign.CurrentTollgateID <= kLastSkillLessonStage;
  if (!_teach_use_normal_skill) _panel->CheckTeachedNormalSkill = false;
}

// One list of pairs serves both adding and removing, so an event bound here is also released by
// Clear.
void Battle::ListenToBoard(bool listen) {
  const auto bind = [&](auto& event, auto handler) {
    listen ? event.AddLisenter(this, handler) : event.RemoveLisenter(this, handler);
  };
  bind(_panel->EventAttackEnemy, &Battle::OnEnemyNormalAttack);
  bind(_panel->EventSupplyItems, &Battle::OnSupplyItems);
  bind(_panel->EventReInitGrid, &Battle::OnReinitGrid);
  bind(_panel->EventFighterPlaySkill, &Battle::OnHeroPlaySkill);
}

void Battle::Clear() {
  // Makes a second call harmless, as when OnDestroy follows an explicit Clear.
  if (!std::exchange(_is_set_up, false)) return;
  // The tasks go first, so that their leave handlers still find the views that they restore.
  _task->Stop();
  _check_fade_camera_task->Stop();
  for (TaskRunner* runner : Runners()) runner->Stop();

  // The panel is held weakly and may be gone already. The service and the current wave below can
  // be null too, if Init failed early or no wave came on.
  if (_panel) ListenToBoard(false);
  RegisterSkillPlayEvent(false);
  if (_battle_service) _battle_service->Clear();
  FightCutInEffect::ReleaseRenderTexture();
  ClearFakeObj();
  ClearDropBuffers();
  ClearGridEffects();
  ClearGuide();
  if (_currnet_enemy) _currnet_enemy->Release();
  for (const auto& hero : _self_fighter_list) hero->Destroy();
}

// Updating, stopping and describing all go through this list. A runner that is not in it would
// neither advance nor be stopped by Clear.
std::array<TaskRunner*, 8> Battle::Runners() const {
  return {_hero_skill_tasks.get(), _trimatch_skill_tasks.get(),    _add_mp_effect_tasks.get(),
          _jump_back_tasks.get(),  _enemy_move_tasks.get(),        _drop_effect_tasks.get(),
          _die_effect_tasks.get(), _other_skill_effect_tasks.get()};
}

std::string Battle::DescribeTasks() const {
  // The main task is listed in any state, the runners only while they are busy.
  Array<std::string> tasks{_task->ToString()};
  for (const TaskRunner* runner : Runners()) {
    if (!runner->IsDone()) tasks.push_back(runner->ToString());
  }
  return Join(tasks, "; ");
}

void Battle::OnUpdate() {
  // An EndTime of 0 stands for no limit, so the deadline is followed only once a clock has been
  // set.
  if (EndTime != 0) FollowDeadline();
  for (TaskRunner* runner : Runners()) runner->Update();
}

Routine Battle::CheckCameraFadein() {
  const auto is_highlighted = [](const Ref<Fighter>& enemy) {
    const auto view = enemy->EnemyAppear();
    return view && view->IsHightLight;
  };
  // Has no end of its own: it checks again on every pass until Clear stops its task. Before the
  // first wave only the tutorial's flag can turn the highlight camera on.
  for (;; co_yield 0) {
    PluginMM::camera->ShowHightCamera(_fight_study_highlight_camera ||
                                      (_currnet_enemy && _currnet_enemy->fighter_list.Any(is_highlighted)));
  }
}

Ref<Fighter> Battle::GetFighter(int32_t aoi_id) const {
  // Id 5 is sought among the heroes and 6 in the current wave. An enemy of a coming wave gives
  // null, as does any enemy id before the first wave.
  if (aoi_id > kLastHeroId) return _currnet_enemy ? _currnet_enemy->GetFighter(aoi_id) : nullptr;
  return _self_fighter_list.Find([&](const Ref<Fighter>& hero) { return hero->id == aoi_id; });
}

Array<Ref<Fighter>> Battle::GetEnemyList() const {
  return _currnet_enemy ? _currnet_enemy->fighter_list : Array<Ref<Fighter>>();
}

Array<Ref<Fighter>> Battle::AllFighters() const {
  // A copy, so that adding the enemies leaves the battle's own list of heroes alone.
  Array<Ref<Fighter>> fighters = _self_fighter_list;
  fighters.Append(GetEnemyList());
  return fighters;
}

// False before the first wave comes on, so a battle that has just begun does not pass for won.
bool Battle::IsAllCurrentWaveEnemyDead() const { return _currnet_enemy && _currnet_enemy->IsAllDead(); }

bool Battle::IsAllEnemyDead() const { return _enemy_waves.empty() && IsAllCurrentWaveEnemyDead(); }

bool Battle::IsLastBossDead() const {
  // Before the first wave comes on, no boss has died.
  return BossDeadFinish && _enemy_waves.empty() && _currnet_enemy && _currnet_enemy->IsServerBossDead();
}

bool Battle::IsSelfAllDead() const {
  // With no heroes at all this is true, since no living one is found.
  return !_self_fighter_list.Any([](const Ref<Fighter>& hero) { return !hero->IsDead(); });
}

}  // namespace dravik::fight
