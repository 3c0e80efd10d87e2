/*
 * Cuts a formula into tokens and evaluates them by recursive descent, without building a tree:
 * each rule consumes tokens from `_index` on and returns its value at once. Numbers pass through
 * Expression, Term and Factor; conditions pass through BoolExpression, BoolTerm and BoolFactor
 * down to Comparison, which calls Expression for its two sides. The rules share `_tokens` and
 * `_index`, so Setup has to run before them. Evaluate sees to that, catches a Mistake thrown at
 * any depth, and drops the tokens afterwards. Names and calls get their values from the handler
 * given at construction.
 */
#include "data/eval/eval.h"

#include "core/log/log.h"

namespace dravik::eval {
namespace {

/// Formulas nested deeper, by brackets or signs, fail, so that no text can exhaust the stack.
constexpr int kMaxDepth = 200;

/// Unwinds the descent at the first mistake; it never leaves the evaluator.
struct Mistake {
  std::string message;
};

// The callers raise the depth first, so level 200 passes and level 201 throws. Factor and
// BoolFactor count on the same `_depth`, which makes mixed nesting add up.
void CheckDepth(int depth) {
  if (depth > kMaxDepth) throw Mistake{"the expression is nested too deeply"};
}

// Gives the first position at or after `pos` that does not belong, or the text's size. Passing the
// char as unsigned keeps bytes from 0x80 up from reaching the ctype functions as negative numbers.
size_t SkipWhile(std::string_view text, size_t pos, bool (*belongs)(unsigned char)) {
  while (pos < text.size() && belongs(text[pos])) ++pos;
  return pos;
}

// Each of these gives the length of the token that the text starts with, or 0.

size_t IdentifierLength(std::string_view text) {
  // Reads the first character unchecked, so the text must not be empty.
  if (text[0] != '_' && !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
  return SkipWhile(text, 1, [](unsigned char c) { return c == '_' || c >= 0x80 || std::isalnum(c); });
}

size_t ConstantLength(std::string_view text) {
  // Takes any run of digits and dots, so 1.2.3 is one token and it is left to Parse to judge it.
  const size_t length = SkipWhile(text, 0, [](unsigned char c) { return c == '.' || std::isdigit(c); });
  if (length == 0 || length == text.size() || (text[length] != 'e' && text[length] != 'E')) return length;
  size_t digits = length + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  const size_t end = SkipWhile(text, digits, [](unsigned char c) -> bool { return std::isdigit(c); });
  // An exponent without digits is not part of the number: 2e-3 gives length 4, but 2e+x gives 1
  // and leaves the e to start a name.
  return end > digits ? end : length;
}

size_t OperatorLength(std::string_view text) {
  // The two-character operators go first; otherwise >= would become > and a skipped =.
  for (const std::string_view op : {">=", "<=", "==", "!=", "&&", "||"}) {
    if (text.starts_with(op)) return op.size();
  }
  return Contains("+-*/%^(),<>!", text.substr(0, 1)) ? 1 : 0;
}

}  // namespace

Array<Eval::Token> Eval::ParseToken(std::string_view text) {
  Array<Token> tokens;
  for (size_t pos = 0; pos < text.size();) {
    const std::string_view rest = text.substr(pos);
    const auto add = [&](TokenType type, size_t length) -> Token& {
      // Moves `pos` past the token while keeping its old value as the start; `rest` still views
      // the text from that start.
      const auto start = static_cast<int>(std::exchange(pos, pos + length));
      return tokens.emplace_back(Token{.type = type, .name = std::string(rest.substr(0, length)), .index = start});
    };

    if (const size_t length = IdentifierLength(rest)) {
      add(TokenType::Identifier, length);
    } else if (const size_t length = ConstantLength(rest)) {
      Token& constant = add(TokenType::Constant, length);
      constant.value = Parse<float>(constant.name);
    } else if (const size_t length = OperatorLength(rest)) {
      // Spaces yield no token, so a name followed by a space and a bracket is a call too.
      const bool is_call = rest[0] == '(' && !tokens.empty() && tokens.back().type == TokenType::Identifier;
      if (is_call) tokens.back().type = TokenType::Func;
      add(TokenType::Operator, length);
    } else {
      ++pos;
    }
  }
  return tokens;
}

void Eval::Setup(std::string_view text) {
  _index = 0;
  _has_error = false;
  _tokens = ParseToken(text);
}

template <class Result>
Result Eval::Evaluate(std::string_view text, Result (Eval::*rule)()) {
  // Stays outside the try block, so the error of a malformed number reaches the caller instead of
  // becoming 0.
  Setup(text);
  // Empty text gives 0 or false without a mistake, whereas text of spaces alone goes on and fails
  // for want of an operand.
  if (text.empty()) return {};
  const ScopeExit clear([this] { Clear(); });
  try {
    return (this->*rule)();
  } catch (const Mistake& mistake) {
    _has_error = true;
    Log::LogError("parse error! msg:{0}", mistake.message);
    return {};
  }
}

float Eval::GetNumber(std::string_view text) { return Evaluate(text, &Eval::Expression); }

bool Eval::GetBoolean(std::string_view text) { return Evaluate(text, &Eval::BoolExpression); }

float Eval::Expression() {
  float value = Term();
  while (true) {
    if (Take("+")) {
      value += Term();
    } else if (Take("-")) {
      value -= Term();
    } else {
      return value;
    }
  }
}

// The four operators share one loop and run from left to right: 2*3^2 is (2*3)^2 = 36, not 18.
float Eval::Term() {
  float value = Factor();
  while (true) {
    if (Take("*")) {
      value *= Factor();
    } else if (Take("/")) {
      const float divisor = Factor();
      if (divisor == 0) throw Mistake{"除0错误"};
      value /= divisor;
    } else if (Take("%")) {
      // The result takes the sign of the left side, so -7%3 is -1.
      value = std::fmod(value, Factor());
    } else if (Take("^")) {
      value = static_cast<float>(std::pow(double{value}, double{Factor()}));
    } else {
      return value;
    }
  }
}

float Eval::Factor() {
  const ScopedValue depth(_depth, _depth + 1);
  CheckDepth(_depth);
  // Has to come before the bracket is taken, because the test looks at the bracket as the next
  // token.
  if (AtBooleanGroup()) throw Mistake{"无法把 bool-exp 转换为 exp"};
  if (!_tokens.HasIndex(_index)) throw Mistake{"the expression ends where an operand is expected"};

  // Negates one factor, so the sign binds tighter than ^ and -2^2 is 4. The recursion also accepts
  // --3.
  if (Take("-")) return -Factor();
  if (Take("(")) {
    const float value = Expression();
    if (!Take(")")) throw Mistake{"找不到匹配的 ')'符号."};
    return value;
  }
  const Token token = _tokens[_index++];
  if (token.type == TokenType::Constant) return token.value;
  // The handler runs in the middle of the descent; evaluating on this same object from inside it
  // would replace `_tokens` and `_index` under the running rules.
  if (token.type == TokenType::Identifier) return _get_value(token.name, nullptr);
  if (token.type == TokenType::Func) return Call(token.name);
  throw Mistake{Format("未知的操作符 '{0}'", token)};
}

float Eval::Call(const std::string& name) {
  if (!Take("(")) throw Mistake{Format("非法的函数符号:{0}", Peek())};
  Array<float> args;
  // A call with empty brackets hands the handler an empty array, which it can tell from the null
  // of a plain name.
  if (Peek() != ")") {
    do args.push_back(Expression());
    while (Take(","));
  }
  if (!Take(")")) throw Mistake{"函数后面缺少 ')' "};
  return _get_value(name, &args);
}

bool Eval::BoolExpression() {
  bool value = BoolTerm();
  while (true) {
    if (Take("||")) {
      // The new term stands on the left so that it runs even when `value` is already true;
      // short-circuiting would leave its tokens unread. The three operators rank equally: true ||
      // false == false is (true || false) == false, thus false.
      value = BoolTerm() || value;
    } else if (Take("!=")) {
      value = BoolTerm() != value;
    } else if (Take("==")) {
      value = BoolTerm() == value;
    } else {
      return value;
    }
  }
}

bool Eval::BoolTerm() {
  bool value = BoolFactor();
  while (Take("&&")) value = BoolFactor() && value;
  return value;
}

bool Eval::BoolFactor() {
  const ScopedValue depth(_depth, _depth + 1);
  CheckDepth(_depth);
  if (Take("!")) return !BoolFactor();
  // Tells the two meanings of a bracket apart: (a>1) is a condition in brackets, while in (a+1)>2
  // the bracket belongs to the number on the left and is left to Comparison.
  if (AtBooleanGroup()) {
    Take("(");
    const bool value = BoolExpression();
    if (!Take(")")) throw Mistake{"找不到匹配的 ')'"};
    return value;
  }
  if (Take("true")) return true;
  if (Take("false")) return false;
  return Comparison();
}

bool Eval::Comparison() {
  const float left = Expression();
  if (Take(">")) return left > Expression();
  if (Take(">=")) return left >= Expression();
  if (Take("<")) return left < Expression();
  if (Take("<=")) return left <= Expression();
  if (Take("==")) return left == Expression();
  if (Take("!=")) return left != Expression();
  throw Mistake{Format("未知的比较运算符:{0}", Peek())};
}

// Looks ahead without moving `_index`. The scan covers nested brackets, so ((a>1)) counts from its
// outer bracket, and it stops at the matching one, so operators behind the group do not count.
bool Eval::AtBooleanGroup() const {
  if (Peek() != "(") return false;
  for (int i = _index + 1, open = 1; i < _tokens.size() && open > 0; ++i) {
    const Token& token = _tokens[i];
    if (token.type != TokenType::Operator) continue;
    if (IsBooleanOp(token.name)) return true;
    if (token.name == "(") ++open;
    if (token.name == ")") --open;
  }
  return false;
}

std::string_view Eval::Peek() const { return _tokens.HasIndex(_index) ? _tokens[_index].name : std::string_view(); }

// Consumes the token on a match and leaves it otherwise, which lets the rules try one operator
// after another.
bool Eval::Take(std::string_view name) {
  if (Peek() != name) return false;
  ++_index;
  return true;
}

}  // namespace dravik::eval
