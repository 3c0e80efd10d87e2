/*
 * Builds the guild window as a frame around child logics, one for each page under "viewstack" and
 * one for the chat strip. At each showing it picks the toggle named by the tag and then requests
 * the pages' data from several models. The answers come back as model events, which redraw the
 * tabs and their badges from what the models hold by then. Changing the tab moves the chat strip
 * and the new boss page along with it. News that the player has left or been removed closes the
 * window.
 */
#include "features/gang/main/gang_main_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/gang_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/chat/chat_logic.h"
#include "features/gang/boss/gang_boss_logic.h"
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_logic.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_model.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_info_logic.h"
#include "features/gang/main/gang_member_logic.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/tab/gang_war_logic.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_explore_model.h"
#include "features/island/island_expore_list_logic.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {

using namespace PackGang;
using namespace OpenFuncDefs;

namespace {

constexpr int32_t kChatTypeGang = 2;

/// The chat strip goes with the two tabs about the guild's own people.
bool ShowsChat(std::string_view tab) { return tab == "gang_member" || tab == "gang_info"; }

/// Shows the badge with its number, or hides it for none.
void SetBadge(const MyPanel2& panel, std::string_view node, int32_t number) {
  // Zero and negative numbers both hide the badge; its text is then left alone, since nobody sees
  // it.
  panel.SetActive(node, number > 0);
  if (number > 0) panel.SetText(Format("{0}/Text", node), number);
}

}  // namespace

GangMainPanel::GangMainPanel(std::string tag)
    : MyPanel2(Dialog("gang_info_panel")), tag(std::move(tag)), _model(PluginMM::gang->model) {
  chat = AddChild<ChatLogic>("chat_info");
  chat->ChatType = kChatTypeGang;
  chat->ShowChatBtn = false;
  _infologic = AddChild<GangInfoLogic>("viewstack/gang_info");
  _memberlogic = AddChild<GangMemberLogic>("viewstack/gang_member");
  _bosslogic = AddChild<GangBossLogic>("viewstack/gang_boss");
  _island_logic = AddChild<IslandExporeListLogic>("viewstack/gang_expedition");
  _gangwar = AddChild<GangWarLogic>("viewstack/gang_pvp");
  _bossnew = AddChild<GangBossNewLogic>("viewstack/gang_boss2");

  // These two events bring the message to a handler, because what happens depends on which member
  // it names.
  RefreshOn(_model->RecvGangMemberLeave, &GangMainPanel::HandleRecvGangMemberLeave);
  RefreshOn(_model->RecvKickoutMember, &GangMainPanel::HandleRecvKickoutMember);
  RefreshOn(PluginMM::gang_bossnew->model->RecvBossInfo);
  RefreshOn(PluginMM::gangwar->model->RecvEnterInfo);
  RefreshOn(PluginMM::gangwar->model->RecvOccupyInfo);
  RefreshOn(PluginMM::island->model->EventRreshGangReddot);
  // A counter change can alter just the boss badge here, so it goes to that update rather than to
  // the whole refresh.
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &GangMainPanel::UpdateGangBossCounter);
}

void GangMainPanel::OnShow() {
  for (const Weak<Toggle>& toggle : toggle_tag->GetAllToggles()) {
    // A toggle's object name doubles as the tab's id, here and in SelectedTab. A tag that matches
    // no toggle leaves the selection as it was.
    if (toggle->sceneObject()->name != tag) continue;
    toggle->set_isOn(true);
    break;
  }
  // Set from the tag directly, so the strip is right even if switching the toggle on brings no
  // call to OnChange.
  _chat->SetActive(ShowsChat(tag));

  _model->SendC2B_GANG_GET_SELF_GANG_INFO();
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_INFO(true);
  PluginMM::gang_bossnew->model->SendC2B_GANG_BOSS_NEW_TOPLIST();
  PluginMM::gangwar->model->SendC2B_GANG_WAR_ENTER_INFO();
  PluginMM::gangwar->model->SendC2M_GET_USED_HERO_LIST();
  // A null reward means there is none to present, and no extra window opens.
  if (const Ref<PackReward::Reward> reward = PluginMM::gang_bossnew->GetEndReward()) {
    GangBossNewEndRewardPanel::ShowPanel(reward);
  }
}

