/*
 * Does the part of the menu bars' work that does not depend on their enum, which keeps the modules
 * included here out of the template's header. The functions hold no changing state: the template
 * keeps each icon's effect and shake handle and passes the objects in.
 */
#include "features/main_ui/bars/menu_bar_base.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "platform/host/clock.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"

namespace dravik::mainui::detail {
namespace {

// Chosen by the object's name, which is the enum value in lower case; an icon outside the table,
// such as "question", gets the common effect.
int32_t EffectOf(std::string_view icon) {
  static const std::map<std::string_view, int32_t> kEffects = {
      {"summon", ParticalDef::ID_MAINUI_SUMMON},    {"chargehero", ParticalDef::ID_MAINUI_CHARGE_HERO},
      {"equipss", ParticalDef::ID_MAINUI_EQUIP_SS}, {"multilevel", ParticalDef::ID_MAINUI_MULTILEVEL_FIRSTCHARGE},
      {"equips", ParticalDef::ID_MAINUI_EQUIP_SS},  {"firstcharge", ParticalDef::ID_MAINUI_FIRST_CHARGE},
      {"riskway", ParticalDef::ID_RISKWAY},         {"risk", ParticalDef::ID_MAINUI_RISK},
  };
  const auto found = kEffects.find(icon);
  return found == kEffects.end() ? 404280 : found->second;
}

Weak<Canvas> CanvasOf(const Ref<MyPanel2>& panel) { return panel && panel->info() ? panel->info()->canvas : nullptr; }

}  // namespace

void OnUnlockChange(Action<> update) {
  if (PluginMM::funopen) PluginMM::funopen->model->OpenChangeEvent.AddLisenter(std::move(update));
}

void LogMissingIcon(const std::string& name) { Log::LogError("BindInfos, cant find name:{0}", name); }

Weak<RectTransform> ShakeChild(const Weak<SceneObject>& icon) {
  const Weak<SceneObject> child = icon->Find("icon");
  return child ? child->rectTransform() : nullptr;
}

void ResetShake(const Weak<RectTransform>& shake) { shake->SetLocalRotation(Quaternion()); }

void SetShake(const Weak<RectTransform>& shake, float angle) { shake->SetLocalEulerAngles({0, 0, angle}); }

// A sine over the cycle: with 15 degrees and 0.5 seconds, a time of 10.125 leaves 0.125, a quarter
// of the cycle, and gives 15; at 10.375 it gives -15.
float ShakeAngle(float max_angle, float cycle) {
  const float t = HostClock::Time();
  return std::sin(std::fmod(t, cycle) / cycle * 2 * std::numbers::pi_v<float>) * max_angle;
}

// On null the template keeps no handle, so its next redraw tries again.
Weak<ParticalInstance> StartIconEffect(const Weak<SceneObject>& bar, const Weak<SceneObject>& icon) {
  const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(EffectOf(icon->name), icon->transform());
  if (!effect) return nullptr;
  if (Contains(bar->Path(), "TollgateMapPanel")) {
    if (PluginMM::mainCity) effect->SetCanvas(CanvasOf(PluginMM::mainCity->tollgate_map_panel()));
  } else {
    if (PluginMM::mainUI) effect->SetCanvas(CanvasOf(PluginMM::mainUI->mainui_panel));
    effect->BindUI();
  }
  return effect;
}

void ClearIconEffects(const Weak<SceneObject>& icon) { BaseMM::partical->ClearEffect(icon->transform()); }

// Hidden siblings take no place: with A shown, B hidden and C shown, C has index 1. A hidden
// object has no index itself.
int ActiveChildIndex(const Weak<SceneObject>& root, const Weak<SceneObject>& go) {
  if (!root || !go || !go->IsActiveInHierarchy() || go->Parent() != root) return -1;
  int index = 0;
  for (const Ref<SceneObject>& child : root->Children()) {
    if (child == go) return index;
    if (child->IsActiveInHierarchy()) ++index;
  }
  return -1;
}

}  // namespace dravik::mainui::detail
