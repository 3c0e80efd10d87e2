#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Offers the questionnaire that the mailbox holds, and its reward.
class QuestionPanel : public MyPanel2 {
 public:
  QuestionPanel();

  /// Replaces an open one.
  static Ref<QuestionPanel> ShowPanel();

 private:
  void OnRefresh() override { updateview(); }
  void updateview();
};

}  // namespace dravik
