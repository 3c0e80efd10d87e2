/*
 * Turns game events into delayed requests for a new choice of tutorial guide, and keeps the
 * client's copy of the guides that the server counts complete. The model receives that list, adds
 * newly reported ids to it and hands it through the control to `GuideManager`, which does the
 * choosing. The control's listeners mostly end in `UpdateGuide` or `LateUpdateGuide`, so a request
 * passes the `enabled` switch and a short wait. Three handlers also report a guide as complete by
 * themselves. Two routines stand apart from the choice: the remark after the camera lessons and
 * the prompt of a newly opened feature.
 */
#include "features/task/task_guide_control.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/city_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/activity/event_control.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_messages.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/story/panels/camera_guide_panel.h"
#include "features/story/panels/open_func_panel.h"
#include "features/story/panels/talk_tip_panel.h"
#include "features/task/title/task_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

using namespace PackGuides;
using task_guide::GuideId;
namespace GuideManager = task_guide::GuideManager;

namespace {

/// Marks that the controller reports itself: a skill raised, the event stages' change, the risk way's timed reward.
constexpr int32_t kSkillRaisedGuide = ToInt(GuideId::TaskGuide_Tupo_91_7);
constexpr int32_t kEventChangeGuide = ToInt(GuideId::TaskGuide_Event_180_0);
constexpr int32_t kRiskwayRewardGuide = ToInt(GuideId::TaskGuide_Riskway_240_4);

// The wait lets the change that raised the request settle before guides are judged. Late requests,
// such as those from task updates, get twice as long.
constexpr int32_t kUpdateWaitMs = 100;
constexpr int32_t kLateUpdateWaitMs = 200;
constexpr int32_t kVisibleCheckMs = 200;

// The panels, by resource name, whose showing and hiding may make a guide valid or invalid.
const std::array kRelatedPanels = {"alchemy_main_panel",
                                   "hero_summon_panel",
                                   "hero_panel",
                                   "arena_vs_panel",
                                   "common_reward_panel",
                                   "hero_card_up",
                                   "college_train",
                                   "hero_select_panel",
                                   "zhenrong",
                                   "unopen_headinfo_panel",
                                   "building_list_panel",
                                   "hero_skill_up",
                                   "hero_summon_bg_panel",
                                   "building_head_panel",
                                   "college_panel",
                                   "fail_tip_panel",
                                   "tollgate_stage_info_tips",
                                   "gang_select_panel",
                                   "event_enter",
                                   "fight_fail2_panel",
                                   "common_menu2",
                                   "hero_card_info",
                                   "douman_panel",
                                   "boss_panel",
                                   "building_speedup_panel",
                                   "daxue_create_panel",
                                   "daxue_panel",
                                   "adventure_panel",
                                   "lantu_panel",
                                   "hero_summon_list_panel",
                                   "first_charge_panel2",
                                   "gift_tips",
                                   "arena_enter_panel",
                                   "arena_first_reward_panel",
                                   "wanfa_main_panel",
                                   "gang_expedition_panel",
                                   "gang_expedition_zhuzhan_panel",
                                   "zhenrong_equip_select",
                                   "gang_info_panel"};
// Independent of the list above: "tollgate_enter_panel" asks for a choice only when it hides,
// "arena_vs_panel" only when it is shown. A panel missing here may still ask through
// `MayHaveHeldBackAGuide`.
const std::array kHidePanels = {"hero_summon_result_list_panel",
                                "common_reward_panel",
                                "hero_panel",
                                "college_train",
                                "building_list_panel",
                                "hero_card_info",
                                "hero_summon_panel",
                                "hero_card_up",
                                "tollgate_enter_panel",
                                "college_panel",
                                "zhenrong_juanzhou_select",
                                "common_menu2",
                                "building_speedup_panel",
                                "daxue_create_panel",
                                "daxue_panel",
                                "adventure_panel",
                                "tollgate_stage_info_tips",
                                "hero_summon_list_panel",
                                "douman_panel",
                                "boss_panel",
                                "gang_select_panel",
                                "lottery_panel",
                                "first_charge_panel2",
                                "gift_tips",
                                "hero_skill_up",
                                "hero_tujian",
                                "zhenrong",
                                "custom_gift_panel",
                                "hero_select_panel",
                                "hero_summon_bg_panel",
                                "gang_expedition_panel",
                                "seed_shop",
                                "zhenrong_equip_select",
                                "yueka_plus_tips"};

// The size is deduced from the array, so a name can be added to either list without a count to
// keep in step.
template <size_t N>
Array<std::string> Names(const std::array<const char*, N>& names) {
  Array<std::string> list;
  for (const char* name : names) list.push_back(name);
  return list;
}

// Takes a class name, unlike the two lists above, which hold resource names. A panel that is not
// found counts as not shown.
bool IsShown(std::string_view class_name) {
  const Ref<MyPanel2> panel = UIManager::FindPanel(class_name);
  return panel && panel->IsShow();
}

/// A pointer step waits for its panel to be on top, so a window that blocks the panels below it, shown over the step,
/// kept the step's guide from being chosen, and the window's going may be the only change that makes it valid again.
/// A playing guide's pointer waits under the window by itself, and the guide's own pointer ends with its step.
bool MayHaveHeldBackAGuide(const MyPanel2& panel) {
  return !task_guide::GuideBase::current() && panel.IsTopActive() &&
         !dynamic_cast<const task_guide::GuideArrowPanel*>(&panel);
}

}  // namespace

