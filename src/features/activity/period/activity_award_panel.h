#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Image;
class List;
class Text;
struct ActivityAwardInfo;

/// A period activity's score awards: a normal and a plus award at each threshold, claimed once the score reaches it,
/// with the score's progress along the list. `ActivityAwardControl::ShowPanel` opens it in the activity's style.
class ActivityAwardPanel : public MyPanel2 {
 public:
  ActivityAwardPanel(int activity_id, int style_id);

  const int activityid;

 private:
  /// Asks for the awards' states, once a showing.
  void OnShow() override;
  /// The score, the time left, each threshold's awards and the bar up to the score, the first claim in view.
  void OnRefresh() override;
  void ClickAward(bool plus);
  void ClickNormalAward() { ClickAward(false); }
  void ClickPlusAward() { ClickAward(true); }

  Ref<ActivityAwardInfo> m_datainfo;
  int m_activity_startTime = 0;
  bool m_activity_open = false;
  Node<SceneObject> _left_time{this, "time_info/text"};
  Node<List> _levels{this, "item_list"};
  Node<Image> _bar{this, "progress_bar/img"};
  Node<SceneObject> _bar_border{this, "progress_bar/border"};
};

}  // namespace dravik
