/*
 * Opens the guild's windows, answers questions about the player's membership and works out the
 * bottom menu's dot. Membership is read from the model's cached reply, so founding, joining or
 * being accepted asks the server for the own guild again and leaves the cache alone here. Guild
 * replies, boss states, island events and departures all lead to the same recomputation of the
 * dot. The start-up wiring reaches into the boss and island modules' models, so these must exist
 * by then.
 */
#include "features/gang/gang_control.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/character_defs.h"
#include "data/defs/gang_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_messages.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "features/island/island_explore_control.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/role/character_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGang;
using namespace OpenFuncDefs;

namespace {

void ShowTip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

}  // namespace

void GangControl::OnAppInit() {
  FuncOpenControl& unlock = *PluginMM::funopen;
  unlock.AddDestination(ID_GANG, {this, [this](int32_t) { ShowGangPanel(); }});
  unlock.AddDestination(ID_GANG_ZUJI, {this, [this](int32_t) {
    // A guildless player goes straight to the list, and unlike in `ShowGangPanel` no request is
    // sent. For a member the boss tab opens once the `gang_boss` model holds a state, and the info
    // tab until then.
    if (!HasGang()) return ShowGangListPanel();
    ShowGangMainPanel(PluginMM::gang_boss->model->boss_info ? "gang_boss" : "gang_info");
  }});
  unlock.AddDestination(ID_GANGWAR, {this, [this](int32_t) {
    // The war is fought from the own guild's window, which a guildless player has not: such a player is shown the
    // guild list instead, and the own guild is asked for again in case it has just changed.
    if (!HasGang()) return ShowGangPanel();
    ShowGangMainPanel("gang_pvp");
  }});
  // Registers a question and not a state: the answer is worked out from the weak panel pointer at
  // the time of each call.
  PerformanceManager::AddFullScreenPanel({this, &GangControl::IsGangPanelVisable});

  PluginMM::scene->FirstEnterScene.AddLisenter(this, &GangControl::GetGangInfo);
  model->RecvGangCreate.AddLisenter(this, &GangControl::GetGangInfo);
  model->RecvGangJoinApply.AddLisenter(this, &GangControl::HandleRecvGangJoinApply);
  model->RecvGangCreate.AddLisenter(this, &GangControl::HandleGangCreate);
  model->RecvGangQuickJoin.AddLisenter(this, &GangControl::HandleRecvGangQuickJoin);
  model->RecvAcceptApply.AddLisenter(this, &GangControl::HandleRecvAcceptApply);
  model->RecvGangInfo.AddLisenter(this, &GangControl::ShowGangRedDot);
  model->RecvGangMemberLeave.AddLisenter(this, &GangControl::HandleRecvGangMemberLeave);
  model->RecvGangSimpleInfo.AddLisenter(this, &GangControl::HandleGetGangInfo);
  PluginMM::gang_bossnew->model->RecvBossInfo.AddLisenter(this, &GangControl::ShowGangRedDot);
  PluginMM::island->model->EventRreshGangReddot.AddLisenter(this, &GangControl::ShowGangRedDot);
}

// Shared by the guild button's red dot and the guild window's boss tab badge. `is_first` set to 1 means that no boss
// is open yet, so neither counts the challenges in store then; an absent or other value leaves them counted.
int32_t GangControl::BossChallengesShown() {
  const int32_t in_store = UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_GANG_BOSS));
  const auto& info = PluginMM::gang_bossnew->model->boss_info;
  // Cheap exits come first; the null check must also precede the reading of `boss_base` below.
  if (in_store == 0 || !info || !PluginMM::funopen->IsFuncOpen(ID_GANG_ZUJI)) return 0;
  const PackGangBossNew::GangBossBase& boss = *info->boss_base;
  if (boss.is_first == 1) return 0;
  // The end second itself still counts: with 3 in store, 500 hit points and an `end_time` of 1000,
  // the result is 3 at server second 1000 and 0 at 1001. A killed boss gives 0 even while the
  // period runs.
  return boss.hp != 0 && boss.end_time >= TimeUtils::GetServerTimeSec() ? in_store : 0;
}

// A cached reply alone does not prove membership, since the server answers with id 0 for no guild.
// Before the first reply the player counts as guildless too.
bool GangControl::HasGang() const { return SelfGangId() > 0; }

int32_t GangControl::SelfGangId() const {
  const auto& cache = model->gang_info;
  // The braces unwrap the `Required` field, so both arms of the conditional are plain `int32_t`.
  return cache && cache->gang_info ? int32_t{cache->gang_info->id} : 0;
}

int32_t GangControl::SelfGangJob() const {
  const auto& cache = model->gang_info;
  if (!cache || !cache->gang_info || !cache->gang_info->arr_member) return 0;
  const std::string own = PluginMM::character->model->OwnKey();
  for (const Ref<GangMemberData>& member : cache->gang_info->arr_member) {
    // A member without a key cannot match. A matching one without a job gives 0, which lies
    // outside the jobs 1 to 4 and so carries no rights.
    if (member->unique_key && *member->unique_key == own) return member->gang_job.value_or(0);
  }
  return 0;
}

// The job is not range-checked: 4 looks up "gang_job_4", and the 0 of a guildless player looks up
// "gang_job_0".
std::string GangControl::GetGangPosition(int32_t gang_job) { return Lang::GetString(Format("gang_job_{0}", gang_job)); }

int32_t GangControl::GetGangWorldFreeCnt() const {
  // An absent count reads as 0 here, while `SendGangCmd` takes absence as no limit. A 0 from this
  // method therefore does not prove that a post would be refused.
  return model->gang_info ? model->gang_info->gang_world_free_left.value_or(0) : 0;
}

