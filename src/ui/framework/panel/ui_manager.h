#pragma once

#include "ui/framework/panel/ui_chain.h"

namespace dravik {

class IUIResLoader;
class MyPanel2;
class Shader;
struct RaycastResult;

/// The front of the panel system: it sets it up, finds shown panels, and steers and tests input.
namespace UIManager {

void Init(const Weak<IUIResLoader>& ui_loader);
/// The application calls it late in every frame, after `UILogic::LateUpdate`.
void LateUpdate();

using UIChain::CreatePanelInfo;
using UIChain::FindTopOnlyActive;
using UIChain::GetEventSystem;
using UIChain::HidePanel;
using UIChain::HidePos;
using UIChain::HideScene;
using UIChain::HideUI;
using UIChain::IsTopActive;
using UIChain::IsTopActive_ret;
using UIChain::OnPressBack;
using UIChain::PanelList;
using UIChain::RootCamera;
using UIChain::SetHideUI;
using UIChain::ShowPanel;
using UIChain::UpdateAlpha;
using UIChain::UpdateOrder;

Weak<SceneObject> RootGo();
/// An object with a rectangle, on the UI layer.
Weak<SceneObject> CreateEmptyGo(std::string_view name);

/// The lowest panel of exactly that class on the stack, or null. One that is still loading is not there yet.
Ref<MyPanel2> FindPanel(std::string_view class_name);
template <class T>
Ref<T> FindPanel() {
  return As<T>(FindPanel(TypeNameOf<T>()));
}
// These hide at once, without animation, if there is such a panel.
void HidePanel(std::string_view class_name);
template <class T>
void HidePanel() {
  HidePanel(TypeNameOf<T>());
}
void HideTopActivePanel();

/// For the next four frames only `go` takes input, as long as it can be hit.
void LockInput(Weak<SceneObject> go, Value content = {});
/// The lock has discarded a hit. The argument is the lock's `content`.
inline Multicast<Value> OnLockInputDiscardEvent;
void UpdateLockInput();
void FilterRaycast(Array<RaycastResult>& results);
/// A press on the middle of the object would reach it.
bool IsCanInput(const Weak<SceneObject>& go);
Weak<SceneObject> HitTest(Vector2 pos);
/// No input at all until `UnlockScreen`.
void LockScreen();
void UnlockScreen();

/// In pixels.
Vector2 GetUnScaledScreenSize();
/// The lowest canvas that is drawn, or null.
Weak<RectTransform> GetFirstRT();
/// In the units of `screen_rt`, by default `GetFirstRT`, from its lower left corner, or its upper left one.
Rect GetPosInScreen(const Weak<RectTransform>& rt, Weak<RectTransform> screen_rt = nullptr, bool is_y_down = false);
void SetLayerVisible(int layer, bool show);
/// Null brings the normal shaders back.
void SetDebugReplacementShader(const Ref<Shader>& shader);

/// The stack, a line a panel.
std::string Dump();
/// The stack with every active node.
std::string DumpTree();

}  // namespace UIManager
}  // namespace dravik
