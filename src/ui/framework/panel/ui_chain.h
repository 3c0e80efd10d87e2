#pragma once

#include "ui/framework/panel/panel_info.h"

namespace dravik {

class Camera;
class EventSystem;
class Font;

/// The panel stack: it sorts the panels' canvases before the UI camera, dims what a panel covers, and knows which
/// panel is on top for input.
namespace UIChain {

inline constexpr int Layer = 5;
/// Where the UI camera stands, and a place behind it for what must not be seen.
inline const Vector3 RootPos{0, -5000, 0};
inline const Vector3 HidePos{0, -5000, -1000};

/// Makes the UI camera, the root of the canvases and the event system, which outlast every scene.
void Init();
Weak<Camera> RootCamera();
Weak<RectTransform> PanelRoot();
Weak<EventSystem> GetEventSystem();
/// From the bottom to the top.
const Array<Ref<PanelInfo>>& PanelList();

/// A canvas that is not on the stack yet.
Ref<PanelInfo> CreatePanelInfo(std::string_view name, Ref<IPanel> panel);
/// Puts it above all others of its depth.
void ShowPanel(const Ref<PanelInfo>& info);
/// Takes it off the stack now, and destroys the canvas at the end of the frame.
void HidePanel(const Ref<PanelInfo>& info);
/// Sorts it in again by its depth.
void UpdateOrder(const Ref<PanelInfo>& info);
/// The same with the alpha pass: it brings a panel to the front of its depth.
void UpdateOrdersManual(const Ref<IPanel>& panel);
void UpdateOrders();
/// Works out every canvas's opacity and input, and whether the scene is covered.
void UpdateAlpha();
/// The same, if the canvas is on the stack.
void UpdateAlpha(const Ref<PanelInfo>& info);

/// The whole UI is switched off.
bool HideUI();
void SetHideUI(bool hide);
/// A panel covers the scene completely.
bool HideScene();
inline Multicast<> HideSceneChangeEvent;

enum class TopActiveReason { kOnTop, kNoPanel, kNoCanvas, kNotOnStack, kCanvasDisabled, kCovered };
/// Why the last `IsTopActive` answered as it did.
inline TopActiveReason IsTopActive_ret = TopActiveReason::kOnTop;
/// The panel is drawn, and none above it blocks it.
bool IsTopActive(const Ref<IPanel>& panel);
bool IsTopOnlyActiveSelf(const Ref<PanelInfo>& info);
/// The highest panel that is drawn and blocks those below, or null.
Ref<IPanel> FindTopOnlyActive();
/// The lowest first.
Array<Ref<IPanel>> GetPanelListOverPanel(const Ref<IPanel>& panel);
Ref<PanelInfo> FindInfoByGo(const Weak<SceneObject>& go);

/// Tells the panels above the pressed object's.
void OnPointerDown(Weak<SceneObject> go);
bool OnPressBack();
/// Makes a panel's root report clicks, and for the modal modes catch them all over the screen.
void InitMouseEnabled(const Weak<SceneObject>& go, ShowMode show_mode);
void SetFonts(const Weak<SceneObject>& go, const Ref<Font>& font);

}  // namespace UIChain
}  // namespace dravik
