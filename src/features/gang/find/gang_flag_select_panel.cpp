/*
 * Lets the player pick a guild badge from the badge table and hands the choice to a callback.
 * UpdateUI fills the list and ticks the badge the window was opened with. From then on the ticked
 * toggle holds the choice, and Current reads the badge from its row's data.
 */
#include "features/gang/find/gang_flag_select_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/gang.h"
#include "data/entity/gang.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using entity::GangBadge;

namespace {

// Searches by id, not by position in the table; an unknown id gives null.
Ref<GangBadge> BadgeOf(int32_t id) {
  return DB::GangBadgeList.Find([id](const Ref<GangBadge>& badge) { return badge->id == id; });
}

}  // namespace

GangFlagSelectPanel::GangFlagSelectPanel(int32_t badge_id, Action<int32_t, Ref<MyPanel2>> callback)
    : MyPanel2({.tree = "gang_flag_select", .mode = ShowMode::Modal}),
      _model(PluginMM::gang->model),
      callback(std::move(callback)),
      badge_id(badge_id) {
  ClickOn("btn_ok", &GangFlagSelectPanel::Choose);
  ClickOn("rightarrow", {this, [this] { Step(1); }});
  ClickOn("leftarrow", {this, [this] { Step(-1); }});
}

void GangFlagSelectPanel::UpdateUI() {
  _list->UpdateItems(DB::GangBadgeList, {this, &GangFlagSelectPanel::UpdateBadge});
  const Ref<GangBadge> selected = BadgeOf(badge_id);
  const Weak<ToggleGroup> group = _list->sceneObject()->GetComponent<ToggleGroup>();
  // Clears the old tick first, so an id missing from the table leaves nothing selected.
  group->SetAllTogglesOff();
  if (!selected) return;
  _list->MoveToItem(Value(selected), true, true);
  // Selects by the name that UpdateBadge gave the row, so the rows must be filled before this.
  if (const Weak<SceneObject> item = _list->FindItemByData(Value(selected))) group->SelectItemById(item->name);
}

void GangFlagSelectPanel::UpdateBadge(Weak<SceneObject> item, Ref<GangBadge> badge) {
  item->name = Format("badge{0}", badge->id);
  // Current gets the badge back from this data.
  mygui_ext::SetData(item, Value(badge));
  mygui_ext::SetSprite(item, "common/" + AtlasNameUtils::GetGangIcon(badge->id));
}

Ref<GangBadge> GangFlagSelectPanel::Current() const {
  const Weak<ToggleGroup> group = _list->sceneObject()->GetComponent<ToggleGroup>();
  const Weak<Toggle> selected = group->GetFirstSelected();
  return selected ? mygui_ext::FindData<GangBadge>(selected->sceneObject()) : nullptr;
}

void GangFlagSelectPanel::ScrollTo(int32_t id) {
  if (const Ref<GangBadge> badge = BadgeOf(id)) _list->MoveToItem(Value(badge), true, true);
}

// With no badge ticked, the callback isn't run and the window stays.
void GangFlagSelectPanel::Choose() {
  if (const Ref<GangBadge> current = Current()) callback(current->id, Ref<MyPanel2>(this));
}

void GangFlagSelectPanel::Step(int32_t step) {
  const Ref<GangBadge> current = Current();
  // Ids start at 1, so stepping back from 1 stops here. At the upper end ScrollTo finds no badge
  // and doesn't move.
  if (!current || current->id + step < 1) return;
  ScrollTo(current->id + step);
}

}  // namespace dravik
