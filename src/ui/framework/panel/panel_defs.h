#pragma once

#include "base/base.h"

namespace dravik {

/// Where a panel lies in the stack: higher is in front, and any other number sorts as well.
namespace PanelDepth {

inline constexpr int Background = 0;
inline constexpr int HeadInfo = 800;
inline constexpr int FightText = 900;
inline constexpr int BossTalk = 1200;
inline constexpr int MainUI_SkillBar = 2490;
inline constexpr int MainUI_TouchBar = 2491;
inline constexpr int MainUIMap = 2499;
inline constexpr int MainUIDefault = 2500;
inline constexpr int MainUI_Float = 2501;
inline constexpr int VersionLow = 2550;
inline constexpr int FlyIcon = 2600;
inline constexpr int NpcDialog = 2700;
inline constexpr int BossHud = 2999;  ///< The bosses' bars over their battles, under the windows.
inline constexpr int Normal = 3000;
inline constexpr int Float = 4000;
inline constexpr int Alert = 5000;
inline constexpr int UnderEffect = 5020;
inline constexpr int Effect = 5100;
inline constexpr int Guide = 5200;
inline constexpr int BehaviourLeave = 6000;
inline constexpr int Screenshot = 6600;
inline constexpr int BlackScreen = 6600;
inline constexpr int WhiteScreen = 6601;
inline constexpr int Delay = 6700;
inline constexpr int Scenario = 6996;
inline constexpr int ComfirmPanel = 6997;
inline constexpr int Notice = 6997;
inline constexpr int BlackScreen_TOP = 6998;
inline constexpr int WhiteScreen_TOP = 6999;
inline constexpr int BigLoading = 7000;
inline constexpr int Disconnect = 7100;
inline constexpr int VersionHigh = 7500;
inline constexpr int SysAlert = 8000;
inline constexpr int Vertical_Layer = 9000;
/// Above everything: the developers' windows.
inline constexpr int Top = 2147483647;

}  // namespace PanelDepth

namespace UIDefs {

inline constexpr float CAMERA_DEPTH_100 = 100;
inline constexpr float CAMERA_NEAR = 10;
inline constexpr float CAMERA_FAR = 3000;
inline constexpr float CAMERA_SIZE = 1;
/// Between two canvases of thickness 1.
inline constexpr int PANEL_DISTANCE = 100;

inline constexpr int PD_BACKGROUND_0 = PanelDepth::Background;
inline constexpr int PD_NORMAL_3000 = PanelDepth::Normal;
inline constexpr int PD_DRAG_DROP_3500 = 3500;
inline constexpr int PD_ALERT_5000 = PanelDepth::Alert;
inline constexpr int PD_BIGLOADING_7000 = PanelDepth::BigLoading;
inline constexpr int PD_SYS_ALERT_8000 = PanelDepth::SysAlert;

}  // namespace UIDefs

/// Click ids with a meaning of their own.
namespace CompId {

/// A click on nothing in particular, within the root's rectangle or beside it.
inline constexpr char BACKGROUND[] = "__background__";
inline constexpr char OUTSIDE[] = "__outside__";
// These close their panel.
inline constexpr char BTN_CANCEL[] = "btn_cancel";
inline constexpr char BTN_CLOSE[] = "btn_close";
inline constexpr char BTN_BACK[] = "btn_back";
inline constexpr char BTN_EXIT[] = "btn_exit";

}  // namespace CompId

/// What a panel catches of the input: what hits its widgets; everything, with the back key; everything but the back
/// key; nothing.
NAMED_ENUM(ShowMode, Normal = 0, Modal = 1, ModalEffect = 2, Effect = 3);

/// Bits: what a panel hides below it. The last one has two meanings. It also dims the panels that ask to be spared,
/// and it keeps the scene hidden while a panel above dims this one.
NAMED_ENUM(HideFlag, None = 0, HideUI = 1, HideScene = 2, HideAll = 3, ForceHide = 4, HideScene_IgnoreUpPanels = 4);

/// The layer behind a panel's tree. `Show` turns `Texture` into `Screenshot`.
NAMED_ENUM(BackgroundMode, None = 0, SolidColor = 1, Texture = 2, Screenshot = 3);
NAMED_ENUM(ScreenshotType, Scene = 0, SceneOrUI = 1);

/// Bits: how a panel without animations of its own comes and goes.
enum class ShowEffect {
  None = 0,
  Alpha = 2,
  Slide = 4,
  Landscape_Left = 16,
  Landscape_Right = 256,

  GirlTipPanel = Alpha | Slide,
  CommonMessagePanel = Alpha | Slide,
  TipsPanel = Alpha | Slide,
  LandscapePanel_Left = Alpha | Landscape_Left,
  LandscapePanel_Right = Alpha | Landscape_Right,
  TopMenuPanel = Alpha,
  RightMenuPanel = Alpha,
  NoSlidePanel = Alpha,
};

constexpr HideFlag operator|(HideFlag a, HideFlag b) { return static_cast<HideFlag>(ToInt(a) | ToInt(b)); }
constexpr ShowEffect operator|(ShowEffect a, ShowEffect b) { return static_cast<ShowEffect>(ToInt(a) | ToInt(b)); }
constexpr bool Includes(HideFlag flags, HideFlag bit) { return (ToInt(flags) & ToInt(bit)) != 0; }
constexpr bool Includes(ShowEffect effects, ShowEffect bit) { return (ToInt(effects) & ToInt(bit)) != 0; }

}  // namespace dravik
