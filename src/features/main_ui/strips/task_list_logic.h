#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

struct ChTask;

/// The main screen's strip of the current title task, which leads to it or claims its reward.
class TaskListLogic : public UILogic {
 public:
  TaskListLogic();

  /// The main panel's click on "taskitem".
  void OutClick(const std::string& id);
  void ClickTask(const Ref<ChTask>& taskinfo);

  Weak<SceneObject> m_listgo;

 private:
  void OnInit() override { m_listgo = FindChild("list"); }
  void OnShow() override { UpdateUI(); }
  void OnClick(const std::string& id) override;
  void UpdateUI();
  void Clicked(const Weak<SceneObject>& item);
};

}  // namespace dravik
