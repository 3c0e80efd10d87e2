#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// Who is called when: the components of each phase of the frame, their routines and later calls, and what waits
/// to be destroyed. The host loop drives it.
class Scheduler {
 public:
  /// Each first starts the components that were enabled since the last one.
  static void RunFixedStep();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunGui();
  static void RunTimers();
  static void RunDestructions();

 private:
  friend class Component;
  friend class SceneObject;

  using Phase = Component::Phase;

  static void Join(Component& component);
  static void Leave(Component& component);
  static void Leave(Component& component, Phase phase);
  /// The component is never called in this phase again.
  static void Finish(Component& component, Phase phase);
  static void RunStarts();
  static void Run(Phase phase, void (Component::*callback)());
  static void CloseGaps(Phase phase);

  static void DestroyLater(Ref<SceneObject> object);
  static void DestroyLater(Ref<Component> component);
};

}  // namespace dravik
