#pragma once

#include "platform/scene/scene_object.h"

/// What scenes put on their objects.
namespace dravik {

NAMED_ENUM(FightSceneEventType, none = 0, add_skel_mesh = 1);

/// Asks the scene control for something when it starts, such as a model whose id is `event_param`.
class FightSceneEvent : public Component {
 public:
  RECORD(FightSceneEvent, Component);
  MEMBER(FightSceneEventType, event_type);
  MEMBER(std::string, event_param);

  static inline Multicast<Weak<FightSceneEvent>> OnFightSceneEvent;

 private:
  void OnStart() override { OnFightSceneEvent.Invoke(this); }
};

/// Lists the objects that show at only one quality, for the performance manager to switch.
class ObjPerformanceConfig : public Component {
 public:
  RECORD(ObjPerformanceConfig, Component);
  MEMBER(Array<Weak<SceneObject>>, ActiveInLowQuality);
  MEMBER(Array<Weak<SceneObject>>, ActiveInHighQuality);

  static inline Multicast<Weak<ObjPerformanceConfig>> EventObjPerformanceUpdate;

 private:
  void OnCreate() override { EventObjPerformanceUpdate.Invoke(this); }
};

/// Restarts the default clips in its tree when a battle's opening begins.
class SceneObjAnimRoot : public Component {
 public:
  static inline Multicast<> OnFightSceneStart;

  void StartAnim();

 private:
  void OnEnable() override;
  void OnDestroy() override { OnFightSceneStart.Remove(this, &SceneObjAnimRoot::StartAnim); }

  bool _add_event = false;
};

/// Moves its renderer's shared material to that queue, if it is above 0.
class FixRenderQueue : public Component {
 public:
  RECORD(FixRenderQueue, Component);
  MEMBER(int32_t, RenderQueue);

 private:
  void OnStart() override;
};

class TargetFps : public Component {
 public:
  RECORD(TargetFps, Component);
  MEMBER(int32_t, rate, 40);

 private:
  void OnStart() override;
};

/// Marks a tree whose meshes are to be drawn together. The renderer batches whatever it can without being told.
class BatchNode : public Component {};

// Marks for the content's tools.
class FixShaderInEditor : public Component {};
class ScenarioBehaviour : public Component {};

}  // namespace dravik
