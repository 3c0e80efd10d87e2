#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

struct ChTask;

/// The main screen's strip of the current title task, which leads to it or claims its reward.
class TaskListLogic : public UILogic {
 public:
  TaskListLogic();

  /// The main panel's clicks that belong to the strip: only "taskitem" does anything.
  void OutClick(const std::string& id);
  void ClickTask(const Ref<ChTask>& taskinfo);

  Weak<SceneObject> m_listgo;

 private:
  void OnInit() override { m_listgo = FindChild("list"); }
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void Clicked(const Weak<SceneObject>& item);
};

}  // namespace dravik
