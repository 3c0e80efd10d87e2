#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ScrollRect;
class TaskModel;
class ToggleGroup;
struct ChTask;
namespace entity {
struct PeerageBase;
struct TollgateBase;
}  // namespace entity

/// The current and the next title and the current title's tasks, each claimed or followed to its feature from its
/// row, and the raise of the title once none is left to do. One window, kept by `TaskControl::task_panel`.
class TaskPanel : public MyPanel2 {
 public:
  TaskPanel();

 private:
  /// The console's taps count again from each showing.
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnClick(const std::string& id) override;
  void updateview();
  void UpdateTaskItem(Weak<SceneObject> item, Ref<ChTask> task);
  void ClickUpdate();
  void ClaimTapped();
  void GoToTapped();
  void ShowTappedReward();
  /// Five taps on one task's row open the developer console, for those allowed it.
  void ClickItem(const std::string& id);

  Node<List> m_itemlist{this, "list"};
  Ref<TaskModel> m_model;
  Node<SceneObject> m_fullgo{this, "fullbox"};
  Node<SceneObject> m_contentGo{this, "content"};
  Node<ScrollRect> m_scrollview{this, "content/content"};
  Ref<entity::PeerageBase> nextpeerinfo;
  Ref<entity::PeerageBase> curpeerinfo;
  bool m_canupdate = true;  ///< No task is left running or done unclaimed.
  bool m_isfull = false;    ///< The highest title.
  int clicktime = 0;
  std::string clickname;
};

/// A campaign stage's task: its reward, the stage's rune, and the task's state. Opening one replaces one shown.
class TaskTipPanel : public MyPanel2 {
 public:
  /// The status stands for a task that is no longer among the current ones: 2 for an open stage, 3 for a closed one.
  TaskTipPanel(Ref<entity::TollgateBase> tollgate, int32_t task_status);

  const Ref<entity::TollgateBase> tollgate;
  const int32_t task_status;

 private:
  void OnRefresh() override;
  void FetchReward();
  /// The chest's claim answered: its task is done with, and the tip makes way for the road on.
  void CloseOnClaim(int32_t tollgate_id);
  void GoToTapped();
  void ShowTappedReward();

  Node<SceneObject> _reward_box{this, "info/rewardbox"};
};

/// The bonuses held at each finished rank group and at the current title.
class TitleAddListLogic : public UILogic {
 private:
  void OnRefresh() override;
};

/// What the next title brings: its runes, or the bonus it adds over the current one.
class TitleUpgradeLogic : public UILogic {
 private:
  void OnRefresh() override;
};

/// The title's details, in two views: the bonuses so far and the next title.
class TitleInfoPanel : public MyPanel2 {
 public:
  static constexpr std::string_view Update = "tag_upinfo";
  static constexpr std::string_view AddList = "tag_list";
  static inline std::string selectID{Update};

  TitleInfoPanel();

 private:
  void OnInitComp(const std::string& id) override;

  Ref<TitleAddListLogic> addlogic;
  Ref<TitleUpgradeLogic> uplogic;
  Node<ToggleGroup> _tabs{this, "menu_list"};
};

/// The effect of a title gained, with the runes it grants one by one. It ends by itself, and then calls back.
class TitleGetPanel : public MyPanel2 {
 public:
  TitleGetPanel(int32_t before_peerid, int32_t after_peerid, std::function<void()> FinishCallback);

  const int32_t before_peerid;  ///< 0 for none.
  const int32_t after_peerid;

 private:
  /// Starts the effect, which draws the titles and runes itself, step by step.
  void OnShow() override;
  /// Leaves the effect to its end.
  bool OnPressBack() override { return false; }
  Routine _ShowEffect();

  std::function<void()> FinishCallback;
  Node<SceneObject> _normal{this, "normal"};
  Node<SceneObject> _rune_get{this, "rune_get"};
};

}  // namespace dravik
