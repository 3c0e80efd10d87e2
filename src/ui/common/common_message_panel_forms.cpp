/*
 * Turns the many argument lists callers use for a message box into one `Form`, and the `Form` into
 * a box. Each named form sets button texts and callbacks, leaves the other fields at their
 * defaults and hands over to `Show`, which copies everything into a new box and then starts it. A
 * callback outlives its button: an empty text hides the button, but the back key can still reach a
 * cancel callback, and `ShowOk` relies on that. The designated initialisers have to follow the
 * order in which `Form` declares its fields, or they do not compile.
 */
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"

namespace dravik {
namespace {

using Box = CommonMessagePanel::Box;
using Title = CommonMessagePanel::Title;

// Only an empty text is replaced, and only then is the key looked up; a single space counts as a
// text and stays.
std::string TextOr(const std::string& text, std::string_view key) { return text.empty() ? Lang::GetString(key) : text; }
// Keeps the first button visible, since an empty text would hide it.
std::string OrOk(const std::string& text) { return TextOr(text, "btn_ok"); }
std::string Yes() { return Lang::GetString("btn_shile"); }
std::string No() { return Lang::GetString("btn_bule"); }

}  // namespace

// The returned box may already be finished: if its dialog id has a remembered answer, that
// callback has run before this returns.
Box CommonMessagePanel::Show(const Title& title, std::string text, const Form& form) {
  const Box box = New<CommonMessagePanel>(form.style);
  // Three cases: `{}` gives no title, "" gives the text of "common_tishi", and "Sale" stays
  // "Sale". Forms that take a plain string can never pass `{}`, so their boxes always ask for a
  // title.
  box->title = title ? TextOr(*title, "common_tishi") : "";
  box->intro = std::move(text);
  box->intro_align = form.align;
  box->btn1_title = form.first.text;
  box->btn2_title = form.second.text;
  box->btn3_title = form.third.text;
  box->btn_cancel_title = form.cancel.text;
  box->Callback_fn1 = form.first.callback;
  box->Callback_fn2 = form.second.callback;
  box->Callback_fn3 = form.third.callback;
  box->Callback_cancel = form.cancel.callback;
  box->Callback_close = form.close;
  box->dialog_id = form.dialog_id;
  // The seconds become a point on the game's clock, counted from the making of the box: 10 at
  // clock time 250 gives 260. Zero and negative timeouts give 0, so no timer runs.
  box->auto_confirm_time = form.timeout_sec >= 1 ? HostClock::Time() + form.timeout_sec : 0;
  box->showCloseBtn = form.show_close;
  box->need_invokecancel = form.invoke_cancel;
  box->canExit = form.can_exit;
  // Has to come after the fields are set: it may run a remembered callback at once, and for that
  // it needs `dialog_id` and the callbacks.
  box->StartShowPanel();
  return box;
}

// `fn_cancel` is given twice so that "btn_exit", which answers only `Callback_close`, counts as a
// no just like "btn_no".
Box CommonMessagePanel::ShowYesNo(std::string title, std::string desc, Action<> fn_ok, Action<> fn_cancel,
                                  std::string dialogId, int32_t confirm_timeout_sec) {
  return Show(title, desc,
              {.first = {Yes(), fn_ok},
               .cancel = {No(), fn_cancel},
               .close = fn_cancel,
               .dialog_id = dialogId,
               .timeout_sec = confirm_timeout_sec});
}

// The close button has its own callback here. If `close_fun` is null, "btn_exit" runs nothing,
// while the back key falls back to `fn_cancel`.
Box CommonMessagePanel::ShowYesNo2(std::string title, std::string desc, Action<> fn_ok, Action<> fn_cancel,
                                   Action<> close_fun, std::string dialogId, int32_t confirm_timeout_sec) {
  return Show(title, desc,
              {.first = {Yes(), fn_ok},
               .cancel = {No(), fn_cancel},
               .close = close_fun,
               .dialog_id = dialogId,
               .timeout_sec = confirm_timeout_sec});
}

// An empty `btn_1` or `btn_2` takes the usual text, so neither button can be hidden through this
// form.
Box CommonMessagePanel::ShowYesNo3(std::string title, std::string desc, Action<> fn_ok, Action<> fn_cancel,
                                   Action<> fn_close, std::string btn_1, std::string btn_2, std::string dialogId,
                                   int32_t confirm_timeout_sec) {
  return Show(title, desc,
              {.first = {TextOr(btn_1, "btn_shile"), fn_ok},
               .cancel = {TextOr(btn_2, "btn_bule"), fn_cancel},
               .close = fn_close,
               .dialog_id = dialogId,
               .timeout_sec = confirm_timeout_sec});
}

// The cancel entry has no text and so no button; it is there for the back key, which turns to
// `cancel` because `close` is not set.
Box CommonMessagePanel::ShowOk(std::string title, std::string desc, Action<> surefun, std::string dialogId,
                               int32_t confirm_timeout_sec, TextAnchor intro_align) {
  return Show(title, desc,
              {.first = {Yes(), surefun},
               .cancel = {"", surefun},
               .dialog_id = dialogId,
               .timeout_sec = confirm_timeout_sec,
               .align = intro_align});
}

// `surefun` is also the close callback, because the close button stays visible. `btnstr` is passed
// on as it is, so an empty one hides the first button and leaves the close button.
Box CommonMessagePanel::ShowOkNoClose(std::string title, std::string desc, std::string btnstr, Action<> surefun) {
  return Show(title, desc, {.first = {btnstr, surefun}, .cancel = {"", surefun}, .close = surefun, .can_exit = false});
}

// An empty `Form` has four empty texts, so all four buttons are hidden. The close button and the
// back key still work and run no callback.
Box CommonMessagePanel::ShowNoButton(std::string title, std::string desc) { return Show(title, desc, {}); }

// Differs from `ShowCustom1NoCancel` only in the title, which cannot be absent here.
Box CommonMessagePanel::ShowOneButton(std::string title, std::string desc, std::string btn_str, Action<> surefun) {
  return Show(title, desc, {.first = {OrOk(btn_str), surefun}});
}

// The cancel button always shows, with the usual text, and shares its callback with the close
// button and the back key.
Box CommonMessagePanel::ShowCustom1(Title title, std::string desc, std::string btnstring, Action<> callback_fun,
                                    Action<> callback_cancel, int32_t confirm_timeout_sec) {
  return Show(title, desc,
              {.first = {OrOk(btnstring), callback_fun},
               .cancel = {No(), callback_cancel},
               .close = callback_cancel,
               .timeout_sec = confirm_timeout_sec});
}

// Only the first text has a fallback: an empty `btn2string` hides the second button.
Box CommonMessagePanel::ShowCustom2Cancel(Title title, std::string desc, std::string btn1string, std::string btn2string,
                                          Action<> callback_fun1, Action<> callback_fun2, Action<> callback_cancel) {
  return Show(title, desc,
              {.first = {OrOk(btn1string), callback_fun1},
               .second = {btn2string, callback_fun2},
               .cancel = {No(), callback_cancel},
               .close = callback_cancel});
}

// `callback_cancel` has no button of its own; it is set as `close`, so the close button and the
// back key run it.
Box CommonMessagePanel::ShowCustom3NoCancel(Title title, std::string desc, std::string btn1string,
                                            std::string btn2string, std::string btn3string, Action<> callback_fun1,
                                            Action<> callback_fun2, Action<> callback_fun3, Action<> callback_cancel) {
  return Show(title, desc,
              {.style = "common_message_panel2",
               .first = {OrOk(btn1string), callback_fun1},
               .second = {btn2string, callback_fun2},
               .third = {btn3string, callback_fun3},
               .close = callback_cancel});
}

// With no close button and no `close`, the back key runs `cancel_fun`. If `need_invokecancel` is
// false it still closes the box, but runs nothing.
Box CommonMessagePanel::ShowCustom1AndCancel(Title title, std::string desc, std::string btn1string,
                                             std::string cancelstring, Action<> callback_fun1, Action<> cancel_fun,
                                             bool need_invokecancel) {
  return Show(title, desc,
              {.first = {OrOk(btn1string), callback_fun1},
               .cancel = {cancelstring, cancel_fun},
               .show_close = false,
               .invoke_cancel = need_invokecancel});
}

// `need_invokecancel` concerns only the back key; the close button runs `Close_fun` either way.
Box CommonMessagePanel::ShowCustom1AndClose(Title title, std::string desc, std::string btn1string,
                                            Action<> callback_fun1, Action<> Close_fun, bool need_invokecancel) {
  return Show(title, desc,
              {.first = {OrOk(btn1string), callback_fun1}, .close = Close_fun, .invoke_cancel = need_invokecancel});
}

// The back key prefers `Close_fun` and runs `cancel_fun` only when that is null.
Box CommonMessagePanel::ShowCustom1AndCancelAndClose(Title title, std::string desc, std::string btn1string,
                                                     std::string cancelstring, Action<> callback_fun1,
                                                     Action<> cancel_fun, Action<> Close_fun, bool need_invokecancel) {
  return Show(title, desc,
              {.first = {OrOk(btn1string), callback_fun1},
               .cancel = {cancelstring, cancel_fun},
               .close = Close_fun,
               .invoke_cancel = need_invokecancel});
}

// Leaving by the close button or the back key runs neither callback, so the caller is not told of
// it.
Box CommonMessagePanel::ShowCustom2NoCancel(Title title, std::string desc, std::string btn1string,
                                            std::string btn2string, Action<> callback_fun1, Action<> callback_fun2) {
  return Show(title, desc, {.first = {OrOk(btn1string), callback_fun1}, .second = {btn2string, callback_fun2}});
}

Box CommonMessagePanel::ShowCustom1NoCancel(Title title, std::string desc, std::string btn1string,
                                            Action<> callback_fun1) {
  return Show(title, desc, {.first = {OrOk(btn1string), callback_fun1}});
}

// The widest form, passing its arguments on unchanged: unlike in the `ShowCustom` forms, an empty
// `btn_title1` hides the first button.
Box CommonMessagePanel::ShowPanel(Title title, std::string desc, Action<> callback_fun1, Action<> callback_fun2,
                                  Action<> callback_fun3, Action<> callback_cancel, std::string btn_title1,
                                  std::string btn_title2, std::string btn_title3, std::string btn_cancel,
                                  Action<> fu_close, std::string dialogId, int32_t confirm_timeout_sec,
                                  TextAnchor intro_align, bool showClosebtn) {
  return Show(title, desc,
              {.first = {btn_title1, callback_fun1},
               .second = {btn_title2, callback_fun2},
               .third = {btn_title3, callback_fun3},
               .cancel = {btn_cancel, callback_cancel},
               .close = fu_close,
               .dialog_id = dialogId,
               .timeout_sec = confirm_timeout_sec,
               .align = intro_align,
               .show_close = showClosebtn});
}

}  // namespace dravik
