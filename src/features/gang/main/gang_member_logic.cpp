#include "features/gang/main/gang_member_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/gang_defs.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_member_row.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice_control.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGang;

namespace {

/// The hand-over code runs from 0000 to 0999.
constexpr int32_t kCodeRange = 1000;

Ref<SimpleMenuItem> Entry(std::string title, int32_t entry, bool active = true) {
  auto item = New<SimpleMenuItem>(std::move(title), Value(entry));
  item->btn_active = active;
  return item;
}

}  // namespace

GangMemberLogic::GangMemberLogic() : _model(PluginMM::gang->model) {
  RefreshOn(_model->RecvGangUpdateAttrib);
  RefreshOn(_model->RecvGangMemberUpdateAttrib);
  // The list changes on these too: a member removed or gone, one accepted, or the whole guild's answer. The tab is
  // meant to redraw on the two updates above alone, but the model raises no member update for any of these, so a
  // member removed would stay listed until the tab is shown again.
  RefreshOn(_model->RecvGangInfo);
  RefreshOn(_model->RecvKickoutMember);
  RefreshOn(_model->RecvGangMemberLeave);
  RefreshOn(_model->RecvAcceptApply);
  ClickOn("head", &GangMemberLogic::ShowTappedPlayer);
}

void GangMemberLogic::ShowTappedPlayer() {
  if (const Ref<GangMemberData> member = SenderData<GangMemberData>()) GangMemberRow::ShowPlayer(*member);
}

void GangMemberLogic::OnRefresh() {
  if (LocalVisible() && _model->gang_info) UpdateGangMember();
}

void GangMemberLogic::UpdateGangMember() {
  const Repeated<GangMemberData>& members = _model->gang_info->gang_info->arr_member;
  if (!members) return;
  members->Sort(&GangMemberRow::Compare);
  FindChild<List>("scroll/content")->UpdateItems(members, {this, &GangMemberLogic::UpdateMemberData});
}

void GangMemberLogic::UpdateMemberData(Weak<SceneObject> item, Ref<GangMemberData> data) {
  GangMemberRow::Fill(item, data, true);
}

// Not by data: a member's row holds its head, whose route by name shows the player, and a route by data comes before
// every route by name.
void GangMemberLogic::OnClick(const std::string& id) {
  const Ref<GangMemberData> member = SenderData<GangMemberData>();
  if (!member) return;
  const auto& own = PluginMM::character->model->Character;
  if (own && member->id == own->id) return;
  ClickMember(_cur_sender->sceneObject(), member);
}

void GangMemberLogic::ClickMember(const Weak<SceneObject>& item, const Ref<GangMemberData>& data) {
  SimpleMenuItems entries;
  const int32_t job = PluginMM::gang->SelfGangJob();
  const int32_t theirs = data->gang_job.value_or(0);
  if (job == GangDefs::JOB_MASTER) {
    int32_t deputies = 0;
    int32_t followers = 0;
    for (const Ref<GangMemberData>& member : _model->gang_info->gang_info->arr_member) {
      if (member->gang_job == GangDefs::JOB_DEPUTY_MASTER) ++deputies;
      if (member->gang_job == GangDefs::JOB_FOLLOWER) ++followers;
    }
    if (theirs != GangDefs::JOB_DEPUTY_MASTER) {
      entries.push_back(Entry(Lang::GetString("gang_main_menu1", deputies, GangDefs::GANG_DEPUTY_MASTER_MAX),
                              MemberMenu_1, deputies < GangDefs::GANG_DEPUTY_MASTER_MAX));
    }
    if (theirs != GangDefs::JOB_FOLLOWER) {
      entries.push_back(Entry(Lang::GetString("gang_main_menu2", followers, GangDefs::GANG_FOLLOWER_MAX), MemberMenu_2,
                              followers < GangDefs::GANG_FOLLOWER_MAX));
    }
    if (theirs != GangDefs::JOB_MEMBER) entries.push_back(Entry(Lang::GetString("gang_main_menu3"), MemberMenu_3));
    entries.push_back(Entry(Lang::GetString("gang_main_menu4"), MemberMenu_4));
    entries.push_back(Entry(Lang::GetString("gang_main_menu5"), MemberMenu_5));
    entries.push_back(Entry(Lang::GetString("gang_main_menu6"), MemberMenu_6));
  } else if (job == GangDefs::JOB_DEPUTY_MASTER || job == GangDefs::JOB_FOLLOWER) {
    // Offered on every row, the master's too: the server refuses the removal of a job as high as the player's or
    // higher, and its refusal says why.
    entries.push_back(Entry(Lang::GetString("gang_main_menu5"), MemberMenu_5));
    entries.push_back(Entry(Lang::GetString("gang_main_menu6"), MemberMenu_6));
  } else if (job == GangDefs::JOB_MEMBER) {
    entries.push_back(Entry(Lang::GetString("gang_main_menu6"), MemberMenu_6));
  }
  CommonMenuPanel::Show(std::move(entries),
                        {this, [this, data](Ref<SimpleMenuItem> chosen) { Choose(data, chosen->data.To<int32_t>()); }},
                        item);
}

void GangMemberLogic::Choose(const Ref<GangMemberData>& member, int32_t entry) {
  const std::string key = member->unique_key.value_or("");
  switch (entry) {
    case MemberMenu_1: return _model->SendC2B_GANG_APPOINT_JOB(GangDefs::JOB_DEPUTY_MASTER, key);
    case MemberMenu_2: return _model->SendC2B_GANG_APPOINT_JOB(GangDefs::JOB_FOLLOWER, key);
    case MemberMenu_3: return _model->SendC2B_GANG_APPOINT_JOB(GangDefs::JOB_MEMBER, key);
    case MemberMenu_4: return HandOver(member);
    case MemberMenu_5:
      CommonMessagePanel::ShowYesNo(
          "", Lang::GetString("gang_main_kick_member", RichTextParser::Escape(member->nick.value_or(""))),
          [key] { PluginMM::gang->model->SendC2B_GANG_KICKOUT_MEMBER(key); });
      return;
    case MemberMenu_6: return GangMemberRow::ShowPlayer(*member);
    default: return;
  }
}

void GangMemberLogic::HandOver(const Ref<GangMemberData>& member) {
  const std::string code = Format("{0:D4}", TimeUtils::GetServerTimeSec() % kCodeRange);
  const std::string key = member->unique_key.value_or("");
  CommonInputPanel::ShowPanel(
      "", Lang::GetString("gang_main_change_master", RichTextParser::Escape(member->nick.value_or("")), code), 4, false,
      code, [code, key](std::string typed, Ref<MyPanel2> input) {
    if (typed != code) return BaseMM::notice->ShowTip(Lang::GetString("gang_main_change_master_fail"));
    PluginMM::gang->model->SendC2B_GANG_APPOINT_JOB(GangDefs::JOB_MASTER, key);
    input->PlayHide();
  });
}

}  // namespace dravik