void TaskGuideModel::OnAppInit() { OpcodeMap::AddCallback(this, &TaskGuideModel::RecvRsyncGuide); }

void TaskGuideModel::OnRestart() {
  // Null means "not known yet", which differs from an empty list: until the next reply `SetGuide`
  // reports nothing and the camera lessons are not offered.
  _guide_list = nullptr;
  guide_130_checked = false;
  guide_91_3_checked = false;
}

void TaskGuideModel::RecvRsyncGuide(const Ref<M2C_GUIDES_INFO>& reply) {
  // A reply without ids becomes an empty list, so that a new player's state reads as "nothing
  // complete" and `SendRsyncGuide` has an array to append to.
  if (!reply->guides) reply->guides = Repeated<int32_t>::Make();
  _guide_list = reply;
  PluginMM::task_guide->LoadStatus(reply->guides);
}

void TaskGuideModel::SendRsyncGuide(int32_t guide_id) {
  // Sent without looking at the held list, so a repeated id is reported and appended again;
  // `Contains` gives the same answer either way. `SetGuide` is the entry that checks first.
  Network::SendProbuf(Make<C2M_GUIDES_RSYNC_GUIDE>([&](auto& r) { r.id = guide_id; }));
  // With no list held the report still goes out, but nothing is recorded here and no new choice
  // follows from it.
  if (!_guide_list || !_guide_list->guides) return;
  _guide_list->guides->push_back(guide_id);
  PluginMM::task_guide->LoadStatus(_guide_list->guides);
}

bool TaskGuideModel::IsGuideComplete(int32_t guide_id) const {
  return _guide_list && _guide_list->guides && _guide_list->guides->Contains(guide_id);
}

void TaskGuideModel::SetGuide(int32_t guide_id) {
  // With {5} held, `SetGuide(5)` sends nothing, while `SetGuide(7)` sends 7 and leaves {5, 7}.
  // Without a list nothing is sent, since it can't be told whether the server already has the id.
  if (_guide_list && !IsGuideComplete(guide_id)) SendRsyncGuide(guide_id);
  PluginMM::task_guide->LoadStatus(_guide_list ? _guide_list->guides : nullptr);
}

// Only a request: it is dropped while the control is disabled and otherwise waits like the rest.
void TaskGuideModel::InvokeGuide() { PluginMM::task_guide->UpdateGuide(); }

void TaskGuideModel::ShowGuide() const {
  std::string text = "Guide Completed:\n";
  if (_guide_list && _guide_list->guides) {
    for (const int32_t id : *_guide_list->guides) text += task_guide::GuideBase::GetGuideName(id) + "\n";
  }
  // The text goes in as an argument, not as the format, so braces in a guide's name are not taken
  // for placeholders.
  Log::LogError("{0}", text);
}

TaskGuideControl::TaskGuideControl() : relatedPanels(Names(kRelatedPanels)), hidePanels(Names(kHidePanels)) {}

