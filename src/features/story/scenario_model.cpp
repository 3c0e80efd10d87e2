/*
 * Keeps the list of stages whose story has played in step with the server. The server's message
 * replaces the list, and adding a stage sends all of it back.
 */
#include "features/story/scenario_model.h"

#include "core/app/base_app.h"
#include "features/guide/guide_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackGuides;

void ScenarioModel::OnAppInit() { OpcodeMap::AddCallback(this, &ScenarioModel::ON_M2C_CLIENT_DATA_SET); }

void ScenarioModel::OnRestart() {
  if (BaseApp::restart_type == RestartType::ChangeServer) TriggedScenario = nullptr;
}

bool ScenarioModel::HasTriggeredPassScenario(int tollgate_id) const {
  // Answers false as well while the list has not arrived.
  return TriggedScenario && TriggedScenario->Contains(tollgate_id);
}

void ScenarioModel::ON_M2C_CLIENT_DATA_SET(const Ref<M2C_CLIENT_DATA_SET>& data) {
  // A message without stages gives an empty list, not null, so null keeps its meaning of "not
  // received yet".
  TriggedScenario = data->plots ? SharedArray<int32_t>(data->plots.Copy()) : SharedArray<int32_t>::Make();
}

void ScenarioModel::AddScenarioID(int triggered_id) {
  TriggedScenario.Ensure().push_back(triggered_id);
  Network::SendProbuf(Make<C2M_CLIENT_DATA_SET>([&](auto& r) { r.plots = TriggedScenario.Copy(); }));
}

// Sends the message with its stages left unset.
void ScenarioModel::TestClearMainCityScenario() { Network::SendProbuf<C2M_CLIENT_DATA_SET>(); }

}  // namespace dravik
