#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The strip of the second building team: how long it remains, and the flight of a new grant into it.
class NavigationLogic : public UILogic {
 public:
  NavigationLogic();

  /// With the grant's presentation, or only the countdown.
  void UpdateUI(bool isupdate);

  /// The tip's resting place, taken once.
  Vector3 initpos;

 private:
  void OnRefresh() override { UpdateUI(false); }
  void Explain();
  void HandleSecondTeamUpdate();
  Routine _TimeDown(int32_t expire);
  Routine _UpdateSecondTeam();
};

}  // namespace dravik
