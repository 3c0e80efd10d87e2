/*
 * Runs a message box with up to three answers, a cancel and a close, each with its own callback.
 * StartShowPanel either repeats a remembered answer without showing the box, or shows it. While it
 * is open, OnUpdate can press the first button when a deadline passes. The ways out run their
 * callback before they hide the box, which ConfirmContinueWithTitle relies on to read the answer.
 */
#include "ui/common/common_message_panel.h"

#include "core/module/base_mm.h"
#include "platform/host/clock.h"
#include "resource/managers/sound_manager.h"
#include "ui/framework/panel/deep_dim.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"

namespace dravik {
namespace {

constexpr int kActionButtons = 3;

// Buttons count from 1, so 1, 2 and 3 give the bits 1, 2 and 4, and 0 is left to mean that nothing
// is remembered.
constexpr int32_t BitOf(int btn_index) { return 1 << (btn_index - 1); }

}  // namespace

CommonMessagePanel::CommonMessagePanel(std::string stylename)
    : MyPanel2(Dialog(std::move(stylename), {.depth = PanelDepth::ComfirmPanel,
                                             .effect = ShowEffect::CommonMessagePanel,
                                             .background_color = kDeepDim,
                                             .uncheck_show_hide_time = true})) {
  // The close button answers `Callback_close` alone, which the box's other ways out do not: each button answers its
  // own, and the back key as `need_invokecancel` says. So the close stays a method and not a hook of every hiding.
  ClickOn(CompId::BTN_EXIT, &CommonMessagePanel::Close);
  ClickOn("btn1", {this, [this] { Answer(1); }});
  ClickOn("btn2", {this, [this] { Answer(2); }});
  ClickOn("btn3", {this, [this] { Answer(3); }});
  ClickOn("btn_no", &CommonMessagePanel::Cancel);
}

void CommonMessagePanel::StartShowPanel() {
  RemoveFlag("CommonMessagePanel/btn1");
  for (int btn_index = 1; btn_index <= kActionButtons; ++btn_index) {
    if (DialogFlagDic.Get(dialog_id) & BitOf(btn_index)) return CallbackOf(btn_index)();
  }
  Show();
}

void CommonMessagePanel::OnRefresh() {
  UpdatePanel();
  SetActive("content", !intro.empty());
  _content->set_alignment(intro_align);
  _remember->SetActive(!dialog_id.empty());

  btn1_timeout_txt = CountDownSuffix();
  SetTextAndActive("btn_group/btn1", btn1_title + btn1_timeout_txt);
  SetTextAndActive("btn_group/btn2", btn2_title);
  SetTextAndActive("btn_group/btn3", btn3_title);
  SetTextAndActive("btn_group/btn_no", btn_cancel_title);
  SetActive("btn_exit", showCloseBtn);
}

void CommonMessagePanel::UpdatePanel() {
  SetTextAndActive("title/Text", title);
  SetActive("title", !title.empty());
  SetText("content", intro);
}

// `auto_confirm_time` is a moment on the host's clock, not a duration, and 0 turns the countdown
// off. With 130 set and the clock at 124.3, the suffix is " (5)".
std::string CommonMessagePanel::CountDownSuffix() const {
  return auto_confirm_time > 0 ? Format(" ({0})", TruncToInt(auto_confirm_time - HostClock::Time())) : "";
}

void CommonMessagePanel::OnUpdate() {
  if (auto_confirm_time <= 0) return;
  if (HostClock::Time() > auto_confirm_time) {
    // Cleared before the callback, so that a later update cannot confirm a second time.
    auto_confirm_time = 0;
    Guarded([&] { Callback_fn1(); });
    PlayHide();
  } else if (const std::string suffix = CountDownSuffix(); suffix != btn1_timeout_txt) {
    btn1_timeout_txt = suffix;
    SetText("btn_group/btn1", btn1_title + suffix);
  }
}

void CommonMessagePanel::Cancel() {
  Guarded([&] { Callback_cancel(); });
  PlayHide();
}

void CommonMessagePanel::Close() {
  Guarded([&] { Callback_close(); });
  PlayHide();
}

bool CommonMessagePanel::OnPressBack() {
  if (!canExit) return true;
  // Without `need_invokecancel` the box hides and no callback learns of it.
  if (need_invokecancel) Guarded([&] { (Callback_close ? Callback_close : Callback_cancel)(); });
  PlayHide();
  return true;
}

Action<> CommonMessagePanel::CallbackOf(int btn_index) const {
  return btn_index == 1 ? Callback_fn1 : btn_index == 2 ? Callback_fn2 : Callback_fn3;
}

void CommonMessagePanel::Answer(int btn_index) {
  BaseMM::sound->PlayUISound("click");
  // The tick is read while the box is still up. Only the three answer buttons come through here,
  // so a cancel, a close or a countdown is not remembered.
  UpdateRemberBtn(btn_index);
  Guarded([&] { CallbackOf(btn_index)(); });
  PlayHide();
}

void CommonMessagePanel::UpdateRemberBtn(int btn_index) {
  if (dialog_id.empty()) return;
  const bool is_ticked = _remember->GetComponentInChildren<Toggle>()->isOn();
  // An answer without the tick stores 0, which also clears an earlier choice. Ticked with button 2
  // it stores 2, and the next StartShowPanel runs `Callback_fn2` at once.
  DialogFlagDic.Set(dialog_id, is_ticked ? BitOf(btn_index) : 0);
}

Routine CommonMessagePanel::ConfirmContinue(std::string desc, std::string dialogId) {
  return ConfirmContinueWithTitle(std::move(desc), {}, std::move(dialogId));
}

Routine CommonMessagePanel::ConfirmContinueWithTitle(std::string desc, std::string title, std::string dialogId) {
  // Shared, because the box's callback holds it as well and may outlive this routine.
  const auto pass = std::make_shared<bool>(false);
  const Box box = ShowYesNo(title, desc, [pass] { *pass = true; }, nullptr, dialogId);
  while (box->IsShow()) co_yield 0;
  // Any way out but yes stops the task that is waiting, so the steps after the question do not
  // run.
  if (!*pass) Task::StopCurrent();
}

}  // namespace dravik
