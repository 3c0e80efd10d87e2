#include "features/gang/find/gang_list_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_create_panel.h"
#include "features/gang/find/gang_list_row.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGang;

namespace {

GangModel& Guilds() { return *PluginMM::gang->model; }

}  // namespace

GangListPanel::GangListPanel()
    : MyPanel2({.tree = "gang_select_panel", .mode = ShowMode::Modal}),
      gang_list(GangListRow::EmptyList()),
      search_gang_list(GangListRow::EmptyList()) {
  GangModel& model = Guilds();
  RefreshOn(model.RecvGangList, &GangListPanel::HandleRecvGangList);
  RefreshOn(model.RecvGangJoinApply, &GangListPanel::HandleRecvGangJoinApply);
  RefreshOn(model.RecvDeleteJoinApply, &GangListPanel::HandleRecvDeleteJoinApply);
  RefreshOn(model.RecvGangQuickJoin, &GangListPanel::HandleRecvGangQuickJoin);
  RefreshOn(model.RecvGangCreate, &GangListPanel::HandleRecvGangCreate);
  RefreshOn(model.RecvRefuseApply, &GangListPanel::HandleRecvRefuseApply);
  ClickOn("btn_apply", &GangListPanel::Apply);
  ClickOn("btn_add", &GangListPanel::Apply);
  ClickOn("btn_delete", &GangListPanel::WithdrawApplication);
  ClickOn("btn_check", &GangListPanel::ShowCard);
  RefreshOn(model.RecvAcceptApply, &GangListPanel::HandleRecvAcceptApply);
  RefreshOn(model.RecvGangSimpleInfo, &GangListPanel::HandleRecvGangSimpleInfo);
  ClickOn("btn_search", &GangListPanel::Search);
  ClickOn("btn_create", [] { GangCreatePanel::ShowPanel(); });
  ClickOn("btn_quick_join", [] { Guilds().SendC2B_GANG_QUICK_JOIN(); });
  ClickOn("btn_return", &GangListPanel::AskForPage);
}

void GangListPanel::OnShow() {
  _pages_drawn = false;
  ShowButtons(true);
  AskForPage();
}

void GangListPanel::AskForPage() { Guilds().SendC2B_GANG_GET_GANG_LIST(gang_list->page_id.value_or(1), 0, ""); }

void GangListPanel::Search() {
  CommonInputPanel::ShowPanel(Lang::GetString("gang_list_search_title"), Lang::GetString("gang_list_search_desc"),
                              [](std::string name, Ref<MyPanel2> input) {
    if (name.empty()) {
      BaseMM::notice->ShowTip(Lang::GetString("gang_list_search_tip1"));
    } else {
      Guilds().SendC2B_GANG_GET_GANG_LIST(0, 1, name);
    }
    input->PlayHide();
  });
}

void GangListPanel::HandleRecvGangList(const Ref<B2C_GANG_GET_GANG_LIST>& data) {
  if (!data->arr_gang) return;
  if (data->is_show_all.value_or(0) == 1) {
    if (data->arr_gang->empty()) return BaseMM::notice->ShowTip(Lang::GetString("gang_list_search_tip2"));
    search_gang_list->page_id = data->page_id;
    search_gang_list->count = data->count;
    search_gang_list->is_show_all = data->is_show_all;
    search_gang_list->total_count = data->total_count;
    search_gang_list->arr_gang = data->arr_gang;
    show_type = kShowSearch;
    _pages_drawn = false;
    SetActive("no_info", false);
    _list->sceneObject()->SetActive(true);
    _list->UpdateItems(search_gang_list->arr_gang, {this, &GangListPanel::UpdateGangInfo});
    ShowButtons(false);
    return;
  }
  gang_list->page_id = data->page_id;
  gang_list->count = data->count;
  gang_list->is_show_all = data->is_show_all;
  gang_list->total_count = data->total_count;
  Array<Ref<GangSimpleData>> added;
  for (const Ref<GangSimpleData>& gang : *data->arr_gang) {
    if (!_listed.insert(gang->id).second) continue;
    gang_list->arr_gang->push_back(gang);
    added.push_back(gang);
  }
  // Once the pages show, a later page only appends its new guilds, so that the rows in view stay as they are.
  show_type = kShowPages;
  if (_pages_drawn) {
    if (!added.empty()) _list->AppendItems(added);
    return ShowButtons(true);
  }
  UpdateUI();
}

void GangListPanel::UpdateUI() {
  const bool any = !gang_list->arr_gang->empty();
  SetActive("no_info", !any);
  _list->sceneObject()->SetActive(any);
  if (any) _list->UpdateItems(gang_list->arr_gang, {this, &GangListPanel::UpdateGangInfo});
  _pages_drawn = any;
  ShowButtons(true);
}

void GangListPanel::ShowButtons(bool pages) {
  SetActive("bottom/btn_box/btn_search", pages);
  SetActive("bottom/btn_box/btn_create", pages);
  SetActive("bottom/btn_box/btn_quick_join", pages);
  SetActive("bottom/btn_box/btn_return", !pages);
}

void GangListPanel::UpdateGangInfo(Weak<SceneObject> item, Ref<GangSimpleData> gang) {
  GangListRow::FillSummary(item, gang);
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
  const Ref<B2C_GANG_GET_GANG_LIST>& shown = Shown();
  const Ref<GangApplyInfoPanel> card = ShowOne<GangApplyInfoPanel>(shown, shown->arr_gang->IndexOf(gang));
  card->ShowInfo();
}

void GangListPanel::OnScrollReachEdge(const std::string& id, MoveDirection dir) {
  if (id != "scroll_gang_list" || dir != MoveDirection::Down || show_type != kShowPages) return;
  // The page is one byte on the wire, so it wraps from 255 to 0.
  gang_list->page_id = static_cast<uint8_t>(gang_list->page_id.value_or(1) + 1);
  AskForPage();
}

const Ref<B2C_GANG_GET_GANG_LIST>& GangListPanel::Shown() const {
  return show_type == kShowPages ? gang_list : search_gang_list;
}

Ref<GangSimpleData> GangListPanel::ShownEntry(int32_t gang_id) const {
  for (const Ref<GangSimpleData>& gang : *Shown()->arr_gang) {
    if (gang->id == gang_id) return gang;
  }
  return nullptr;
}

void GangListPanel::Redraw() {
  if (show_type == kShowPages) return UpdateUI();
  _list->UpdateItems(search_gang_list->arr_gang, {this, &GangListPanel::UpdateGangInfo});
}

void GangListPanel::JoinedAGuild() {
  PlayHide();
  PluginMM::gang->ShowGangMainPanel("gang_info");
}

void GangListPanel::HandleRecvGangJoinApply(const Ref<B2C_GANG_JOIN_APPLY>& data) {
  if (data->is_success != 1) return Guilds().SendC2B_GANG_SIMPLE_INFO(data->gang_id, "");
  if (data->is_direct_join == 1) return JoinedAGuild();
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

void GangListPanel::HandleRecvGangCreate() { PlayHide(); }

void GangListPanel::HandleRecvGangSimpleInfo(const Ref<B2C_GANG_SIMPLE_INFO>& data) {
  if (!data->gang) return;
  const Ref<GangSimpleData> entry = ShownEntry(data->gang->id);
  if (!entry) return;
  entry->is_direct_join = data->gang->is_direct_join;
  entry->arena_big_level = data->gang->arena_big_level;
  Redraw();
}

}  // namespace dravik
