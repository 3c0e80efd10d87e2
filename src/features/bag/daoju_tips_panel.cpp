/*
 * Shows the tip of one item with a single action button and, for items used in batches, a number
 * input. Whether the setup has iteminfo decides the drawing: with it come sharing, expiry, the
 * lock and use, without it just the caller's own action. UpdateNumber is the common path for
 * changes of the number and keeps the ten-step buttons in line with its bounds. A press on the
 * main button runs Act and then hides the tip.
 */
#include "features/bag/daoju_tips_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/chat/chat_control.h"
#include "features/equip/equip_control.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "ui/common/menu/common_menus.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/compound/number_input.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr int32_t kSecondsADay = 86400;

/// Whole days left, counting a part of one as one; none once it has expired.
int64_t DaysLeft(int32_t use_expire) {
  // Widened to 64 bits before the subtraction, so the difference cannot overflow.
  const int64_t left = int64_t{use_expire} - TimeUtils::GetServerTimeSec();
  if (left <= 0) return 0;
  // Whole days, but at least one while time is left: 200000 seconds give 2, and 3600 seconds give
  // 1 instead of 0.
  const int64_t days = left / kSecondsADay;
  return days == 0 ? 1 : days;
}

/// The level that the item's feature opens at. The locks carry no level from the server, so a lock without one says
/// what opens it instead of "level 0".
std::string LockText(int32_t function_id) {
  // An id without info takes the same way out as a lock without a level: the general tip.
  const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(function_id);
  if (info && info->level_limit > 0) return Lang::GetString("package_item_validlevel", info->level_limit);
  return PluginMM::funopen->GetFuncNotOpenTip(function_id);
}

}  // namespace

DaojuTipsPanel::DaojuTipsPanel(DaojuTipSetup setup)
    : MyPanel2(Dialog("daoju_tips_panel", {.closes_on = {CompId::OUTSIDE}, .uncheck_show_hide_time = true})),
      setup(std::move(setup)) {
  ClickOn("btn1", &DaojuTipsPanel::UseAndHide);
  ClickOn("btn_share", &DaojuTipsPanel::Share);
  ClickOn("btn_addten", &DaojuTipsPanel::AddTen);
  ClickOn("btn_delten", &DaojuTipsPanel::TakeTen);
  // The input moves the number itself; Recount passes a change of zero, which brings the ten-step
  // buttons up to date.
  ClickOn("btn_add", &DaojuTipsPanel::Recount);
  ClickOn("btn_del", &DaojuTipsPanel::Recount);
}

// An item of no row has nothing to show, and opens nothing.
Ref<DaojuTipsPanel> DaojuTipsPanel::ShowPanel(DaojuTipSetup setup) {
  if (!setup.equipbase) {
    Log::LogError(Format("item tip: no row of item {0}", setup.iteminfo ? *setup.iteminfo->equip_id : 0));
    return nullptr;
  }
  // The panel reads equipbase without a check from here on, which the test above allows; iteminfo
  // may still be null.
  return ShowNew<DaojuTipsPanel>(std::move(setup));
}

void DaojuTipsPanel::callback(int32_t selindex) {
  // Takes 1 for the world channel and 2 for the guild, as Share sets them. It needs iteminfo,
  // which holds because the share button is shown only for an item that has it.
  PluginMM::chat->SendItemShare(selindex, setup.iteminfo->equip_id, 0);
}

void DaojuTipsPanel::OnRefresh() {
  _is_max = false;
  // Hidden at first, since PrepareNumber, which shows it, runs on just one of the branches below.
  SetActive("input_bar", false);
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = setup.equipbase;
  box->num = setup.iteminfo ? *setup.iteminfo->stack_num : 0;
  ItemUtils::UpdateItemBoxBase(_box, box);
  SetText("topbox/name", setup.equipbase->title);
  if (setup.iteminfo) {
    SetActive("btn_share", true);
    const int32_t expire = PluginMM::equip->model->GetEquip(setup.iteminfo->ch_equip_id, setup.equipbase)->use_expire;
    // A value below 1 means no expiry, and the line is hidden. An item already expired still shows
    // it, with 0 days.
    SetActive("topbox/validtime", expire >= 1);
    if (expire >= 1) SetText("topbox/validtime", Lang::GetString("package_item_validtime", DaysLeft(expire)));
    const bool open = PluginMM::funopen->IsFuncOpen(setup.equipbase->open_function_id);
    SetActive("topbox/validlevel", !open);
    if (!open) SetText("topbox/validlevel", LockText(setup.equipbase->open_function_id));
    // Tested before is_use, so a discount item keeps its button even while its feature is locked;
    // the lock text above still shows.
    if (setup.equipbase->equip_sort_id == EquipDefs::EQUIP_SORT_ID_DISCOUNT) {
      SetTextAndActive("btn1/Text", Lang::GetString("package_tip_summon_discount"));
      SetActive("btn1", true);
    } else if (setup.equipbase->is_use == 1) {
      // A usable item loses its button while its feature is locked, which also means that Act
      // never reads a number that PrepareNumber has not set up for a batch.
      SetActive("btn1", open);
      if (open) {
        SetText("btn1/Text", setup.Button_text1.empty() ? Lang::GetString("package_tip_use") : setup.Button_text1);
        if (setup.equipbase->is_use_batch == 1) PrepareNumber();
      }
    } else {
      // For an item that cannot be used, the caller's caption alone brings up the button. Without
      // a callback, pressing it just closes the tip.
      SetActive("btn1", !setup.Button_text1.empty());
      SetText("btn1/Text", setup.Button_text1);
    }
  } else {
    // Outside the bag the callback decides, not the caption: without a caption the button reads as
    // a confirmation, and without a callback it is hidden.
    SetActive("btn1", static_cast<bool>(setup.Button_callback1));
    SetText("btn1/Text", setup.Button_text1.empty() ? Lang::GetString("package_tip_confirm") : setup.Button_text1);
    SetActive("topbox/validlevel", false);
    SetActive("topbox/validtime", false);
    SetActive("btn_share", false);
  }
  SetActive("lock_tips", !setup.lock_text.empty());
  SetText("lock_tips/Text", setup.lock_text);
  SetText("content", setup.equipbase->intro);
}

