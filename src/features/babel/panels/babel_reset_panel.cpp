/*
 * Draws one set of options as a dialog: texts, a reward list when there is one, and an action
 * button. OnRefresh fills the list with boxes that start hidden, then hands that list to the
 * tollgate's reveal task. The button goes through Get, which marks the panel as answered before
 * hiding it, and OnPlayHide reads that mark to tell a plain close from an answer.
 */
#include "features/babel/panels/babel_reset_panel.h"

#include "core/module/plugin_mm.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int32_t kResetRevealed = 8;

}  // namespace

BabelResetPanel::BabelResetPanel(BabelResetOptions options)
    : MyPanel2(Dialog("douman_grade_table")), options(std::move(options)) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_get", &BabelResetPanel::Get);
}

// No event redraws it: the reveal of the rewards follows the drawing of the showing.
void BabelResetPanel::OnRefresh() {
  go_title->set_text(options.title);
  SetText("info/Text", options.desc);
  SetText("info/number", options.num);
  SetTextAndActive("state2", options.desc2);
  SetActive("btn_exit", options.showclose);
  SetText("btn_get/Text", options.buttonstr);
  const bool has_items = !options.equiplist.empty();
  SetActive("title_style4", has_items);
  SetActive("rewards", has_items);
  // Without rewards neither the list nor the reveal task is touched; their nodes have just been
  // hidden.
  if (!has_items) return;
  _list->UpdateItems(options.equiplist, &BabelResetPanel::UpdateReward);
  StartTask("PlayListAnim", TollgateControl::_PlayListAnim(_list.get(), false, kResetRevealed));
}

void BabelResetPanel::UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  const Weak<SceneObject> box = item->Child(0);
  TollgateUtils::UpdateEquipItemV2(box, data);
  mygui_ext::SetActive(box, false);
}

void BabelResetPanel::OnPlayHide() {
  if (!_answered && options.Callback_Close) options.Callback_Close();
}

void BabelResetPanel::Get() {
  // Set before PlayHide, because OnPlayHide reads it; otherwise a confirmed prompt would run
  // Callback_Close as well.
  _answered = true;
  if (options.callback_ok) options.callback_ok();
  PlayHide();
}

}  // namespace dravik
