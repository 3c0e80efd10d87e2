#pragma once

#include "platform/render/camera.h"

/// The markers of a cut-in's template, which `FightCutInEffect` reads. Their events are for tools that preview one.
namespace dravik {

struct CutInBase : Component {
  virtual void RunCommond() = 0;
};

/// Beside the camera that films the cut-in.
struct CutInCamera : CutInBase {
  static constexpr int CutInCameraDepth = 33;

  /// Sets the camera up to draw fighters and their effects over the battle.
  void RunCommond() override;

  static inline Multicast<Weak<Camera>> EventCutInCameraLoaded;
};

struct CutInEffect : CutInBase {
  RECORD(CutInEffect, Component);
  MEMBER(int32_t, effect_id);
  MEMBER(float, delay);

  void RunCommond() override { EventCutInEffect.Invoke(*this); }

  static inline Multicast<const CutInEffect&> EventCutInEffect;
};

struct CutInRole : CutInBase {
  RECORD(CutInRole, Component);
  MEMBER(int32_t, res_id);
  MEMBER(float, scale, 1);
  MEMBER(std::string, anim, "skill");
  MEMBER(float, delay);

  void RunCommond() override { EventOnCutinRole.Invoke(*this); }
  void PlayAnim() { EventCutinRolePlayAnim.Invoke(*this); }

  static inline Multicast<const CutInRole&> EventOnCutinRole;
  static inline Multicast<const CutInRole&> EventCutinRolePlayAnim;

 private:
  void OnEnable() override { PlayAnim(); }
};

/// On the template's root.
class CutInPreview : public Component {
 public:
  void RunCutIn();

  static inline Multicast<Weak<CutInPreview>> EventOnCutInStart;

 private:
  void OnStart() override { EventOnCutInStart.Invoke(this); }
};

}  // namespace dravik