void TaskGuideControl::OnAppInit() {
  RecvGuideUpdate.AddLisenter(this, &TaskGuideControl::UpdateGuide);
  RecvLateUpdate.AddLisenter(this, &TaskGuideControl::LateUpdateGuide);
  // These two events are shared by all panels, so the handlers filter by resource name.
  MyPanel2::OnStartShowEvent.Add(this, &TaskGuideControl::HandlePanelShow);
  MyPanel2::OnStartHideEvent.Add(this, &TaskGuideControl::HandlePanelHide);
  PluginMM::zhenrong->model->OnZhenrongUpdate.AddLisenter(this, &TaskGuideControl::UpdateGuide);
  PluginMM::task->model->OnTaskUpdate.AddLisenter(this, &TaskGuideControl::LateUpdateGuide);
  PluginMM::mainCity->model->EventPostionOpen.AddLisenter(this, &TaskGuideControl::UpdateGuide);
  PluginMM::mainCity->model->EventBuildingInfoUpdate.AddLisenter(this,
                                                                 &TaskGuideControl::HandleEventBuildingInfoUpdate);
  LockViewCameraController::OnMoveTargetEnd.Add(this, &TaskGuideControl::UpdateGuide);
  PluginMM::event_tollgate->model->OnChangeResp.AddLisenter(this, &TaskGuideControl::HandleEventResp);
  PluginMM::riskway->model->EventGetTimeReward.AddLisenter(this, &TaskGuideControl::HandleRiskWay);
  PluginMM::hero->model->OnHeroUpdate.AddLisenter(this, &TaskGuideControl::HandleTupUpdate);
  PluginMM::funopen->model->EventServerOpened.AddLisenter(this, &TaskGuideControl::AnnounceFuncOpen);
  // Last: a failure above leaves no guide declared, rather than guides that no event reaches.
  GuideManager::Init(nullptr);
}

void TaskGuideControl::OnRestart() {
  // Clearing comes first, so that the guides are declared afresh and not on top of the old ones.
  // The listeners from `OnAppInit` are not added again.
  GuideManager::Clear();
  GuideManager::Init(nullptr);
}

void TaskGuideControl::UpdateGuide() {
  // A request made while disabled is lost, not postponed: setting `enabled` again asks for nothing
  // by itself.
  if (enabled) GuideManager::DelayUpdateGuide(kUpdateWaitMs);
}

void TaskGuideControl::LateUpdateGuide() {
  if (enabled) GuideManager::DelayUpdateGuide(kLateUpdateWaitMs);
}

void TaskGuideControl::LoadStatus(const SharedArray<int32_t>& arr) {
  // The completion is loaded even while `enabled` is false; only the choice after it is dropped.
  // It must come first, so that the choice sees the new completion.
  GuideManager::LoadStatus(arr);
  UpdateGuide();
}

bool TaskGuideControl::CheckFirstShowPanel() const {
  return !IsShown("FirstChargePanel2") && !IsShown("CommonGiftChargePanel");
}

bool TaskGuideControl::IsGuideShowComplete(GuideId id) const { return GuideManager::IsComplete(id); }

// Goes straight to the manager, with neither the wait nor the `enabled` check of `UpdateGuide`.
void TaskGuideControl::PlayGuide(GuideId id) { GuideManager::CheckAndPlay(id, false); }

void TaskGuideControl::Debug_Run(int32_t id) { GuideManager::DebugRun(id); }

void TaskGuideControl::Debug_Reset() { LoadStatus(nullptr); }

void TaskGuideControl::OfferCameraGuide() {
  using task_guide::GuideId;
  // `IsGuideComplete` is also false when no list is held, so the first test is what stops the
  // lessons from being offered before the server has answered.
  if (!model->HasGuideList() || model->IsGuideComplete(static_cast<int32_t>(GuideId::CameraGuide))) return;
  if (task_guide::GuideManager::IsPlaying()) return;
  // The offer may be repeated while the lessons are open; this keeps a second remark routine from
  // starting.
  if (const Ref<CameraGuidePanel> shown = FindOne<CameraGuidePanel>(); shown && shown->IsShow()) return;
  GameTask::Run(_RemarkAfter(ShowOne<CameraGuidePanel>()));
}

