/*
 * Fills the rows of the join window and turns taps on them into requests sent through the guild
 * model, whose events bring the answers back. An answer that leaves the application open,
 * withdrawn or refused edits the matching entry of the list on show and redraws it; one that makes
 * the player a member hides the window. The base window keeps the lists, the paging and the
 * search, and calls in here for a row's contents and for the bottom buttons.
 */
#include "features/gang/find/gang_list_panel.h"

#include "core/module/plugin_mm.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_create_panel.h"
#include "features/gang/find/gang_list_row.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"

namespace dravik {

using namespace PackGang;

namespace {

GangModel& Guilds() { return *PluginMM::gang->model; }

}  // namespace

GangListPanel::GangListPanel() {
  GangModel& model = Guilds();
  RefreshOn(model.RecvGangJoinApply, &GangListPanel::HandleRecvGangJoinApply);
  RefreshOn(model.RecvDeleteJoinApply, &GangListPanel::HandleRecvDeleteJoinApply);
  RefreshOn(model.RecvGangQuickJoin, &GangListPanel::HandleRecvGangQuickJoin);
  RefreshOn(model.RecvGangCreate, &GangListPanel::HandleRecvGangCreate);
  RefreshOn(model.RecvRefuseApply, &GangListPanel::HandleRecvRefuseApply);
  // Both buttons send the same request; UpdateGangInfo decides which of the two a row shows.
  ClickOn("btn_apply", &GangListPanel::Apply);
  ClickOn("btn_add", &GangListPanel::Apply);
  ClickOn("btn_delete", &GangListPanel::WithdrawApplication);
  ClickOn("btn_check", &GangListPanel::ShowCard);
  RefreshOn(model.RecvAcceptApply, &GangListPanel::HandleRecvAcceptApply);
  ClickOn("btn_create", [] { GangCreatePanel::ShowPanel(); });
  ClickOn("btn_quick_join", [] { Guilds().SendC2B_GANG_QUICK_JOIN(); });
}

void GangListPanel::OnShow() {
  // Cleared before the page is asked for, so that the first answer of this showing draws the whole
  // list instead of appending to it.
  _pages_drawn = false;
  ShowButtons(true);
  AskForPage();
}

void GangListPanel::ShowButtons(bool pages) {
  SetActive("bottom/btn_box/btn_search", pages);
  SetActive("bottom/btn_box/btn_create", pages);
  SetActive("bottom/btn_box/btn_quick_join", pages);
  SetActive("bottom/btn_box/btn_return", !pages);
}

void GangListPanel::UpdateGangInfo(Weak<SceneObject> item, Ref<GangSimpleData> gang) {
  GangListRow::FillSummary(item, gang);
  // An absent flag reads as 0. Exactly one of the three buttons below ends up active: an open
  // application gives "btn_delete" whatever the join rule, otherwise rule 1 gives "btn_add" and
  // any other value "btn_apply".
  const int32_t direct = gang->is_direct_join.value_or(0);
  const bool applied = gang->is_join.value_or(0) == 1;
  mygui_ext::SetActive(item, "btn_view", false);
  mygui_ext::SetActive(item, "btn_delete", applied);
  mygui_ext::SetActive(item, "btn_add", !applied && direct == 1);
  mygui_ext::SetActive(item, "btn_apply", !applied && direct != 1);
}

void GangListPanel::Apply() {
  if (const Ref<GangSimpleData> gang = SenderData<GangSimpleData>()) Guilds().SendC2B_GANG_JOIN_APPLY(gang->id);
}

void GangListPanel::WithdrawApplication() {
  if (const Ref<GangSimpleData> gang = SenderData<GangSimpleData>()) Guilds().SendC2B_GANG_DELETE_JOIN_APPLY(gang->id);
}

void GangListPanel::ShowCard() {
  const Ref<GangSimpleData> gang = SenderData<GangSimpleData>();
  if (!gang) return;
  // The card gets a list and a position in it, so the index has to come from the very list that is
  // handed over, be it pages or search.
  const Ref<B2C_GANG_GET_GANG_LIST>& shown = Shown();
  const Ref<GangApplyInfoPanel> card = ShowOne<GangApplyInfoPanel>(shown, shown->arr_gang->IndexOf(gang));
  card->ShowInfo();
}

void GangListPanel::JoinedAGuild() {
  PlayHide();
  PluginMM::gang->ShowGangMainPanel("gang_info");
}

void GangListPanel::HandleRecvGangJoinApply(const Ref<B2C_GANG_JOIN_APPLY>& data) {
  // A failed application asks for the guild's summary, from which HandleRecvGangSimpleInfo renews
  // the row's join rule and grade.
  if (data->is_success != 1) return Guilds().SendC2B_GANG_SIMPLE_INFO(data->gang_id, "");
  if (data->is_direct_join == 1) return JoinedAGuild();
  // Without direct entry the application is now pending. Its guild may not be in the list on show,
  // and then there is no row to change.
  const Ref<GangSimpleData> entry = ShownEntry(data->gang_id);
  if (!entry) return;
  entry->is_join = 1;
  entry->is_direct_join = data->is_direct_join;
  entry->arena_big_level = data->arena_big_level;
  Redraw();
}

void GangListPanel::HandleRecvDeleteJoinApply(const Ref<B2C_GANG_DELETE_JOIN_APPLY>& data) {
  const Ref<GangSimpleData> entry = ShownEntry(data->gang_id);
  if (!entry) return;
  entry->is_join = 0;
  entry->is_direct_join = data->is_direct_join;
  Redraw();
}

void GangListPanel::HandleRecvRefuseApply(const Ref<B2C_GANG_REFUSE_APPLY>& data) {
  // The refusal names its applicant; one for somebody else must not reset this player's row.
  if (data->applier_unique_key != PluginMM::character->model->OwnKey()) return;
  const Ref<GangSimpleData> entry = ShownEntry(data->gang_id);
  if (!entry) return;
  entry->is_join = 0;
  Redraw();
}

void GangListPanel::HandleRecvAcceptApply(const Ref<B2C_GANG_ACCEPT_APPLY>& data) {
  if (data->applier_unique_key == PluginMM::character->model->OwnKey()) JoinedAGuild();
}

void GangListPanel::HandleRecvGangQuickJoin(int32_t /*gang_id*/) { JoinedAGuild(); }

// Founding only hides this window; unlike JoinedAGuild it does not open the main panel.
void GangListPanel::HandleRecvGangCreate() { PlayHide(); }

}  // namespace dravik
