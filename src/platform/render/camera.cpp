/*
 * Converts points between world, viewport and screen space for a camera, and keeps the enabled
 * cameras in one shared list. Enabling and disabling edit that list, which the lookup of the main
 * camera searches. The pixel rectangle gives the aspect unless a custom one is set, and the view
 * height at a distance gives the world extent. The projection, the viewport conversions and the
 * rays take their sizes from these two, so they agree with each other.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/host/screen.h"

namespace dravik {
namespace {

Array<Camera*> g_cameras;

}  // namespace

REGISTER_COMPONENT(Camera);

Weak<Camera> Camera::Main() {
  return g_cameras.Find([](const Camera* camera) { return camera->OwningObject().tag == "MainCamera"; });
}

const Array<Camera*>& Camera::All() { return g_cameras; }

void Camera::OnEnable() { g_cameras.push_back(this); }

void Camera::OnDisable() { g_cameras.Remove(this); }

void Camera::CopyStateFrom(const Component& original, const CloneMap& clones) {
  const auto& camera = static_cast<const Camera&>(original);
  target_texture = camera.target_texture;
  custom_aspect = camera.custom_aspect;
}

Rect Camera::PixelRect() const {
  const Vector2 size = target_texture ? target_texture->size() : Screen::Size();
  const Vector2 min = glm::clamp(viewport.min(), 0.0F, 1.0F);
  // The upper corner is held at or above the lower one, so a viewport wholly outside the target
  // gives an empty rectangle rather than a negative size.
  const Vector2 max = glm::max(min, glm::min(viewport.max(), 1.0F));
  return Rect::FromMinMax(glm::round(min * size), glm::round(max * size));
}

float Camera::aspect() const {
  const Vector2 size = glm::max(PixelRect().size(), 1.0F);
  return custom_aspect.value_or(size.x / size.y);
}

float Camera::ViewHeightAt(float distance) const {
  // A 60 degree field at distance 10 gives 2 * 10 * tan(30 degrees), about 11.5; an orthographic
  // size of 5 gives 10 at any distance.
  return 2 * (orthographic ? orthographic_size : distance * std::tan(field_of_view * kDegToRad / 2));
}

const glm::mat3& Camera::TurnToWorld() const {
  const Transform& transform = OwningObject().OwnTransform();
  const uint32_t version = transform.Version();
  // The pointer is compared as well as the version, so a matrix made from one transform is not
  // reused for another at an equal version.
  if (_turned_by != &transform || _turned_at != version) {
    _turn = glm::mat3_cast(transform.Rotation());
    _turned_by = &transform;
    _turned_at = version;
  }
  return _turn;
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& eye = OwningObject().OwnTransform();
  // Undoes the eye's pose: a point is moved by the negated position first, then turned by the
  // inverse rotation. The transform's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
  const Vector2 half = ViewSizeAt(near_clip) / 2.0F;
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Transform& eye = OwningObject().OwnTransform();
  const Vector3 seen = glm::conjugate(eye.Rotation()) * (point - eye.Position());
  const Vector2 size = ViewSizeAt(seen.z);
  // In perspective the view has no width at distance 0, so a point level with the eye gets the
  // centre instead of a division by zero.
  if (size.x == 0) return {0.5F, 0.5F, seen.z};
  return {Vector2(seen) / size + 0.5F, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Transform& eye = OwningObject().OwnTransform();
  return eye.Position() + eye.Rotation() * Vector3((Vector2(point) - 0.5F) * ViewSizeAt(point.z), point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  return {(Vector2(point) - pixels.min()) / glm::max(pixels.size(), 1.0F), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.min() + Vector2(point) * pixels.size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
  // Orthographic rays run parallel; perspective ones fan out through the point's place on the
  // plane at distance 1.
  const Vector3 direction = orthographic ? kForward : Normalized(Vector3((point - 0.5F) * ViewSizeAt(1), 1));
  return {ViewportToWorldPoint({point, near_clip}), OwningObject().OwnTransform().Rotation() * direction};
}

Ray Camera::ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

Ray ScreenPointToRay(const Weak<Camera>& camera, Vector2 point) {
  return camera ? camera->ScreenPointToRay(point) : RectTransform::OverlayRay(point);
}

Vector2 WorldToScreenPoint(const Weak<Camera>& camera, Vector3 point) {
  return camera ? camera->WorldToScreenPoint(point) : point;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CAMERA_RECORDS);
