#pragma once

#include "base/base.h"

/// A relaxed JSON that maps onto field tables: keys and texts may be bare or in either kind of quotes, an empty place
/// stands for a default, and true, false and null are not words of it. The network's JSON is platform/json.
namespace dravik::myjson {

enum class TokenType { Start, End, Key, ObjectStart, ObjectEnd, ArrayStart, ArrayEnd, Value, Split };

/// Reading or writing anything deeper fails, so that no input can exhaust the stack.
inline constexpr int kMaxDepth = 100;

/// Cuts a text, which outlives the reader and ends at its first NUL, into tokens. It starts on the first one.
class TokenReader {
 public:
  explicit TokenReader(std::string_view text);

  void ReadNext();
  /// Moves on if the current token is of this kind.
  bool Take(TokenType token);
  /// Like `Take`, but raises the error for any other token.
  void Expect(TokenType token, std::string_view error);

  TokenType Token() const { return _token; }
  bool IsEnd() const { return _token == TokenType::End; }
  /// The text of the last key or value.
  const std::string& Value() const { return _value; }
  bool ValueIsString() const { return _value_is_string; }

  /// Records the message with the place and its surroundings, and throws it as a `FormatError`.
  [[noreturn]] void RaiseError(std::string_view message);
  bool HasError() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }

  /// Counts one level of nesting while the result lives.
  ScopedValue<int> Nest();

 private:
  char PeekChar() const { return _pos < _text.size() ? _text[_pos] : '\0'; }
  char ReadChar() { return _pos < _text.size() ? _text[_pos++] : '\0'; }
  void ReadQuoted();
  void ReadBareWord();
  char16_t ReadEscape();
  int ReadDigits(int base, size_t min_count, size_t max_count);

  std::string_view _text;
  size_t _pos = 0;
  int _depth = 0;
  TokenType _token = TokenType::Start;
  std::string _value;
  bool _value_is_string = false;
  std::string _error;
};

}  // namespace dravik::myjson
