/*
 * Wires the panel stack to its resource loaders, finds and hides panels, and decides what may take
 * input. The input lock is state shared by three functions: `LockInput` stores a target,
 * `UpdateLockInput` works out once a frame whether the lock is in force, and `FilterRaycast`,
 * which `Init` hooks into the event system, drops hits outside the target while it is. `Init` has
 * to come before the rest, since the camera, the event system and the canvas root are set up
 * through it.
 */
#include "ui/framework/panel/ui_manager.h"

#include "core/app/camera_render_settings.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/materials/material.h"
#include "ui/framework/panel/drag_manager.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/framework/tree/ui_loader_runtime.h"
#include "ui/text/art/art_text.h"
#include "ui/text/rich/rich_text_render.h"
#include "ui/widgets/events/event_system.h"
#include "ui/widgets/light/light_graphic.h"

namespace dravik::UIManager {
namespace {

/// Counted down before it is tested, so a lock holds for one frame less.
constexpr int kLockFrames = 5;

// There is one lock for the whole UI. `in_force` is worked out in the frame update and only read
// by the filter, so every raycast between two updates gets the same answer.
struct InputLock {
  Weak<SceneObject> go;
  Value content;
  int frames_left = 0;
  bool in_force = false;
};
InputLock g_lock;

}  // namespace

// The order matters: `UIChain::Init` makes the camera that the last line gives a component, and
// the pool is set up before its instance is handed to the text and graphic classes.
void Init(const Weak<IUIResLoader>& ui_loader) {
  UIChain::Init();
  UIResPool::Init(ui_loader);
  RichTextRender::manager = UIResPool::instance;
  ArtText::manager = UIResPool::instance;
  LightGraphic::LoadPrefabHandler = UIResPool::instance;
  LightGraphic::LoadFontHandler = UIResPool::instance;
  LightGraphic::LoadSpritehandler = UIResPool::instance;
  UIHelper::s_runtime_loader = New<UILoader_Runtime>();
  EventSystem::filterRaycastHandler.Add(&FilterRaycast);
  DragManager2::Init();
  // Settings of its own keep the scene's fog and light off the UI.
  RootCamera()->AddComponent<CameraRenderSettings>()->settings = New<MyRenderSettings>();
}

void LateUpdate() { UpdateLockInput(); }

Weak<SceneObject> RootGo() { return UIChain::PanelRoot()->sceneObject(); }

Weak<SceneObject> CreateEmptyGo(std::string_view name) {
  Weak<SceneObject> go = SceneObject::CreateRect(name);
  go->layer = UIChain::Layer;
  return go;
}

Ref<MyPanel2> FindPanel(std::string_view class_name) {
  const Ref<PanelInfo> found =
      PanelList().Find([&](const Ref<PanelInfo>& info) { return info->panel.object()->TypeName() == class_name; });
  return found ? As<MyPanel2>(found->panel) : nullptr;
}

void HidePanel(std::string_view class_name) {
  if (const Ref<MyPanel2> panel = FindPanel(class_name)) panel->Hide();
}

void HideTopActivePanel() {
  if (const Ref<MyPanel2> panel = As<MyPanel2>(FindTopOnlyActive())) panel->Hide();
}

// A second call replaces the target and starts the count again. The call does not set `in_force`,
// so a new lock filters nothing before the next `UpdateLockInput`.
void LockInput(Weak<SceneObject> go, Value content) {
  g_lock.go = std::move(go);
  g_lock.content = std::move(content);
  g_lock.frames_left = kLockFrames;
}

void UpdateLockInput() {
  // From 5, four updates leave 4, 3, 2 and 1, which can be in force. The fifth reaches 0 and ends
  // the lock.
  if (g_lock.frames_left > 0) --g_lock.frames_left;
  // Off during the test: the lock's own filter would take away whatever covers the target.
  g_lock.in_force = false;
  // The target is tested anew in each frame, so one that gets covered or deactivated does not
  // leave the user without input. The count runs on meanwhile.
  g_lock.in_force = g_lock.frames_left > 0 && IsCanInput(g_lock.go);
  if (!g_lock.in_force) g_lock.content = {};
}

void FilterRaycast(Array<RaycastResult>& results) {
  if (!g_lock.in_force || !g_lock.go) return;
  // The event fires at most once for a raycast, however many hits are dropped.
  const int discarded = results.RemoveIf(
      [](const RaycastResult& hit) { return !hit.sceneObject || !hit.sceneObject->IsChildOf(g_lock.go); });
  if (discarded > 0) OnLockInputDiscardEvent.InvokeGuarded(g_lock.content);
}

// Projects the middle of the rectangle to the screen and runs a real hit test there. Only that
// point counts: an object whose middle is covered fails even if its edges are free.
bool IsCanInput(const Weak<SceneObject>& go) {
  const Weak<RectTransform> rect = go && go->IsActiveInHierarchy() ? go->rectTransform() : nullptr;
  if (!rect) return false;
  const Vector3 center = rect->PointToWorld({rect->LocalRect().center(), 0});
  const Weak<SceneObject> hit = HitTest(RootCamera()->WorldToScreenPoint(center));
  return hit && hit->IsChildOf(go);
}

Weak<SceneObject> HitTest(Vector2 pos) { return GetEventSystem()->HitTest(pos); }
// No count is kept, so one `UnlockScreen` undoes any number of calls.
void LockScreen() { GetEventSystem()->set_enabled(false); }
void UnlockScreen() { GetEventSystem()->set_enabled(true); }

Vector2 GetUnScaledScreenSize() { return Screen::Size(); }

Weak<RectTransform> GetFirstRT() {
  const Ref<PanelInfo> lowest = PanelList().Find([](const Ref<PanelInfo>& info) { return info->IsDrawn(); });
  return lowest ? lowest->rt : nullptr;
}

// Without `screen_rt` some canvas must be drawn, as it becomes the reference. For a screen
// rectangle from (-960, -540) of 1920 by 1080, a box of 200 by 100 whose lower left corner is
// (-860, -440) lands at (100, 100). With y downward its top edge counts instead: 1080 - 200 = 880.
Rect GetPosInScreen(const Weak<RectTransform>& rt, Weak<RectTransform> screen_rt, bool is_y_down) {
  if (!screen_rt) screen_rt = GetFirstRT();
  const Rect& screen = screen_rt->LocalRect();
  const Bounds bounds = rect_ext::CalculateRelativeRectTransformBounds(*screen_rt, *rt);
  Rect place{bounds.min().x - screen.x, bounds.min().y - screen.y, bounds.size.x, bounds.size.y};
  if (is_y_down) place.y = screen.height - place.yMax();
  return place;
}

void SetLayerVisible(int layer, bool show) {
  // The mask keeps the shift within 32 bits, and the unsigned 1 lets it reach the top bit. Layer 5
  // gives 32, and the other layers' bits stay as they are.
  const auto bit = static_cast<int32_t>(1U << (layer & 31));
  int32_t& mask = RootCamera()->culling_mask;
  mask = show ? mask | bit : mask & ~bit;
}

void SetDebugReplacementShader(const Ref<Shader>& shader) {
  RootCamera()->replacement_material = shader ? New<Material>(shader) : nullptr;
}

}  // namespace dravik::UIManager
