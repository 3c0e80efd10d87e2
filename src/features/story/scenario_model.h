#pragma once

#include "core/module/module.h"

namespace dravik {

class ScenarioControl;

// TODO(story): the stories played, kept on the server.
/// The campaign stages whose story the main city has played, kept on the server as client data and replaced whenever
/// the server sends it.
class ScenarioModel : public Model {
 public:
  bool HasTriggeredPassScenario(int tollgate_id) const { return false; }
  /// Appends the stage and sends the whole list; no answer comes.
  void AddScenarioID(int triggered_id) {}
  /// Empties the server's list, not this one. For developers.
  void TestClearMainCityScenario() {}

  Weak<ScenarioControl> control;
  /// Null until the server has sent it, in the order played.
  SharedArray<int32_t> TriggedScenario;
};

}  // namespace dravik
