#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class DailyTaskInfo;
class DailyTaskModel;

/// The main screen's and the campaign map's strip of the daily tasks: up to three items with a reward box each,
/// which claim, skip a cool-down or open a task's detail. The arena's windows bind their item and box with its statics.
class DailyTaskLogic : public UILogic {
 public:
  DailyTaskLogic();

  void updateview();
  static void updateTaskItem(const Weak<SceneObject>& itemgo, const Ref<DailyTaskInfo>& info);
  static void updateBox(const Weak<SceneObject>& boxgo, const Ref<DailyTaskInfo>& info);
  static void updateBoxIcon(const Weak<SceneObject>& itemgo, const Ref<DailyTaskInfo>& info);
  /// Counts an item's cool-down down in its "timeout", the guild's while it lasts and then the slot's, written as its
  /// second turns, and asks for the list again where the server owes a new one.
  static Routine UpdateCdTime(Weak<SceneObject> label, Ref<DailyTaskInfo> info);
  /// False, with the guild's tip, for a guild task that cannot be acted on yet.
  static bool GangTaskEnter(const Ref<DailyTaskInfo>& info);
  static void OnclickBox(const Ref<DailyTaskInfo>& info);
  void ShowTip(const Ref<DailyTaskInfo>& info, const Weak<SceneObject>& targetgo);
  /// Plays the refresh of the item at that list position; one outside the list only redraws.
  void RefreshRsp(int32_t index);

  /// The last guild cool-down end for which the list was asked again; for the whole run.
  static inline int32_t lastupdateViewGangcd = 0;

 private:
  void OnInit() override;
  void OnRefresh() override { updateview(); }
  void OnClick(const std::string& id) override;
  void OpenBox();
  Routine _RefreshRsp(int32_t index);

  Ref<DailyTaskModel> m_model;
  Weak<SceneObject> m_tasklist;
};

}  // namespace dravik
