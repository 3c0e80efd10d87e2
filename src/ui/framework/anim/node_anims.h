#pragma once

#include "ui/widgets/core/fast_comp.h"

namespace dravik {

/// Swings its node around its place in a sine wave, as a bobbing arrow does.
class PosShakeAnim final : public Component, public IFastComp {
 public:
  RECORD(PosShakeAnim, Component);
  MEMBER(Vector3, offset, 0, 10, 0);
  /// Seconds; 0 stops it.
  MEMBER(float, cycle, 1);
  MEMBER(bool, use_real_time, true);

  /// Takes the node's present place as the one to swing around. Call it after moving the node.
  void Reset();
  float GetTime() const;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void PostLoad() override {}
  void Clear() override {}

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  Vector3 _init_pos;
  float _time_start = 0;
};

/// Makes the widgets of an animated node redraw in every frame.
class FixAnimationProperties final : public Component {
 private:
  void OnStart() override;
  void OnLateUpdate() override;
};

}  // namespace dravik
