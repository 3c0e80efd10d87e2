/*
 * Draws the player's own guild from GangModel's cached answer and handles the buttons around it.
 * The constructor ties three model events to a refresh and the buttons to their actions; OnRefresh
 * draws only with a guild cached. Buttons that need a rank check the job again at the click, since
 * it may have changed after the last redraw. Changes go out as requests, and the view follows when
 * the model's events report the result.
 */
#include "features/gang/main/gang_info_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/defs/gang_defs.h"
#include "data/entity/mode.h"
#include "features/gang/find/gang_apply_master_panel.h"
#include "features/gang/find/gang_flag_select_panel.h"
#include "features/gang/find/gang_list_row.h"
#include "features/gang/find/gang_view_list_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_send_msg_panel.h"
#include "features/gang/main/gang_setup_panel.h"
#include "features/gang/main/gang_weiwang_tips_panel.h"
#include "features/gang/main/gang_window_utils.h"
#include "features/toplist/toplist_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace PackGang;

namespace {

constexpr int32_t kGuildToplist = 209;

int32_t Job() { return PluginMM::gang->SelfGangJob(); }
bool Manages(int32_t job) { return job == GangDefs::JOB_MASTER || job == GangDefs::JOB_DEPUTY_MASTER; }
// The ranks nest: whoever manages is also an officer, and JOB_FOLLOWER is the one job that is an
// officer without managing. That is why the refusal for an officer's action names JOB_FOLLOWER as
// the job needed.
bool Officer(int32_t job) { return job == GangDefs::JOB_FOLLOWER || Manages(job); }

// Both tip helpers return void, so a handler can refuse and leave in one statement with `return
// Tip(...)`.
void Tip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }
void TipJobNeeded(int32_t job) {
  BaseMM::notice->ShowTip(Lang::GetString("gang_main_invalid_job2", GangControl::GetGangPosition(job)));
}

}  // namespace

GangInfoLogic::GangInfoLogic() : _model(PluginMM::gang->model) {
  RefreshOn(_model->RecvGangInfo);
  RefreshOn(_model->RecvGangUpdateAttrib);
  RefreshOn(_model->RecvGangJirenApply);
  ClickOn("btn_successor", [] { PluginMM::gang->model->SendC2B_GANG_JIREN_APPLY(); });
  ClickOn("flag", &GangInfoLogic::ChooseBadge);
  ClickOn("btn_world_invite", {this, [this] { OpenMessage(GangDefs::GANG_MSG_TYPE_WORLD); }});
  ClickOn("btn_gang_message", {this, [this] { OpenMessage(GangDefs::GANG_MSG_TYPE_CMD); }});
  ClickOn("btn_gang_toplist", [] { PluginMM::toplist->ShowToplist(kGuildToplist); });
  ClickOn("btn_get_away", &GangInfoLogic::Leave);
  ClickOn("btn_tips", &GangInfoLogic::ShowPrestige);
  ClickOn("btn_setup", [] {
    if (!Manages(Job())) return Tip("gang_main_change_flag_fail");
    GangSetupPanel::ShowPanel();
  });
  ClickOn("btn_gang_check", [] { GangViewListPanel::ShowPanel(); });
  ClickOn("btn_invite_list", [] {
    if (!Officer(Job())) return TipJobNeeded(GangDefs::JOB_FOLLOWER);
    GangApplyMasterPanel::ShowPanel();
  });
  ClickOn("btn_notice", [] {
    // Managers get no reaction here because they edit the notice field itself; UpdateGangInfo
    // shows this button only to the others, who learn which job is needed.
    if (!Manages(Job())) TipJobNeeded(GangDefs::JOB_DEPUTY_MASTER);
  });
}

void GangInfoLogic::OnHide() { _notice.Flush(*this); }

void GangInfoLogic::OnRefresh() {
  // After a kick or leaving the cache is null, and the texts of the last drawing simply stay.
  if (LocalVisible() && _model->gang_info) UpdateGangInfo();
}