std::string GangMainPanel::SelectedTab() const {
  if (!toggle_tag) return {};
  const Weak<Toggle> selected = toggle_tag->GetFirstSelected();
  return selected ? selected->sceneObject()->name : std::string();
}

bool GangMainPanel::IsShowExplore() const { return SelectedTab() == "gang_expedition"; }

// The notice field lies on the info tab, but its id is handled here too, to tell players of lower
// jobs why they may not edit it.
void GangMainPanel::OnPreChange(const std::string& id) {
  if (id != "gang_notice") return;
  const int32_t job = PluginMM::gang->SelfGangJob();
  if (job != GangDefs::JOB_MASTER && job != GangDefs::JOB_DEPUTY_MASTER) {
    BaseMM::notice->ShowTip(Lang::GetString("gang_main_change_notice_fail"));
  }
}

void GangMainPanel::OnChange(const std::string& id) {
  if (id != "tags") return;
  _chat->SetActive(ShowsChat(SelectedTab()));
  // The page is told on each tab change, with false when another tab is chosen, so it learns of
  // being left as well as of being opened.
  _bossnew->ShowTab(SelectedTab() == "gang_boss2");
  // Raised last, so that a listener asking for the selected tab finds the chat strip and boss page
  // already switched.
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

void GangMainPanel::OnRefresh() {
  // HandleRecvGangMemberLeave clears this record, so a later refresh stops here.
  if (!_model->gang_info) return;
  // The tab stays hidden until the boss's data has arrived; RecvBossInfo then refreshes the window
  // and brings it up.
  SetActive("tags/gang_boss2", PluginMM::gang_bossnew->model->boss_info != nullptr);
  SetActive("tags/gang_expedition", PluginMM::funopen->IsFuncOpen(ID_ISLAND_EXPLORE));
  UpdateGangBossCounter();
  SetBadge(*this, "tags/gang_expedition/number", PluginMM::island->GetRedDotNumber());
  UpdateWarBadges();
}

void GangMainPanel::UpdateWarBadges() {
  // Before the war's answer there is nothing to count, and both marks stay as they are.
  if (!PluginMM::gangwar->model->enter_info) return;
  const GangWarControl::TabBadge badge = PluginMM::gangwar->GetTabBadge();
  // The number also needs the war to be unlocked: a count of 3 with the function closed becomes 0,
  // which hides the badge. The dot below follows the control's answer alone.
  SetBadge(*this, "tags/gang_pvp/number", PluginMM::funopen->IsFuncOpen(ID_GANGWAR) ? badge.number : 0);
  SetActive("tags/gang_pvp/number1", badge.dot);
}

void GangMainPanel::UpdateGangBossCounter() {
  SetBadge(*this, "tags/gang_boss2/number", GangControl::BossChallengesShown());
}

void GangMainPanel::HandleRecvKickoutMember(const Ref<B2C_GANG_KICKOUT_MEMBER>& data) {
  // The message may name another member, in which case the window stays open.
  if (data->member_unique_key == PluginMM::character->model->OwnKey()) PlayHide();
}

void GangMainPanel::HandleRecvGangMemberLeave(const Ref<B2C_GANG_MEMBER_LEAVE>& data) {
  if (data->member_unique_key != PluginMM::character->model->OwnKey()) return;
  // Cleared before the guild list opens, so that the list does not start with the old guild still
  // in the model.
  _model->gang_info = nullptr;
  PluginMM::gang->ShowGangListPanel();
  PlayHide();
}

}  // namespace dravik
