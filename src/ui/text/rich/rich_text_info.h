#pragma once

#include "platform/render/textures/sprite.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/core/resource_loaders.h"

namespace dravik {

/// The parsed faces and links of one text, with their sprites.
class RichTextInfo : public Object {
 public:
  /// In pixels.
  static constexpr int UNDER_LINE_SIZE = 2;

  /// Restarts the animations. Without a manager there are no sprites.
  void Parse(Weak<IRichTextManager> manager, std::string_view text, int face_size);
  void Clear();

  Array<TagInfo>& TagList() { return _tags; }
  const std::u16string& DisplayText() const { return _display_text; }
  float TimeStart() const { return _time_start; }
  bool HasLink() const { return _has_link; }
  bool HasAnim() const { return _has_anim; }
  /// The end of the link that starts at that place of the list; null when it has none.
  const TagInfo* FindLinkEnd(int start) const;

  /// The frame of the face that shows now.
  Ref<Sprite> GetSprite(const TagInfo& face) const;
  Ref<Sprite> GetUnderLineSprite() const;
  /// Logs an error when there is none.
  Ref<Texture> GetMainTexture() const;

  /// The start of the link at the point, or else of the nearest one within the square of the line height.
  const TagInfo* TestHit(Vector2 point, float line_height) const;
  /// The text of the first link that holds nothing but text.
  const TagInfo* TestHitValue() const;

 private:
  Weak<IRichTextManager> _manager;
  float _time_start = 0;
  Array<TagInfo> _tags;
  bool _has_link = false;
  bool _has_anim = false;
  std::u16string _display_text;
};

}  // namespace dravik
