/*
 * Turns rich text tags into one style for each UTF-16 unit. FindTags collects the tags that can be
 * read and keeps those with a partner of the same kind; the others stay visible as plain text.
 * ApplyMarkup then walks the pairs in text order, while OpenTags tracks what is open. Kinds are
 * matched separately, so they may overlap: if b opens, i opens and b closes, the text after that
 * is still italic.
 */
#include "platform/font/markup.h"

#include "base/text/hex.h"

namespace dravik {
namespace {

// The values index arrays that are sized by kTagNames, so a new kind needs a name there too.
enum class TagKind { kBold, kItalic, kSize, kColor };

// `start` is at the opening bracket and `end` one past the closing bracket.
struct Tag {
  TagKind kind;
  bool closes = false;
  size_t start = 0;
  size_t end = 0;
  int size = 0;
  Color color;
  bool has_partner = false;
};

// In UTF-16 units with both brackets. It also bounds the search that each stray "<" causes.
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, TagKind> kTagNames[] = {
    {"b", TagKind::kBold}, {"i", TagKind::kItalic}, {"size", TagKind::kSize}, {"color", TagKind::kColor}};

constexpr std::pair<std::string_view, Color32> kColorNames[] = {
    {"black", {0, 0, 0}},      {"blue", {0, 0, 255}},      {"brown", {165, 42, 42}},    {"cyan", {0, 255, 255}},
    {"gray", {128, 128, 128}}, {"green", {0, 128, 0}},     {"grey", {128, 128, 128}},   {"lime", {0, 255, 0}},
    {"navy", {0, 0, 128}},     {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}},   {"purple", {128, 0, 128}},
    {"red", {255, 0, 0}},      {"teal", {0, 128, 128}},    {"silver", {192, 192, 192}}, {"white", {255, 255, 255}},
    {"yellow", {255, 255, 0}},
};

/// A name, or "#" and one or two hex digits for each of three or four channels.
Optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kColorNames) {
    if (EqualsIgnoreCase(text, name)) return color.ToColor();
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Short forms have their digits doubled: f80 becomes ff8800.
  if (text.size() > 4) return TryParseHexColor(text);
  std::string doubled;
  for (const char digit : text) doubled.append(2, digit);
  return TryParseHexColor(doubled);
}

bool ReadValue(Tag& tag, std::string_view value) {
  // Closing tags, b and i take no value, so "b=1" is not a tag.
  if (tag.closes || tag.kind == TagKind::kBold || tag.kind == TagKind::kItalic) return value.empty();
  if (!value.starts_with('=')) return false;
  value = Trim(value.substr(1), "\"' ");
  if (tag.kind == TagKind::kSize) {
    // Text that is no number becomes 0 and is refused like a size of 0 or less.
    tag.size = TryParse<int32_t>(value).value_or(0);
    return tag.size > 0;
  }
  const Optional<Color> color = ParseColor(value);
  tag.color = color.value_or_default();
  return color.has_value();
}

Optional<Tag> ReadTag(std::u16string_view text, size_t start) {
  // Counted from the opening bracket: for a plain b tag it is 2, so the name is 1 unit long and
  // the tag ends at start + 3.
  const size_t length = text.substr(start, kLongestTag).find(u'>');
  if (length == text.npos) return std::nullopt;
  const std::string inside = ToUtf8(text.substr(start + 1, length - 1));
  const bool closes = inside.starts_with('/');
  const std::string_view body = std::string_view(inside).substr(closes ? 1 : 0);
  const std::string_view name = body.substr(0, body.find('='));

  for (const auto& [known, kind] : kTagNames) {
    Tag tag{kind, closes, start, start + length + 1};
    // The value is passed with its "=": for "size=20", the name is "size" and the rest "=20".
    if (EqualsIgnoreCase(name, known) && ReadValue(tag, body.substr(name.size()))) return tag;
  }
  return std::nullopt;
}

std::vector<Tag> FindTags(std::u16string_view text) {
  std::vector<Tag> tags;
  // Positions in `tags` of the openings still without a partner, by kind. They are indexes because
  // the vector moves as it grows.
  std::array<std::vector<size_t>, std::size(kTagNames)> open;
  for (size_t at = text.find(u'<'); at != text.npos; at = text.find(u'<', at + 1)) {
    Optional<Tag> tag = ReadTag(text, at);
    if (!tag) continue;
    std::vector<size_t>& unclosed = open[ToInt(tag->kind)];
    if (!tag->closes) {
      unclosed.push_back(tags.size());
    } else if (!unclosed.empty()) {
      // A closing tag pairs with the latest unclosed opening of its kind.
      tag->has_partner = tags[unclosed.back()].has_partner = true;
      unclosed.pop_back();
    }
    tags.push_back(*tag);
  }
  // Only now, since erasing earlier would shift the positions held in `open`.
  std::erase_if(tags, [](const Tag& tag) { return !tag.has_partner; });
  return tags;
}

/// The tags that are open at one place of the text, by kind.
class OpenTags {
 public:
  // The list is never empty at a closing tag, because only paired tags come here, in text order.
  // It keeps pointers, so the tags must not move meanwhile.
  void Pass(const Tag& tag) {
    if (tag.closes) _tags[ToInt(tag.kind)].pop_back();
    else _tags[ToInt(tag.kind)].push_back(&tag);
  }

  UnitStyle Apply(UnitStyle style) const {
    // The styles combine as bits: Bold 1 and Italic 2 give BoldAndItalic 3.
    const auto add = [&](FontStyle flag) { style.style = static_cast<FontStyle>(ToInt(style.style) | ToInt(flag)); };
    if (Innermost(TagKind::kBold)) add(FontStyle::Bold);
    if (Innermost(TagKind::kItalic)) add(FontStyle::Italic);
    if (const Tag* tag = Innermost(TagKind::kSize)) style.size = tag->size;
    // The alphas multiply, so a colour tag does not make faded text opaque.
    if (const Tag* tag = Innermost(TagKind::kColor)) style.color = tag->color.WithAlpha(tag->color.a * style.color.a);
    return style;
  }

 private:
  const Tag* Innermost(TagKind kind) const { return _tags[ToInt(kind)].empty() ? nullptr : _tags[ToInt(kind)].back(); }

  std::array<std::vector<const Tag*>, std::size(kTagNames)> _tags;
};

}  // namespace

// `styles` needs at least one entry per unit of the text; further ones, like the layout's final
// entry, get the style in force at the end.
void ApplyMarkup(std::u16string_view text, const UnitStyle& base, std::span<UnitStyle> styles) {
  const std::vector<Tag> tags = FindTags(text);
  OpenTags open;
  UnitStyle style = base;
  size_t next = 0;
  for (const Tag& tag : tags) {
    for (; next < tag.end; ++next) {
      // Covers the text before the tag and the tag itself, both still in the earlier style.
      styles[next] = style;
      styles[next].is_markup = next >= tag.start;
    }
    open.Pass(tag);
    // Starts from the base each time, so closing a tag brings back the next outer one or the base.
    style = open.Apply(base);
  }
  std::ranges::fill(styles.subspan(next), style);
}

}  // namespace dravik