// Once the panel stack has let the window go, the weak pointer is empty and the answer is false.
bool GangControl::IsGangPanelVisable() const { return _gang_main_panel && _gang_main_panel->Visible(); }

void GangControl::ShowGangPanel() {
  if (HasGang()) return ShowGangMainPanel("gang_info");
  // The list opens without waiting for this reply, so a player whose membership is newer than the
  // cache still sees the list first.
  model->SendC2B_GANG_GET_SELF_GANG_INFO();
  ShowGangListPanel();
}

void GangControl::ShowGangMainPanel(std::string_view tag) {
  _gang_main_panel = GangMainPanel::ShowPanel(std::string(tag));
  PluginMM::island->OnShowGangPanel();
  // Checked at each opening, whatever the tab, and only after the guild window has been shown.
  if (const Ref<PackReward::Reward> reward = PluginMM::gangwar->GetEndReward()) GangWarResultPanel::ShowPanel(reward);
}

void GangControl::ShowGangListPanel() { ShowOne<GangListPanel>(); }

void GangControl::ShowGangApplyInfoPanel(const Ref<GangData>& gang) {
  const Ref<GangApplyInfoPanel> shown = FindOne<GangApplyInfoPanel>();
  // A card that exists but is not shown takes the same path as a missing one, through `ShowOne`.
  if (shown && shown->IsShow()) {
    shown->OpenWith(gang);
    shown->ShowInfo();
    return;
  }
  ShowOne<GangApplyInfoPanel>(gang);
}

bool GangControl::SendGangCmd(std::string_view cmd, int32_t type) {
  if (const auto& cache = model->gang_info) {
    // Each of the two channels has its own free count; another type gets an empty one, which never
    // refuses.
    const Optional<int32_t> free = type == GangDefs::GANG_MSG_TYPE_WORLD ? cache->gang_world_free_left
                                   : type == GangDefs::GANG_MSG_TYPE_CMD ? cache->gang_cmd_free_left
                                                                         : Optional<int32_t>();
    // This test comes before the job's, so a plain member with no posts left is told about the
    // count and not about the missing right.
    if (free && *free == 0) {
      ShowTip("gang_cmd_times_zero");
      return false;
    }
  }
  // Without a cached guild the count test above is skipped and the job is 0, so a guildless player
  // is refused here.
  const int32_t job = SelfGangJob();
  if (job != GangDefs::JOB_MASTER && job != GangDefs::JOB_DEPUTY_MASTER) {
    ShowTip("gang_cmd_no_right");
    return false;
  }
  model->SendC2B_GANG_CMD(cmd, type);
  // True means only that the command was handed to the model; the server's verdict is not awaited.
  return true;
}

void GangControl::SendJoinGang(int32_t gang_id) { model->SendC2B_GANG_JOIN_APPLY(gang_id); }

void GangControl::GetGangInfo() { model->SendC2B_GANG_GET_SELF_GANG_INFO(); }

// The boss term is `BossChallengesShown`, the tab badge's own: it reads `is_first` by the field's meaning, so while it
// says that no boss is open yet the dot waits for the first one.
void GangControl::ShowGangRedDot() {
  // This case decides alone: the boss and the island are not looked at. It also holds before the
  // first own-guild reply, until `RecvGangInfo` brings the dot up for recomputation.
  if (PluginMM::funopen->IsFuncOpen(ID_GANG) && !HasGang()) return BottomLogic::AddRedFlags(BottomMenuType::Gang, true);
  const bool island = PluginMM::funopen->IsFuncOpen(ID_ISLAND_EXPLORE) && PluginMM::island->GetRedDotNumber() > 0;
  BottomLogic::AddRedFlags(BottomMenuType::Gang, BossChallengesShown() > 0 || island);
}

void GangControl::HandleRecvGangJoinApply(const Ref<B2C_GANG_JOIN_APPLY>& data) {
  // Only a join that took effect at once changes the membership. A mere application waits for its
  // acceptance, which `HandleRecvAcceptApply` hears.
  if (data->is_direct_join == 1 && data->is_success == 1) GetGangInfo();
}

void GangControl::HandleGangCreate() {
  // Opened directly and not through `ShowGangPanel`: the cache may not hold the new guild yet, and
  // `HasGang` would then lead to the guild list.
  ShowGangMainPanel("gang_info");
  GetGangInfo();
}

void GangControl::HandleRecvGangQuickJoin(int32_t /*id*/) { GetGangInfo(); }

void GangControl::HandleRecvAcceptApply(const Ref<B2C_GANG_ACCEPT_APPLY>& data) {
  // Another applicant's acceptance changes nothing about this player's own membership.
  if (data->applier_unique_key != PluginMM::character->model->OwnKey()) return;
  GetGangInfo();
  // Lit at once, without the usual terms; the next `RecvGangInfo` works the dot out properly
  // through `ShowGangRedDot`.
  BottomLogic::AddRedFlags(BottomMenuType::Gang, true);
}

// Who left does not matter: the dot is worked out afresh, and `HasGang` tells whether the player
// still has a guild.
void GangControl::HandleRecvGangMemberLeave(const Ref<B2C_GANG_MEMBER_LEAVE>& /*data*/) { ShowGangRedDot(); }

// Hears the answer about a single requested guild, which need not be the player's own, and leaves
// the own-guild cache untouched.
void GangControl::HandleGetGangInfo(const Ref<B2C_GANG_SIMPLE_INFO>& data) {
  // An answer without its guild has no card to show.
  if (data->gang) ShowGangApplyInfoPanel(data->gang);
}

}  // namespace dravik
