/*
 * Turns pointer positions into the ends of the selection, and those ends back into the caret or
 * the selection on the screen. A press or a drag goes through PointInText into the text's local
 * space, then through GetCharacterIndexFromPosition to a place in the string, which MoveTo
 * applies. UpdateGeometry goes the other way and draws with a renderer of its own. Both ways read
 * the text's line layout, which measures lines in pixels, so they convert with unit2pixel. The
 * drawing methods need textComponent to be set.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/graphic/graphic_assets.h"

namespace dravik {
namespace {

// Seconds between the steps of a selection that is dragged outside a single line, or several.
constexpr float kHScrollSpeed = 0.05F;
constexpr float kVScrollSpeed = 0.1F;

// These values are relative to the parent, so the copy lies over the text only while both have the
// same one, as CaretRenderer arranges. Points in the text's local space then serve as vertices
// unchanged.
void CopyPlacement(const RectTransform& from, RectTransform& to) {
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  to.SetAnchorMin(from.AnchorMin());
  to.SetAnchorMax(from.AnchorMax());
  to.SetPivot(from.Pivot());
  to.SetSizeDelta(from.SizeDelta());
  to.SetAnchoredPosition3D(from.AnchoredPosition3D());
}

Vector2 ScreenPointOf(const Text& text, Vector2 local) {
  const Weak<Camera> camera = text.canvas() ? text.canvas()->EventCamera() : nullptr;
  return WorldToScreenPoint(camera, text.transform()->PointToWorld({local, 0}));
}

}  // namespace

void InputField::OnPointerDown(PointerEventData& event) {
  if (!MayDrag(event)) return;
  const bool had_focus = _is_focused;
  Selectable::OnPointerDown(event);
  // A press on a field without the focus places no caret; the left click then takes the focus and
  // selects everything.
  if (!had_focus) return;
  if (const Optional<Vector2> point = PointInText(event)) MoveTo(GetCharacterIndexFromPosition(*point), false);
  SetCaretVisible();
}

void InputField::OnPointerClick(PointerEventData& event) {
  if (event.button == InputButton::Left) ActivateInputField();
}

void InputField::OnBeginDrag(PointerEventData& event) {
  // Kept so that MouseDragOutsideRect can go on selecting while the pointer rests outside the
  // text.
  if (MayDrag(event)) _drag = &event;
}

void InputField::OnDrag(PointerEventData& event) {
  if (!MayDrag(event)) return;
  if (const Optional<Vector2> point = PointInText(event)) MoveTo(GetCharacterIndexFromPosition(*point), true);
}

void InputField::OnEndDrag(PointerEventData& event) {
  if (event.button == InputButton::Left) _drag = nullptr;
}

void InputField::MouseDragOutsideRect() {
  if (!_drag || HostClock::Time() < _time_next_drag_step) return;
  const Optional<Vector2> point = PointInText(*_drag);
  const Rect rect = textComponent->rectTransform()->LocalRect();
  // A pointer inside returns before the next time is set, so leaving the rectangle steps at once
  // unless another step came just before.
  if (!point || rect.Contains(*point)) return;

  _time_next_drag_step = HostClock::Time() + (multiLine() ? kVScrollSpeed : kHScrollSpeed);
  // Several lines jump straight to the start or the end of the string. A single line moves one
  // character every 0.05 seconds, so at most 20 a second.
  if (multiLine()) {
    if (point->y > rect.yMax()) MoveTextStart(true);
    else if (point->y < rect.yMin()) MoveTextEnd(true);
  } else if (point->x < rect.xMin() || point->x > rect.xMax()) {
    MoveSideways(point->x < rect.xMin() ? -1 : 1, true, false);
  }
}

Optional<Vector2> InputField::PointInText(const PointerEventData& event) const {
  if (!CanShowText()) return std::nullopt;
  return rect_ext::GetLocalPos(event, *textComponent->rectTransform());
}

int InputField::GetCharacterIndexFromPosition(Vector2 point) const {
  TextWrapper2& layout = textComponent->LineLayout();
  const Array<MyLineInfo>& lines = layout.AlignedLines();
  if (lines.empty()) return 0;
  point *= layout.unit2pixel();
  // Lines run from the top down, so the first one whose bottom is not above the point is hit. A
  // point above the text gets the first line; one below it finds none and gets the last.
  const int row = lines.FindIndex([&](const MyLineInfo& line) { return point.y >= line.align_bottom(); });
  const MyLineInfo& line = row < 0 ? lines.back() : lines[row];
  for (int i = line.char_start; i < line.char_end; ++i) {
    const TextWrapper2::Character& character = layout.characters()[i];
    // The middle of a character decides: with its left edge at 10 and a width of 8, x = 13 gives
    // the place before it and x = 15 a place after it.
    if (character.TakesRoom() && point.x < layout.LeftOf(line, i) + character.width / 2) return i;
  }
  return line.char_end;
}

void InputField::SetCaretVisible() { _blink_start_time = HostClock::UnscaledTime(); }

bool InputField::IsCaretVisible() const {
  // At 1.7 changes a second the caret shows for about 0.59 seconds and then hides for as long.
  // SetCaretVisible moves the start to now, which begins a visible phase.
  return caretBlinkRate <= 0 || FloorToInt((HostClock::UnscaledTime() - _blink_start_time) * caretBlinkRate) % 2 == 0;
}

CanvasRenderer& InputField::CaretRenderer() {
  if (!_caret_renderer) {
    const Weak<SceneObject> object =
        SceneObject::CreateRect(name() + " Input Caret", textComponent->OwningObject().Parent());
    object->layer = OwningObject().layer;
    object->SetSiblingIndex(0);
    _caret_renderer = object->AddComponent<CanvasRenderer>();
  }
  return *_caret_renderer;
}

void InputField::DestroyCaret() {
  // The caret's object lies beside the text, not under it, and the field holds it only weakly, so
  // it has to be destroyed explicitly.
  if (_caret_renderer) _caret_renderer->OwningObject().DestroyNow();
}

void InputField::UpdateGeometry() {
  // CaretRect takes the first line without a check, so an empty layout must stop here.
  if (textComponent->LineLayout().AlignedLines().empty()) return;
  CanvasRenderer& renderer = CaretRenderer();
  CopyPlacement(*textComponent->rectTransform(), *renderer.rectTransform());
  if (const Optional<Rect>& clip = textComponent->canvasRenderer().clip_rect()) renderer.EnableRectClipping(*clip);
  else renderer.DisableRectClipping();

  // One buffer serves all fields, so it is cleared before each use and handed to the renderer
  // before the method ends.
  static VertexHelper vh;
  vh.Clear();
  vh.BeginSubMesh();
  vh.SetOffset({textComponent->GetPixelAdjustedOffset(), 0});
  // Worked out even when the caret is not drawn, because the text entry point below needs its
  // corner.
  const Rect caret = CaretRect();
  if (hasSelection()) AddSelection(vh);
  else if (IsCaretVisible()) vh.AddQuad(caret, Vector4(1), textComponent->color());
  vh.FillMesh(renderer);
  renderer.set_material_count(1);
  renderer.SetMaterial(GraphicAssets::defaultGraphicMaterial(), 0);
  renderer.texture = GraphicAssets::whiteTexture();
  Input::SetTextEntry(true, ScreenPointOf(*textComponent, caret.min()));
}

Rect InputField::CaretRect() const {
  TextWrapper2& layout = textComponent->LineLayout();
  const Array<MyLineInfo>& lines = layout.AlignedLines();
  const int position = caretPosition();
  // The last line that starts at or before the position wins: with lines starting at 0 and 6,
  // position 6 is the head of the second line.
  int row = 0;
  while (lines.HasIndex(row + 1) && lines[row + 1].char_start <= position) ++row;
  const MyLineInfo& line = lines[row];

  const float scale = layout.unit2pixel();
  // A position between this line's end and the next line's start is drawn at the end of this line.
  const float left = layout.LeftOf(line, std::min(position, line.char_end)) / scale;
  const auto height = static_cast<float>(layout.FontSizeUsed());
  // Narrower than a pixel, it would vanish at some positions.
  const float width = std::max(1.0F, 1 / scale);
  return {std::min(left, textComponent->rectTransform()->LocalRect().xMax()), line.align_top / scale - height, width,
          height};
}

void InputField::AddSelection(VertexHelper& vh) const {
  TextWrapper2& layout = textComponent->LineLayout();
  for (const MyLineInfo& line : layout.AlignedLines()) {
    const int from = std::max(std::min(caretPosition(), caretSelectPos()), line.char_start);
    const int to = std::min(std::max(caretPosition(), caretSelectPos()), line.char_end);
    if (from >= to) continue;
    const Vector4 pixels(layout.LeftOf(line, from), line.align_bottom(), layout.LeftOf(line, to), line.align_top);
    vh.AddQuad(pixels / layout.unit2pixel(), Vector4(1), selectionColor);
  }
}

}  // namespace dravik
