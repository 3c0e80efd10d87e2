#include "core/module/base_mm.h"

#include "battle/engine/lua_manager.h"
#include "core/module/slot.h"
#include "platform/scene/scene_object.h"

// A slot is filled once its class's header is included here.

namespace dravik {
namespace {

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

void BaseMM::InitManagement() {
  // TODO(resource): call LoadingManager::Init and DownloadItemManager::Init.
  const Weak<SceneObject> root = SceneObject::Create("management");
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
