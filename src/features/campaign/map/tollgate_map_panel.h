#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChatLogic;
class DailyTaskLogic;
class MoneyBarLogic;
class TaskListLogic;
class TollgateBigMap2;
class TopRightLogic;
enum class BottomMenuType;

/// The campaign map's window: the map view with the chapter strip, the bottom menu, the top-right menu and the money
/// bar. The town builds it once and then switches its object on and off, so it keeps its state between visits: it
/// is never hidden, and `OnShow` runs once.
class TollgateMapPanel : public MyPanel2 {
 public:
  TollgateMapPanel();

  /// Each opening: `auto_seek` opens an island by itself, else `chapter_id` when above 0.
  void ShowContent(bool auto_seek, int32_t chapter_id, bool enter_by_click);
  /// Each closing: the map view returns to the world.
  void HideContent();
  /// Taps a stage on the town's map.
  static void ClickTollgate(int32_t tollgate_id);
  /// Mirrors the main screen's red dot of a bottom button, "TollgateMapPanel/" and the lower-case name.
  static void AddRedFlags(BottomMenuType type, bool add);
  /// Modal while its object is on: switched off over the town, it neither covers the windows below nor takes the
  /// back key.
  ShowMode showMode() const override;

  Weak<TopRightLogic> top_right_info;
  Weak<TollgateBigMap2> _big_map1;  ///< The view the panel drives, on "ViewStack/map1".
  Weak<TollgateBigMap2> _big_map2;  ///< Built with the panel and never driven, on "ViewStack/map2".
  Weak<TaskListLogic> task;
  Weak<ChatLogic> chat;
  Weak<DailyTaskLogic> dailytask;
  int32_t choose_chapter_id = 0;  ///< The chapter whose strip is shown.
  int32_t difficulty = 1;         ///< 1 normal, 2 hard.
  bool hidestage = false;         ///< The town keeps the chapter strip hidden.
  /// The panels whose closing replays the map's entry animation.
  Array<std::string> containPanel{"hero_panel", "task_main_panel", "shop", "rune"};
  int64_t lasttime = 0;  ///< Server ms of the last replay.

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClick(const std::string& id) override;
  bool OnPressBack() override { return true; }
  void Leave();
  void Change();
  void Exchange();

  void HandleMapEvent(int32_t chapter_id, int32_t status, int32_t difficulty, bool show_menu);
  Routine _HandleMapEvent(int32_t chapter_id, int32_t status, int32_t difficulty, bool show_menu);
  void HandleMapMenuEvent();
  void HandleGetReward(int32_t tollgate_id);
  void HandleFuncChange();
  /// The progress came: a map opened before it, as after a login again, is drawn now as its opening would have.
  void HandleProgress();
  /// The strip off, the money bar on and the world's view chosen.
  void UpdateUI();
  /// The task strip and the bottom menu's buttons, by the features open.
  void ShowItems();
  void ShowChapterStrip();
  void HideChat();
  /// The normal/hard switch behind a black screen.
  Routine _PlayChange();
  /// Replays the entrance of the money bar and the bottom menu when one of `containPanel` closes in the town.
  void CheckMainUI(const Ref<MyPanel2>& panel);
  void PlayMainUIAnim();
  /// Plays a part's entrance where it shows: the chapter strip and the island's approach hide the bottom menu and the
  /// money bar, and a closed map hides them all.
  void PlayShown(std::string_view part) const;

  Node<SceneObject> _bottommenu{this, "bottom"};
  Weak<MoneyBarLogic> _money_bar;
};

}  // namespace dravik
