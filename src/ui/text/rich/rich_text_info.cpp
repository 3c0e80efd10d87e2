/*
 * Keeps the parsed tags of one text and answers questions about its faces, links and sprites.
 * Parse has to run first, as it fills the list, the flags and the display string that the other
 * methods read. The tag pointers that are handed out point into that list, so they last only until
 * it is parsed again, cleared or resized.
 */
#include "ui/text/rich/rich_text_info.h"

#include "core/log/log.h"
#include "platform/host/clock.h"

namespace dravik {
namespace {

// The larger of the gaps along x and y, not the straight line: for a square from 0 to 10, the
// point (13, 12) is 3 away. Inside, the result is 0.
float DistanceOutside(const Rect& rect, Vector2 point) {
  return std::max({0.0F, rect.xMin() - point.x, point.x - rect.xMax(), rect.yMin() - point.y, point.y - rect.yMax()});
}

}  // namespace

void RichTextInfo::Parse(Weak<IRichTextManager> manager, std::string_view text, int face_size) {
  _manager = std::move(manager);
  _time_start = HostClock::Time();
  _tags = RichTextParser::ParseTagList(text);
  _has_link = _tags.Any([](const TagInfo& tag) { return tag.type == TagType::LinkStart; });
  _has_anim = _manager && _tags.Any([&](const TagInfo& tag) {
    return tag.type == TagType::Face && _manager->HasAnim(tag.ivalue());
  });
  // Also writes each tag's place in the display string into the list, so the list must be complete
  // by now.
  _display_text = RichTextParser::GetDisplayText(_tags, face_size);
}

void RichTextInfo::Clear() { *this = {}; }

const TagInfo* RichTextInfo::FindLinkEnd(int start) const {
  // Starts past the link's start and the entry after it: with start, text and end at 0, 1 and 2,
  // it finds 2 at once.
  for (int i = start + 2; i < _tags.size(); ++i) {
    if (_tags[i].type == TagType::LinkEnd) return &_tags[i];
  }
  return nullptr;
}

Ref<Sprite> RichTextInfo::GetSprite(const TagInfo& face) const {
  return _manager ? _manager->GetSprite(face.ivalue(), _time_start) : nullptr;
}

Ref<Sprite> RichTextInfo::GetUnderLineSprite() const {
  return _manager ? _manager->GetUnderLineSprite(_has_anim) : nullptr;
}

Ref<Texture> RichTextInfo::GetMainTexture() const {
  // Players can type any number, and an unknown face must not take the texture from the others.
  const int face = _tags.FindIndex([&](const TagInfo& tag) { return tag.type == TagType::Face && GetSprite(tag); });
  const Ref<Sprite> sprite = face >= 0 ? GetSprite(_tags[face]) : GetUnderLineSprite();
  if (sprite && sprite->texture) return sprite->texture;
  Log::LogError("GetMainTexture, failed! tag:{0}, sp:{1}", face >= 0 ? _tags[face].ToString() : "", sprite);
  return nullptr;
}

const TagInfo* RichTextInfo::TestHit(Vector2 point, float line_height) const {
  point.y += line_height / 2;
  const TagInfo* nearest = nullptr;
  float reach = line_height * line_height;
  for (const TagInfo& tag : _tags) {
    for (const Rect& underline : tag.underlines) {
      const float distance = DistanceOutside(underline, point);
      if (distance < 1) return &tag;
      // With a line height of 20 the first reach is 400. Later only a strictly nearer underline
      // takes over, so the earlier of two equals stays.
      if (distance >= reach) continue;
      reach = distance;
      nearest = &tag;
    }
  }
  return nearest;
}

const TagInfo* RichTextInfo::TestHitValue() const {
  // The bounds leave a neighbour on both sides, so fewer than three tags give null.
  for (int i = 1; i + 1 < _tags.size(); ++i) {
    const bool is_enclosed = _tags[i - 1].type == TagType::LinkStart && _tags[i + 1].type == TagType::LinkEnd;
    if (is_enclosed && _tags[i].type == TagType::Text) return &_tags[i];
  }
  return nullptr;
}

}  // namespace dravik
