/*
 * Checks that JSON text survives reading and writing unchanged, and that bad or endless input
 * raises FormatError.
 */
#include "platform/json/json.h"

#include "tests/support/test.h"

namespace dravik {

TEST(Json, KeepsNumberKindsAndKeyOrder) {
  const std::string text = R"({"z":2147483647,"a":2147483648,"m":[1.0,-2147483649,null,true,"é\n",{}],"b":[]})";
  const Value value = Json::Read(text);
  EXPECT_EQ(value["z"], Value(2147483647));
  EXPECT_EQ(value["a"], Value(int64_t{2147483648}));
  EXPECT_EQ(value["m"][0], Value(1.0));
  // This is 2^64 - 1, too large for int64_t, so it becomes a double.
  EXPECT_EQ(Json::Read("18446744073709551615").GetKind(), Value::Kind::kDouble);
  EXPECT_EQ(Json::Write(value), text);
  // A float is written in its shortest form, NaN as null, and an invalid UTF-8 byte as U+FFFD.
  EXPECT_EQ(Json::Write(Value::ListOf({0.1F, NAN, "\xff"})), "[0.1,null,\"\xEF\xBF\xBD\"]");
}

TEST(Json, RefusesMalformedAndBottomlessInput) {
  for (const char* text : {"", "{", "[1,]", "{a:1}", "1 2", "1e999", "\"\xff\""}) {
    EXPECT_THROW(Json::Read(text), FormatError) << text;
    EXPECT_TRUE(Json::TryRead(text).IsNone());
  }
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(Json::Write(Json::Read(nested(Json::kMaxDepth))), nested(Json::kMaxDepth));
  // The limit itself is allowed; one level more is not.
  EXPECT_THROW(Json::Read(nested(Json::kMaxDepth + 1)), FormatError);

  const auto loop = ValueList::Make();
  loop->push_back(loop);
  EXPECT_THROW(Json::Write(loop), FormatError);
  // Breaks the cycle, since the list holds itself.
  loop->clear();
}

}  // namespace dravik
