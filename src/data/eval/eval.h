#pragma once

#include "base/base.h"

namespace dravik::eval {

/// Evaluates the arithmetic and boolean formulas of record texts, in single precision. ^ binds like * and /, all
/// binary operators associate to the left, and && and || evaluate both sides. A mistake in the grammar is logged and
/// gives 0 or false; a malformed number throws. Tokens after a complete expression are ignored.
class Eval {
 public:
  /// Gives the value of a name; `args` is null unless it is called like a function.
  using GetValueHandler = std::function<float(std::string_view name, const Array<float>* args)>;

  enum class TokenType { Identifier, Func, Operator, Constant };
  struct Token {
    TokenType type;
    std::string name;
    float value = 0;
    int index = 0;  ///< Where it starts in the text.

    std::string ToString() const { return name; }
  };

  explicit Eval(GetValueHandler handler) : _get_value(std::move(handler)) {}

  float GetNumber(std::string_view text);
  bool GetBoolean(std::string_view text);
  /// The last evaluation met a mistake.
  bool has_error() const { return _has_error; }

  /// Takes a text's tokens and forgets the last mistake, without evaluating.
  void Setup(std::string_view text);
  void Clear() { _tokens.clear(); }

  /// Characters that start no token, such as a single =, are skipped.
  static Array<Token> ParseToken(std::string_view text);
  static bool IsBooleanOp(std::string_view op) { return op.size() >= 2 || op == "<" || op == ">" || op == "!"; }

 private:
  template <class Result>
  Result Evaluate(std::string_view text, Result (Eval::*rule)());

  float Expression();
  float Term();
  float Factor();
  float Call(const std::string& name);
  bool BoolExpression();
  bool BoolTerm();
  bool BoolFactor();
  bool Comparison();

  /// A bracket comes next, and its group holds a boolean operator.
  bool AtBooleanGroup() const;
  /// The next token's text; empty at the end.
  std::string_view Peek() const;
  bool Take(std::string_view name);

  GetValueHandler _get_value;
  Array<Token> _tokens;
  int _index = 0;
  int _depth = 0;
  bool _has_error = false;
};

}  // namespace dravik::eval
