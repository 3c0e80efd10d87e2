#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(story): the stories played, kept on the server.
class ScenarioModel : public Model {
 public:
  bool HasTriggeredPassScenario(int tollgate_id) const { return false; }
  void AddScenarioID(int triggered_id) {}
};

}  // namespace dravik
