/*
 * Plays floating texts on copies of template objects. Each Play method turns its kind into a
 * template name, gets an inactive copy from AddFightText, fills it where needed and starts it with
 * PlayOnce. The copy comes back through DestroyFightText when its time is up. Parked copies lie in
 * one cache that the panels share, made on first use, while the templates are collected by OnInit,
 * which must therefore run first.
 */
#include "battle/hud/fight_text_panel.h"

#include "battle/director/battle.h"
#include "battle/hud/scene_object_cache.h"
#include "core/module/plugin_mm.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/obj_layer.h"
#include "ui/common/ui_utils.h"
#include "ui/framework/panel/panel_info.h"
#include "ui/text/art/art_text.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

// Counts the templates together, as the cache gets no limit per name: parking a 21st copy destroys
// the oldest.
constexpr int kMaxParked = 20;

Ref<SceneObjectCache> g_cache;

// The mode counts only when the cache is made, which is why SetDebugMode drops the old one.
SceneObjectCache& Cache(bool debug_mode) {
  if (!g_cache) g_cache = New<SceneObjectCache>("FightText", kMaxParked, 0, true, !debug_mode);
  return *g_cache;
}

// WEAK_IMG gives "weak_img", so the template object must bear exactly that name.
std::string TemplateName(FightAnimType anim_type) { return ToLower(ToText(anim_type)); }

}  // namespace

FightTextPanel::FightTextPanel()
    : MyPanel2({.tree = "fight_text_panel", .depth = PanelDepth::Alert, .mode = ShowMode::Effect}) {
  RefreshOn(fight::Battle::EventSkillCameraFocus, &FightTextPanel::OnCameraFocus);
  RefreshOn(PluginMM::camera->CameraMoveEvent, &FightTextPanel::UpdatePos);
}

void FightTextPanel::OnInit() {
  UIUtils::SetPanelOnUIOverLayer(this);
  _seeds.clear();
  // Each direct child is taken for a template, so no copy may still hang under the panel at this
  // point.
  for (const Ref<SceneObject> seed : sceneObject()->Children()) {
    seed->SetActive(false);
    _seeds.Set(seed->name, seed);
  }
}

void FightTextPanel::OnHide() {
  // The copies are no part of the tree that goes back to the pool.
  for (const std::string& name : _seeds.Keys()) ClearFightText(name);
}

// Only the layer changes, so hidden texts still run out and return to the cache.
void FightTextPanel::OnCameraFocus(bool focused) {
  SceneObjectUtils::SetLayerRecursively(info()->go, focused ? ObjLayer::Hidden : ObjLayer::UI_OverLayer);
}

void FightTextPanel::PlayArtText(float pos_x, float pos_y, FightAnimType anim_type, std::string_view text) {
  const Weak<FightText> added = AddFightText(pos_x, pos_y, TemplateName(anim_type));
  if (!added) return;
  mygui_ext::FindChild<ArtText>(added, "Text")->set_text(text);
  added->PlayOnce(0, 0);
}

void FightTextPanel::PlayText(float pos_x, float pos_y, FightAnimType anim_type, std::string_view text) {
  const Weak<FightText> added = AddFightText(pos_x, pos_y, TemplateName(anim_type));
  if (!added) return;
  added->SetText(text);
  added->PlayOnce(0, 0);
}

void FightTextPanel::PlayImage(float pos_x, float pos_y, FightAnimType anim_type) {
  if (const Weak<FightText> added = AddFightText(pos_x, pos_y, TemplateName(anim_type))) added->PlayOnce(0, 0);
}

Weak<FightText> FightTextPanel::AddFightText(float pos_x, float pos_y, std::string_view anim_type) {
  if (!Visible()) return nullptr;
  Weak<SceneObject> go = Cache(_debug_mode).Get(anim_type);
  if (!go) {
    const Weak<SceneObject> seed = _seeds.Get(std::string(anim_type));
    if (!seed) {
      Log::LogError("AddFightText, 找不到动画! anim_type:{0}", anim_type);
      return nullptr;
    }
    go = seed->Clone(sceneObject());
  }
  // Parking leaves a copy's own active flag on, so without this it would start under the panel
  // before its text and position are set.
  go->SetActive(false);
  go->SetParent(sceneObject(), Keep::kLocal);
  // It may have been parked during a close-up.
  SceneObjectUtils::SetLayerRecursively(go, sceneObject()->layer);

  const Weak<FightText> text = go->GetOrAddComponent<FightText>();
  text->anim_type = anim_type;
  text->panel = this;
  text->pos = {pos_x, pos_y};
  text->UpdatePos();
  return text;
}

void FightTextPanel::DestroyFightText(const FightText& text) {
  Cache(_debug_mode).Add(text.anim_type, text.sceneObject());
}

void FightTextPanel::ClearFightText(std::string_view anim_type) {
  for (const Weak<FightText> text : sceneObject()->GetComponentsInChildren<FightText>(true)) {
    if (text->anim_type == anim_type) DestroyFightText(*text);
  }
}

// The list is static, so this places the enabled texts of every panel anew, from the position each
// one keeps.
void FightTextPanel::UpdatePos() {
  for (const Weak<FightText> text : FightText::all_list) text->UpdatePos();
}

void FightTextPanel::SetDebugMode(bool debug_mode) {
  if (std::exchange(_debug_mode, debug_mode) != debug_mode && g_cache) std::exchange(g_cache, nullptr)->Destroy();
}

// Texts on show are forgotten, not destroyed: UpdatePos and DoSort no longer reach them unless
// they are enabled again.
void FightTextPanel::ForgetAll() {
  if (g_cache) std::exchange(g_cache, nullptr)->Destroy();
  FightText::all_list.clear();
}

}  // namespace dravik