void GangInfoLogic::UpdateGangInfo() {
  const B2C_GANG_GET_SELF_GANG_INFO& answer = *_model->gang_info;
  const GangData& gang = *answer.gang_info;
  SetSprite("flag", "common/" + AtlasNameUtils::GetGangIcon(gang.badge_id.value_or(0)));
  const std::string notice = gang.notice.value_or("");
  // The default text is only for display; the cached notice stays empty.
  _notice.Draw(*this, notice.empty() ? Lang::GetString("gang_main_default_notice") : notice);
  SetText("title", gang.title.value_or(""));
  // 12 members of at most 30 read "12/30"; a count that didn't come reads 0.
  SetText("info1/Text", Format("{0}/{1}", gang.member_count.value_or(0), gang.member_max.value_or(0)));
  SetText("info2/gang_prestige/Text", GangListRow::Prestige(gang.prestige.get()));
  SetText("info3/Text", Format("{0}★", gang.gang_boos_star.value_or(0)));
  SetText("info4/Text", GangListRow::GradeText(gang.arena_big_level.value_or(0)));
  // The value becomes part of the language key: 1 looks up "gang_main_join1", and 0 or a missing
  // value "gang_main_join0". A new value needs its own entry.
  SetText("info5/Text", Lang::GetString(Format("gang_main_join{0}", gang.is_direct_join.value_or(0))));

  const int32_t job = Job();
  const int32_t applications = gang.arr_join_apply ? gang.arr_join_apply->size() : 0;
  SetActive("btn_invite_list", Officer(job));
  SetActive("btn_invite_list/number", Officer(job) && applications >= 1);
  // With no applications the number is hidden, so its old text may remain.
  if (applications >= 1) SetText("btn_invite_list/number/Text", applications);
  SetActive("btn_notice", !Manages(job));
  SetInteractable("info/gang_notice", Manages(job));
  SetActive("btn_gang_message", Manages(job));
  SetActive("btn_world_invite", false);
  // A missing `has_apply_jiren` counts as already applied, so the button appears only when the
  // server sent `enable_jiren` 1 and an explicit false.
  SetActive("btn_successor", gang.enable_jiren == 1 && !answer.has_apply_jiren.value_or(true));
}

void GangInfoLogic::OnChange(const std::string& id) {
  if (id == "gang_notice") _notice.Changed(*this);
}

void GangInfoLogic::ChooseBadge() {
  if (!_model->gang_info) return;
  if (!Manages(Job())) return Tip("gang_main_change_flag_fail");
  const int32_t shown = _model->gang_info->gang_info->badge_id.value_or(0);
  // `shown` is captured by value, so the later comparison uses the badge the chooser opened with,
  // even if an update changes the cached one meanwhile.
  GangFlagSelectPanel::ShowPanel(
      shown, {this, [this, shown](int32_t chosen, Ref<MyPanel2> chooser) { ChangeBadge(chosen, chooser, shown); }});
}

void GangInfoLogic::OpenMessage(int32_t type) {
  if (!Officer(Job())) return TipJobNeeded(GangDefs::JOB_FOLLOWER);
  GangSendMsgPanel::ShowPanel(type);
}

void GangInfoLogic::ShowPrestige() {
  if (!_model->gang_info) return;
  // A guild without a prestige record opens the panel with three zeros.
  const GangPrestige* prestige = _model->gang_info->gang_info->prestige.get();
  GangWeiwangTipsPanel::ShowPanel(prestige ? prestige->arena_score.value_or(0) : 0,
                                  prestige ? prestige->gang_boss_score.value_or(0) : 0,
                                  prestige ? prestige->gang_war_score.value_or(0) : 0);
}

void GangInfoLogic::ChangeBadge(int32_t chosen, const Ref<MyPanel2>& chooser, int32_t shown) {
  const int32_t price = GangChangePrice("gang_change_badge");
  // Picking the badge already shown asks for no payment and sends nothing; the chooser closes
  // either way. For another one the request waits in the callback given to the confirmation, which
  // captures just the number and so needs nothing from this object.
  if (chosen != shown) {
    ConfirmPaidChange(Lang::GetString("gang_main_chang_flag1", price), price, Unowned([chosen] {
      PluginMM::gang->model->SendC2B_GANG_MODIFY_DATA(GangDefs::GANG_ATTR_CHANGE_TYPE_BADGE_ID, ToText(chosen));
    }));
  }
  chooser->PlayHide();
}

void GangInfoLogic::Leave() {
  if (!_model->gang_info) return;
  const GangData& gang = *_model->gang_info->gang_info;
  std::string text = "gang_main_leave";
  if (Job() == GangDefs::JOB_MASTER) {
    // A master may leave only as the last member: a list of 1 passes and gets its own question,
    // while 2 or more, or no list at all, is refused. Members who leave are taken off this list by
    // GangModel.
    if (!gang.arr_member || gang.arr_member->size() != 1) return Tip("gang_main_master_leave_fail");
    text = "gang_main_master_leave";
  }
  // Nothing is cleared here. GangModel drops `gang_info` when the server reports the leaving.
  CommonMessagePanel::ShowYesNo("", Lang::GetString(text), [] { PluginMM::gang->model->SendC2B_GANG_MEMBER_LEAVE(); });
}

}  // namespace dravik
