/*
 * Draws the parts of a text that its font cannot, from a child object of that text. A parse comes
 * first and makes the info; the text's layout then sets the rectangles in it, and the fill turns
 * these into quads. Late updates ask for a new fill while the info has an animation or once the
 * text has moved against this object. Clearing drops the info, after which hit tests find nothing
 * and nothing is drawn.
 */
#include "ui/text/rich/rich_text_render.h"

#include "ui/text/text.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {

REGISTER_COMPONENT(RichTextRender);

Weak<RichTextRender> RichTextRender::GetOrCreate(Text& text, bool create_new) {
  Weak<SceneObject> object = text.OwningObject().Find(kObjectName);
  if (!object || !object->rectTransform()) {
    if (!create_new) return nullptr;
    object = SceneObject::CreateRect(kObjectName, text.sceneObject());
    object->rectTransform()->SetPivot({0, 1});
    object->rectTransform()->SetSizeDelta(Vector2(1));
    object->AddComponent<UIState>();
    object->AddComponent<RichTextRender>();
  }
  const Weak<RichTextRender> render = object->GetComponent<RichTextRender>();
  // Set for a child that was found as well, since without a text neither the late update nor the
  // fill does anything.
  if (render) render->_text = &text;
  return render;
}

void RichTextRender::Parse(std::string_view text, int face_size) {
  if (!_info) _info = New<RichTextInfo>();
  _info->Parse(manager, text, face_size);
  _main_texture = _info->GetMainTexture();
  // The layer is taken over at each parse only.
  if (_text) renderLayer = static_cast<RenderLayer>(ToInt(_text->renderLayer) + 1);
}

// The point is in the text's own space, as the underlines are: the render's offset from the text, which its vertices
// take, would move the point away from them.
Optional<std::string> RichTextRender::TestHit(Vector2 point, float line_height) const {
  const TagInfo* link = _info ? _info->TestHit(point, line_height) : nullptr;
  // A link without an id, as in "<link>", counts as no hit.
  if (!link || link->value.empty()) return std::nullopt;
  return link->value;
}

Optional<std::string> RichTextRender::TestHitValue() const {
  const TagInfo* run = _info ? _info->TestHitValue() : nullptr;
  if (!run) return std::nullopt;
  return run->value;
}

void RichTextRender::Clear() {
  Graphic::Clear();
  _main_texture = nullptr;
  _info = nullptr;
}

Vector2 RichTextRender::TextOrigin() const { return -Vector2(OwnRect().LocalPosition()); }

void RichTextRender::OnLateUpdate() {
  if (!_info || !_text || !_text->visible()) return;
  // An offset of up to one unit is let pass; beyond it the quads would visibly leave their glyphs.
  if (_info->HasAnim() || glm::distance(TextOrigin(), _to_local) > 1) SetGraphicDirty();
}

void RichTextRender::OnFillVBO(VertexHelper& vh) {
  if (!_info || !_text || !_text->enabled() || !_main_texture) return;
  _to_local = TextOrigin();
  vh.AddOffset({_to_local, 0});
  for (const TagInfo& tag : _info->TagList()) {
    if (tag.type == TagType::Face) {
      if (const Ref<Sprite> face = _info->GetSprite(tag)) vh.AddQuad(tag.vert_rc, face->OuterUv(), Color::White());
    } else if (const Ref<Sprite> line = tag.underlines.empty() ? nullptr : _info->GetUnderLineSprite()) {
      vh.AddQuadList(tag.underlines.span(), line->OuterUv(), _text->color());
    }
  }
}

}  // namespace dravik
