/*
 * Builds the choice menus: a pop-up beside an anchor, a modal column and a list inside another
 * panel. Each row carries its `SimpleMenuItem` as data, so a tap comes back as the item itself and
 * no index has to be kept. The two panels pass the choice to `ChoicePanel::Choose`, which hides
 * the panel and reports once, while the embedded list stays and reports each tap. The selection
 * mark lives in the shared items, so it reaches the screen only when the rows are filled again.
 */
#include "ui/common/menu/common_menus.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/list/list.h"
#include "util/scene/rect_utils.h"

namespace dravik {
namespace {

// Items are compared by reference, so two with the same title stay distinct. A null `chosen`
// clears every mark.
void MarkOnly(const SimpleMenuItems& items, const Ref<SimpleMenuItem>& chosen) {
  for (const auto& item : items) item->select_flag = item == chosen;
}

SimpleMenuItems TestItems() {
  return {New<SimpleMenuItem>("选项1"), New<SimpleMenuItem>("选项2"), New<SimpleMenuItem>("选项3")};
}

// The anchor in the local space of `space`. The object wins when there is one, and `align_rc` is
// then not read.
Rect AnchorIn(const RectTransform& space, const Weak<SceneObject>& align_go, const Rect& align_rc) {
  if (align_go) {
    const Bounds bounds = rect_ext::CalculateRelativeRectTransformBounds(space, *align_go->rectTransform());
    return Rect::FromMinMax(bounds.min(), bounds.max());
  }
  // A screen point goes through the root camera as a ray. A ray that gives no local point falls
  // back to the default vector.
  const auto local = [&](Vector2 point) {
    return space.RayToLocal(ScreenPointToRay(UIManager::RootCamera(), point)).value_or_default();
  };
  return Rect::FromMinMax(local(align_rc.min()), local(align_rc.max()));
}

void FillButton(Weak<SceneObject> button, Ref<SimpleMenuItem> item) {
  mygui_ext::SetText(button, "Text", item->title);
  rect_ext::SetButtonGray(button, !item->btn_active);
  mygui_ext::SetData(button, item);
}

}  // namespace

ChoicePanel::ChoicePanel(PanelSettings settings, SimpleMenuItems item_list, SimpleMenuSelectHandler callback)
    : MyPanel2(std::move(settings)), item_list(std::move(item_list)) {
  OnSelectdEvent.Add(std::move(callback));
}

void ChoicePanel::Choose(const Ref<SimpleMenuItem>& item) {
  PlayHide();
  // The event is emptied before it is invoked, so a second tap while the panel is still hiding, or
  // one caused by the handler itself, finds nobody to report to.
  std::exchange(OnSelectdEvent, {}).Invoke(item);
}

CommonMenuPanel::CommonMenuPanel(SimpleMenuItems item_list, SimpleMenuSelectHandler callback,
                                 Weak<SceneObject> align_go, Rect align_rc)
    : ChoicePanel({.tree = "common_menu_panel",
                   .depth = PanelDepth::Normal + 1,
                   .effect = ShowEffect::Alpha,
                   .closes_on = {CompId::OUTSIDE},
                   .closes_on_press_below = true,
                   .uncheck_show_hide_time = true},
                  std::move(item_list), std::move(callback)),
      align_go(std::move(align_go)),
      align_rc(align_rc) {
  ClickOnData(&CommonMenuPanel::Pick);
}

void CommonMenuPanel::Show(SimpleMenuItems item_list, SimpleMenuSelectHandler callback, Weak<SceneObject> align_go) {
  ShowNew<CommonMenuPanel>(std::move(item_list), std::move(callback), std::move(align_go), Rect());
}

void CommonMenuPanel::Show(SimpleMenuItems item_list, SimpleMenuSelectHandler callback, Vector2 align_pos,
                           Vector2 align_size) {
  // The corners are the position and the position plus the size: (300, 400) with (200, 10) spans
  // to (500, 410).
  ShowNew<CommonMenuPanel>(std::move(item_list), std::move(callback), nullptr,
                           Rect::FromMinMax(align_pos, align_pos + align_size));
}

void CommonMenuPanel::ShowTest() { Show(TestItems(), nullptr, Input::MousePosition(), {200, 10}); }

void CommonMenuPanel::OnRefresh() {
  sceneObject()->GetComponent<List>()->UpdateItems(item_list, UpdateItem);
  SetMenuPos(this, align_go, align_rc, "abcdef");
}

void CommonMenuPanel::Pick(const Ref<SimpleMenuItem>& item) {
  MarkOnly(item_list, item);
  Choose(item);
}

void CommonMenuPanel::SetMenuPos(const Weak<MyPanel2>& panel, const Weak<SceneObject>& align_go, const Rect& align_rc,
                                 std::string_view align_order) {
  const Weak<SceneObject> root = panel->sceneObject();
  // The rows have just changed, so the layout is rebuilt at once. Otherwise the menu would be
  // placed by its former size.
  root->GetComponent<UIState>()->RebuildSelfLayout(true);
  const Weak<RectTransform> menu = root->rectTransform();
  // Anchor, menu position and bounds must share one space, that of the menu's parent.
  const Weak<RectTransform> parent = root->Parent()->rectTransform();
  // Set before the menu is measured, so that its rectangle and its anchored position both refer to
  // the same corner.
  menu->SetPivot({0, 0});
  menu->SetAnchoredPosition(RectUtils::GetDropDownRect(parent->LocalRect(), menu->LocalRect(),
                                                       AnchorIn(*parent, align_go, align_rc), align_order));
}

// Sets every part of the row on each call, in both directions, so a row that showed another item
// keeps nothing of it.
void CommonMenuPanel::UpdateItem(Weak<SceneObject> go, Ref<SimpleMenuItem> data) {
  mygui_ext::SetText(go, "Text", data->title);
  rect_ext::SetGrayAll(go, !data->btn_active, true, false);
  go->GetComponent<Button>()->set_enabled(data->btn_active);
  setItemIcon(go, data);
  // The "select" part is optional. It has an icon and a text of its own, which must be filled as
  // well.
  if (const Weak<SceneObject> select = mygui_ext::FindChild(go, "select", false, false)) {
    select->SetActive(data->select_flag);
    setItemIcon(select, data);
    mygui_ext::SetText(select, "Text", data->title);
  }
  mygui_ext::SetData(go, data);
}

void CommonMenuPanel::setItemIcon(const Weak<SceneObject>& parentgo, const Ref<SimpleMenuItem>& data) {
  if (const auto icon = mygui_ext::FindChild(parentgo, "icon", false, false)) {
    mygui_ext::SetSpriteAndActive(icon, data->icon);
  }
}

CommonMenuPanel2::CommonMenuPanel2(std::string title, std::string tips, SimpleMenuItems item_list,
                                   SimpleMenuSelectHandler callback)
    : ChoicePanel(Dialog("common_menu2", {.effect = ShowEffect::Alpha}), std::move(item_list), std::move(callback)),
      title(std::move(title)),
      tip(std::move(tips)) {
  // Bound straight to `Choose`: unlike the pop-up, this panel leaves `select_flag` as the caller
  // set it.
  ClickOnData(&CommonMenuPanel2::Choose);
}

void CommonMenuPanel2::Show(std::string title, std::string tips, SimpleMenuItems item_list,
                            SimpleMenuSelectHandler callback) {
  ShowNew<CommonMenuPanel2>(std::move(title), std::move(tips), std::move(item_list), std::move(callback));
}

void CommonMenuPanel2::ShowTest() { Show("", "升级建筑让领主升级可获得体力奖励", TestItems(), nullptr); }

void CommonMenuPanel2::OnRefresh() {
  _buttons->UpdateItems(item_list, FillButton);
  SetText("title/Text", title);
  SetTextAndActive("tip", tip);
}

void CommonMenuLogic::SelectItem(const Ref<SimpleMenuItem>& data) { MarkOnly(item_list, data); }

void CommonMenuLogic::updateview() {
  const Weak<List> list = FindChild<List>("list");
  list->RemoveAllItems();
  list->UpdateItems(item_list, CommonMenuPanel::UpdateItem);
}

// The mark is set before the report, so a handler that calls `updateview` already draws the new
// choice. The event is kept, unlike in `ChoicePanel::Choose`.
void CommonMenuLogic::Pick(const Ref<SimpleMenuItem>& item) {
  SelectItem(item);
  OnSelectdEvent.Invoke(item);
}

}  // namespace dravik
