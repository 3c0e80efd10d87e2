#pragma once

#include <cstdint>

#include "platform/canvas/canvas.h"
#include "ui/framework/panel/panel_defs.h"

namespace dravik {

class BaseRaycaster;
class CanvasGroup;
class CanvasScaler;
class UIState;
struct PanelInfo;

/// What the panel stack asks of a panel.
class IPanel {
 public:
  virtual ~IPanel() = default;

  /// Null while the panel is hidden.
  virtual Ref<PanelInfo> info() const = 0;
  virtual int depth() const = 0;
  /// The room that it takes along the camera's axis, in `PANEL_DISTANCE`s.
  virtual int thickness() const = 0;
  /// The panels above do not dim it.
  virtual bool ignore_hide_ui() const = 0;
  virtual bool mouseEnabled() const = 0;
  virtual ShowMode showMode() const = 0;
  virtual HideFlag hideFlag() const = 0;
  /// How much of what lies below the hide flag takes away, from 0 to 1.
  virtual float hideAlpha() const = 0;
  virtual float selfAlpha() const = 0;

  /// A lower panel was pressed on the object of that name.
  virtual void OnClickBelow(const std::string& btn_id) = 0;
  /// True when the back key is consumed.
  virtual bool OnPressBack() = 0;

  /// It takes the back key, and the panels below it do not count as being on top.
  bool BlocksPanelsBelow() const { return showMode() == ShowMode::Modal || Includes(hideFlag(), HideFlag::HideUI); }
};

/// The canvas of one showing of a panel. It keeps the panel alive until it is taken off the stack.
struct PanelInfo : Object {
  /// False while the panels above hide it completely.
  bool IsDrawn() const { return canvas && canvas->enabled(); }
  std::string ToString() const override { return go ? go->name : std::string(); }

  Weak<SceneObject> go;
  Weak<RectTransform> rt;
  Weak<Canvas> canvas;
  Weak<CanvasGroup> group;
  Weak<CanvasScaler> scaler;
  Weak<BaseRaycaster> ray;
  Ref<IPanel> panel;
  /// The parent of the panel's tree.
  Weak<UIState> state;
  /// Its hide animation plays: it takes no more input.
  bool is_closing = false;
  /// When its showing began, counted over the run.
  int64_t show_order = 0;
};

/// On a panel's canvas, so that any object finds its panel among its parents.
class PanelInfoBehaviour final : public Component {
 public:
  Weak<PanelInfo> info;
};

/// A panel that is never shown.
class EmptyPanel final : public Object, public IPanel {
 public:
  Ref<PanelInfo> info() const override { return nullptr; }
  int depth() const override { return 0; }
  int thickness() const override { return 0; }
  bool ignore_hide_ui() const override { return false; }
  bool mouseEnabled() const override { return false; }
  ShowMode showMode() const override { return ShowMode::Effect; }
  HideFlag hideFlag() const override { return HideFlag::None; }
  float hideAlpha() const override { return 0; }
  float selfAlpha() const override { return 0; }
  bool useNewResolution() const { return false; }
  void OnClickBelow(const std::string& btn_id) override {}
  bool OnPressBack() override { return false; }
};

}  // namespace dravik
