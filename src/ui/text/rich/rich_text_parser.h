#pragma once

#include "base/base.h"

namespace dravik {

NAMED_ENUM(TagType, Text = 0, Face = 1, LinkStart = 2, LinkEnd = 3);

/// One piece of a rich text. Its rectangles are in the text's units, and are set when the text is laid out.
struct TagInfo {
  /// The id of a face.
  int ivalue() const { return Parse<int32_t>(value); }
  std::string ToString() const { return Format("{0} {1}", type, value); }

  TagType type = TagType::Text;
  /// The run of text, a face's three digits, or a link's id, which is empty for "<link>".
  std::string value;
  /// Its first UTF-16 unit in the displayed text; for the end of a link, the link's last one.
  int disp_idx = 0;
  /// Where a face is drawn.
  Rect vert_rc;
  /// One for each line that a link covers.
  Array<Rect> underlines;
};

/// Finds the faces ("#007") and links ("<link id=7>go</link>") of a text. Other markup is left to the font.
namespace RichTextParser {

inline constexpr char16_t FACE_REPLACEMENT = u'M';

/// A quick test, which a colour such as "#123456" passes too.
bool HasFaceOrLinks(std::string_view text);
/// Link tags are kept as they are found, balanced or not.
Array<TagInfo> ParseTagList(std::string_view text);
/// Sets each tag's `disp_idx`. Faces get a size tag if `face_size` is positive.
std::u16string GetDisplayText(Array<TagInfo>& tags, int face_size);

/// The text as it stands in a rich text, for what comes from outside, such as a name: after each "<" and "#" comes a
/// zero-width space, which no tag, link or face matches and no text draws.
std::string Escape(std::string_view text);
/// The same for the tags and links alone: the faces ("#007") that a player picks for a chat line stay faces.
std::string EscapeTags(std::string_view text);

}  // namespace RichTextParser
}  // namespace dravik
