/*
 * Splits configuration-like text into numbers, arguments and key-value pairs, and joins values
 * back into text for display. The parsers share two helpers: ParseEach converts pieces that are
 * already split, and FindInside looks for a separator that has something before it. The functions
 * keep no state between calls apart from a compiled pattern. ParseIntArray catches a parsing Error
 * and logs it; the other parsers let it pass to the caller.
 */
#include "platform/host/clock.h"
#include "util/text/regex.h"
#include "util/text/string_utils.h"

namespace dravik::StringUtils3 {
namespace {

constexpr int kMale = 1;

template <class T>
Array<T> ParseEach(const Array<std::string>& pieces) {
  Array<T> numbers;
  for (const std::string& piece : pieces) numbers.push_back(Parse<T>(piece));
  return numbers;
}

/// Where the character first occurs, unless that is at the start.
Optional<size_t> FindInside(std::string_view text, char character) {
  const size_t position = text.find(character);
  if (position == 0 || position == text.npos) return std::nullopt;
  return position;
}

}  // namespace

Array<int32_t> SplitIntArray(std::string_view str) {
  // Picks integers out of any surrounding text. A minus before a digit belongs to the number, so
  // "3-5" gives 3 and -5, where ParseIntArray reads a range.
  static const Regex kInteger(R"((\-?\d+))");
  Array<int32_t> numbers;
  for (const Regex::Match& match : kInteger.FindAll(str)) numbers.push_back(Parse<int32_t>(match.Text()));
  return numbers;
}

Array<int32_t> SplitIntArray(std::string_view str, char split) { return ParseEach<int32_t>(Split(str, split)); }

Array<float> ParseFloatArr_WithSpace(std::string_view str) {
  // Dropping empty pieces lets several spaces stand between two numbers.
  return ParseEach<float>(Split(str, ' ', EmptyPieces::kDrop));
}

Array<int32_t> ParseIntArray(std::string_view line, char split) {
  Array<int32_t> numbers;
  try {
    for (const std::string_view piece : Split(line, split)) {
      // A dash at the start is a sign, not a range: "1-3,-5" split at commas gives 1, 2, 3, -5.
      const Optional<size_t> dash = FindInside(piece, '-');
      const int32_t first = Parse<int32_t>(piece.substr(0, dash.value_or(piece.npos)));
      const int32_t last = dash ? Parse<int32_t>(piece.substr(*dash + 1)) : first;
      // The 64-bit counter can step past the largest int32_t and end the loop. A falling range
      // such as "5-3" adds nothing.
      for (int64_t number = first; number <= last; ++number) numbers.push_back(static_cast<int32_t>(number));
    }
  } catch (const Error& error) {
    HostLog::Error(Format("ParseIntArray, line:{0}, err:{1}", line, error.what()));
  }
  // After an error, the numbers read before it are still returned.
  return numbers;
}

Array<std::string> SplitArgs(std::string_view cmd, char ch) {
  Array<std::string> args;
  for (const std::string& piece : Split(cmd, ch)) {
    if (!Trim(piece).empty()) args.emplace_back(Trim(piece));
  }
  return args;
}

Optional<std::string> SplitAndGet(std::string_view str, int idx) {
  // Text without a bar, or with its first bar at the start, has a single form that serves every
  // index.
  if (!FindInside(str, '|')) return std::string(str);
  const Array<std::string> forms = Split(str, '|');
  if (!forms.HasIndex(idx)) return std::nullopt;
  return forms[idx];
}

std::string SplitByGender(int gender, std::string_view str) {
  const Optional<size_t> bar = FindInside(str, '|');
  if (!bar) return std::string(str);
  // The cut is at the first bar, so "a|b|c" gives "a" for kMale and "b|c" for any other value.
  return std::string(gender == kMale ? str.substr(0, *bar) : str.substr(*bar + 1));
}

void RemoveQuote(Array<std::string>& arr) {
  for (std::string& item : arr) {
    // A lone quote both starts and ends its text, so the size test is what keeps it from being
    // stripped.
    if (item.size() > 1 && item.starts_with('"') && item.ends_with('"')) item = item.substr(1, item.size() - 2);
  }
}

void ParseUrlLine(std::string_view text, const std::function<void(std::string_view, std::string_view)>& callback) {
  for (const std::string_view piece : Split(text, '&')) {
    const size_t equals = piece.find('=');
    // Only the first equals sign divides: "a=b=c" gives "a" and "b=c". A piece without one is
    // skipped. The callback gets views and must copy what it keeps.
    if (equals != piece.npos) callback(piece.substr(0, equals), piece.substr(equals + 1));
  }
}

std::string LastLines(std::string_view str, int num_line) {
  size_t position = str.size();
  for (int left = std::max(num_line, 1); left > 0; --left) {
    // Each round steps back over one line break: the last 2 lines of "a\nb\nc" start after the
    // break at 1. A break at the very end counts as starting an empty last line.
    position = str.substr(0, position).rfind('\n');
    if (position == str.npos) return std::string(str);
  }
  return std::string(str.substr(position + 1));
}

std::string GetLastLines(const Array<std::string>& list, std::string_view filter, int max_line) {
  const Array<std::string> lines = list.Where([&](const std::string& line) { return Contains(line, filter); });
  // The limit applies after the filter, and the clamp lets it exceed the number of matches or be
  // negative.
  return dravik::Join(lines.span().last(Clamp(max_line, 0, lines.size())), "\r\n");
}

void Append_WithTime(std::string& sb, std::string_view text) {
  sb += Format("{0:f3}/{1} {2}", HostClock::Time(), HostClock::FrameCount(), text);
}

std::string FormatArray(const Array<float>& arr) {
  Array<std::string> texts;
  for (const float number : arr) texts.push_back(Format("{0:f3}", number));
  return dravik::Join(texts, ",");
}

std::string FormatPosArr(const Array<float>& pos) {
  Array<std::string> points;
  // Numbers are taken as x, y pairs; an odd one at the end is left out.
  for (int i = 0; i + 1 < pos.size(); i += 2) points.push_back(Format("({0:f1},{1:f1})", pos[i], pos[i + 1]));
  return dravik::Join(points, " ");
}

std::string GetStructStr(const Ref<Record>& info) {
  std::string text = info->ToString() + "\n";
  for (const FieldInfo& field : info->Type().Fields()) text += Format("{0}:{1};", field.name, field.Get(*info));
  return text;
}

}  // namespace dravik::StringUtils3
