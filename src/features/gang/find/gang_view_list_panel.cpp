#include "features/gang/find/gang_view_list_panel.h"

#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_list_row.h"
#include "features/gang/gang_messages.h"

namespace dravik {

using namespace PackGang;

GangViewListPanel::GangViewListPanel() = default;

void GangViewListPanel::OnInit() {
  gang_list->page_id = 1;
  gang_list->arr_gang = Repeated<GangSimpleData>(Array<Ref<GangSimpleData>>{});
  search_gang_list->arr_gang = Repeated<GangSimpleData>(Array<Ref<GangSimpleData>>{});
  _listed.clear();
  _pages_drawn = false;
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

// By name as well as by data: only a guild's view buttons open it, and a route by its data would take every tap on
// its row.
void GangViewListPanel::OnClick(const std::string& id) {
  if (id != "btn_check" && id != "btn_view") return;
  const Ref<GangSimpleData> gang = SenderData<GangSimpleData>();
  if (!gang) return;
  const Ref<B2C_GANG_GET_GANG_LIST>& shown = Shown();
  ShowOne<GangApplyInfoPanel>(shown, shown->arr_gang->IndexOf(gang))->ShowInfo();
}

}  // namespace dravik
