#include "tools/gm_control.h"

#include "core/config/builder_config.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "platform/host/host.h"

namespace dravik {

bool GMControl::IsAllowed() {
  const Ref<entity::Character>& character = PluginMM::character->model->Character;
  return (character && character->is_can_use_gm) || Host::IsEditor() || BuilderConfig::isDebugMode();
}

}  // namespace dravik
