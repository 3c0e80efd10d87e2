/*
 * Opens a new dialog for a batch of head ids and fills its list with one picture for each id.
 */
#include "features/main_ui/head_get_panel.h"

#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

HeadGetPanel::HeadGetPanel(Array<int32_t> head_ids)
    : MyPanel2(Dialog("head_get_panel", {.closes_on = {"btn_ok", CompId::OUTSIDE}})), headids(std::move(head_ids)) {}

Ref<HeadGetPanel> HeadGetPanel::Showpanel(Array<int32_t> headlist) {
  return ShowNew<HeadGetPanel>(std::move(headlist));
}

void HeadGetPanel::OnRefresh() {
  _heads->UpdateItems(headids, [](Weak<SceneObject> item, int32_t head_id) {
    mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetRoleHeadPic(head_id));
    // The name carries the id, so head 12 becomes "headitem12" whatever its place in the list.
    item->name = Format("headitem{0}", head_id);
  });
}

}  // namespace dravik
