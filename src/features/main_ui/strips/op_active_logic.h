#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

namespace PackActive {
struct ActiveList;
}

/// The main screen's entrances of the running period activities, each with its countdown and red dot.
class OpActiveLogic : public UILogic {
 public:
  OpActiveLogic();

  /// The stage lists have been asked for, once in the program's run.
  static inline bool hasget = false;

 private:
  void OnRefresh() override;
  void UpdateItem(Weak<SceneObject> item, Ref<PackActive::ActiveList> record);
  void UpdateRedDots();
  void FirstShowGetActiveTollgateInfo();
};

}  // namespace dravik
