#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class DailyTaskInfo;
class List;
class ScrollRect;
namespace entity {
struct DailyTaskReward;
struct EquipItem;
struct TaskBase;
}  // namespace entity

/// A daily task's detail: its text, its reward rows (one an arena level for the arena's task) and the way to the
/// special task. Each of the three windows exists at most once: opening one hides the one shown.
class DailyTaskPanel : public MyPanel2 {
 public:
  explicit DailyTaskPanel(Ref<DailyTaskInfo> taskinfo);
  static Ref<DailyTaskPanel> ShowPanel(const Ref<DailyTaskInfo>& taskinfo);
  /// One reward item with its multiplier; the special task's window binds its items so too.
  static void UpdateReward(Weak<SceneObject> itemgo, Ref<entity::EquipItem> item);

  /// Kept as it was opened: a newer list does not redraw the window.
  const Ref<DailyTaskInfo> taskinfo;

 private:
  /// Centres the rows on the player's arena level, once a showing, so that no drawing scrolls them back.
  void OnShow() override;
  void OnRefresh() override;
  void OnScrollStop(const std::string& id) override;
  void updateBoxItem(Weak<SceneObject> itemgo, Ref<entity::DailyTaskReward> reward);
  void updateScrollBtn();
  /// The row's node, named by its arena level.
  Weak<SceneObject> RowOf(const entity::DailyTaskReward& reward) const;
  /// Without an animation, on the player's arena level.
  Routine CenterOn(Ref<entity::DailyTaskReward> reward);
  /// The row nearest the list's snap point, by its place in the rows; -1 for none.
  int GetCurindex() const;
  /// The row at that place, kept within the rows.
  void MoveTo(int index, bool play_anim);

  int m_cur_box_index = 0;
  Array<Ref<entity::DailyTaskReward>> m_rewardlist;
  Node<ScrollRect> m_scrollview{this, "scroll"};
  Node<List> m_boxListGO{this, "boxlist"};
};

/// The skip of a slot's cool-down for gold, priced as the window opens.
class DailyTaskCdPanel : public MyPanel2 {
 public:
  explicit DailyTaskCdPanel(Ref<DailyTaskInfo> taskinfo);
  static Ref<DailyTaskCdPanel> ShowPanel(const Ref<DailyTaskInfo>& taskinfo);
  /// Hides the skip window that is shown, if any.
  static void close();

  const Ref<DailyTaskInfo> taskinfo;

 private:
  void OnRefresh() override;
  void Skip();

  int32_t needmoney = 0;
  Node<SceneObject> _special{this, "special_mission"};
};

/// The special task: its text and rewards.
class DailyTaskSpPanel : public MyPanel2 {
 public:
  explicit DailyTaskSpPanel(Ref<entity::TaskBase> taskinfo);
  static Ref<DailyTaskSpPanel> ShowPanel(const Ref<entity::TaskBase>& taskinfo);

  const Ref<entity::TaskBase> taskinfo;

 private:
  void OnRefresh() override;
  Node<List> _rewards{this, "item_group"};
};

}  // namespace dravik
