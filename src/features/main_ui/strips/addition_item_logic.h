#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

namespace PackReward {
struct AwardAdditionList;
}

/// The main screen's item of the running stage bonus, with its time left; a tap explains it.
class AdditionItemLogic : public UILogic {
 public:
  AdditionItemLogic();

 private:
  void OnRefresh() override;
  void Explain();
  Routine _UpdateTime(Weak<SceneObject> text, int32_t end_time);
};

}  // namespace dravik
