/*
 * Mirrors the server's view of where the player is. An entry message fills the ids and the table
 * row and then raises EventSceneEnter; leaving only sends a request, and the fields stay as they
 * are until the next entry.
 */
#include "core/scene/scene_model.h"

#include "core/app/base_app.h"
#include "core/scene/scene_messages.h"
#include "data/db/tables/campaign/scene.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackScene;

void SceneModel::OnAppInit() { OpcodeMap::AddCallback(this, &SceneModel::ON_M2C_SCENE_ENTRY); }

void SceneModel::OnRestart() {
  // Other kinds of restart keep the scene.
  if (BaseApp::restart_type != RestartType::ChangeAccount) return;
  TollgateID = LastSceneID = SceneID = ResID = 0;
  SceneBase = nullptr;
}

void SceneModel::LeaveScene() { Network::SendProbuf<C2M_SCENE_LEAVE_SCENE>(); }

void SceneModel::ON_M2C_SCENE_ENTRY(Ref<M2C_SCENE_ENTRY> entry) {
  // Entering 8 from 5 leaves LastSceneID at 5 and SceneID at 8.
  LastSceneID = std::exchange(SceneID, entry->scene_id);
  TollgateID = entry->tollgate_id.value_or(0);
  SceneBase = DB::SceneBaseMap[SceneID];
  // Last, so that listeners read the new fields.
  EventSceneEnter.Invoke();
}

}  // namespace dravik
