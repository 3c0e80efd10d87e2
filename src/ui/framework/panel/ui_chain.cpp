/*
 * Keeps the stack of shown panels and derives from it how each canvas is drawn and hit. The list
 * runs from the bottom up by depth; one pass turns it into camera distances, raycast priorities
 * and sibling order, another into opacities and the decision whether the scene is covered. Init
 * has to come first, since the canvases use its camera and root. A panel then gets its record from
 * CreatePanelInfo, enters through ShowPanel and leaves through HidePanel; a change of depth or
 * opacity in between takes effect with the matching update call.
 */
#include "ui/framework/panel/ui_chain.h"

#include "core/log/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/camera.h"
#include "ui/framework/panel/back_key.h"
#include "ui/framework/panel/canvas_scaler.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/events/input_module.h"
#include "ui/widgets/events/raycasters.h"
#include "ui/widgets/image/empty_image.h"
#include "util/gui/gui_scale.h"

namespace dravik::UIChain {
namespace {

constexpr int kDragThreshold = 5;
constexpr int kPriorityStep = 10;
/// Nearer than this to 0 or 1, an opacity counts as exactly that.
constexpr float kAlphaTolerance = 0.001F;

// Bottom first, in rising depth. Its references keep the records, and through them the panels,
// alive.
Array<Ref<PanelInfo>> g_list;
Weak<Camera> g_camera;
Weak<SceneObject> g_panel_root;
Weak<EventSystem> g_event_system;
bool g_hide_scene = false;
bool g_hide_ui = false;

Weak<SceneObject> Lasting(Weak<SceneObject> object) {
  object->KeepAcrossScenes();
  return object;
}

void CreateCamera() {
  g_camera = Lasting(SceneObject::Create("UI Camera"))->AddComponent<Camera>();
  g_camera->transform()->SetPosition(RootPos);
  g_camera->culling_mask = 1 << Layer;
  g_camera->clear_mode = CameraClear::Depth;
  g_camera->background_color = Color::Black();
  g_camera->depth = UIDefs::CAMERA_DEPTH_100;
  g_camera->near_clip = UIDefs::CAMERA_NEAR;
  g_camera->far_clip = UIDefs::CAMERA_FAR;
  g_camera->orthographic = true;
  g_camera->orthographic_size = UIDefs::CAMERA_SIZE;
}

// Goes on top of its equals: into depths 2500, 3000, 3000, 5000, another 3000 enters at index 3. A
// re-sorted panel therefore comes to the front of its depth, unlike a newly shown one, which is
// placed by its order of showing.
void InsertByDepth(const Ref<PanelInfo>& info) {
  int index = g_list.size();
  while (index > 0 && g_list[index - 1]->panel->depth() > info->panel->depth()) --index;
  g_list.Insert(index, info);
}

// Of two panels of one depth, the one whose showing began later lies on top, whichever of their trees was ready first.
// Placed by the moment each tree stood, a window opened right after others lay under them whenever its own files were
// quicker to read: the arena's first reward, opened after the arena's windows on the way back from a battle, lay under
// them and took no tap, and so did a box shown right after another.
void InsertShown(const Ref<PanelInfo>& info) {
  int index = g_list.size();
  const auto above = [&](const PanelInfo& other) {
    const int depth = other.panel->depth();
    return depth > info->panel->depth() || (depth == info->panel->depth() && other.show_order > info->show_order);
  };
  while (index > 0 && above(*g_list[index - 1])) --index;
  // Between equal depths with show orders 7 and 9, a late 8 lands in the middle.
  g_list.Insert(index, info);
}

// The record is taken by value, so it outlives its removal even if the caller passed the list's
// own element. False means that it was not on the stack and nothing has changed.
bool SortInAgain(Ref<PanelInfo> info) {
  if (!g_list.Remove(info)) return false;
  InsertByDepth(info);
  UpdateOrders();
  return true;
}

/// From the top down. A canvas that someone else has destroyed is left out, so that it cannot stop a pass.
Array<Ref<PanelInfo>> LiveFromTop() {
  Array<Ref<PanelInfo>> live = g_list.Where([](const Ref<PanelInfo>& info) { return info->go != nullptr; });
  live.Reverse();
  return live;
}

Array<Ref<PanelInfo>> RecordsAbove(const Ref<PanelInfo>& info) {
  Array<Ref<PanelInfo>> above;
  // An unknown record has index -1, so i starts at 0 and the loop does not run.
  for (int i = g_list.IndexOf(info) + 1; i > 0 && i < g_list.size(); ++i) above.push_back(g_list[i]);
  return above;
}

void SetOpacity(const PanelInfo& info, float alpha, float own_alpha) {
  info.group->alpha = alpha;
  info.canvas->set_enabled(alpha > 0);
  // The raycaster goes by the panel's own opacity, not by the dimmed one.
  info.ray->set_enabled(own_alpha > 0 && info.panel->mouseEnabled() && !info.is_closing);
}

void SetSceneHidden(bool hidden) {
  // The flag changes before the event fires, so listeners that read HideScene see the new state.
  if (std::exchange(g_hide_scene, hidden) == hidden) return;
  // The UI camera draws last, so its clearing covers the scene.
  g_camera->clear_mode = hidden ? CameraClear::SolidColor : CameraClear::Depth;
  HideSceneChangeEvent.InvokeGuarded();
}

TopActiveReason WhyNotOnTop(const Ref<IPanel>& panel) {
  if (!panel) return TopActiveReason::kNoPanel;
  const Ref<PanelInfo> info = panel->info();
  if (!info) return TopActiveReason::kNoCanvas;
  if (!g_list.Contains(info)) return TopActiveReason::kNotOnStack;
  if (!info->IsDrawn()) return TopActiveReason::kCanvasDisabled;
  return RecordsAbove(info).Any(IsTopOnlyActiveSelf) ? TopActiveReason::kCovered : TopActiveReason::kOnTop;
}

}  // namespace

void Init() {
  g_list.clear();
  CreateCamera();
  g_panel_root = Lasting(SceneObject::CreateRect("UI Root"));
  g_panel_root->layer = Layer;

  const Weak<SceneObject> events = Lasting(SceneObject::Create("UI EventSystem"));
  g_event_system = events->AddComponent<EventSystem>();
  g_event_system->pixelDragThreshold = GUIScale::Scale(kDragThreshold);
  events->AddComponent<StandaloneInputModule>();
  PointerInputModule::OnPointerDownEvent.Add(&OnPointerDown);
}

Weak<Camera> RootCamera() { return g_camera; }
Weak<RectTransform> PanelRoot() { return g_panel_root->rectTransform(); }
Weak<EventSystem> GetEventSystem() { return g_event_system; }
const Array<Ref<PanelInfo>>& PanelList() { return g_list; }

Ref<PanelInfo> CreatePanelInfo(std::string_view name, Ref<IPanel> panel) {
  const Weak<SceneObject> go = SceneObject::CreateRect(Format("{0} canvas", name), PanelRoot()->sceneObject());
  static int64_t shown_so_far = 0;
  Ref<PanelInfo> info = New<PanelInfo>();
  // Numbered at creation and not when the panel joins the stack, so a tree that loads slowly does
  // not lose its place among equals.
  info->show_order = ++shown_so_far;
  info->go = go;
  info->rt = go->rectTransform();
  info->canvas = go->AddComponent<Canvas>();
  info->canvas->set_world_camera(g_camera);
  info->canvas->set_mode(CanvasMode::Camera);
  info->canvas->set_plane_distance(UIDefs::CAMERA_NEAR);
  info->state = go->AddComponent<UIState>();
  info->scaler = go->AddComponent<CanvasScaler>();
  info->scaler->set_referenceResolution(GUIScale::OriScreenSize());
  info->group = go->AddComponent<CanvasGroup>();
  info->ray = go->AddComponent<GraphicRaycaster>();
  info->ray->set_enabled(panel->mouseEnabled());
  // Record and panel hold each other while the panel is shown; the ring opens when the panel drops
  // its record on hiding.
  info->panel = std::move(panel);
  go->AddComponent<PanelInfoBehaviour>()->info = info;
  return info;
}

void ShowPanel(const Ref<PanelInfo>& info) {
  if (g_list.Contains(info)) return Log::LogError("ShowPanel, aleardy in list! info:{0}", info);
  InsertShown(info);
  if (info->go->Parent() != g_panel_root) info->go->SetParent(g_panel_root, Keep::kWorld);
  UpdateOrders();
  UpdateAlpha();
}

void HidePanel(const Ref<PanelInfo>& info) {
  if (info->go) {
    // The canvas lives on for a while after DestroyLater, so its raycaster is switched off now.
    info->ray->set_enabled(false);
    info->go->DestroyLater();
  } else {
    Log::LogError("HidePanel {0}, lost go!", info->panel.object()->TypeName());
  }
  // The order of the rest is unchanged, so only the opacities are worked out again.
  if (g_list.Remove(info)) UpdateAlpha();
}

void UpdateOrder(const Ref<PanelInfo>& info) { SortInAgain(info); }

void UpdateOrdersManual(const Ref<IPanel>& panel) {
  if (panel && SortInAgain(panel->info())) UpdateAlpha();
}

void UpdateOrders() {
  Array<Ref<PanelInfo>> live = LiveFromTop();
  float distance = 0;
  for (int i = 0; i < live.size(); ++i) {
    const PanelInfo& info = *live[i];
    if (info.canvas->mode() == CanvasMode::WorldSpace) continue;
    // A panel's room is added before its plane is placed, so it lies in front of that plane:
    // thicknesses 1, 2, 1 from the top give distances 100, 300, 400. The top panel gets the lowest
    // priority number, 10.
    distance += static_cast<float>(info.panel->thickness() * UIDefs::PANEL_DISTANCE);
    info.canvas->set_plane_distance(distance);
    info.ray->set_priority((i + 1) * kPriorityStep);
  }
  // From the bottom up, so that the canvases which are still loading end up behind the list and shift nothing.
  live.Reverse();
  for (int i = 0; i < live.size(); ++i) {
    if (live[i]->go->SiblingIndex() != i) live[i]->go->SetSiblingIndex(i);
  }
}

void UpdateAlpha() {
  // The share of opacity that the panels above leave over. Two panels that hide the UI by 0.5 each
  // take it from 1 to 0.5 and then to 0.25.
  float remaining = 1;
  bool spare_none = false;
  bool covers_scene = false;
  for (const Ref<PanelInfo> info : LiveFromTop()) {
    const IPanel& panel = *info->panel;
    if (panel.ignore_hide_ui() && !spare_none) {
      SetOpacity(*info, 1, 1);
      // A spared panel is skipped whole, so its own hide flags take nothing from the panels below.
      continue;
    }
    const float own = Clamp01(panel.selfAlpha());
    // Rounded to exactly 1 because the scene test below compares for equality; 0.9995 counts as 1.
    const float alpha = remaining * own > 1 - kAlphaTolerance ? 1 : remaining * own;
    SetOpacity(*info, alpha, own);
    // At an own opacity of 0.5 the raycaster may stay enabled, but `can_input` is off until the
    // panel is fully opaque.
    info->ray->can_input = own >= 1 && panel.mouseEnabled();

    const HideFlag flag = panel.hideFlag();
    const float strength = Clamp01(panel.hideAlpha());
    if (strength <= 0) continue;
    if (Includes(flag, HideFlag::HideUI)) remaining -= remaining * strength;
    // Snapping to 0 lets SetOpacity switch off the canvases below instead of drawing them all but
    // invisible.
    if (remaining < kAlphaTolerance) remaining = 0;
    if (Includes(flag, HideFlag::HideScene) && strength == 1) {
      // The covering panel must itself be undimmed, unless the second flag is set: then its own
      // full opacity is enough, whatever lies above.
      covers_scene |= alpha == 1 || (own == 1 && Includes(flag, HideFlag::HideScene_IgnoreUpPanels));
    }
    spare_none |= Includes(flag, HideFlag::ForceHide);
  }
  // With the UI hidden, its camera is off and can cover nothing.
  SetSceneHidden(covers_scene && !g_hide_ui);
}

void UpdateAlpha(const Ref<PanelInfo>& info) {
  if (g_list.Contains(info)) UpdateAlpha();
}

bool HideUI() { return g_hide_ui; }
bool HideScene() { return g_hide_scene; }

void SetHideUI(bool hide) {
  if (std::exchange(g_hide_ui, hide) == hide) return;
  g_camera->set_enabled(!hide);
  UpdateAlpha();
}

bool IsTopActive(const Ref<IPanel>& panel) {
  IsTopActive_ret = WhyNotOnTop(panel);
  return IsTopActive_ret == TopActiveReason::kOnTop;
}

/// A panel whose tree was switched off, as the campaign's map is over the town, neither blocks nor takes the back key;
/// one still loading its tree does.
bool IsTreeOn(const PanelInfo& info) {
  const Array<Ref<SceneObject>>& trees = info.go->Children();
  return trees.empty() || trees.Any([](const Ref<SceneObject>& tree) { return tree->IsActiveSelf(); });
}

bool IsTopOnlyActiveSelf(const Ref<PanelInfo>& info) {
  return info->IsDrawn() && info->panel->BlocksPanelsBelow() && IsTreeOn(*info);
}

Ref<IPanel> FindTopOnlyActive() {
  const Ref<PanelInfo> info = LiveFromTop().Find(IsTopOnlyActiveSelf);
  return info ? info->panel : nullptr;
}

Array<Ref<IPanel>> GetPanelListOverPanel(const Ref<IPanel>& panel) {
  Array<Ref<IPanel>> panels;
  for (const Ref<PanelInfo> info : RecordsAbove(panel ? panel->info() : nullptr)) panels.push_back(info->panel);
  return panels;
}

Ref<PanelInfo> FindInfoByGo(const Weak<SceneObject>& go) {
  const Weak<PanelInfoBehaviour> holder = go ? go->GetComponentInParent<PanelInfoBehaviour>(true) : nullptr;
  return holder ? holder->info : nullptr;
}

void OnPointerDown(Weak<SceneObject> go) {
  if (!go) return;
  // The name is copied because a handler may destroy the object. The records above are a copy as
  // well, so a handler can hide panels without disturbing the loop.
  const std::string name = go->name;
  for (const Ref<PanelInfo> info : RecordsAbove(FindInfoByGo(go))) info->panel->OnClickBelow(name);
}

bool OnPressBack() {
  // Only the topmost panel that takes the key is asked; if it declines, the key is not offered to
  // the ones below.
  const Ref<PanelInfo> info = LiveFromTop().Find(
      [](const Ref<PanelInfo>& info) { return info->IsDrawn() && BackKey::Takes(*info->panel) && IsTreeOn(*info); });
  const Ref<IPanel> panel = info ? info->panel : nullptr;
  const bool consumed = panel && panel->OnPressBack();
  Log::LogInfo("UIChain.OnPressBack, panel:{0}, ret:{1}", panel, consumed);
  return consumed;
}

void InitMouseEnabled(const Weak<SceneObject>& go, ShowMode show_mode) {
  go->GetOrAddComponent<Button>()->set_transition(Transition::None);
  Weak<Graphic> graphic = go->GetComponent<Graphic>();
  if (show_mode == ShowMode::Modal || show_mode == ShowMode::ModalEffect) {
    // The raycast type belongs to a graphic, so a modal root without one is given an EmptyImage to
    // carry it.
    if (!graphic) graphic = go->AddComponent<EmptyImage>();
    graphic->set_raycastType(RaycastType::Always);
  } else if (show_mode == ShowMode::Normal && graphic && graphic->raycastType() == RaycastType::Always) {
    Log::LogError("非模态界面不能使用 RaycastType.Always, 请把 _show_mode 改为 Model 或 ModelEffect. go:{0}", go->name);
    graphic->set_raycastType(RaycastType::Default);
  }
}

void SetFonts(const Weak<SceneObject>& go, const Ref<Font>& font) {
  // Inactive labels are included, so that parts switched on later have the font too.
  for (const Weak<Text> text : go->GetComponentsInChildren<Text>(true)) text->set_font(font);
}

}  // namespace dravik::UIChain
