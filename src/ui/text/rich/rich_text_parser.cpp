/*
 * Splits a text into plain runs, faces and links, builds the string to show from them, and can
 * break such marks so that they stay plain text. ParseTagList goes from one # or < to the next and
 * asks MatchAt what starts there; a sign that matches nothing stays in the run around it.
 * GetDisplayText takes that list and writes positions into it, so it has to come second.
 */
#include "ui/text/rich/rich_text_parser.h"

namespace dravik::RichTextParser {
namespace {

constexpr size_t kFaceDigits = 3;
constexpr std::string_view kLinkOpening = "<link";
constexpr std::string_view kLinkWithoutId = "<link>";
constexpr std::string_view kLinkEnd = "</link>";
constexpr std::string_view kIdKey = "id=";
constexpr std::string_view kZeroWidthSpace = "\u200B";

// The value is a view into the parsed text and must not outlive it. The length covers the whole
// mark, signs and brackets included.
struct Match {
  TagType type;
  std::string_view value;
  size_t length;
};

bool StartsWithFace(std::string_view text) {
  // Digits up to the end of the text give npos, which becomes the size. "#12" stops at 3 and
  // fails, "#123" reaches 4 and passes, and "#1234" is face 123 with the 4 left as text.
  return text.starts_with('#') && std::min(text.find_first_not_of("0123456789", 1), text.size()) > kFaceDigits;
}

Optional<Match> MatchLinkWithId(std::string_view text) {
  if (!text.starts_with(kLinkOpening)) return std::nullopt;
  const size_t key = text.find_first_not_of(kWhiteSpace, kLinkOpening.size());
  if (key == text.npos || key == kLinkOpening.size() || !text.substr(key).starts_with(kIdKey)) return std::nullopt;
  const size_t id = key + kIdKey.size();
  const size_t end = text.find('>', id);
  if (end == text.npos || end == id) return std::nullopt;
  // In "<link id=7>" the key is at 6, the id at 9 and the bracket at 10, so the value is 7 and the
  // length 11.
  return Match{TagType::LinkStart, text.substr(id, end - id), end + 1};
}

std::string EscapeEach(std::string_view text, std::string_view starts) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    escaped += c;
    // Parts the sign from what follows, so that no digit comes right after # and no tag name right
    // after <.
    if (starts.find(c) != starts.npos) escaped += kZeroWidthSpace;
  }
  return escaped;
}

Optional<Match> MatchAt(std::string_view text, size_t at) {
  const std::string_view rest = text.substr(at);
  // Without the second test, "color=#112233" would lose its first three digits to a face.
  if (StartsWithFace(rest) && !text.substr(0, at).ends_with("color=")) {
    return Match{TagType::Face, rest.substr(1, kFaceDigits), 1 + kFaceDigits};
  }
  if (rest.starts_with(kLinkWithoutId)) return Match{TagType::LinkStart, {}, kLinkWithoutId.size()};
  if (rest.starts_with(kLinkEnd)) return Match{TagType::LinkEnd, {}, kLinkEnd.size()};
  return MatchLinkWithId(rest);
}

}  // namespace

bool HasFaceOrLinks(std::string_view text) {
  for (size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
    // Looser than ParseTagList: a colour code counts here too, so a text that passes may still
    // parse to nothing but plain text.
    if (StartsWithFace(text.substr(at))) return true;
  }
  return Contains(text, kLinkOpening);
}

Array<TagInfo> ParseTagList(std::string_view text) {
  Array<TagInfo> tags;
  size_t run_start = 0;
  const auto end_run = [&](size_t end) {
    // Marks that touch leave no empty run between them.
    if (end > run_start) tags.push_back({TagType::Text, std::string(text.substr(run_start, end - run_start))});
  };
  for (size_t at = 0; (at = text.find_first_of("#<", at)) != text.npos;) {
    const Optional<Match> match = MatchAt(text, at);
    if (!match) {
      ++at;
      continue;
    }
    end_run(at);
    tags.push_back({match->type, std::string(match->value)});
    // The next run starts right behind the mark: "Hi#001!" gives the text Hi, the face 001 and the
    // text !.
    run_start = at += match->length;
  }
  end_run(text.size());
  return tags;
}

std::u16string GetDisplayText(Array<TagInfo>& tags, int face_size) {
  std::u16string display;
  bool in_size_tag = false;
  const auto set_in_size_tag = [&](bool inside) {
    if (std::exchange(in_size_tag, inside) != inside)
      display += ToUtf16(inside ? Format("<size={0}>", face_size) : "</size>");
  };
  for (TagInfo& tag : tags) {
    // Faces in a row share one size tag. It is written before the index is taken, so that a face's
    // index is that of its replacement.
    set_in_size_tag(tag.type == TagType::Face && face_size > 0);
    // Counts UTF-16 units, size tags included. A link's end is then moved back by one, onto the
    // last unit before it: in "<link>ab</link>" the start gets 0 and the end 1.
    tag.disp_idx = static_cast<int>(display.size());
    if (tag.type == TagType::Face) display += FACE_REPLACEMENT;
    else if (tag.type == TagType::Text) display += ToUtf16(tag.value);
    else if (tag.type == TagType::LinkEnd) --tag.disp_idx;
  }
  // Closes the size tag of a text that ends with a face.
  set_in_size_tag(false);
  return display;
}

std::string Escape(std::string_view text) { return EscapeEach(text, "<#"); }

// Leaves # alone, so faces still work in the result, unlike after Escape.
std::string EscapeTags(std::string_view text) { return EscapeEach(text, "<"); }

}  // namespace dravik::RichTextParser
