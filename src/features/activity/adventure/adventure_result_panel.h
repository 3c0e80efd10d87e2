#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A won stage of the adventure, in the battle's scene: the clear time and the rewards. It asks for the map's points
/// again, and leaves the scene or fights the stage again.
class AdventureResultPanel : public MyPanel2 {
 public:
  AdventureResultPanel();

 private:
  void OnShow() override { UpdateUI(); }
  /// Leaves the scene, as "btn_leave" does.
  bool OnPressBack() override;
  void UpdateUI();
  Routine _UpdatePanel();
  void Retry();
  void Fail(const char* error);

  int _tollgate_id = 0;
  int _activity_id = 0;
  bool _retry_sent = false;
};

}  // namespace dravik
