/*
 * Scans the text from left to right: the constructor reads the first token, and each `ReadNext`
 * replaces the current one. Words go through `ReadQuoted` or `ReadBareWord` into `_value`, which
 * punctuation leaves as it was. All reading moves the shared `_pos` forward, never beyond the size
 * of the text.
 */
#include "data/json/token_reader.h"

#include <charconv>

namespace dravik::myjson {
namespace {

constexpr size_t kErrorContext = 30;

Optional<TokenType> Punctuation(char c) {
  switch (c) {
    case '{': return TokenType::ObjectStart;
    case '}': return TokenType::ObjectEnd;
    case '[': return TokenType::ArrayStart;
    case ']': return TokenType::ArrayEnd;
    case ',': return TokenType::Split;
    default: return std::nullopt;
  }
}

}  // namespace

// With the text cut at its first NUL, a '\0' from `PeekChar` or `ReadChar` can only mean the end.
TokenReader::TokenReader(std::string_view text) : _text(text.substr(0, text.find('\0'))) { ReadNext(); }

void TokenReader::ReadNext() {
  if (_pos >= _text.size()) {
    _token = TokenType::End;
    return;
  }
  // If only blanks are left, the search gives npos; without the `min`, `substr` in `ReadBareWord`
  // would throw.
  _pos = std::min(_text.find_first_not_of(" \t\r\n", _pos), _text.size());
  if (const Optional<TokenType> token = Punctuation(PeekChar())) {
    ReadChar();
    _token = *token;
    return;
  }

  _value_is_string = PeekChar() == '"' || PeekChar() == '\'';
  _value_is_string ? ReadQuoted() : ReadBareWord();
  // Only a colon directly after the word makes it a key, and it is consumed along with it.
  _token = PeekChar() == ':' ? TokenType::Key : TokenType::Value;
  if (_token == TokenType::Key) ReadChar();
}

bool TokenReader::Take(TokenType token) {
  if (_token != token) return false;
  ReadNext();
  return true;
}

void TokenReader::Expect(TokenType token, std::string_view error) {
  if (!Take(token)) RaiseError(error);
}

void TokenReader::RaiseError(std::string_view message) {
  const size_t before = std::min(_pos, kErrorContext);
  _error = Format("{0}\npos:{1}\nprev:{2}\nnext:{3}", message, _pos, ValidUtf8(_text.substr(_pos - before, before)),
                  ValidUtf8(_text.substr(_pos, kErrorContext)));
  throw FormatError(_error);
}

ScopedValue<int> TokenReader::Nest() {
  // A hundred levels may be open at once; the 101st fails before `_depth` changes.
  if (_depth == kMaxDepth) RaiseError("the text is nested too deeply");
  return {_depth, _depth + 1};
}

void TokenReader::ReadBareWord() {
  const size_t end = std::min(_text.find_first_of(",:]}", _pos), _text.size());
  _value = _text.substr(_pos, end - _pos);
  _pos = end;
}

void TokenReader::ReadQuoted() {
  const char quote = ReadChar();
  _value.clear();
  // A run of escapes is converted as one, since two of them may be a surrogate pair.
  std::u16string escaped;
  while (true) {
    const char c = ReadChar();
    if (c == '\\' && static_cast<unsigned char>(PeekChar()) < 0x80) {
      escaped += ReadEscape();
      continue;
    }
    // Comes before the test for the quote, so that escapes at the very end of the text are kept
    // too.
    if (!escaped.empty()) _value += ToUtf8(std::exchange(escaped, {}));
    if (c == quote || c == '\0') return;
    // A backslash gets here only in front of a non-ASCII byte; it is dropped and the byte is kept.
    if (c != '\\') _value += c;
  }
}

char16_t TokenReader::ReadEscape() {
  constexpr std::string_view kLetters = "tnrfvabe";
  constexpr std::string_view kMeanings = "\t\n\r\f\v\a\b\x1b";
  constexpr int kControlMask = 0x1f;

  // Octal, cut to one byte: `\101` gives 65, and `\777`, which is 511, gives 255.
  if (PeekChar() >= '0' && PeekChar() <= '7') return static_cast<uint8_t>(ReadDigits(8, 1, 3));
  const char c = ReadChar();
  if (const size_t index = kLetters.find(c); index != kLetters.npos) return kMeanings[index];
  if (c == 'x') return ReadDigits(16, 2, 2);
  if (c == 'u') return ReadDigits(16, 4, 4);
  // Upper and lower case give the same code: 'A' (0x41) and 'a' (0x61) both become 1.
  if (c == 'c' && std::isalpha(static_cast<unsigned char>(PeekChar()))) return ReadChar() & kControlMask;
  if (c == '\0' || c == '_' || std::isalnum(c)) RaiseError("unknown escape");
  return c;
}

int TokenReader::ReadDigits(int base, size_t min_count, size_t max_count) {
  const std::string_view digits = _text.substr(_pos, max_count);
  // Wide enough for its callers: three octal digits reach 511 and four hexadecimal ones 65535.
  uint16_t number = 0;
  const size_t count = std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr - digits.data();
  if (count < min_count) RaiseError("an escape lacks digits");
  _pos += count;
  return number;
}

}  // namespace dravik::myjson
