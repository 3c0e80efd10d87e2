#pragma once

#include "ui/framework/panel/panel_info.h"
#include "ui/widgets/events/ui_event_handler.h"

namespace dravik {

class Texture;

/// A light panel: it works before the resource system does, since its tree is a template inside the package and is
/// built inside `Show`. It has no sub-views, tasks or red dots, and its paths are exact. This class takes the template
/// from the built-in resources.
class SimplePanel : public UIEventHandler, public IPanel {
 public:
  explicit SimplePanel(std::string res_id, int depth = PanelDepth::Normal, ShowMode show_mode = ShowMode::Normal);

  /// `OnInit` and `OnShow` have run when it returns. Throws `KeyError` for a missing template.
  void Show();
  /// `OnHide` and `OnTerm` run at the end of the frame, or before the next `Show`.
  void Hide();
  bool IsShow() const { return _is_show; }
  Weak<SceneObject> sceneObject() const { return _go; }

  /// Null when there is no such object or component.
  Weak<SceneObject> FindChild(std::string_view path) const { return _go ? _go->Find(path) : nullptr; }
  template <class T>
  Weak<T> FindChild(std::string_view path) const {
    const Weak<SceneObject> child = FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
  /// With `change_active`, an empty text hides the object that many levels above the label, and any other shows it.
  void SetText(std::string_view path, std::string_view text, bool change_active = false, int parent_level = 0);

  Ref<PanelInfo> info() const override { return _info; }
  int depth() const override { return _depth; }
  int thickness() const override { return _tickness; }
  bool ignore_hide_ui() const override { return _ignore_hide_ui; }
  bool mouseEnabled() const override { return _mouse_enabled; }
  ShowMode showMode() const override { return _show_mode; }
  HideFlag hideFlag() const override { return _hide_flag; }
  float hideAlpha() const override { return _hide_alpha; }
  float selfAlpha() const override { return _self_alpha; }
  bool useNewResolution() const { return false; }
  void OnClickBelow(const std::string& btn_id) override {}
  bool OnPressBack() override { return false; }

 protected:
  virtual void OnClick(const std::string& id) {}
  virtual void OnChange(const std::string& id) {}
  void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override;
  /// An inactive copy of the template under the canvas, or null after a logged failure.
  virtual Weak<SceneObject> BuildRoot();

  std::string _res_id;
  int _depth;
  ShowMode _show_mode;
  int _tickness = 1;
  bool _ignore_hide_ui = false;
  bool _mouse_enabled = true;
  HideFlag _hide_flag = HideFlag::None;
  float _hide_alpha = 1;
  float _self_alpha = 1;

  Ref<PanelInfo> _info;
  Weak<SceneObject> _go;
  Weak<UIBehaviour> _cur_sender;
  Ref<UIEventData> _cur_event_data;

 private:
  bool _is_show = false;
  /// It outlives `Hide` until the end of the frame.
  Weak<class UIEventListener> _listener;
};

/// The light panel of the start-up screens. Its template lies in the package's bundle "loadingasset", under the
/// last part of `res_id`.
class SimplePanel2 : public SimplePanel {
 public:
  explicit SimplePanel2(std::string res_id, int depth = 0, ShowMode show_mode = ShowMode::Normal)
      : SimplePanel(std::move(res_id), depth, show_mode) {}

  /// What was built from the bundle stays, and the next `Show` opens it again.
  static void UnloadAssetBundle();

 protected:
  /// A picture of that bundle; null when it has none or is not open.
  static Ref<Texture> LoadTexture(std::string_view name);

 private:
  Weak<SceneObject> BuildRoot() override;
};

}  // namespace dravik
