/*
 * Sends the expedition requests, stores the replies and tells the windows through events. A
 * request changes nothing locally; state changes when its reply reaches the handler registered in
 * `OnAppInit`. The first island list also starts a task that watches for teams past their end and
 * asks for the list again, so the state always moves by the server's answer. `OnRestart` ends that
 * watch, and the next list starts a new one.
 */
#include "features/island/island_explore_model.h"

#include "core/app/base_app.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/entity/item.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackIslandExplore;

namespace {

// Must agree with the team states in the control, which has 0 for locked, 1 for idle and 3 for
// finished.
constexpr int32_t kExploring = 2;
/// Milliseconds between looks at the teams, and the pause after asking for a team past its end.
constexpr int kWatchStep = 1000;
constexpr int kAskedPause = 3000;

void ShowTip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

}  // namespace

void IslandExploreModel::OnAppInit() {
  // Handlers go by their parameter type, not their name: several called `ON_M2C_` take a `B2C_`
  // message.
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_GET_ISLAND_LIST_INFO);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_UNLOCK_ISLAND_TEAM);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_HELP_HERO_LIST);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_SET_TEAM_ZHENGRONG);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_FINISH_ISLAND_EXPLORE);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_FINISH_ISLAND_EXPLORE_AWARD);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_GIVE_A_LIKE);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_GET_HELP_TEAM_INFO);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_GET_HELP_TEAM_LOG);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_GET_HELP_LOG_AWARD);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_SET_HELP_TEAM_ZHENGRONG);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_M2C_GET_HELP_TOPLIST);
  OpcodeMap::AddCallback(this, &IslandExploreModel::ON_B2C_GET_MY_HELP_HEROS);
}

void IslandExploreModel::OnRestart() {
  // The task is stopped and also dropped, because the list handler starts a watch only while
  // `_task` is null.
  if (_task) _task->Stop();
  _task = nullptr;
  // Cleared even on a reconnection, unlike the lists below, so the islands stay unknown until a
  // new list comes.
  ExploreInfo = nullptr;
  if (BaseApp::restart_type == RestartType::Reconnect) return;
  HelpHeroList = nullptr;
  SelfHelpList = nullptr;
  SelfHelpLog = nullptr;
  SelfHeroHelpInfo = nullptr;
  Toplist = nullptr;
}

void IslandExploreModel::GetExploreInfo() { Network::SendProbuf<C2M_GET_ISLAND_LIST_INFO>(); }

void IslandExploreModel::UnLockTeam(int32_t team_id) {
  Network::SendProbuf(Make<C2M_UNLOCK_ISLAND_TEAM>([&](auto& r) { r.team_id = team_id; }));
}

void IslandExploreModel::GetHelpHeroList() { Network::SendProbuf<C2B_HELP_HERO_LIST>(); }

void IslandExploreModel::StartExplore(int32_t island_id, int32_t team_id, const Repeated<TeamMember>& members) {
  // The builder runs before the send and fills the message in place, so capturing the arguments by
  // reference is enough.
  Network::SendProbuf(Make<C2M_SET_TEAM_ZHENGRONG>([&](auto& r) {
    r.island_id = island_id;
    r.team_id = team_id;
    r.team_member = members;
  }));
}

void IslandExploreModel::GetExploreReward(int32_t team_id) {
  Network::SendProbuf(Make<C2M_FINISH_ISLAND_EXPLORE_AWARD>([&](auto& r) { r.team_id = team_id; }));
}

void IslandExploreModel::GetResult(int32_t team_id) {
  Network::SendProbuf(Make<C2M_FINISH_ISLAND_EXPLORE>([&](auto& r) { r.team_id = team_id; }));
}

void IslandExploreModel::GiveLike(int32_t team_id) {
  Network::SendProbuf(Make<C2M_GIVE_A_LIKE>([&](auto& r) { r.team_id = team_id; }));
}

void IslandExploreModel::GetSelfHelpHeros() { Network::SendProbuf<C2M_GET_HELP_TEAM_INFO>(); }
void IslandExploreModel::GetSelfHelpLog() { Network::SendProbuf<C2B_GET_HELP_TEAM_LOG>(); }
void IslandExploreModel::GetHelpLogReward() { Network::SendProbuf<C2B_GET_HELP_LOG_AWARD>(); }

