/*
 * Keeps a story's film cameras dark until one is called for by name. Enabling gathers them,
 * inactive ones included, and readies them switched off; PlayCamera then leaves on just the
 * cameras whose name matches, and StopAnim darkens the gathered set again.
 */
#include "features/story/film_camera_node.h"

#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"

namespace dravik {

REGISTER_COMPONENT(FilmCameraNode);

void FilmCameraNode::OnEnable() {
  instance = this;
  _camers = GetComponentsInChildren<Camera>(true);
  for (const Weak<Camera>& camera : _camers) {
    camera->clear_mode = CameraClear::Skybox;
    camera->depth = kFilmDepth;
    camera->sceneObject()->SetActive(false);
    camera->sceneObject()->tag = "Untagged";
  }
}

Weak<ClipPlayer> FilmCameraNode::PlayCamera(std::string_view camera_name, std::string_view anim_name) {
  Weak<ClipPlayer> started;
  for (const Weak<Camera>& camera : _camers) {
    const Weak<SceneObject> object = camera->sceneObject();
    if (object->name != camera_name) {
      object->SetActive(false);
      continue;
    }
    object->SetActive(true);
    if (const Weak<ClipPlayer> anim = object->GetComponent<ClipPlayer>()) {
      // Stopped before playing, so that a camera called for again does not go on from its earlier
      // run.
      anim->Stop();
      anim_name.empty() ? anim->Play() : anim->Play(anim_name);
      started = anim;
    }
  }
  return started;
}

void FilmCameraNode::StopAnim() {
  for (const Weak<Camera>& camera : _camers) camera->sceneObject()->SetActive(false);
}

}  // namespace dravik
