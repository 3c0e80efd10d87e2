#pragma once

#include "base/base.h"

namespace dravik {

/// An alert that displays nothing and never runs its action.
class SimpleAlert : public Object {
 public:
  static Ref<SimpleAlert> Show(std::string_view desc, std::string_view txt1 = {}, std::string_view txt2 = {}) {
    return New<SimpleAlert>();
  }
  static Ref<SimpleAlert> Show(std::string_view desc, std::string_view txt1, Action<> fn1, bool is_ignore_hideUI,
                               bool is_hide_leavescene) {
    return New<SimpleAlert>();
  }
  void Show() {}

  int32_t Result = 0;
  bool IsShow = false;
  bool Visible = false;
};

}  // namespace dravik