void IslandExploreModel::SetSelfHelpHeros(const Repeated<int32_t>& hero_ids) {
  Network::SendProbuf(Make<C2M_SET_HELP_TEAM_ZHENGRONG>([&](auto& r) { r.ch_hero_ids = hero_ids; }));
}

void IslandExploreModel::GetToplistInfo() { Network::SendProbuf<C2B_GET_HELP_TOPLIST>(); }
void IslandExploreModel::GetSelfHeroLikeInfo() { Network::SendProbuf<C2B_GET_MY_HELP_HEROS>(); }

void IslandExploreModel::ON_M2C_GET_ISLAND_LIST_INFO(const Ref<M2C_GET_ISLAND_LIST_INFO>& reply) {
  // The whole list is replaced, never merged, so a team or island object taken from an earlier
  // list is no longer the current one.
  ExploreInfo = reply;
  EventInfoUpdate.Invoke();
  EventRreshGangReddot.Invoke();
  // One watch serves all lists, as it reads `ExploreInfo` anew on each pass. Starting one for
  // every reply would multiply the requests.
  if (!_task) {
    _task = New<Task>(true);
    _task->Start(_UpdateTeamState());
  }
}

void IslandExploreModel::ON_M2C_UNLOCK_ISLAND_TEAM(const Ref<M2C_UNLOCK_ISLAND_TEAM>& reply) {
  if (reply->error_id >= 1) return BaseMM::notice->ShowError(reply->error_id);
  const int32_t team_id = reply->team_id;
  if (ExploreInfo && ExploreInfo->team_list) {
    // The team is patched in the stored list, so the unlock shows without asking for a new one. A
    // team not found there is left out, but the event still goes out.
    if (const auto team = ExploreInfo->team_list->Find([&](const auto& t) { return t->team_id == team_id; })) {
      // State 1 is idle, so the team now counts for a dot if an island is free.
      team->state = 1;
    }
  }
  EventTeamUnlock.Invoke(team_id);
}

void IslandExploreModel::ON_M2C_HELP_HERO_LIST(const Ref<B2C_HELP_HERO_LIST>& reply) {
  const std::string own_key = PluginMM::character->model->OwnKey();
  // Built as a new list, not filtered in place, so the reply's own data stays whole; the entries
  // themselves are shared with it.
  HelpHeroList = Repeated<HelpHeroDetail>::Make();
  for (const Ref<HelpHeroDetail>& entry : reply->data) {
    if (entry->unique_key != own_key) HelpHeroList->push_back(entry);
  }
}

void IslandExploreModel::ON_M2C_SET_TEAM_ZHENGRONG(const Ref<M2C_SET_TEAM_ZHENGRONG>& reply) {
  const int32_t error_id = reply->error_id;
  // Sent on failure too, with the error id, since this handler shows no error message of its own.
  // The offered heroes are asked for again in both cases.
  EventStartExploreUpdate.Invoke(error_id);
  if (error_id == 0) ShowTip("explore_team_is_start");
  GetHelpHeroList();
}

void IslandExploreModel::ON_M2C_FINISH_ISLAND_EXPLORE(const Ref<M2C_FINISH_ISLAND_EXPLORE>& reply) {
  // The result is not stored: if the control finds a result window already showing, this one is
  // dropped.
  control->ShowResultPanel(reply);
}

void IslandExploreModel::ON_M2C_FINISH_ISLAND_EXPLORE_AWARD(const Ref<M2C_FINISH_ISLAND_EXPLORE_AWARD>& reply) {
  // Only a failure is handled here; a granted reward leaves the stored teams as they are.
  if (reply->error_id >= 1) BaseMM::notice->ShowError(reply->error_id);
}

void IslandExploreModel::ON_M2C_GIVE_A_LIKE(const Ref<M2C_GIVE_A_LIKE>& reply) {
  if (reply->error_id >= 1) return BaseMM::notice->ShowError(reply->error_id);
  EventLikeUpdate.Invoke(reply->team_id);
}

void IslandExploreModel::ON_M2C_GET_HELP_TEAM_INFO(const Ref<M2C_GET_HELP_TEAM_INFO>& reply) {
  // The stored list is the reply's own, and its size decides the dot for an incomplete set.
  SelfHelpList = reply->ch_hero_ids;
  EventSelfHelpListUpdate.Invoke();
}

