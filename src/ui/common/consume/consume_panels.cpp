/*
 * Asks the player to confirm a cost, showing an icon and two amounts for each thing spent. The
 * static makers store the rows in a new dialog and then call `StartShowPanel`, which either
 * confirms at once or shows the dialog; `OnRefresh` later writes the stored values to the screen.
 * The "do not ask again" flags live in a static map of each dialog class, which the shared base
 * reaches by reference, so an id skipped in one class is still asked in the other.
 */
#include "ui/common/consume/consume_panels.h"

#include "data/defs/equip_defs.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using Dialog = CommonConsumePanel::Dialog;

// The icon is set twice because each amount has its own copy beside it: "arrtir1" holds the left
// amount, "arrtir" the right.
void FillRow(const Weak<SceneObject>& row, std::string_view icon, int64_t left, int64_t right) {
  mygui_ext::SetRawImage(row, "arrtir1/icon", icon);
  mygui_ext::SetRawImage(row, "arrtir/icon", icon);
  mygui_ext::SetText(row, "arrtir1/text", left);
  mygui_ext::SetText(row, "arrtir/text", right);
}

}  // namespace

// `skipped` is kept by reference and has to outlive the dialog, which the static maps of the
// derived classes do. "btn_no" closes without running the callback.
ConsumeDialog::ConsumeDialog(std::string res_name, Flags& skipped)
    : MyPanel2(MyPanel2::Dialog(
          std::move(res_name),
          {.depth = PanelDepth::Alert, .effect = ShowEffect::CommonMessagePanel, .closes_on = {"btn_no"}})),
      _skipped(skipped) {
  ClickOn("btn_yes", &ConsumeDialog::Confirm);
}

void ConsumeDialog::StartShowPanel(std::string desc, Action<> fn_ok, std::string dialogId) {
  _intro = std::move(desc);
  _call_back = std::move(fn_ok);
  _dialog_id = std::move(dialogId);
  // An empty id is never looked up, so such a dialog always shows. On a skip, the callback runs
  // before the maker returns its dialog.
  if (!_dialog_id.empty() && _skipped.Get(_dialog_id)) _call_back();
  else Show();
}

void ConsumeDialog::OnRefresh() {
  mygui_ext::SetText(_intro_text.get(), _intro);
  // Hides the toggle's parent, and with it everything beneath, when there is no id to remember the
  // choice under.
  _skip->Parent()->SetActive(!_dialog_id.empty());
}

void ConsumeDialog::OnChange(const std::string& id) {
  // Written as soon as the toggle changes, not on confirming; switching it off again stores false,
  // so the id is asked as before.
  if (id == "toggle_item") _skipped.Set(_dialog_id, FindChild<Toggle>(id)->isOn());
}

void ConsumeDialog::Confirm() {
  Guarded(_call_back);
  PlayHide();
}

// The rows are set before `StartShowPanel`, since that may show the dialog and `OnRefresh` reads
// them.
Dialog CommonConsumePanel::Ask(std::string desc, Row first, Row second, Action<> fn_ok, std::string dialogId) {
  const Dialog dialog = New<CommonConsumePanel>();
  dialog->_first = std::move(first);
  dialog->_second = std::move(second);
  dialog->StartShowPanel(std::move(desc), std::move(fn_ok), std::move(dialogId));
  return dialog;
}

Dialog CommonConsumePanel::ShowPanel(std::string desc, int32_t left_value, int32_t right_value, Action<> fn_ok,
                                     std::string dialogId) {
  return ShowPanel(desc, EquipDefs::FUNCTION_EQUIP_ID_GOLD, left_value, right_value, fn_ok, dialogId);
}

Dialog CommonConsumePanel::ShowPanel(std::string desc, int32_t equip_id, int32_t left_value, int32_t right_value,
                                     Action<> fn_ok, std::string dialogId) {
  // The default `Row()` has item id 0, which hides the second row.
  return Ask(desc, {equip_id, "", left_value, right_value}, Row(), fn_ok, dialogId);
}

Dialog CommonConsumePanel::ShowPanel(std::string desc, int32_t equip_id1, int32_t equip1_left_value,
                                     int32_t equip1_right_value, int32_t equip_id2, int32_t equip2_left_value,
                                     int32_t equip2_right_value, Action<> fn_ok, std::string dialogId) {
  return Ask(desc, {equip_id1, "", equip1_left_value, equip1_right_value},
             {equip_id2, "", equip2_left_value, equip2_right_value}, fn_ok, dialogId);
}

Dialog CommonConsumePanel::ShowPanel2(std::string desc, std::string equip_id_res1, int32_t equip1_left_value,
                                      int32_t equip1_right_value, std::string equip_id_res2, int32_t equip2_left_value,
                                      int32_t equip2_right_value, Action<> fn_ok, std::string dialogId) {
  // Any id but 0 would do: it only keeps the row visible, as the given texture takes the place of
  // the item's icon. With an empty texture, `SetEquipInfo` would ask for the icon of item 1.
  constexpr int32_t kAnyItem = 1;
  return Ask(desc, {kAnyItem, equip_id_res1, equip1_left_value, equip1_right_value},
             {kAnyItem, equip_id_res2, equip2_left_value, equip2_right_value}, fn_ok, dialogId);
}

void CommonConsumePanel::OnRefresh() {
  ConsumeDialog::OnRefresh();
  SetEquipInfo(_first_row, _first);
  SetEquipInfo(_second_row, _second);
}

void CommonConsumePanel::SetEquipInfo(const Weak<SceneObject>& item, const Row& row) {
  item->SetActive(row.equip_id != 0);
  // Id 0 means no item, so no icon is looked up for it.
  if (row.equip_id == 0) return;
  FillRow(item, row.res_id.empty() ? AtlasNameUtils::GetEquipIcon(row.equip_id) : row.res_id, row.left_value,
          row.right_value);
}

Ref<CommonConsume2Panel> CommonConsume2Panel::ShowPanel(std::string desc, Array<Ref<ConsumeEquip>> equips,
                                                        Action<> fn_ok, std::string dialogId) {
  const auto dialog = New<CommonConsume2Panel>();
  dialog->_equips = std::move(equips);
  dialog->StartShowPanel(std::move(desc), std::move(fn_ok), std::move(dialogId));
  return dialog;
}

void CommonConsume2Panel::OnRefresh() {
  ConsumeDialog::OnRefresh();
  // `SetEquipInfo` is static, so filling a row needs only the row and its entry, not the dialog.
  _rows->UpdateItems(_equips, SetEquipInfo);
}

// `equip_id` plays no part here: the texture is used as given, and an id of 0 does not hide the
// row.
void CommonConsume2Panel::SetEquipInfo(Weak<SceneObject> item, Ref<ConsumeEquip> equip) {
  FillRow(item, equip->res_id, equip->left, equip->right);
}

}  // namespace dravik
