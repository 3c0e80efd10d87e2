/*
 * Evaluates formulas given as text, as numbers and as truth values. Names are resolved by a
 * callback that records each request and answers 5, so the tests can check the order of calls as
 * well as the results.
 */
#include "data/eval/eval.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

class EvalTest : public testing::Test {
 protected:
  std::string calls;
  // `args` is null for a plain name and points to a list, possibly an empty one, for a function
  // call; the record shows them as "x" and "f()".
  eval::Eval formula{[this](std::string_view name, const Array<float>* args) {
    calls += args ? Format("{0}({1}) ", name, Join(*args, ",")) : Format("{0} ", name);
    return 5.0F;
  }};
};

TEST_F(EvalTest, Arithmetic) {
  // Powers group from the left, so 2^3^2 is 8^2 = 64, and a remainder takes the sign of its left
  // side. Text after a complete expression is ignored, so "1 2" gives 1.
  const std::pair<std::string_view, float> cases[] = {
      {"2*3^2", 36}, {"2^3^2", 64},     {"10-4-3", 3}, {"-7%3", -1}, {"-(2+3)", -5},
      {"1+2*3", 7},  {"1.5e+1/2", 7.5}, {"1 2", 1},    {"", 0},      {"max(1, x+1) + f()", 10}};
  for (const auto& [text, value] : cases) EXPECT_EQ(formula.GetNumber(text), value) << text;
  // Arguments are worked out before their function is called: x + 1 = 6 reaches `max` as a
  // finished number.
  EXPECT_EQ(calls, "x max(1,6) f() ");
  EXPECT_THROW(formula.GetNumber("1.2.3"), FormatError);
}

TEST_F(EvalTest, TruthWithoutShortCircuit) {
  for (const char* text : {"!(1 > 2) && true", "1 > 2 == 3 > 4", "(1+1) >= 2", "true || a < 1", "true != false"}) {
    EXPECT_TRUE(formula.GetBoolean(text)) << text;
  }
  EXPECT_FALSE(formula.GetBoolean("false && ((b) <= 5)"));
  // Both names were asked for although the left side had already settled the result, so a callback
  // must expect such calls.
  EXPECT_EQ(calls, "a b ");
}

TEST_F(EvalTest, AMistakeIsLoggedOnceAndGivesNothing) {
  const std::pair<std::string, std::string_view> cases[] = {{"(1/0) > 0", "除0错误"},
                                                            {"a = 1", "未知的比较运算符:1"},
                                                            {"1 + (2 > 1)", "无法把 bool-exp"},
                                                            {"f(1", "函数后面缺少"},
                                                            {"(1", "找不到匹配的 ')'符号."},
                                                            {"(1 < 2", "找不到匹配的 ')'"},
                                                            {"+1", "未知的操作符 '+'"},
                                                            {"1 +", "operand"},
                                                            {std::string(5000, '-'), "too deeply"},
                                                            {std::string(5000, '!'), "too deeply"}};
  for (const auto& [text, message] : cases) {
    const ExpectedErrors errors;
    EXPECT_FALSE(formula.GetBoolean(text));
    EXPECT_TRUE(formula.has_error());
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr(message))) << text;
  }
  // The next formula starts afresh and clears the error flag.
  EXPECT_EQ(formula.GetNumber("1"), 1);
  EXPECT_FALSE(formula.has_error());
}

}  // namespace
}  // namespace dravik
