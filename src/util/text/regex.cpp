#include "util/text/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace dravik {
namespace {

std::string ErrorText(int code) {
  std::array<PCRE2_UCHAR, 256> text{};
  pcre2_get_error_message(code, text.data(), text.size());
  return reinterpret_cast<const char*>(text.data());
}

/// The library refuses a null pointer, which an empty view may hold.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : ""); }

size_t NextCharacter(std::string_view text, size_t position) {
  ++position;
  while (position < text.size() && (text[position] & 0xC0) == 0x80) ++position;
  return position;
}

}  // namespace

struct Regex::Code {
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Regex::Regex(std::string_view pattern) {
  int error = 0;
  size_t offset = 0;
  pcre2_code* code =
      pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
  if (!code) throw FormatError(Format("bad pattern \"{0}\" at {1}: {2}", pattern, offset, ErrorText(error)));
  _code = std::make_shared<Code>(Code{{code, pcre2_code_free}});
}

Optional<Regex::Match> Regex::Find(std::string_view text, size_t start) const {
  if (start > text.size()) return std::nullopt;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(_code->compiled.get(), nullptr);
  const ScopeExit release([&] { pcre2_match_data_free(data); });
  const int count = pcre2_match(_code->compiled.get(), Units(text), text.size(), start, 0, data, nullptr);
  if (count == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (count < 0) throw FormatError("cannot match: " + ErrorText(count));

  const size_t* bounds = pcre2_get_ovector_pointer(data);
  Match match{bounds[0], Array<std::string_view>(static_cast<int>(pcre2_get_ovector_count(data)))};
  for (int i = 0; i < count; ++i, bounds += 2) {
    if (bounds[0] != PCRE2_UNSET) match.groups[i] = text.substr(bounds[0], bounds[1] - bounds[0]);
  }
  return match;
}

Array<Regex::Match> Regex::FindAll(std::string_view text) const {
  Array<Match> matches;
  size_t start = 0;
  while (Optional<Match> match = Find(text, start)) {
    start = match->Text().empty() ? NextCharacter(text, match->End()) : match->End();
    matches.push_back(std::move(*match));
  }
  return matches;
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
  std::string result;
  size_t copied = 0;
  for (const Match& match : FindAll(text)) {
    result += text.substr(copied, match.position - copied);
    result += replacement(match);
    copied = match.End();
  }
  result += text.substr(copied);
  return result;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [&](const Match& /*match*/) { return std::string(replacement); });
}

}  // namespace dravik
