#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Text;
struct ActivityAwardInfo;

/// A period activity's score awards: a normal and a plus award at each threshold, claimed once the score reaches it,
/// with the score's progress along the list. `ActivityAwardControl::ShowPanel` opens it in the activity's style.
class ActivityAwardPanel : public MyPanel2 {
 public:
  ActivityAwardPanel(int activity_id, int style_id);

  const int activityid;

 private:
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void updateview();
  void ClickAward(bool plus);
  void ClickNormalAward() { ClickAward(false); }
  void ClickPlusAward() { ClickAward(true); }

  Ref<ActivityAwardInfo> m_datainfo;
  int m_activity_startTime = 0;
  bool m_activity_open = false;
};

}  // namespace dravik
