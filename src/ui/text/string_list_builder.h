#pragma once

#include "base/base.h"

namespace dravik {

/// Turns a number or a string into one sprite name a character. More names than its capacity throw `RangeError`.
class StringListBuilder {
 public:
  explicit StringListBuilder(int max_num) : _strings(max_num) {}

  void Reset() { _count = 0; }
  int Count() const { return _count; }
  const std::string& GetString(int index) const { return _strings[index]; }

  void AppendString(std::string text);
  /// `format` gets the character itself if it is a letter or a digit, and otherwise its code: "%2b" for '+'.
  void AppendChar(std::string_view format, char16_t character);
  void AppendCharList(std::string_view format, std::string_view characters);
  void AppendNumber(std::string_view format, bool has_plus, int number);

  /// Null results are left out.
  template <class Convert>
  auto ConvertAll(Convert convert) const {
    Array<std::invoke_result_t<Convert, const std::string&>> results;
    results.reserve(_count);
    for (int i = 0; i < _count; ++i) {
      if (auto result = convert(_strings[i])) results.push_back(std::move(result));
    }
    return results;
  }

 private:
  Array<std::string> _strings;
  int _count = 0;
};

}  // namespace dravik
