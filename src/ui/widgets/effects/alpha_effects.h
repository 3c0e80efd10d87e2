#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

class CanvasGroup;
class CanvasRenderer;

/// Shows and hides its object by fading its canvas group. It is enabled only while a fade runs.
class CanvasGroupAlpha : public UIBehaviour {
 public:
  /// An object that was faded out stays active. `speed` is alpha per second at 50 frames a second.
  void PlayEffect(bool active, bool play_anim, float speed);

 protected:
  void OnCreate() override;

 private:
  void OnUpdate() override;
  void CheckGroup();

  Weak<CanvasGroup> _group;
  float _cur_alpha = 0;
  float _want_alpha = 0;
  float _speed = 0;
};

/// Lets a clip fade the canvas renderer of its object.
class CanvasRenderAlpha : public UIBehaviour {
 public:
  RECORD(CanvasRenderAlpha, UIBehaviour);
  MEMBER(float, alpha, 1);

  void UpdateAlpha();
  void OnAnimated() override { UpdateAlpha(); }
};

/// Pulses its canvas group, or else its canvas renderer, from transparent to opaque and back.
class AlphaChangeAnim : public UIBehaviour {
 public:
  RECORD(AlphaChangeAnim, UIBehaviour);
  /// Seconds for one pulse; at least one is taken.
  MEMBER(int32_t, half_circle_sec, 3);

  void SetAlpha(float alpha);
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;

  Weak<CanvasGroup> _cg;
  Weak<CanvasRenderer> _cr;
};

}  // namespace dravik
