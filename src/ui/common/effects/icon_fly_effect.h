#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The icons and the "+N" of a fly-in effect, on the layout part "icon_fly". Positions are design units from the
/// screen's lower left corner.
class FlyingIcons {
 public:
  static Vector2 ToPanelPos(const Weak<SceneObject>& ui_obj);

  void PlayAddNumber(Vector2 pos, int32_t num) const;
  void HideNumber() const;

 protected:
  void FindNodes(const UILogic& owner);
  void OpenPool();
  void ClosePool() { _item_list = nullptr; }
  /// An icon that is ready to start; null when the effect is hidden or the target is not there.
  Weak<SceneObject> TakeIcon(std::string_view img, Vector2 start_pos, Vector3 scale, const Weak<SceneObject>& to);
  void ReturnIcon(const Weak<SceneObject>& icon);

 private:
  /// The idle icons; absent while the effect is hidden.
  SharedArray<Weak<SceneObject>> _item_list;
  Weak<SceneObject> _item;
  Weak<SceneObject> _num_node;
  int32_t _fly_index = 0;
};

/// Flies icons across the whole screen, at a constant speed and with a random bend.
class IconFlyEffectPanel : public MyPanel2, public FlyingIcons {
 public:
  IconFlyEffectPanel()
      : MyPanel2({.tree = "icon_fly_effect_panel", .depth = PanelDepth::Effect, .mode = ShowMode::Effect}) {}

  /// One icon. The callback runs once: when it arrives, is cut short or cannot start.
  Routine ShowFlyEffect(std::string img, Vector2 start_pos, Weak<SceneObject> to, Action<> call_back);

 private:
  void OnInit() override { FindNodes(*this); }
  /// Opens the pool of idle icons for the flights of this showing; the effect draws nothing from a model.
  void OnShow() override { OpenPool(); }
  void OnHide() override { ClosePool(); }
};

/// The same inside another panel. Its icons pop, fly for a fixed time, and fade as they arrive.
class IconFlyEffectLogic : public UILogic, public FlyingIcons {
 public:
  /// A flight that ends after the sub-view has hidden does not call back.
  Routine ShowFlyEffect(std::string img, Vector2 start_pos, Vector3 srcsize_scale, Weak<SceneObject> to,
                        Action<> call_back);

 private:
  void OnInit() override { FindNodes(*this); }
  void OnShow() override { OpenPool(); }
  void OnHide() override { ClosePool(); }
};

}  // namespace dravik
