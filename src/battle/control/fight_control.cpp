/*
 * Owns the battle screen's panels and the current battle, and passes outside events and requests
 * on to that battle. `PrepareFightPanel` builds the panels ahead of time and leaves them inactive,
 * `StartFight` activates them and creates the battle, and `OnLeaveScene` destroys the battle and
 * deactivates the panels, which are kept for the next fight. Most calls that need a battle do
 * nothing or log an error when there is none.
 */
#include "battle/control/fight_control.h"

#include "battle/control/fight_model.h"
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/dialogs/fail_tips_panel.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/hud/enemy_head_info_node.h"
#include "battle/hud/enemy_head_info_panel.h"
#include "battle/hud/fight_text_panel.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/app/plugin_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "features/campaign/tollgate_control.h"
#include "net/dispatch/network_control.h"
#include "platform/animation/animation_clip.h"
#include "platform/bundle/template.h"
#include "platform/host/clock.h"
#include "resource/loading/game_res_pool.h"
#include "resource/screens/loading_screen_control.h"
#include "startup/loader/game_loader_model.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/panel/panel_info.h"

namespace dravik {
namespace {

using namespace SceneDefs;

constexpr const char* kNoBattle = "战斗已结束";

constexpr Color kLowHpBright = Color32(185, 45, 45, 220).ToColor();
constexpr Color kLowHpDim = Color32(125, 42, 42, 140).ToColor();
constexpr float kLowHpPace = 1.5F;

/// From 0 to 1 and back, each way in one unit of `time`.
float ThereAndBack(float time) { return 1 - std::abs(std::fmod(time, 2.0F) - 1); }

// Has no end of its own and rewrites both shared colours each time it resumes. Time is counted in
// flash durations, so a full MP cycle takes two of them. Half a duration in, MP is halfway to
// white, while low HP, at 0.5 * 1.5 = 0.75, is three quarters of the way to its dim colour.
Routine PulseColors() {
  for (const float start = HostClock::Time();; co_yield 0) {
    const float time = (HostClock::Time() - start) / fight::Battle::full_mp_flash_duration;
    FightControl::MP_FLASH_COLOR = Lerp(fight::HeroFighterAppear::NORMAL_MP_COLOR, Color::White(), ThereAndBack(time));
    FightControl::LOW_HP_COLOR = Lerp(kLowHpBright, kLowHpDim, ThereAndBack(time * kLowHpPace));
  }
}

void ShowStartFailure(const std::string& details) {
  const Ref<PlatformInfo> platform = GameLoaderModel::Current()->Platform;
  // The exception text is shown on a test platform alone, and a missing platform does not count as
  // one.
  if (platform && platform->IsTest()) {
    CommonMessagePanel::ShowOk("Exception", details, &fight::BattleScene::Leave);
  } else {
    CommonMessagePanel::ShowOk("", "Data error, please try again!", &fight::BattleScene::Leave);
  }
}

}  // namespace

FightControl::FightControl() : model(NewModel<FightModel>(this)) {}

void FightControl::OnAppInit() {
  PluginMM::scene->LeaveSceneEvent.AddLisenter(this, &FightControl::OnLeaveScene);
  PluginMM::network->EventMaintain.AddLisenter(this, &FightControl::OnNetworkMaintain);
  PluginMM::tollgate->model->EventRevive.AddLisenter(this, &FightControl::HandleRevive);
  Task::Run(InitSkillConfig());
  LoadLessons();
}

Routine FightControl::InitSkillConfig() {
  const Ref<DownloadItem2> item = GameResPool::GetItem("skill_config.ab", USER, LoadingSpeed::Fast);
  while (!item->IsDone()) co_yield 0;
  if (item->Error().empty()) {
    // The member is set after an error-free load, so the lookups below return null while the
    // bundle is loading. After an error the item is released and they go on returning null.
    _skill_config_item = item;
  } else {
    BaseMM::loading_screen->SetError("Cant load shader, error:" + item->Error());
    item->Release(USER);
  }
}

Ref<Template> FightControl::LoadSkillConfig(std::string_view name) const {
  return _skill_config_item ? _skill_config_item->dict_obj<Template>(name) : nullptr;
}

Ref<AnimationClip> FightControl::LoadAnimClip(std::string_view name) const {
  return _skill_config_item ? _skill_config_item->dict_obj<AnimationClip>(name) : nullptr;
}

Routine FightControl::PrepareFightPanel() {
  // The flag is set before the first wait, so a second call during loading returns at once and
  // builds no second set of panels.
  if (std::exchange(_prepard_fight_panel, true)) co_return;
  const int style = fight::Battle::PANEL_STYLE;
  _fight_panel = ShowNew<FightPanel>(style == 0 ? "fight_panel_a" : Format("fight_panel_b{0}", style));
  _enemy_head_panel = ShowNew<EnemyHeadInfoPanel>();
  _boss_head_panel = ShowNew<BossHeadInfoPanel>();
  _fight_effect_panel = ShowNew<FightEffectPanel>();
  // A battle screen that cannot be built holds up no entry.
  while (_fight_panel->IsComing() || _enemy_head_panel->IsComing() || _boss_head_panel->IsComing() ||
         _fight_effect_panel->IsComing()) {
    co_yield 0;
  }
  co_yield Task::Call(PluginMM::camera->PrepareCapturePanel());
  DeactiveFightPanel();
}

void FightControl::StartFight(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info) {
  SceneTask::Run(PulseColors());
  _verify_task = SceneTask::Run(model->_UpdateVerifyPack());
  // Guarded on its own, so that a panel error does not keep the battle from being created.
  Guarded([&] { PutPanelsInFight(); });
  // Creation and `Init` share one handler, so a failure in either is logged and offers the player
  // the way out.
  try {
    CreateBattle();
    _battle->Init(fight_info, _fight_panel, _fight_effect_panel, false);
  } catch (const std::exception& error) {
    Log.LogError(Describe(error));
    ShowStartFailure(Describe(error));
  }
  IsFighting = true;
}

void FightControl::PutPanelsInFight() {
  _enemy_head_panel->SetInFight(true);
  _boss_head_panel->SetInFight(true);
  PluginApp::fight_text_panel = ShowOne<FightTextPanel>();
  PluginMM::camera->ShowCapturePanel();
  _fight_panel->SetInFight(true);
  _fight_effect_panel->SetInFight(true);
}

void FightControl::DeactiveFightPanel() {
  // The scene can be left before `PrepareFightPanel` has run, and then there is nothing to switch
  // off. One check covers four panels because they are created together with no wait in between.
  if (_fight_panel) {
    _fight_panel->SetInFight(false);
    _enemy_head_panel->SetInFight(false);
    _boss_head_panel->SetInFight(false);
    _fight_effect_panel->SetInFight(false);
  }
  PluginMM::camera->DeactiveCapturePanel();
}

void FightControl::CreateBattle() {
  // The earlier battle goes first, so that its `Clear` runs before the pointer is replaced.
  DestroyBattle();
  _battle = SceneObject::Create("__battle")->AddComponent<fight::Battle>();
}

void FightControl::DestroyBattle() {
  if (!_battle) return;
  // `Clear` is guarded so that an error in it does not keep the scene object alive. The pointer is
  // emptied before the object is scheduled for destruction, so a second call returns early.
  Guarded([&] { _battle->Clear(); });
  std::exchange(_battle, nullptr)->sceneObject()->DestroyLater();
}

void FightControl::OnLeaveScene() {
  // Set before the battle is destroyed, so code that runs during `Clear` already sees the fight as
  // over.
  fight::Battle::IsFightEnd = true;
  fight::Battle::ClearTestHero();
  IsFighting = false;
  DestroyBattle();
  DeactiveFightPanel();
  model->CurrentFightInfo = nullptr;
}

void FightControl::StopVerify() {
  // The handle is emptied as the task is stopped, so a repeated call does nothing.
  if (_verify_task) std::exchange(_verify_task, nullptr)->Stop();
}

bool FightControl::NeedServerVerify() const {
  // Without a battle the answer is yes; with one, replays and PvP tests are exempt.
  if (!_battle) return true;
  const int32_t sort = fight::BattleScene::Sort();
  return sort != SCENE_SORT_ID_REPLAY && sort != SCENE_SORT_ID_PVP_TEST;
}

Weak<Canvas> FightControl::PanelCanvas() const {
  return _fight_panel && _fight_panel->info() ? _fight_panel->info()->canvas : nullptr;
}

void FightControl::FightEnd_Quit(Optional<int32_t> speed, Optional<int32_t> duration) {
  if (_battle) _battle->FightEnd_Quit(speed, duration);
}

void FightControl::FightFail_ByLeave() {
  if (_battle) _battle->FightFail_leave();
}

void FightControl::LeaveFight_GangBoss() {
  if (_battle) _battle->FightEnd(false, fight::EndCause::kLeft);
}

void FightControl::CheckFightEnd_Reonline() {
  if (_battle) _battle->CheckFightEnd_Reonline();
}

void FightControl::OnNetworkMaintain() {
  if (_battle) _battle->OnNetworkMaintain();
}

void FightControl::HandleRevive() {
  // The failure screens are closed before the team is revived. The model's grant must be filled in
  // before `EventRevive` fires, because it is read here.
  FightResultPanel::CloseResult();
  FailTipsPanel::HideFailPanel();
  const auto grant = PluginMM::tollgate->model->tollgate_revive_info;
  ReliveSelfTeam(grant->index, grant->token, grant->skill_random, grant->supply_random);
}

void FightControl::ReliveSelfTeam(int32_t index, int32_t token, int64_t skill_random, int64_t supply_random) {
  // A revive without a battle is logged, whereas the forwards above drop the call silently.
  if (!_battle) return Log.LogError(kNoBattle);
  _battle->ReliveSelfTeam(index, token, skill_random, supply_random);
}

void FightControl::AddFightBufferByScenario(int32_t base_id, int32_t pos) {
  if (!_battle) return Log.LogError(kNoBattle);
  _battle->AddFightBufferByScenario(base_id, pos);
}

void FightControl::SetEnemyHeadVisable(bool visible) {
  if (_battle) _battle->SetEnemyHeadVisable(visible);
}

Routine FightControl::HideFighters(Array<int32_t> fighter_ids) {
  if (!IsFighting) co_return Log.LogError("当前非战斗场景");
  co_yield Task::Call(_battle->HideFighters(std::move(fighter_ids)));
}

float FightControl::GetAnimTimeScale() const { return fight::Battle::anim_time_scale; }

bool FightControl::InMoveColumnFight() const { return _battle && _battle->IsMoveColumnFight; }

void FightControl::OnClickFighterObject(int32_t aoi_id) {
  if (!_battle) return;
  _fight_panel->CheckCloseEnvObj();
  _battle->SetDefaultTarget(aoi_id);
}

void FightControl::OnHoldFighterObject(int32_t aoi_id) {
  if (!_battle || _fight_panel->IsWaitingUseEquipChoose()) return;
  const Ref<fight::Fighter> fighter = _battle->GetFighter(aoi_id);
  if (!fighter) return Log.LogError("fighter is null {0}", aoi_id);
  ShowFighterTipsPanel(fighter);
}

void FightControl::ShowFighterTipsPanel(const Ref<fight::Fighter>& fighter) { ShowOne<FighterTipsPanel>(fighter); }

void FightControl::CloseTipPanel() {
  if (const auto tips = FindOne<FighterTipsPanel>(); tips && tips->IsShow()) Guarded([&] { tips->Hide(); });
}

Ref<EnemyHeadInfoNode> FightControl::GetEnemyHeadNode() {
  if (!_enemy_head_panel) return nullptr;
  const int32_t sort = fight::BattleScene::Sort();
  const bool is_boss_mode = sort == SCENE_SORT_ID_WORLD_BOSS || sort == SCENE_SORT_ID_WORLD_BOSS_ACTIVE ||
                            sort == SCENE_SORT_ID_GANG_BOSS_NEW;
  // The boss panel supplies the node when three things hold: a boss scene, an existing battle and
  // `IsOnlyBossWave`. In a world boss scene with that flag off, the node comes from the ordinary
  // panel.
  return is_boss_mode && _battle && _battle->IsOnlyBossWave ? _boss_head_panel->GetNode()
                                                            : _enemy_head_panel->GetNode();
}

void FightControl::ReleaseEnemyHeadNode(const Ref<EnemyHeadInfoNode>& node) {
  // The node's own flag chooses the panel, not the test in `GetEnemyHeadNode`, because that test
  // can give another result by the time the node is returned.
  node->IsBossNode ? _boss_head_panel->ReleaseNode(node) : _enemy_head_panel->ReleaseNode(node);
}

void FightControl::SetHeadInfoHightLight_FightTest(bool highlight) {
  _enemy_head_panel->SetHeadInfoHightLight_FightTest(highlight);
  _boss_head_panel->SetHeadInfoHightLight_FightTest(highlight);
}

void FightControl::DEBUG_SelfActionEnd() { _fight_panel->StopAction(); }

// Like the two debug calls after it, this does nothing without a battle.
void FightControl::DEBUG_ReInitGrid() {
  if (_battle) _battle->OnReinitGrid();
}

void FightControl::DEBUG_HIDE_APPEAR() {
  if (_battle) _battle->DEBUG_HIDE_APPEAR();
}

void FightControl::DEBUG_DROP() {
  if (_battle) _battle->DEBUG_DROP();
}

}  // namespace dravik
