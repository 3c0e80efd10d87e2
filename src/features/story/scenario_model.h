#pragma once

#include "core/module/module.h"

namespace dravik {

namespace PackGuides {
struct M2C_CLIENT_DATA_SET;
}
class ScenarioControl;

/// The campaign stages whose story the main city has played, kept on the server as client data and replaced whenever
/// the server sends it.
class ScenarioModel : public Model {
 public:
  void OnAppInit() override;
  /// A change of server forgets the list.
  void OnRestart() override;

  bool HasTriggeredPassScenario(int tollgate_id) const;
  /// Appends the stage and sends the whole list; no answer comes.
  void AddScenarioID(int triggered_id);
  /// Empties the server's list, not this one. For developers.
  void TestClearMainCityScenario();

  Weak<ScenarioControl> control;
  /// Null until the server has sent it, in the order played.
  SharedArray<int32_t> TriggedScenario;

 private:
  void ON_M2C_CLIENT_DATA_SET(const Ref<PackGuides::M2C_CLIENT_DATA_SET>& data);
};

}  // namespace dravik
