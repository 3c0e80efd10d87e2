#pragma once

#include "base/base.h"

namespace dravik::task_guide {

/// How a pointer presents itself: whether its panel catches the input, what takes the press, and the effect.
NAMED_ENUM(GuideShowType, SHOWTYPE_NONE = 0, SHOWTYPE_A = 1, SHOWTYPE_B = 2, SHOWTYPE_C = 3, SHOWTYPE_D = 4,
           SHOWTYPE_E = 5, SHOWTYPE_F = 6);
/// Written into the pointer's trace only.
NAMED_ENUM(GuideArrowType, Left = 0, Right = 1, Up = 2, Down = 3, Middle = 4);
// Declared beside the guides and used by none of them.
NAMED_ENUM(ArrowType, Left = 0, Right = 1, Up = 2, Down = 3);
NAMED_ENUM(TaskIdDefs, TASK_BUILD_MARKET = 1, TASK_BUILD_IRON = 2);

/// Names a step's target at run time: a text, the path under the control's path; an object, a list item's data.
using DataFunc = Value (*)();
/// What a press of the pointed control does besides the step's own handling, given the control's name.
using PressAction = void (*)(const std::string& id);

/// One control that a pointer step points at, and how.
struct RegisterClickInfo : Object {
  RegisterClickInfo(std::string comp_id, GuideArrowType dir, GuideShowType showtype, std::string dialog_id,
                    std::string dialog_id2, std::string res_id, int32_t dialog_dir, Action<std::string> callback,
                    Callback<Value()> getdatafunc, std::string comp_add, bool updatevisible)
      : comp_id(std::move(comp_id)),
        dir(dir),
        showtype(showtype),
        dialog_id(std::move(dialog_id)),
        dialog_id2(std::move(dialog_id2)),
        res_id(std::move(res_id)),
        dialog_dir(dialog_dir),
        callback(std::move(callback)),
        getdatafunc(std::move(getdatafunc)),
        comp_add(std::move(comp_add)),
        updatevisible(updatevisible) {}

  /// The control's path in its sub-view; "list#" is the list's first item, "list#path" a path inside it.
  std::string comp_id;
  /// The resource name of the control's panel, which the step fills before it points; empty for a list item.
  std::string panelid;
  GuideArrowType dir = GuideArrowType::Middle;
  GuideShowType showtype = GuideShowType::SHOWTYPE_NONE;
  /// Language key of the dialog; empty for none.
  std::string dialog_id;
  std::string dialog_id2;
  /// The dialog's character: "11308" and "21010107" have pictures of their own.
  std::string res_id;
  /// 0 beside the control's height offset, 1 from the top's centre, 2 from the screen's centre.
  int32_t dialog_dir = 0;
  Action<std::string> callback;
  Callback<Value()> getdatafunc;
  /// A path inside a found list item; empty for the item itself.
  std::string comp_add;
  /// The pointer hides whenever the control cannot take the press.
  bool updatevisible = false;
};

}  // namespace dravik::task_guide
