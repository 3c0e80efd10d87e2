/*
 * Draws a value as stacked layers of a bar and lets the lost part drain away after a short wait.
 * SetValue stores the target in _value and calls PlayAnim, which decides where the trail in
 * _cur_value begins; OnLateUpdate then moves the trail to the target. Both redraw through
 * UpdateUI, which turns the two numbers into four spans for the images and sliders.
 */
#include "ui/framework/anim/hp_bar_behaviour.h"

#include "core/time/app_time.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr int kFirstTrailPart = 2;

}  // namespace

REGISTER_UI_COMPONENT(45, HpBarBehaviour);

void HpBarBehaviour::SetValue(int aoi_id, float value) {
  const bool same_unit = std::exchange(_aoi_id, aoi_id) == aoi_id;
  if (std::exchange(_value, value) != value || !same_unit) PlayAnim(same_unit);
}

void HpBarBehaviour::PlayAnim(bool play_anim) {
  _value = std::max(_value, 0.0F);
  // A gain takes the trail along, and a loss leaves it behind. From 5.5 to 4.25 it stands at 5.5
  // for the delay, then falls, passing 4.875 halfway. A further loss starts from wherever the
  // trail is by then.
  if (!play_anim || _cur_value < _value) _cur_value = _value;
  _start_value = _cur_value;
  _time_start = AppTime::time + delay;
  UpdateUI();
}

void HpBarBehaviour::OnEnable() {
  UIBehaviour::OnEnable();
  PlayAnim(false);
}

void HpBarBehaviour::OnLateUpdate() {
  if (_cur_value == _value || AppTime::time <= _time_start) return;
  const float elapsed = AppTime::time - _time_start;
  // The last step assigns _value itself, so that the equality test above ends the drain. A
  // duration of 0 goes straight there without dividing.
  _cur_value = elapsed < duration ? Lerp(_start_value, _value, elapsed / duration) : _value;
  UpdateUI();
}

bool HpBarBehaviour::InitComponents() {
  // Nothing below an inactive node is active, so a value that is set early must not decide it.
  if (!_has_examined && OwningObject().IsActiveInHierarchy()) {
    _has_examined = true;
    _image_list = GetComponentsInChildren<Image>();
    _slider_list = GetComponentsInChildren<ClipSlider>();
  }
  return _image_list.size() == kPartCount && _slider_list.size() == kPartCount;
}

std::array<BarValue, HpBarBehaviour::kPartCount> HpBarBehaviour::CalculateBarValues(float value, float ani_value) {
  const int layer = FloorToInt(value);
  const float fill = value - std::floor(value);
  // At 0.4 the full layer has index -1 and is not drawn; at 3.0 the top one has no width, and
  // layer 2 shows full.
  std::array<BarValue, kPartCount> parts{{{layer - 1, 0, 1}, {layer, 0, fill}, {}, {}}};
  if (value >= ani_value) return parts;

  const int trail_layer = FloorToInt(ani_value);
  // For 1.5 with the trail at 2.25, part 3 covers layer 2 from 0 to 0.25, and part 2 covers layer
  // 1 from 0.5 to 1. For 2.25 and 2.75 part 3 alone runs from 0.25 to 0.75.
  parts[3] = {trail_layer, trail_layer == layer ? fill : 0, ani_value - std::floor(ani_value)};
  if (trail_layer > layer) parts[2] = {trail_layer - 1, trail_layer - 1 == layer ? fill : 0, 1};
  return parts;
}

void HpBarBehaviour::UpdateUI() {
  if (!InitComponents()) return;
  const std::array<BarValue, kPartCount> parts = CalculateBarValues(_value, _cur_value);
  for (int i = 0; i < kPartCount; ++i) {
    const BarValue& part = parts[i];
    _image_list[i]->set_enabled(part.Valid());
    if (!part.Valid()) continue;
    // With three sprites, layer 4 takes sprite 1.
    _image_list[i]->set_sprite(i < kFirstTrailPart ? bar_list[Remainder(part.index, bar_list.size())] : bar_anim);
    _slider_list[i]->SetValues(part.left, part.right);
  }
}

void HpBarBehaviour::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  saver.WriteSprite(bar_anim);
  WriteSpriteList(saver, writer, bar_list);
  WriteFields(writer, duration, delay);
}

void HpBarBehaviour::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  // The fields are read in the order in which Save writes them, so the two must change together.
  bar_anim = loader.ReadSprite();
  bar_list = ReadSpriteList(loader, reader);
  ReadFields(reader, duration, delay);
}

void HpBarBehaviour::Clear() {
  bar_anim = nullptr;
  bar_list.clear();
  _has_examined = false;
  _image_list.clear();
  _slider_list.clear();
  _value = _start_value = _time_start = 0;
  // Lies below what PlayAnim can store in _value, so the next value shows without a trail.
  _cur_value = kNothingShown;
  _aoi_id = 0;
}

}  // namespace dravik
