#pragma once

#include "core/module/module.h"
#include "features/main_ui/main_ui_mode.h"

namespace dravik {

class BackgroundPanel;
class BottomLogic;
class DailyTaskLogic;
class ExitButtonPanel;
class HeadLogic;
class IPanel;
class LeftBottomLogic;
class LeftLogic;
class MainUIPanel;
class MoneyBarLogic;
class MyPanel2;
class TaskListLogic;
class TopRightLogic;

/// The bars that lie over every scene, as the scene's `MainUIMode` asks, and the backdrop that turns touches into
/// scene input. Other features reach a bar as `PluginMM::mainUI->bottom` and the like.
class MainUIControl : public Control {
 public:
  void OnAppInit() override;
  Routine EnterScene();
  void LeaveScene();
  /// Hides every part while on; off shows the scene's mode again.
  void TempHide(bool bHide);
  /// Replays the parts' show animations.
  void PlayMainUIAnim();
  /// Null before `OnAppInit`.
  Weak<IPanel> GetMainUIPanel() const;
  void PlayEffect(int effectid);
  void PlayEffectLoop(int effectid);

  // The main panel's parts.
  Ref<BottomLogic> bottom;
  Ref<TopRightLogic> topright;
  Ref<HeadLogic> head;
  Ref<MoneyBarLogic> moneybar;
  Ref<TaskListLogic> task;
  Ref<DailyTaskLogic> dailyTask;
  Ref<LeftBottomLogic> leftbottom;
  Ref<LeftLogic> leftlogic;
  /// Made at start, not by `ShowOne`: its parts are the logics above, and the scene shows and hides it.
  Ref<MainUIPanel> mainui_panel;
  /// Panels whose closing replays the main screen's animations.
  Array<std::string> containPanel = {"alchemy_main_panel",
                                     "wanfa_main_panel",
                                     "recharge_aim_panel",
                                     "hero_summon_list_panel",
                                     "player_info",
                                     "activity_panel",
                                     "chat_panel",
                                     "hero_panel",
                                     "task_main_panel",
                                     "shop",
                                     "rune",
                                     "bag_panel",
                                     "arena_record_panel",
                                     "hero_summon_panel",
                                     "mailbox_panel",
                                     "building_list_panel",
                                     "sign_panel",
                                     "gang_info_panel",
                                     "toplist_enter_panel"};
  int64_t lasttime = 0;  ///< Server milliseconds of the last replay.

 private:
  void OnGameStart();
  void CheckMainUI(Ref<MyPanel2> panel);
  /// The scene's mode, or none while hidden for a while.
  void _UpdateVisible();

  /// Made at start, as the main screen is, not by `ShowOne`: the layer's update and the mode's switch reach them
  /// before their first showing.
  Ref<BackgroundPanel> _background_panel;
  /// Likewise.
  Ref<ExitButtonPanel> _exit_panel;
  MainUIMode _mode = MainUIMode::None;
  bool _temp_hide = false;
  MainUIMode _mode_visible = MainUIMode::None;
};

}  // namespace dravik
