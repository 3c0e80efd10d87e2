#include "features/gang/find/gang_view_list_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_list_row.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "resource/lang/lang.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGang;

namespace {

constexpr int32_t kShowPages = 1;
constexpr int32_t kShowSearch = 2;

void CopyHeader(const B2C_GANG_GET_GANG_LIST& from, B2C_GANG_GET_GANG_LIST& to) {
  to.page_id = from.page_id;
  to.count = from.count;
  to.is_show_all = from.is_show_all;
  to.total_count = from.total_count;
}

}  // namespace

GangViewListPanel::GangViewListPanel()
    : MyPanel2({.tree = "gang_select_panel", .mode = ShowMode::Modal}),
      _model(PluginMM::gang->model),
      gang_list(GangListRow::EmptyList()),
      search_gang_list(GangListRow::EmptyList()) {
  RefreshOn(_model->RecvGangList, &GangViewListPanel::HandleRecvGangList);
  RefreshOn(_model->RecvGangSimpleInfo, &GangViewListPanel::HandleRecvGangSimpleInfo);
  ClickOn("btn_search", &GangViewListPanel::Search);
  ClickOn("btn_return", &GangViewListPanel::AskForPage);
}

void GangViewListPanel::OnInit() {
  gang_list->page_id = 1;
  gang_list->arr_gang = Repeated<GangSimpleData>(Array<Ref<GangSimpleData>>{});
  search_gang_list->arr_gang = Repeated<GangSimpleData>(Array<Ref<GangSimpleData>>{});
  _listed.clear();
  _pages_drawn = false;
}

void GangViewListPanel::AskForPage() { _model->SendC2B_GANG_GET_GANG_LIST(gang_list->page_id.value_or(1), 0, ""); }

void GangViewListPanel::Search() {
  CommonInputPanel::ShowPanel(Lang::GetString("gang_list_search_title"), Lang::GetString("gang_list_search_desc"),
                              [](std::string name, Ref<MyPanel2> input) {
    if (name.empty()) {
      BaseMM::notice->ShowTip(Lang::GetString("gang_list_search_tip1"));
    } else {
      PluginMM::gang->model->SendC2B_GANG_GET_GANG_LIST(0, 1, name);
    }
    input->PlayHide();
  });
}

void GangViewListPanel::HandleRecvGangList(const Ref<B2C_GANG_GET_GANG_LIST>& data) {
  if (!data->arr_gang) return;
  if (data->is_show_all.value_or(0) == 1) {
    if (data->arr_gang->empty()) return BaseMM::notice->ShowTip(Lang::GetString("gang_list_search_tip2"));
    CopyHeader(*data, *search_gang_list);
    search_gang_list->arr_gang = data->arr_gang;
    SetActive("no_info", false);
    _list->sceneObject()->SetActive(true);
    _list->UpdateItems(search_gang_list->arr_gang, {this, &GangViewListPanel::UpdateGangInfo});
    show_type = kShowSearch;
    _pages_drawn = false;
    return ShowButtons(false);
  }
  CopyHeader(*data, *gang_list);
  Array<Ref<GangSimpleData>> added;
  for (const Ref<GangSimpleData>& gang : *data->arr_gang) {
    if (!_listed.insert(gang->id).second) continue;
    gang_list->arr_gang->push_back(gang);
    added.push_back(gang);
  }
  // Once the pages show, a later page only appends its new guilds, so that a long list is not built again.
  const bool append = _pages_drawn && show_type == kShowPages;
  show_type = kShowPages;
  if (!append) return UpdateUI();
  if (!added.empty()) _list->AppendItems(added);
}

void GangViewListPanel::UpdateUI() {
  const bool any = !gang_list->arr_gang->empty();
  SetActive("no_info", !any);
  _list->sceneObject()->SetActive(any);
  if (any) _list->UpdateItems(gang_list->arr_gang, {this, &GangViewListPanel::UpdateGangInfo});
  _pages_drawn = any;
  ShowButtons(true);
}

void GangViewListPanel::ShowButtons(bool pages) {
  for (const Ref<SceneObject>& button : FindChild("bottom/btn_box")->Children()) button->SetActive(false);
  SetActive(pages ? "bottom/btn_box/btn_search" : "bottom/btn_box/btn_return", true);
}

void GangViewListPanel::UpdateGangInfo(Weak<SceneObject> item, Ref<GangSimpleData> gang) {
  GangListRow::FillSummary(item, gang);
  mygui_ext::SetActive(item, "btn_view", true);
  mygui_ext::SetActive(item, "btn_add", false);
  mygui_ext::SetActive(item, "btn_delete", false);
  mygui_ext::SetActive(item, "btn_apply", false);
}

const Ref<B2C_GANG_GET_GANG_LIST>& GangViewListPanel::Shown() const {
  return show_type == kShowPages ? gang_list : search_gang_list;
}

void GangViewListPanel::OnClick(const std::string& id) {
  if (id != "btn_check" && id != "btn_view") return;
  const Ref<GangSimpleData> gang = SenderData<GangSimpleData>();
  if (!gang) return;
  const Ref<B2C_GANG_GET_GANG_LIST>& shown = Shown();
  ShowOne<GangApplyInfoPanel>(shown, shown->arr_gang->IndexOf(gang))->ShowInfo();
}

void GangViewListPanel::OnScrollReachEdge(const std::string& id, MoveDirection dir) {
  if (id != "scroll_gang_list" || dir != MoveDirection::Down || show_type != kShowPages) return;
  // The page is one byte on the wire, so it wraps from 255 to 0.
  gang_list->page_id = static_cast<uint8_t>(gang_list->page_id.value_or(1) + 1);
  AskForPage();
}

void GangViewListPanel::HandleRecvGangSimpleInfo(const Ref<B2C_GANG_SIMPLE_INFO>& data) {
  if (!data->gang) return;
  const Ref<B2C_GANG_GET_GANG_LIST>& shown = Shown();
  const Ref<GangSimpleData> entry = shown->arr_gang->Find([&](const auto& each) { return each->id == data->gang->id; });
  if (!entry) return;
  entry->is_direct_join = data->gang->is_direct_join;
  entry->arena_big_level = data->gang->arena_big_level;
  if (show_type == kShowPages) return UpdateUI();
  _list->UpdateItems(search_gang_list->arr_gang, {this, &GangViewListPanel::UpdateGangInfo});
}

}  // namespace dravik
