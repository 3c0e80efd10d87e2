/*
 * Parses by recursive descent with a single cursor over the text. The first character after the
 * spaces picks the reader for a value, and a table comes back to the same choice for its entries.
 * Peeking leaves the cursor on the character it returns, so the reader that follows starts there.
 * Errors leave as exceptions, which the entry point logs with the cursor's position.
 */
#include "data/text/lua_parse2.h"

#include "core/log/log.h"

namespace dravik::LuaParse2 {
namespace {

/// Deeper tables fail, so that no cell can exhaust the stack.
constexpr int kMaxDepth = 100;

// Takes an unsigned char because std::isdigit is undefined for the negative values a plain char
// may hold.
bool IsDigit(unsigned char c) { return std::isdigit(c); }
bool IsQuote(char c) { return c == '"' || c == '\''; }
/// A letter beyond ASCII starts a word, though it is never part of one.
bool StartsWord(unsigned char c) { return c == '_' || c >= 0x80 || std::isalpha(c); }

class Parser {
 public:
  explicit Parser(std::string_view text) : _text(text) {}

  size_t Position() const { return _idx; }

  Value GetValue() {
    const unsigned char c = PeekNextChar();
    if (IsQuote(c)) return GetString();
    if (c == '{') return GetTable();
    if (StartsWord(c)) return GetToken();
    if (c == '+' || c == '-' || IsDigit(c)) return GetNumber();
    throw FormatError(Format("GetValue, 未知的字符:{0}, 0x{1:x}", std::string(c == 0 ? 0 : 1, c), int{c}));
  }

 private:
  /// Skips spaces, and only spaces; 0 at the end of the text.
  char PeekNextChar() {
    TakeWhile([](char c) { return c == ' '; });
    return _idx < _text.size() ? _text[_idx] : '\0';
  }

  bool Take(char c) {
    if (PeekNextChar() != c) return false;
    ++_idx;
    return true;
  }

  void Expect(char c, const char* message) {
    if (!Take(c)) throw FormatError(message);
  }

  std::string_view TakeWhile(bool (*belongs)(char)) {
    const size_t start = _idx;
    while (_idx < _text.size() && belongs(_text[_idx])) ++_idx;
    return _text.substr(start, _idx - start);
  }

  std::string GetToken() {
    return std::string(TakeWhile([](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); }));
  }

  Value GetNumber() {
    const auto number = TakeWhile([](char c) { return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e'; });
    // Thus 12 becomes an int32, while 2.5 and 1e3 become doubles.
    if (number.find_first_of(".e") == number.npos) return Parse<int32_t>(number);
    return Parse<double>(number);
  }

  /// A string that is never closed takes the rest of the text.
  std::string GetString() {
    const char quote = _text[_idx++];
    std::string result;
    while (_idx < _text.size()) {
      char c = _text[_idx++];
      if (c == quote) break;
      if (c == '\\' && _idx < _text.size()) {
        c = _text[_idx++];
        // An unknown escape stands for its own character, so \' adds a quote without closing the
        // string.
        c = c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
      }
      result += c;
    }
    return result;
  }

  /// The key of the next entry, with its "=" consumed; absent for a positional entry.
  Optional<std::string> GetKey() {
    if (StartsWord(PeekNextChar())) {
      std::string key = GetToken();
      Expect('=', "GetTable, key= 中缺少 =");
      return key;
    }
    if (!Take('[')) return std::nullopt;
    // The unquoted form also admits digits, so [12] gives the text key 12.
    std::string key = IsQuote(PeekNextChar()) ? GetString() : GetToken();
    Expect(']', "GetTable, [key] 中缺少 ]");
    Expect('=', "GetTable, [key]= 中缺少 =");
    return key;
  }

  Value GetTable() {
    const ScopedValue depth(_depth, _depth + 1);
    // The outermost table has depth 1, so 100 levels pass and the 101st throws.
    if (_depth > kMaxDepth) throw FormatError("GetTable, tables are nested too deeply");

    ValueTable table;
    Array<Value> list;
    // Text that ends before the closing brace cannot loop here: the 0 it peeks as makes GetValue
    // throw.
    for (Take('{'); !Take('}');) {
      // Commas are skipped wherever an entry could start, so {1,,2,} holds two values.
      if (Take(',')) continue;
      if (const Optional<std::string> key = GetKey()) {
        table.Ensure().Add(*key, GetValue());
      } else {
        list.push_back(GetValue());
      }
    }
    // The table exists only once a keyed entry has been added, which is why {} ends up as a list.
    if (!table) return ValueList(std::move(list));
    if (!list.empty()) throw FormatError("GetTable, table/array 只支持一种格式");
    return table;
  }

  std::string_view _text;
  size_t _idx = 0;
  int _depth = 0;
};

}  // namespace

Value ParseString(std::string_view text) {
  Parser parser(text);
  try {
    return parser.GetValue();
  } catch (const Error& error) {
    Log::LogError("LuaParse2 错误, msg:{0}, idx:{1}, text:{2}, stack:{3}", error.what(), parser.Position(), text,
                  error.StackTrace());
    throw;
  }
}

}  // namespace dravik::LuaParse2
