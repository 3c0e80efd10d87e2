/*
 * Draws the rune tab as two views, of which RuneLogic shows one at a time. RuneLogic binds both
 * views when it is shown and picks the visible one by `selectID`. Each view redraws on the model's
 * OnDataUpdate and reads the `get` mark on the table rows, so the model must mark the rows before
 * it raises the event.
 */
#include "features/bag/rune/rune_logic.h"

#include "core/module/plugin_mm.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/text/text.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kMainRunes = 1;
constexpr int32_t kOtherRunes = 2;
constexpr int kOwnedColor = 302;
constexpr int kMissingColor = 602;

}  // namespace

RuneMainLogic::RuneMainLogic() : m_model(PluginMM::rune->model) {
  RefreshOn(PluginMM::rune->model->OnDataUpdate);
  ClickOn("btn_list", [] { PluginMM::rune->ShowAdd(); });
  ClickOnData<entity::RuneBase>(&RuneUtils::ShowTipOf);
}

void RuneMainLogic::OnInit() { m_list = mygui_ext::FindChild(sceneObject(), "runelist"); }

void RuneMainLogic::OnRefresh() {
  if (!m_list) return;
  const Array<Ref<entity::RuneBase>> runes = RuneModel::GetRuneList(kMainRunes);
  for (int i = 0; i < runes.size(); ++i) {
    // Slots are numbered from 1 in table order, so the row at index 0 goes to "runeitem1". A row
    // without a slot is skipped.
    const Weak<SceneObject> slot = mygui_ext::FindChild(m_list, Format("runeitem{0}", i + 1), false, false);
    if (!slot) continue;
    // The row stored here is what a click on the slot hands to ShowTipOf.
    mygui_ext::SetData(slot, runes[i]);
    mygui_ext::SetActive(slot, "icon", runes[i]->get);
    // The grey picture lies under the icon.
    mygui_ext::SetActive(slot, "gray", true);
  }
}

RuneOtherLogic::RuneOtherLogic() : m_model(PluginMM::rune->model) {
  RefreshOn(PluginMM::rune->model->OnDataUpdate);
  ClickOnData<entity::RuneBase>(&RuneUtils::ShowTipOf);
}

void RuneOtherLogic::OnInit() { m_list = mygui_ext::FindChild<List>(sceneObject(), "runelist"); }

void RuneOtherLogic::OnRefresh() {
  if (!m_list) return;
  // GetRuneList returns a new list, so sorting it leaves the table's own order alone.
  Array<Ref<entity::RuneBase>> runes = RuneModel::GetRuneList(kOtherRunes);
  // Owned runes first, then the lower order_by: owned 3, missing 1 and owned 2 come out as 2, 3,
  // 1.
  runes.Sort([](const Ref<entity::RuneBase>& a, const Ref<entity::RuneBase>& b) {
    if (a->get != b->get) return a->get;
    return a->order_by < b->order_by;
  });
  m_list->UpdateItems(runes, [](Weak<SceneObject> item, Ref<entity::RuneBase> rune) {
    item->name = Format("runeitem{0}", rune->id);
    const Weak<SceneObject> view = mygui_ext::FindChild(item, "runeitem");
    RuneUtils::UpdateRuneItem(view, rune);
    if (const auto name = mygui_ext::FindChild<Text>(view, "name")) {
      name->set_color(TextStyleUtils::GetColor(rune->get ? kOwnedColor : kMissingColor));
    }
  });
  // Counts marked rows of this kind, not the model's list, which also holds the main runes.
  const int32_t owned = runes.Where([](const auto& rune) { return rune->get; }).size();
  mygui_ext::SetText(sceneObject(), "tip",
                     Lang::GetString("rune_tip1", owned, runes.size(), RuneUtils::OwnedPercent(owned, runes.size())));
}

void RuneLogic::OnInit() { m_tapgroup = FindChild<ToggleGroup>("tap_bar"); }

// `selectID` is static, so a new window opens on the view chosen last. The explicit updateview
// makes the views match it whether or not the selection raises OnChange.
void RuneLogic::OnShow() {
  _main->InitLogic(FindChild("ViewStack/menu_main"));
  _other->InitLogic(FindChild("ViewStack/menu_other"));
  if (m_tapgroup) m_tapgroup->SelectItemById(selectID);
  updateview();
}

void RuneLogic::updateview() {
  // Any id other than Main shows the other view.
  const bool main = selectID == Main;
  SetActive("ViewStack/menu_main", main);
  SetActive("ViewStack/menu_other", !main);
}

void RuneLogic::OnChange(const std::string& id) {
  if (id != "tap_bar" || !m_tapgroup) return;
  const Weak<Toggle> selected = m_tapgroup->GetSelectedItem();
  if (!selected) return;
  // The toggle's node name is the stored id, so the toggles must be named as Main and Other are
  // spelled.
  selectID = selected->sceneObject()->name;
  updateview();
}

}  // namespace dravik
