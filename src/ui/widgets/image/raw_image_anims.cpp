/*
 * Animates a raw image in two ways, each driven by a frame callback. The cross-fade hands the old
 * picture to a child image, made on first use, and runs the two renderer alphas in opposite
 * directions; the component enables itself for the fade and disables itself at the end. The sheet
 * animation derives its frame from the clock alone and touches the uv rectangle only when that
 * frame changes.
 */
#include "ui/widgets/image/raw_image_anims.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

constexpr float kShortestPlayTime = 0.1F;

}  // namespace

REGISTER_COMPONENT(SwitchRawImage);
REGISTER_UI_COMPONENT(54, RawImageUVAnim);

// The child must take the old texture before the father gets the new one, or both would show the
// same picture.
void SwitchRawImage::SwitchTexture(Ref<Texture> texture) {
  initElement();
  _child->set_texture(_father->texture());
  _father->set_texture(std::move(texture));
  playEffectBegin();
}

void SwitchRawImage::SwitchTexture(Ref<IDynTexture> dynamic) {
  initElement();
  // The child takes the picture, not the loader: that releases its texture as soon as the father lets go of it.
  _child->set_texture(_father->texture());
  _child->set_color(_father->color());
  _child->set_imageType(_father->imageType());
  _child->set_color2(_father->color2());
  _child->set_color3(_father->color3());
  _father->SetDynTexture(std::move(dynamic));
  playEffectBegin();
}

void SwitchRawImage::initElement() {
  if (!_father) _father = GetComponent<RawImage>();
  if (!_child) _child = createChildNode();
}

Weak<RawImage> SwitchRawImage::createChildNode() {
  const Weak<SceneObject> child = SceneObject::CreateRect("childimage", sceneObject());
  child->SetActive(false);
  const Weak<RectTransform> rect = child->rectTransform();
  rect->SetAnchorMin(Vector2(0));
  rect->SetAnchorMax(Vector2(1));
  rect->SetSizeDelta(Vector2(0));
  child->AddComponent<UIState>();
  return child->AddComponent<RawImage>();
}

void SwitchRawImage::playEffectBegin() {
  _progress.Start(0, 1, SwitchTime, UseRealtime);
  _child->sceneObject()->SetActive(true);
  // Sets both alphas at once, so that the new picture does not appear at full strength before the
  // first update.
  ShowProgress(0);
  set_enabled(true);
}

void SwitchRawImage::ShowProgress(float rate) {
  _father->canvasRenderer().set_alpha(rate);
  _child->canvasRenderer().set_alpha(1 - rate);
}

void SwitchRawImage::OnUpdate() {
  if (_father && _child) ShowProgress(_progress.Update());
  if (_progress.IsPlaying()) return;
  set_enabled(false);
  if (_child) _child->sceneObject()->SetActive(false);
}

void RawImageUVAnim::CheckInit() {
  // The cached image doubles as the mark that the fields were checked: `SetDirty` drops it, so
  // they are clamped again, and the reset frame id forces a new uv rectangle.
  if (_img) return;
  horz_count = std::max(1, horz_count);
  vert_count = std::max(1, vert_count);
  play_time = std::max(kShortestPlayTime, play_time);
  _img = GetComponent<RawImage>();
  _last_frame_id.reset();
}

int RawImageUVAnim::CalculateFrameId() const {
  // With `play_time` 1, `hide_time` 0.5 and 9 frames, time 2 leaves a remainder of 0.5 and gives
  // frame 4; time 2.7 leaves 1.2, past the playing part, and gives -1.
  const float rate = std::fmod(HostClock::Time(), play_time + hide_time) / play_time;
  return rate < 1 ? TruncToInt(rate * frame_count) : -1;
}

void RawImageUVAnim::OnLateUpdate() {
  CheckInit();
  const int frame = CalculateFrameId();
  if (!SetProperty(_last_frame_id, frame)) return;
  if (frame < 0) return _img->set_uvRect({});
  const Vector2 cell = 1.0F / Vector2(horz_count, vert_count);
  // Rows count from the top but v grows upwards, hence the flip: frame 5 of a 3 by 3 sheet is in
  // column 2, with its corner at (2/3, 1/3).
  const Vector2 corner = cell * Vector2(Remainder(frame, horz_count), vert_count - 1 - Divide(frame, horz_count));
  _img->set_uvRect({corner.x, corner.y, cell.x, cell.y});
}

void RawImageUVAnim::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, horz_count, vert_count, frame_count, play_time, hide_time);
}

void RawImageUVAnim::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, horz_count, vert_count, frame_count, play_time, hide_time);
  SetDirty();
}

}  // namespace dravik
