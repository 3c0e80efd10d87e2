#pragma once

#include "base/base.h"

namespace dravik {

/// A compiled Perl-style regular expression over UTF-8. Several threads may search with one.
class Regex {
 public:
  struct Match {
    size_t position = 0;  ///< In bytes.
    /// Views of the searched text. Group 0 is the whole match; a group that took no part is empty.
    Array<std::string_view> groups;

    std::string_view Text() const { return groups[0]; }
    size_t End() const { return position + Text().size(); }
  };

  /// Throws `FormatError`.
  explicit Regex(std::string_view pattern);

  bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
  /// The first match at or after the byte `start`.
  Optional<Match> Find(std::string_view text, size_t start = 0) const;
  Array<Match> FindAll(std::string_view text) const;
  std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;
  /// The replacement is taken literally.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  struct Code;

  std::shared_ptr<const Code> _code;
};

}  // namespace dravik
