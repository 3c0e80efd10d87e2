/*
 * Shows the player's own guild from the model's cache: its join rule, the grade it asks and the
 * waiting applications. Input is turned into requests after a check of the player's job, and the
 * panel keeps no copy of the rule or grade. What it displays therefore changes when the cached
 * guild does and OnRefresh runs again. Answering applications and changing settings have separate
 * checks, CheckValid and CanSet, the second building on the first.
 */
#include "features/gang/find/gang_apply_master_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/defs/gang_defs.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_window_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGang;

namespace {

/// The grades asked of applicants: none, or 2 to 8; grade 1 is skipped both ways.
constexpr int32_t kNoGrade = 0;
constexpr int32_t kLowestGrade = 2;
constexpr int32_t kTopGrade = 8;

}  // namespace

// Rejecting everyone needs only the right to answer applications, so it asks CheckValid and not
// the stricter CanSet.
GangApplyMasterPanel::GangApplyMasterPanel()
    : MyPanel2({.tree = "gang_application_dispose_panel", .mode = ShowMode::Modal}), _model(PluginMM::gang->model) {
  RefreshOn(_model->RecvGangModify);
  RefreshOn(_model->RecvGangUpdateAttrib);
  RefreshOn(_model->RecvGangDenyAll);
  ClickOn("btn_left_arrow", {this, [this] { StepGrade(-1); }});
  ClickOn("btn_right_arrow", {this, [this] { StepGrade(1); }});
  ClickOn("btn_all_reject", {this, [this] {
    if (CheckValid()) _model->SendC2B_GANG_APPLY_DENY_ALL();
  }});
}

// Read afresh from the cache at each call. A missing guild or an unset grade gives 0, the same
// value as kNoGrade.
int32_t GangApplyMasterPanel::Grade() const {
  const auto& cache = _model->gang_info;
  return cache ? cache->gang_info->arena_big_level.value_or(0) : 0;
}

void GangApplyMasterPanel::OnRefresh() {
  if (!_model->gang_info) return;
  const GangData& gang = *_model->gang_info->gang_info;
  const int32_t grade = Grade();
  const Weak<SceneObject>& info = _rank.get();
  const Weak<SceneObject> level = mygui_ext::FindChild(info, "level");
  // With no grade asked there is no icon to show, so the whole level node is hidden.
  level->SetActive(grade != kNoGrade);
  if (grade != kNoGrade) {
    mygui_ext::SetRawImage(level, AtlasNameUtils::GetArenaLevelIcon(grade));
    // The digits are children named by grade. All are hidden first, or the digit of the previous
    // grade would stay beside the new one: going from 4 to 5 must leave only number5.
    mygui_ext::SetChildsActive(level, false);
    mygui_ext::SetActive(level, Format("number{0}", grade), true);
  }
  // The arrows stop at the same ends as StepGrade: left at no grade, right at 8.
  SetUsable(mygui_ext::FindChild(info, "btn_left_arrow"), grade != kNoGrade);
  SetUsable(mygui_ext::FindChild(info, "btn_right_arrow"), grade != kTopGrade);
  // Grades 8, 7 and 6 have labels of their own; the rest share "name". Only the label chosen here
  // is shown and given text.
  const std::string_view shown = grade == 8 ? "name_1st" : grade == 7 ? "name_2nd" : grade == 6 ? "name_3rd" : "name";
  for (const std::string_view name : {"name_1st", "name_2nd", "name_3rd", "name"}) {
    mygui_ext::SetActive(info, name, name == shown);
  }
  mygui_ext::SetText(info, shown, Lang::GetString("arena_big_level") + ToText(grade));

  const Array<Weak<Toggle>>& toggles = _rule->GetAllToggles();
  // The first toggle stands for joining directly, the second for approval; an unset rule counts as
  // approval. OnChange reads the choice back by the toggle's name, not its position.
  const int32_t chosen = gang.is_direct_join == 1 ? 0 : 1;
  if (toggles.HasIndex(chosen)) toggles[chosen]->set_isOn(true);

  // A null list and an empty one are treated alike: the notice replaces the list, and no rows are
  // updated.
  const bool any = gang.arr_join_apply && !gang.arr_join_apply->empty();
  SetActive("no_info", !any);
  SetActive("scroll_gang_list", any);
  if (any) {
    _applies->UpdateItems(gang.arr_join_apply, {this, &GangApplyMasterPanel::UpdateApplyList});
  }
}

