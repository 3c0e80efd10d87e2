#include "resource/files/file_list_parser.h"

#include <bit>
#include <charconv>

namespace dravik::FileListParser {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kLineEnds("\r\n\0", 3);

/// Digit `i` of the two words stands at `kDigitPlaces[i]` of the version text.
constexpr std::array<int, 16> kDigitPlaces = {11, 2, 14, 7, 0, 9, 4, 13, 6, 15, 1, 10, 3, 12, 8, 5};
constexpr uint32_t kSizeMask = 0x5bd1c3a7;
constexpr uint32_t kTimeMask = 0x2f96e84d;

uint32_t CheckWordOf(uint32_t time) { return std::rotl(time, 13) ^ kTimeMask; }

/// Its own inverse: it turns the second word into the check word and back.
uint32_t Scramble(uint32_t word, uint32_t time, int32_t size) {
  return word ^ time ^ static_cast<uint32_t>(size) ^ kSizeMask;
}

/// Removes the text up to and including the first of the separators, and returns it without the separator.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
  const std::string_view piece = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

/// Room for every line of a text whose lines end in "\n" or "\r\n", as lists' lines do.
int CountLines(std::string_view text) {
  int lines = 1;
  for (size_t at = text.find('\n'); at != kNone; at = text.find('\n', at + 1)) ++lines;
  return lines;
}

std::string Ascii(std::string_view text) {
  std::string ascii(text);
  std::ranges::replace_if(ascii, [](unsigned char c) { return c > 127; }, '?');
  return ascii;
}

/// Where the parts of a path begin. The "." in front of a format tag ("hero.csv.--len") is no dot.
struct PathMarks {
  explicit PathMarks(std::string_view path) : tag(path.rfind("--")) {
    for (size_t i = 0; i < path.size(); ++i) {
      if (path[i] == '/') file = i + 1;
      if (path[i] != '.' || path.substr(i + 1).starts_with('-')) continue;
      first_dot = std::min(first_dot, i);
      last_dot = i;
    }
  }

  size_t file = 0;
  size_t first_dot = kNone;
  size_t last_dot = kNone;
  size_t tag;
};

void SplitPath(FileInfo& info) {
  const std::string_view path = info.rel_pathname;
  const PathMarks at(path);
  // A listed path also names where the file is saved: one that climbs out of the folder or starts at the root would
  // have a download written elsewhere on the device.
  if (at.first_dot == kNone || at.first_dot < at.file || at.tag < at.file || !Files::StaysInside(path)) {
    throw FormatError(Format("A file list cannot hold the path {0}", path));
  }
  const auto between = [&](size_t from, size_t to) { return std::string(path.substr(from, to - from)); };
  const bool has_tag = at.tag != kNone && at.tag > 0;
  const bool tag_is_last = has_tag && at.tag > at.last_dot;

  if (at.last_dot > 0) info.ext = between(at.last_dot, tag_is_last ? at.tag - 1 : path.size());
  info.is_gz = info.ext == ".gz" && at.first_dot < at.last_dot;
  if (info.is_gz) info.ext = between(at.first_dot, at.last_dot);
  if (has_tag) info.fmts = between(at.tag, tag_is_last ? path.size() : at.last_dot);
  info.basename = between(at.file, has_tag ? std::min(at.tag, at.first_dot) : at.first_dot);
}

}  // namespace

FileList ParseFilelist(std::string_view basepath, ByteView buff, std::string_view skip_prefix, int* line_count) {
  FileList list;
  // A list of tens of thousands of files would otherwise grow its table and entries a dozen times over, each time
  // into new memory.
  list.reserve(CountLines(AsText(buff)));
  int counted = 0;
  for (std::string_view text = AsText(buff); !text.empty();) {
    const std::string_view line = TakeUntil(text, kLineEnds);
    if (line.empty() || (!skip_prefix.empty() && line.starts_with(skip_prefix))) continue;
    ++counted;
    if (const Ref<FileInfo> info = ParseLine1(line)) {
      info->basepath = basepath;
      list.Set(info->rel_pathname, info);
    }
  }
  if (line_count) *line_count = counted;
  return list;
}

Ref<FileInfo> ParseLine1(std::string_view line) {
  if (std::ranges::count(line, ',') < 2) return nullptr;
  const Ref<FileInfo> info = New<FileInfo>();
  info->rel_pathname = Ascii(TakeUntil(line, ","));
  info->version = Ascii(TakeUntil(line, ","));
  info->size = Parse<int32_t>(TakeUntil(line, ","));
  if (!line.empty()) info->res_ver = ParseVer(line);
  if (!info->rel_pathname.empty()) SplitPath(*info);
  return info->PostParse() ? info : nullptr;
}

uint32_t ParseVer(std::string_view text) {
  uint32_t packed = 0;
  int shift = 24;
  for (const std::string& part : Split(text, '.')) {
    const auto number = Parse<uint32_t>(part);
    if (shift >= 0) packed |= number << shift;
    shift -= 8;
  }
  return packed;
}

std::string FormatLine(std::string_view pathname, std::string_view version, int32_t size) {
  return Format("{0},{1},{2}\n", pathname, version, size);
}

std::string FormatLines(const FileList& list) {
  std::string text;
  for (const auto& [path, info] : list) text += FormatLine(info->rel_pathname, info->version, info->size);
  return text;
}

Optional<VersionWords> DecodeVersion(std::string_view version, int32_t size) {
  if (version.size() != kDigitPlaces.size()) return std::nullopt;
  std::array<char, kDigitPlaces.size()> digits{};
  std::ranges::transform(kDigitPlaces, digits.begin(), [&](int place) { return version[place]; });
  uint64_t words = 0;
  if (std::from_chars(digits.begin(), digits.end(), words, 16).ptr != digits.end()) return std::nullopt;
  const auto time = static_cast<uint32_t>(words >> 32);
  return VersionWords{time, Scramble(static_cast<uint32_t>(words), time, size)};
}

bool CheckVersion(std::string_view version, int32_t size) {
  const Optional<VersionWords> words = DecodeVersion(version, size);
  return words && words->crc == CheckWordOf(words->time);
}

std::string EncodeVersion(uint32_t time, int32_t size) {
  const std::string digits = Format("{0:x8}{1:x8}", time, Scramble(CheckWordOf(time), time, size));
  std::string version(kDigitPlaces.size(), '0');
  for (size_t i = 0; i < kDigitPlaces.size(); ++i) version[kDigitPlaces[i]] = digits[i];
  return version;
}

std::string VersionOf(ByteView content) {
  // FNV-1a: every single changed byte changes it.
  uint32_t hash = 2166136261U;
  for (const uint8_t byte : content) hash = (hash ^ byte) * 16777619U;
  return EncodeVersion(hash, static_cast<int32_t>(content.size()));
}

}  // namespace dravik::FileListParser