void DaojuTipsPanel::PrepareNumber() {
  SetActive("input_bar", true);
  const int64_t held = PluginMM::package->model->GetItemNum(setup.equipbase->id);
  // The count as a 32-bit number, held at its limit rather than wrapped.
  int32_t most = static_cast<int32_t>(std::clamp<int64_t>(held, 0, std::numeric_limits<int32_t>::max()));
  // The caller's cap can only lower the limit: 250 held with a cap of 30 allow 30, while a cap of
  // 0 leaves 250.
  if (setup.max_num >= 1 && setup.max_num < most) most = setup.max_num;
  _input->SetMinValue(1);
  _input->SetMaxValue(most);
  _input->set_value(1);
  // Goes by the number held, not by the capped limit: 250 held with a cap of 30 still turn the
  // ten-step button into the maximum button.
  if (held >= 100) {
    _is_max = true;
    SetText("btn_addten/Text", "MAX");
  }
  UpdateNumber(0);
}

void DaojuTipsPanel::UpdateNumber(int32_t num_changed) {
  // In 64 bits, so that a number near the 32-bit limit can take the tens added here and below
  // without wrapping.
  const int64_t target = int64_t{_input->value()} + num_changed;
  // Asks whether one more step would fit after this one. With a limit of 25 the number goes 1, 11,
  // 21, and at 21 the add button turns grey because 31 is too many.
  const bool can_add = target + 10 <= _input->MaxValue();
  const bool can_take = target - 10 >= _input->MinValue();
  mygui_ext::SetCommButtonGray(FindChild("btn_addten"), !can_add);
  SetInteractable("btn_addten", can_add);
  mygui_ext::SetCommButtonGray(FindChild("btn_delten"), !can_take);
  SetInteractable("btn_delten", can_take);
  // A target outside the bounds is dropped, not clamped: taking ten from 5 leaves 5.
  if (target >= _input->MinValue() && target <= _input->MaxValue()) _input->set_value(target);
}

void DaojuTipsPanel::Act() {
  // The caller's callback goes first and replaces the item's own action, for discount items too.
  if (setup.Button_callback1) {
    setup.Button_callback1(setup.iteminfo, setup.equipbase, _input->value());
  } else if (setup.equipbase->equip_sort_id == EquipDefs::EQUIP_SORT_ID_DISCOUNT) {
    PluginMM::hero_summon->ShowSummonListPanel();
  } else if (setup.equipbase->is_use == 1 && setup.iteminfo) {
    PluginMM::equip->model->SendUse(setup.iteminfo, setup.equipbase->is_use_batch == 1 ? _input->value() : 1, 0);
  }
}

void DaojuTipsPanel::UseAndHide() {
  // Runs before Hide, so the action reads the number while the tip is still up.
  Act();
  Hide();
}

void DaojuTipsPanel::Share() {
  // The tip's own two-entry menu, guild always offered and chat not checked first, and not the chat's share menu.
  CommonMenuPanel::Show(
      {New<SimpleMenuItem>(Lang::GetString("chat_world"), 1), New<SimpleMenuItem>(Lang::GetString("chat_gang"), 2)},
      {this, [this](const Ref<SimpleMenuItem>& entry) { callback(entry->data.To<int32_t>()); }},
      FindChild("btn_share"));
}

void DaojuTipsPanel::AddTen() {
  if (!_is_max) return UpdateNumber(10);
  _input->set_value(_input->MaxValue());
  // The number is already at its limit; a change of zero is passed to grey the add button and free
  // the other one.
  UpdateNumber(0);
}

}  // namespace dravik
