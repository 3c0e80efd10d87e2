#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Text;

/// The modal message box. `Show` makes a new one of a `Form` and returns it at once; the callbacks, which may be null,
/// run when the player answers. The named forms below are `Show` with the usual texts filled in.
///
/// An empty title stands for the default one, and a `Title` that is absent (`{}`) for none. A box with a dialog id
/// offers to remember the answer: later boxes with that id run its callback at once, and are not shown. After
/// `confirm_timeout_sec` seconds, a box presses its first button itself.
class CommonMessagePanel : public MyPanel2 {
 public:
  using Box = Ref<CommonMessagePanel>;
  using Title = Optional<std::string>;

  explicit CommonMessagePanel(std::string stylename = "common_message_panel");

  /// A button: an empty text hides it.
  struct Choice {
    std::string text;
    Action<> callback;
  };
  /// What sets one box apart from the others.
  struct Form {
    std::string style = "common_message_panel";
    Choice first;
    Choice second;
    Choice third;
    Choice cancel;
    /// The close button's.
    Action<> close;
    std::string dialog_id;
    int32_t timeout_sec = 0;
    TextAnchor align = TextAnchor::UpperCenter;
    bool show_close = true;
    /// The back key runs `close`, or without one `cancel`.
    bool invoke_cancel = true;
    /// The back key closes the box.
    bool can_exit = true;
  };

  /// An empty title stands for the default one here too. Made by `New`, not `ShowNew`: a box whose answer is
  /// remembered is never shown.
  static Box Show(const Title& title, std::string text, const Form& form);
  using MyPanel2::Show;

  static Box ShowYesNo(std::string title, std::string desc, Action<> fn_ok = {}, Action<> fn_cancel = {},
                       std::string dialogId = {}, int32_t confirm_timeout_sec = 0);
  static Box ShowYesNo2(std::string title, std::string desc, Action<> fn_ok = {}, Action<> fn_cancel = {},
                        Action<> close_fun = {}, std::string dialogId = {}, int32_t confirm_timeout_sec = 0);
  static Box ShowYesNo3(std::string title, std::string desc, Action<> fn_ok = {}, Action<> fn_cancel = {},
                        Action<> fn_close = {}, std::string btn_1 = {}, std::string btn_2 = {},
                        std::string dialogId = {}, int32_t confirm_timeout_sec = 0);
  /// The back key runs `surefun` too.
  static Box ShowOk(std::string title, std::string desc, Action<> surefun, std::string dialogId = {},
                    int32_t confirm_timeout_sec = 0, TextAnchor intro_align = TextAnchor::UpperCenter);
  /// It cannot be left without running `surefun`.
  static Box ShowOkNoClose(std::string title, std::string desc, std::string btnstr, Action<> surefun);
  static Box ShowNoButton(std::string title, std::string desc);
  static Box ShowOneButton(std::string title, std::string desc, std::string btn_str, Action<> surefun);

  // In these an empty text makes the first button "OK".
  static Box ShowCustom1(Title title, std::string desc, std::string btnstring, Action<> callback_fun = {},
                         Action<> callback_cancel = {}, int32_t confirm_timeout_sec = 0);
  static Box ShowCustom2Cancel(Title title, std::string desc, std::string btn1string, std::string btn2string,
                               Action<> callback_fun1 = {}, Action<> callback_fun2 = {}, Action<> callback_cancel = {});
  static Box ShowCustom3NoCancel(Title title, std::string desc, std::string btn1string, std::string btn2string,
                                 std::string btn3string, Action<> callback_fun1 = {}, Action<> callback_fun2 = {},
                                 Action<> callback_fun3 = {}, Action<> callback_cancel = {});
  static Box ShowCustom1AndCancel(Title title, std::string desc, std::string btn1string, std::string cancelstring,
                                  Action<> callback_fun1 = {}, Action<> cancel_fun = {}, bool need_invokecancel = true);
  static Box ShowCustom1AndClose(Title title, std::string desc, std::string btn1string, Action<> callback_fun1 = {},
                                 Action<> Close_fun = {}, bool need_invokecancel = true);
  static Box ShowCustom1AndCancelAndClose(Title title, std::string desc, std::string btn1string,
                                          std::string cancelstring, Action<> callback_fun1 = {},
                                          Action<> cancel_fun = {}, Action<> Close_fun = {},
                                          bool need_invokecancel = true);
  static Box ShowCustom2NoCancel(Title title, std::string desc, std::string btn1string, std::string btn2string,
                                 Action<> callback_fun1 = {}, Action<> callback_fun2 = {});
  static Box ShowCustom1NoCancel(Title title, std::string desc, std::string btn1string, Action<> callback_fun1 = {});

  static Box ShowPanel(Title title, std::string desc, Action<> callback_fun1, Action<> callback_fun2,
                       Action<> callback_fun3, Action<> callback_cancel, std::string btn_title1, std::string btn_title2,
                       std::string btn_title3, std::string btn_cancel, Action<> fu_close = {},
                       std::string dialogId = {}, int32_t confirm_timeout_sec = 0,
                       TextAnchor intro_align = TextAnchor::UpperCenter, bool showClosebtn = true);

  // These ask yes or no, and stop the calling task unless the answer is yes.
  static Routine ConfirmContinue(std::string desc, std::string dialogId = {});
  static Routine ConfirmContinueWithTitle(std::string desc, std::string title = {}, std::string dialogId = {});

  /// Shows the box, or runs the remembered answer.
  void StartShowPanel();
  /// Writes `title` and `intro` again.
  void UpdatePanel();
  /// An answer is remembered for its dialog id.
  bool IsSelectDialog() const { return DialogFlagDic.Get(dialog_id) != 0; }
  bool OnPressBack() override;

  std::string dialog_id;
  std::string title;
  std::string intro;
  TextAnchor intro_align = TextAnchor::UpperCenter;
  /// On the game's clock; 0 for never.
  float auto_confirm_time = 0;
  // An empty text hides its button.
  std::string btn1_title;
  std::string btn2_title;
  std::string btn3_title;
  std::string btn_cancel_title;
  bool showCloseBtn = true;
  /// The back key closes the box.
  bool canExit = true;
  /// The back key runs `Callback_close`, or without one `Callback_cancel`.
  bool need_invokecancel = true;
  Action<> Callback_fn1;
  Action<> Callback_fn2;
  Action<> Callback_fn3;
  Action<> Callback_cancel;
  Action<> Callback_close;

 private:
  void OnRefresh() override;
  void OnUpdate() override;
  /// By "btn_exit", which answers `Callback_close`, unlike the back key.
  void Close();
  /// By "btn_no".
  void Cancel();
  void OnPlayHide() override { auto_confirm_time = 0; }

  /// The buttons count from 1.
  Action<> CallbackOf(int btn_index) const;
  /// Remembers the choice where the dialog offers it, answers and closes.
  void Answer(int btn_index);
  void UpdateRemberBtn(int btn_index);
  std::string CountDownSuffix() const;

  /// The remembered button of each dialog id, as a bit, for the life of the process.
  static inline OrderedMap<std::string, int32_t> DialogFlagDic;

  std::string btn1_timeout_txt;
  Node<Text> _content{this, "content"};
  Node<SceneObject> _remember{this, "check_info"};
};

}  // namespace dravik
