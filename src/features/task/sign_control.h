#pragma once

#include "core/module/module.h"
#include "ui/common/notice_control.h"

namespace dravik {

// TODO(task): the sign-in lists.
class SignModel : public Model {
 public:
  /// Sign lists by id.
  std::map<int, Ref<Record>> signdic;
};

// TODO(task): the sign-in window.
class SignControl : public Control {
 public:
  void ShowSignPanel(int id) { NoticeControl::ShowComingTip(); }

  const Ref<SignModel> model = NewModel<SignModel>(this);
};

}  // namespace dravik
