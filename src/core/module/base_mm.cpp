/*
 * Fills the slots of the login and loading controls, and builds the service managers below one
 * scene object. Controls go through FillSlot, which leaves a filled slot alone. Managers go
 * through CreateManager, whose slot is a weak reference and so does not keep the manager alive.
 */
#include "core/module/base_mm.h"

#include "battle/engine/lua_manager.h"
#include "core/module/slot.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/localization_manager.h"
#include "resource/loading/download_item_manager.h"
#include "resource/loading/loading_manager.h"
#include "resource/managers/bundle_manager.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/font_manager.h"
#include "resource/managers/performance_manager.h"
#include "resource/managers/sdr_manager.h"
#include "resource/managers/sound_manager.h"
#include "resource/patch/so_loader_control.h"
#include "resource/screens/loading_screen_control.h"
#include "resource/update/version_loader_control.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/login_sdk_control.h"
#include "ui/common/notice/server_msg_control.h"
#include "ui/common/notice_control.h"

// A slot is filled once its class's header is included here.

namespace dravik {
namespace {

// For a class that is only forward-declared at this point the body is empty and the slot stays
// null. A complete class gets a child object of its own, named after the type.
template <class Manager>
void CreateManager(Weak<Manager>& slot, const Weak<SceneObject>& root) {
  if constexpr (requires { sizeof(Manager); }) {
    const Weak<SceneObject> object = SceneObject::Create(std::string(TypeNameOf<Manager>()), root);
    slot = object->AddComponent<Manager>();
  }
}

}  // namespace

void MM::Create() {
  FillSlot<login_sdk>();
  FillSlot<game_loader>();
}

void BaseMM::Create() {
  FillSlot<base_loader>();
  FillSlot<loading_screen>();
  FillSlot<login>();
  FillSlot<notice>();
  FillSlot<servermsg>();
  FillSlot<soloder>();
  FillSlot<versionloader>();
}

// To be called once: unlike FillSlot, nothing here looks for managers made earlier.
void BaseMM::InitManagement() {
  LoadingManager::Init();
  DownloadItemManager::Init();
  const Weak<SceneObject> root = SceneObject::Create("management");
  // The managers' objects are children of this root.
  root->KeepAcrossScenes();
  CreateManager(shader, root);
  CreateManager(localize, root);
  CreateManager(performance, root);
  CreateManager(partical, root);
  CreateManager(font, root);
  CreateManager(bundle, root);
  CreateManager(lua, root);
  CreateManager(sound, root);
}

}  // namespace dravik
