/*
 * Registers components for scene objects and holds the start-up work of three of them: restarting
 * clips, moving a material's render queue and setting the frame rate. SceneObjAnimRoot alone stays
 * active afterwards, as a listener to OnFightSceneStart.
 */
#include "battle/scenery/scene_components.h"

#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "platform/render/renderers/renderer.h"

namespace dravik {

REGISTER_COMPONENT(FightSceneEvent);
REGISTER_COMPONENT(ObjPerformanceConfig);
REGISTER_COMPONENT(SceneObjAnimRoot);
REGISTER_COMPONENT(FixRenderQueue);
REGISTER_COMPONENT(TargetFps);
REGISTER_COMPONENT(BatchNode);
REGISTER_COMPONENT(FixShaderInEditor);
REGISTER_COMPONENT(ScenarioBehaviour);

void SceneObjAnimRoot::StartAnim() {
  for (const Weak<ClipPlayer>& player : GetComponentsInChildren<ClipPlayer>()) {
    // Stopped first, so that a clip already under way starts over.
    player->Stop();
    player->Play();
  }
}

void SceneObjAnimRoot::OnEnable() {
  // The exchange returns the old flag, so enabling again does not subscribe twice. Only OnDestroy
  // unsubscribes, so a disabled object still hears the event.
  if (!std::exchange(_add_event, true)) OnFightSceneStart.Add(this, &SceneObjAnimRoot::StartAnim);
}

void FixRenderQueue::OnStart() {
  const Weak<Renderer> renderer = GetComponent<Renderer>();
  if (RenderQueue < 1 || !renderer || renderer->RenderQueue() == RenderQueue) return;
  // The material is shared, so the new queue applies to every renderer that uses it.
  renderer->shared_material()->custom_queue = RenderQueue;
}

void TargetFps::OnStart() { HostClock::SetTargetFrameRate(rate); }

}  // namespace dravik
