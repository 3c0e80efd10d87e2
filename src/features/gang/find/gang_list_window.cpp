/*
 * Keeps two guild lists behind one list widget: the pages gathered so far and the last search
 * result. Requests go out from AskForPage and Search, and both kinds of answer arrive in
 * HandleRecvGangList, which tells them apart by `is_show_all`. The answer, not the tap, switches
 * `show_type`, and everything that looks up or redraws entries follows that field. `_listed` has
 * to match the ids in `gang_list`, and `_pages_drawn` may be true only while the widget holds the
 * page rows.
 */
#include "features/gang/find/gang_list_window.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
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

// Leaves the array out, since a page's guilds are merged into the kept list while a search result
// replaces the old one.
void CopyHeader(const B2C_GANG_GET_GANG_LIST& from, B2C_GANG_GET_GANG_LIST& to) {
  to.page_id = from.page_id;
  to.count = from.count;
  to.is_show_all = from.is_show_all;
  to.total_count = from.total_count;
}

}  // namespace

GangListWindow::GangListWindow()
    : MyPanel2({.tree = "gang_select_panel", .mode = ShowMode::Modal}),
      gang_list(GangListRow::EmptyList()),
      search_gang_list(GangListRow::EmptyList()) {
  GangModel& model = *PluginMM::gang->model;
  RefreshOn(model.RecvGangList, &GangListWindow::HandleRecvGangList);
  RefreshOn(model.RecvGangSimpleInfo, &GangListWindow::HandleRecvGangSimpleInfo);
  ClickOn("btn_search", &GangListWindow::Search);
  // Returning from a search asks for the current page again; the search stays on show until that
  // answer comes.
  ClickOn("btn_return", &GangListWindow::AskForPage);
}

void GangListWindow::AskForPage() {
  PluginMM::gang->model->SendC2B_GANG_GET_GANG_LIST(gang_list->page_id.value_or(1), 0, "");
}

void GangListWindow::Search() {
  CommonInputPanel::ShowPanel(Lang::GetString("gang_list_search_title"), Lang::GetString("gang_list_search_desc"),
                              [](std::string name, Ref<MyPanel2> input) {
    // An empty name sends nothing and only shows a tip; the input window closes in both cases.
    if (name.empty()) {
      BaseMM::notice->ShowTip(Lang::GetString("gang_list_search_tip1"));
    } else {
      PluginMM::gang->model->SendC2B_GANG_GET_GANG_LIST(0, 1, name);
    }
    input->PlayHide();
  });
}

void GangListWindow::OnScrollReachEdge(const std::string& id, MoveDirection dir) {
  if (id != "scroll_gang_list" || dir != MoveDirection::Down || show_type != kShowPages) return;
  // The page is one byte on the wire, so it wraps from 255 to 0.
  gang_list->page_id = static_cast<uint8_t>(gang_list->page_id.value_or(1) + 1);
  // The raised number is stored before the request, which reads it from there; the answer's own
  // page number then overwrites it.
  AskForPage();
}

void GangListWindow::HandleRecvGangList(const Ref<B2C_GANG_GET_GANG_LIST>& data) {
  if (!data->arr_gang) return;
  if (data->is_show_all.value_or(0) == 1) {
    // A search without a hit returns before anything is changed, so the list on show stays.
    if (data->arr_gang->empty()) return BaseMM::notice->ShowTip(Lang::GetString("gang_list_search_tip2"));
    CopyHeader(*data, *search_gang_list);
    search_gang_list->arr_gang = data->arr_gang;
    show_type = kShowSearch;
    // The widget is about to hold search rows, so the next page answer must redraw it in full.
    _pages_drawn = false;
    SetActive("no_info", false);
    _list->sceneObject()->SetActive(true);
    _list->UpdateItems(search_gang_list->arr_gang, {this, &GangListWindow::UpdateGangInfo});
    return ShowButtons(false);
  }
  CopyHeader(*data, *gang_list);
  Array<Ref<GangSimpleData>> added;
  for (const Ref<GangSimpleData>& gang : *data->arr_gang) {
    // Skips guilds already listed: with 7 and 8 listed, a page of 8 and 9 adds only 9. A page
    // asked for twice therefore adds nothing.
    if (!_listed.insert(gang->id).second) continue;
    gang_list->arr_gang->push_back(gang);
    added.push_back(gang);
  }
  // Once the pages show, a later page only appends its new guilds, so that the rows in view stay as they are.
  const bool append = _pages_drawn && show_type == kShowPages;
  // Set only after `append` has been worked out, which needs to know whether a search was on show
  // until now.
  show_type = kShowPages;
  if (!append) return UpdateUI();
  if (!added.empty()) _list->AppendItems(added);
  ShowButtons(true);
}

void GangListWindow::UpdateUI() {
  const bool any = !gang_list->arr_gang->empty();
  SetActive("no_info", !any);
  _list->sceneObject()->SetActive(any);
  if (any) _list->UpdateItems(gang_list->arr_gang, {this, &GangListWindow::UpdateGangInfo});
  // Stays false for an empty list, so that the first guilds to arrive come through here again and
  // switch the widget back on.
  _pages_drawn = any;
  ShowButtons(true);
}

const Ref<B2C_GANG_GET_GANG_LIST>& GangListWindow::Shown() const {
  return show_type == kShowPages ? gang_list : search_gang_list;
}

Ref<GangSimpleData> GangListWindow::ShownEntry(int32_t gang_id) const {
  for (const Ref<GangSimpleData>& gang : *Shown()->arr_gang) {
    // The entry is shared with the list, so a handler that changes it changes the list itself and
    // needs only Redraw afterwards.
    if (gang->id == gang_id) return gang;
  }
  return nullptr;
}

void GangListWindow::Redraw() {
  if (show_type == kShowPages) return UpdateUI();
  _list->UpdateItems(search_gang_list->arr_gang, {this, &GangListWindow::UpdateGangInfo});
}

void GangListWindow::HandleRecvGangSimpleInfo(const Ref<B2C_GANG_SIMPLE_INFO>& data) {
  if (!data->gang) return;
  const Ref<GangSimpleData> entry = ShownEntry(data->gang->id);
  if (!entry) return;
  // Only the join rule and the grade are taken over; `is_join` keeps its value, and with it the
  // state of the player's application.
  entry->is_direct_join = data->gang->is_direct_join;
  entry->arena_big_level = data->gang->arena_big_level;
  Redraw();
}

}  // namespace dravik
