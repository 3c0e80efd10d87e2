#include "ui/widgets/controls/button_scale.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "util/math/easing.h"

namespace dravik {

REGISTER_UI_COMPONENT(33, ButtonScale);

ButtonScaleInfo ButtonScaleUtil::GetScaleInfo(ButtonScaleStyle style) {
  static const OrderedMap<ButtonScaleStyle, ButtonScaleInfo> styles = {{ButtonScaleStyle::small1, {0.9F, 0.9F, 0.1F}},
                                                                       {ButtonScaleStyle::small2, {0.8F, 0.8F, 0.1F}},
                                                                       {ButtonScaleStyle::bigger1, {1.1F, 1.1F, 0.1F}},
                                                                       {ButtonScaleStyle::bigger2, {1.2F, 1.2F, 0.1F}}};
  return styles[style];
}

void ButtonScale::OnEnable() {
  UIBehaviour::OnEnable();
  _rest_scale = transform()->LocalScale();
  _progress.Stop();
  _is_pointer_down = _is_shrunk = false;
  _button = GetComponent<Button>();
  _button->DelayInvokeTime = EnableDelay ? scaleTime : 0;
}

void ButtonScale::OnDisable() { transform()->SetLocalScale(_rest_scale); }

void ButtonScale::OnPointerDown(PointerEventData& event) {
  if (event.button != InputButton::Left) return;
  _is_pointer_down = true;
  _is_shrunk = (_has_selection || _is_pointer_inside) && _button->IsInteractable();
  if (_is_shrunk) _progress.Start(0, 1, scaleTime, useRealtime);
}

void ButtonScale::OnPointerUp(PointerEventData& event) {
  if (event.button != InputButton::Left) return;
  _is_pointer_down = false;
  // A button that was locked during the press grows back too.
  if (std::exchange(_is_shrunk, false) || _button->IsInteractable()) _progress.Start(0, 1, scaleTime, useRealtime);
}

void ButtonScale::OnUpdate() {
  if (!_progress.IsPlaying()) return;
  const float eased = easing::Circ::easeInOut(_progress.Update(), 0, 1, 1);
  const Vector3 pressed = _rest_scale * Vector3(horizontalScale, verticalScale, 1);
  transform()->SetLocalScale(Lerp(_rest_scale, pressed, _is_pointer_down ? eased : 1 - eased));
}

void ButtonScale::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, scaleStyle);
}

void ButtonScale::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, scaleStyle);
}

void ButtonScale::Clear() {
  _button = nullptr;
  _is_pointer_inside = _has_selection = false;
}

}  // namespace dravik