// The panel is taken by value, so the routine's own reference keeps it alive across the yields.
Routine TaskGuideControl::_RemarkAfter(Ref<MyPanel2> lessons) {
  constexpr int32_t kTownTalkSort = 2;
  constexpr int kRemarkMs = 4000;
  while (lessons->IsShow()) co_yield 0;
  const std::string remark = LangUtils::GetRankTalkTip(LangUtils::GetTalkTipList(kTownTalkSort));
  // No remark to show ends the routine before an empty tip would appear.
  if (remark.empty()) co_return;
  const Ref<TalkTipPanel> tip = ShowNew<TalkTipPanel>(remark);
  co_yield kRemarkMs;
  tip->PlayHide();
}

void TaskGuideControl::AnnounceFuncOpen(int32_t id) {
  // The championship's introduction tells of it on the campaign's return, and the line-up's guides lead there at once;
  // fighting a won stage again opens with the line-up, and is offered where a stage is won.
  if (id == OpenFuncDefs::ID_RACE_JINBIAO || id == OpenFuncDefs::ID_ZHENRONG || id == OpenFuncDefs::ID_REPLAY_FIGHT) {
    return;
  }
  GameTask::Run(_AnnounceFuncOpen(id));
}

// Past the battle that opened it, at home or on the map, and beside no guide's pointer.
Routine TaskGuideControl::_AnnounceFuncOpen(int32_t id) {
  constexpr int kRetryMs = 200;
  // Evaluated anew at each turn. With a retry of 200 ms, a battle that ends 450 ms after the
  // feature opened is noticed at 600 ms.
  const auto busy = [] {
    const SceneControl& scene = *PluginMM::scene;
    return !scene.IsSceneLoaded() || scene.InFightScene || task_guide::GuideManager::IsPlaying();
  };
  while (busy()) co_yield kRetryMs;
  const auto prompt = New<OpenFuncPanel>();
  prompt->SetInfo(id);
  prompt->Show();
}

void TaskGuideControl::DebugLog() { GuideManager::DumpLogs(); }

void TaskGuideControl::HandleTupUpdate(int32_t op_type, const Ref<HeroInfo>& /*old*/, const Ref<HeroInfo>& /*now*/) {
  // Other kinds of hero update report nothing, but still ask for a choice below, as a changed hero
  // may satisfy a guide's condition.
  if (op_type == HeroDefs::HERO_OP_TYPE_SKILL_UP) model->SendRsyncGuide(kSkillRaisedGuide);
  UpdateGuide();
}

// No `UpdateGuide` here: when a list is held, the report reloads the completion, and `LoadStatus`
// asks for the choice.
void TaskGuideControl::HandleRiskWay() { model->SendRsyncGuide(kRiskwayRewardGuide); }

void TaskGuideControl::HandleEventResp() { model->SendRsyncGuide(kEventChangeGuide); }

void TaskGuideControl::HandleEventBuildingInfoUpdate(const Ref<PackBuildings::BuildingsPositionDetail>& data) {
  // Missing data and an unset id both fall back to 0.
  const int32_t kind = data ? data->buildings_base_id.value_or(0) : 0;
  if (kind == BuildingsDefs::BUILDINGS_BASE_ID_LIANJIN_HOUSE || kind == BuildingsDefs::BUILDINGS_BASE_ID_TRAINING) {
    UpdateGuide();
  }
}

void TaskGuideControl::HandlePanelShow(const Ref<MyPanel2>& panel) {
  if (!relatedPanels.Contains(panel->res_name())) return;
  // One task is made at the first related panel and reused for later ones.
  if (!t) t = New<Task>(true);
  t->Start(_HandlePanelShow(panel, true));
}

Routine TaskGuideControl::_HandlePanelShow(Ref<MyPanel2> panel, bool show) {
  // A hidden panel has nothing to wait for; `HandlePanelShow`, the caller here, passes true.
  if (!show) co_return;
  while (panel->IsComing()) co_yield kVisibleCheckMs;
  // The panel may have gone while it was being waited for, and then its showing makes no guide
  // valid.
  if (panel->Visible()) UpdateGuide();
}

void TaskGuideControl::HandlePanelHide(const Ref<MyPanel2>& panel) {
  // The name is tested first, so the top-panel test matters only for panels that are not listed.
  if (hidePanels.Contains(panel->res_name()) || MayHaveHeldBackAGuide(*panel)) UpdateGuide();
}

}  // namespace dravik
