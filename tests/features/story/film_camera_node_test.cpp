/*
 * Builds two cameras beneath an inactive root, activates it, and checks that the film camera node
 * has switched both objects off and reset their camera settings and tags. Playing a name then
 * turns its camera on and the others off, and returns a clip player when there is a clip to play.
 * All checks share one node and run in order, so each starts from the camera that the call before
 * it left on.
 */
#include "features/story/film_camera_node.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using FilmCameras = FrameTest;

Weak<Camera> CameraNamed(std::string name, const Weak<SceneObject>& parent) {
  const Weak<SceneObject> object = SceneObject::Create(std::move(name), parent);
  object->tag = "MainCamera";
  return object->AddComponent<Camera>();
}

TEST_F(FilmCameras, EnablingSwitchesEveryCameraOffAndASwitchTurnsOnThoseOfTheName) {
  const Weak<SceneObject> root = SceneObject::Create("film");
  // Keeps the node from being enabled until SetActive(true) below, when both cameras are already
  // in place.
  root->SetActive(false);
  const Weak<FilmCameraNode> node = root->AddComponent<FilmCameraNode>();
  node->StopAnim();  // Never enabled: nothing to switch.
  const Weak<Camera> cam1 = CameraNamed("cam1", root);
  // One level deeper than cam1, so the node has to look past its direct children.
  const Weak<Camera> cam2 = CameraNamed("cam2", SceneObject::Create("rig", root));
  const Weak<ClipPlayer> flight = cam2->sceneObject()->AddComponent<ClipPlayer>();
  const Ref<AnimationClip> path = New<AnimationClip>();
  path->length = 1;
  flight->default_clip = path;
  flight->play_automatically = false;
  root->SetActive(true);

  EXPECT_EQ(FilmCameraNode::instance, node);
  for (const Weak<Camera>& camera : {cam1, cam2}) {
    EXPECT_FALSE(camera->sceneObject()->IsActiveSelf());
    EXPECT_EQ(camera->depth, FilmCameraNode::kFilmDepth);
    EXPECT_EQ(camera->clear_mode, CameraClear::Skybox);
    EXPECT_EQ(camera->sceneObject()->tag, "Untagged");
  }
  EXPECT_EQ(node->PlayCamera("cam2", ""), flight);
  EXPECT_TRUE(cam2->sceneObject()->IsActiveSelf());
  EXPECT_FALSE(cam1->sceneObject()->IsActiveSelf());
  EXPECT_TRUE(flight->IsPlaying());
  EXPECT_FALSE(node->PlayCamera("cam1", ""));  // It has no clip.
  EXPECT_FALSE(cam2->sceneObject()->IsActiveSelf());
  // A name that matches no camera still switches off cam1, left on by the call above.
  node->PlayCamera("nobody", "");
  EXPECT_FALSE(cam1->sceneObject()->IsActiveSelf());
  node->PlayCamera("cam1", "");
  node->StopAnim();
  EXPECT_FALSE(cam1->sceneObject()->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