void GangApplyMasterPanel::UpdateApplyList(Weak<SceneObject> item, Ref<JoinApply> apply) {
  // OnClick finds the application through this data, so without it the row's accept and refuse
  // buttons would do nothing.
  mygui_ext::SetData(item, Value(apply));
  const Weak<SceneObject> head = mygui_ext::FindChild(item, "head");
  mygui_ext::SetRawImage(head, "icon_head", AtlasNameUtils::GetRoleHeadPic(apply->head_id.value_or(0)));
  mygui_ext::SetSprite(head, "border",
                       AtlasNameUtils::GetRoleHeadFrame(apply->gender.value_or(0), apply->head_frame_id.value_or(0),
                                                        apply->head_frame_id_time.value_or(0)));
  PrefabUtils::UpdateHeadPin(mygui_ext::FindChild(head, "icon_pin"), apply->head_drawing_pin_id.value_or(0),
                             apply->head_drawing_pin_id_time.value_or(0));
  // An unknown level is left blank, where the other missing values fall back to 0.
  mygui_ext::SetText(head, "level/Text", apply->level ? ToText(*apply->level) : std::string());
  mygui_ext::SetText(item, "player_name", apply->nick.value_or(""));
  mygui_ext::SetText(item, "player_position", "");
  // The grade is shown as sent: one that the table lacks hides the icon.
  PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(item, "level"),
                                   DB::ArenaLevelMap.Find(apply->arena_level.value_or(0)), false, false);
}

// Shows a tip when it refuses, so call it once per action and only when the player has really
// tried something.
bool GangApplyMasterPanel::CheckValid() const {
  const int32_t job = PluginMM::gang->SelfGangJob();
  if (job == GangDefs::JOB_FOLLOWER || job == GangDefs::JOB_DEPUTY_MASTER || job == GangDefs::JOB_MASTER) return true;
  BaseMM::notice->ShowTip(
      Lang::GetString("gang_main_invalid_job2", GangControl::GetGangPosition(GangDefs::JOB_FOLLOWER)));
  return false;
}

// Each refusal gives one tip: a player below follower is stopped by CheckValid with its own, and a
// follower gets the one here.
bool GangApplyMasterPanel::CanSet() const {
  if (!CheckValid()) return false;
  const int32_t job = PluginMM::gang->SelfGangJob();
  if (job == GangDefs::JOB_MASTER || job == GangDefs::JOB_DEPUTY_MASTER) return true;
  BaseMM::notice->ShowTip(Lang::GetString("gang_apply_master_set_fail"));
  return false;
}

void GangApplyMasterPanel::StepGrade(int32_t step) {
  if (!CanSet()) return;
  const int32_t grade = Grade();
  if (step < 0 && grade == kNoGrade) return;
  if (step > 0 && grade == kTopGrade) return;
  // Jumps over grade 1: from 2 a step down gives 0, and from 0 a step up gives 2. Elsewhere it
  // moves by one, as from 5 to 6. Only the sign of the step counts.
  const int32_t next =
      step < 0 ? (grade == kLowestGrade ? kNoGrade : grade - 1) : (grade == kNoGrade ? kLowestGrade : grade + 1);
  _model->SendC2B_GANG_MODIFY_DATA(GangDefs::GANG_ATTR_CHANGE_TYPE_ARENA_BIG_LEVEL, ToText(next));
}

// By name as well as by data: a request's row holds both its accept and its refuse button, and a route by its data
// would take either before their names.
void GangApplyMasterPanel::OnClick(const std::string& id) {
  const Ref<JoinApply> apply = SenderData<JoinApply>();
  if (!apply) return;
  // The name is compared before CheckValid runs, so a click on another part of the row brings up
  // no tip.
  if (id == "btn_accept" && CheckValid()) return _model->SendC2B_GANG_ACCEPT_APPLY(*apply->unique_key);
  if (id == "btn_refuse" && CheckValid()) return _model->SendC2B_GANG_REFUSE_APPLY(*apply->unique_key);
}

void GangApplyMasterPanel::OnChange(const std::string& id) {
  if (id != "join_select" || !CanSet()) return;
  const Weak<Toggle> selected = _rule->GetFirstSelected();
  // No selected toggle counts as approval required and sends "0".
  const bool direct = selected && selected->sceneObject()->name == "item1";
  _model->SendC2B_GANG_MODIFY_DATA(GangDefs::GANG_ATTR_CHANGE_TYPE_IS_DIRECT_JOIN, direct ? "1" : "0");
}

}  // namespace dravik
