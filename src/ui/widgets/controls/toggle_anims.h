#pragma once

#include "platform/canvas/canvas_renderer.h"
#include "ui/widgets/controls/toggle.h"
#include "util/math/easing.h"

namespace dravik {

NAMED_ENUM(ToggleMoveAxis, None = 0, Horz = 1, Vert = 2);

/// On a toggle group's object: how the `ToggleAnim`s of its members move. Value 1 of a pair is the off look, and
/// value 2 the on look.
class ToggleAnimConfig final : public Component {
 public:
  RECORD(ToggleAnimConfig, Component);
  MEMBER(easing::EaseType, ease_type, easing::EaseType::Circ_Out);
  MEMBER(float, duration, 0.3F);
  /// The toggle that turns on is drawn above its siblings.
  MEMBER(bool, move_to_last);
  MEMBER(bool, change_scale);
  MEMBER(float, scale1, 1);
  MEMBER(float, scale2, 1.2F);
  MEMBER(bool, change_alpha);
  MEMBER(float, alpha1, 0.5F);
  MEMBER(float, alpha2, 1);
  MEMBER(ToggleMoveAxis, move_type);
  MEMBER(float, pos1);
  MEMBER(float, pos2);
};

/// Eases the toggle of its object between the two looks of its group's `ToggleAnimConfig`.
class ToggleAnim : public UIBehaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void OnValueChanged(bool is_on);
  void SetAnimation(float rate);

  Weak<Toggle> _toggle;
  Weak<ToggleAnimConfig> _config;
  Optional<float> _time_start;
};

NAMED_ENUM(ChangType, ChangAlpha = 0, ChangeColor = 1);

/// Gives the graphic of its object another alpha or colour while a toggle is on.
class ToggleChangeState : public UIBehaviour {
 public:
  RECORD(ToggleChangeState, UIBehaviour);
  MEMBER(Weak<Toggle>, toggle);
  MEMBER(ChangType, changType);
  MEMBER(float, targetAlpha, 1);
  /// A text style's id.
  MEMBER(int32_t, targetColorId);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowValue(bool is_on);

  // As first found: the off look.
  Weak<Graphic> _graphic;
  Color _save_color;
  float _save_alpha = 1;
};

/// Shows the toggle of its object as a switch: a knob that slides, a bar that grows and a part that fades in.
class ToggleSlider : public UIBehaviour {
 public:
  RECORD(ToggleSlider, UIBehaviour);
  MEMBER(Weak<RectTransform>, move_bar);
  MEMBER(Weak<RectTransform>, size_bar);
  MEMBER(Weak<CanvasRenderer>, alpha_bar);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void OnPlayEffect(bool is_on, float duration);
  void UpdateLook();

  Weak<Toggle> _toggle;
  bool _is_playing = false;
  // 0 is off and 1 is on.
  float _cur_rate = 0;
  float _target_rate = 0;
  float _speed = 0;
};

}  // namespace dravik