void IslandExploreModel::ON_M2C_GET_HELP_TEAM_LOG(const Ref<B2C_GET_HELP_TEAM_LOG>& reply) {
  SelfHelpLog = reply->help_log;
  // Turned round in place, once for each reply, to put the newest first; a second call on the same
  // list would undo it. A reply may come without a log, hence the test.
  if (SelfHelpLog) SelfHelpLog->Reverse();
  EventSelfHelpLogUpdate.Invoke();
  // The log can add a dot, so listeners of the general update are told as well.
  EventInfoUpdate.Invoke();
}

void IslandExploreModel::ON_M2C_GET_HELP_LOG_AWARD(const Ref<B2C_GET_HELP_LOG_AWARD>& reply) {
  // An empty reward list is the answer for nothing to fetch, and gets a tip instead of an empty
  // window.
  if (reply->equips.empty()) return ShowTip("explore_meiyoushangwei");
  Array<Ref<entity::RewardEquipItem>> items;
  for (const auto& equip : reply->equips) {
    items.push_back(Make<entity::RewardEquipItem>([&](auto& item) {
      // The message's numbers are narrowed to the 32 bits that the reward row holds.
      item.equip_id = static_cast<int32_t>(*equip->equip_id);
      item.num = static_cast<int32_t>(*equip->num);
    }));
  }
  CommonEquipListInfoPanel::ShowTip(Lang::GetString("mail_huodedaoju"), std::move(items));
}

void IslandExploreModel::ON_M2C_SET_HELP_TEAM_ZHENGRONG(const Ref<M2C_SET_HELP_TEAM_ZHENGRONG>& reply) {
  // Taken over before the error is looked at, so after a refusal the windows show the lent heroes
  // that the server reports, not the ones asked for.
  SelfHelpList = reply->ch_hero_ids;
  EventSelfHelpListUpdate.Invoke();
  if (reply->error_id < 1) {
    ShowTip("explore_change_help_hero");
    EventRreshGangReddot.Invoke();
    return;
  }
  BaseMM::notice->ShowError(reply->error_id);
  // After a refusal the details of the lent heroes are asked for again as well; their reply comes
  // through `ON_B2C_GET_MY_HELP_HEROS`.
  GetSelfHeroLikeInfo();
}

void IslandExploreModel::ON_M2C_GET_HELP_TOPLIST(const Ref<B2C_GET_HELP_TOPLIST>& reply) {
  Toplist = reply->help_top_list;
  EventToplistUpdate.Invoke();
}

void IslandExploreModel::ON_B2C_GET_MY_HELP_HEROS(const Ref<B2C_GET_MY_HELP_HEROS>& reply) {
  SelfHeroHelpInfo = reply->help_heros;
  EventSelfHelpInfoUpdate.Invoke();
}

Routine IslandExploreModel::_UpdateTeamState() {
  Ref<M2C_GET_ISLAND_LIST_INFO> told;  ///< The last list whose incomplete team was said.
  // Watches the teams for one whose exploring is done, and shows no time. A team that comes without its state, or
  // exploring without its end, is passed over, and said once for each list, so that it cannot end the watch.
  while (true) {
    bool due = false;
    if (ExploreInfo && ExploreInfo->team_list) {
      const int64_t now = TimeUtils::GetServerTimeSec();
      // The search stops at the first team that is due, as one is enough to ask for the whole
      // list.
      due = ExploreInfo->team_list->Find([&](const auto& team) {
        if (!team->state.has_value() || (team->state == kExploring && !team->explore_expire_time.has_value())) {
          // Compared by object, not by content: each reply is a new object, so a new list may log
          // again while the one-second passes over the same list stay silent. Only the first
          // incomplete team of a list is named.
          if (told != ExploreInfo) {
            told = ExploreInfo;
            Log::LogError("island list: team {0} without its state or its end, passed over",
                          team->team_id.has_value() ? *team->team_id : 0);
          }
          return false;
        }
        // Both times are in seconds, and the end itself counts: an end of 1000 is due at 1000.
        return team->state == kExploring && team->explore_expire_time <= now;
      }) != nullptr;
    }
    if (due) {
      GetExploreInfo();
      // Leaves time for the reply to replace the list. With the step below, a team that stays due
      // is asked about every 3000 + 1000 = 4000 milliseconds, not every second.
      co_yield kAskedPause;
    }
    // Reached on every pass, with or without a list, so the loop never runs on without giving up
    // control.
    co_yield kWatchStep;
  }
}

}  // namespace dravik
