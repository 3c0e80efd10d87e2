/*
 * Gives battle scenes their default answers to touches, to leaving and to the choice of loading
 * panel. A touched object is known by its name alone: the name is split, its last part becomes an
 * id, and that id goes to the fight control or opens a buffer's tip. Outside a fight no touch is
 * acted on.
 */
#include "core/scene/scene_behavior.h"

#include "battle/control/fight_control.h"
#include "battle/dialogs/fight_buff_tip_panel.h"
#include "core/module/plugin_mm.h"
#include "core/scene/default_loading_panel.h"
#include "core/scene/scene_control.h"
#include "platform/scene/scene_object.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

/// The number that ends a name of exactly so many parts.
Optional<int32_t> IdInName(const Weak<SceneObject>& go, int part_count) {
  // "a_b_17" has three parts, so it gives 17 as a fighter and nothing as a buffer.
  const Array<std::string> parts = Split(go->name, '_');
  if (parts.size() != part_count) return std::nullopt;
  return ConvertUtils::ToInt(parts.back());
}

Optional<int32_t> FighterIdOf(const Weak<SceneObject>& go) { return IdInName(go, 3); }
Optional<int32_t> BufferIdOf(const Weak<SceneObject>& go) { return IdInName(go, 2); }

}  // namespace

Ref<ISceneLoadingPanel> SceneBehavior::GetLoadingPanel() { return DefaultLoadingPanel::Instance(); }

void SceneBehavior::ShowLeave() { PluginMM::scene->LeaveCurrentScene(); }

bool SceneBehavior::TouchObject(const Weak<SceneObject>& go) {
  if (!PluginMM::fight->IsFighting) return false;
  // A tap on nothing goes on as id 0 and counts as handled; an object whose name doesn't fit does
  // neither.
  const Optional<int32_t> fighter_id = go ? FighterIdOf(go) : 0;
  if (fighter_id) PluginMM::fight->OnClickFighterObject(*fighter_id);
  return fighter_id.has_value();
}

bool SceneBehavior::NeedHandleHoldEvent() const { return PluginMM::fight->IsFighting; }

bool SceneBehavior::HoldObject(const Weak<SceneObject>& go) {
  if (!PluginMM::fight->IsFighting || !go) return false;
  if (const Optional<int32_t> fighter_id = FighterIdOf(go)) {
    PluginMM::fight->OnHoldFighterObject(*fighter_id);
    return true;
  }
  if (const int32_t buffer_id = BufferIdOf(go).value_or(0); buffer_id > 0) ShowNew<FightBuffTipPanel>(buffer_id);
  return false;
}

}  // namespace dravik
