/*
 * Covers the small text readers: Lua literals, two ini readers, URL parameters, padded lists, a
 * line reader that works inside its buffer, and vector components. Much of what is checked is how
 * each treats blanks, repeats and broken input, since neighbouring readers differ there. A change
 * to one should be held against its neighbours here.
 */
#include "data/text/data_parse.h"
#include "data/text/fast_line_reader.h"
#include "data/text/lua_parse2.h"
#include "data/text/text_parser.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

// Lists the entries in the order the dictionary yields them, so the comparisons below check order
// as well as content.
std::string Show(const TextParser::Dict& dict) {
  std::string text;
  for (const auto& [key, value] : dict) text += Format("[{0}:{1}]", key, value);
  return text;
}

TEST(LuaLiteral, ReadsListsTablesAndScalars) {
  // Blank places between commas add no element, so +1 is at index 0, and whatever follows the
  // closing brace is ignored.
  const Value list = LuaParse2::ParseString(R"({,+1, 2.5,, 'it\'s\n', 1e5, {}} ignored)");
  EXPECT_EQ(list[0], Value(1));
  EXPECT_EQ(list[1], Value(2.5));
  EXPECT_EQ(list[2], Value("it's\n"));
  EXPECT_EQ(list[3], Value(100000.0));
  EXPECT_TRUE(list[4].IsList());
  EXPECT_EQ(LuaParse2::ParseString("'open,}"), Value("open,}"));

  const Value table = LuaParse2::ParseString(R"({z = true, [ 1 ] = -3, ["b c"] = {2}})");
  // Keys become texts, the number 1 included, and keep the order in which they were written.
  EXPECT_EQ(table.AsTable()->Keys(), (Array<std::string>{"z", "1", "b c"}));
  EXPECT_EQ(table["z"], Value("true"));
  EXPECT_EQ(table["b c"][0], Value(2));
}

TEST(LuaLiteral, LogsAndThrowsMistakes) {
  // Each mistake is both logged and thrown. Lists and keyed entries cannot be mixed, a line break
  // inside a list is an unknown character, and 3000000000 exceeds the largest 32-bit integer,
  // 2147483647.
  const std::pair<std::string, std::string_view> cases[] = {
      {"{a = 1, 2}", "只支持一种格式"},  {"{x}", "key= 中缺少 ="},
      {"{[1 = 2}", "[key] 中缺少 ]"},    {"{[1] 2}", "[key]= 中缺少 ="},
      {"{1,\n2}", "未知的字符:\n, 0xa"}, {"{1", "0x0, idx:2"},
      {"{a=1,a=2}", "already"},          {"{3000000000}", "3000000000"},
      {"{a=火}", "key= 中缺少 ="},       {std::string(5000, '{'), "too deeply"},
  };
  for (const auto& [text, message] : cases) {
    const ExpectedErrors errors;
    EXPECT_THROW(LuaParse2::ParseString(text), Error) << text;
    EXPECT_TRUE(errors.Has(message)) << text;
  }
}

TEST(TextParser, TheTwoIniReadersDifferInCommentsAndEmptyKeys) {
  const std::string text = "a=1\r\n\n#c=2\nb=x=y\\t\\q\n=v\n//k=w\nplain\na=3";
  // A later a=3 replaces the value but keeps the first position, and only the first = of a line
  // splits it. Here // does not start a comment and an empty key is kept; the routine below drops
  // both lines.
  EXPECT_EQ(Show(TextParser::ParseIni(text)), "[a:3][b:x=y\t\\q][:v][//k:w]");

  const auto dict = Shared<TextParser::Dict>::Make();
  Routine parse = TextParser::ParseIniAsync(text, dict);
  // Nothing else drives the routine, so the loop advances it to its end before the dictionary is
  // read.
  while (parse.Advance()) {
  }
  EXPECT_EQ(Show(*dict), "[a:3][b:x=y\t\\q]");
}

TEST(TextParser, ReadsUrlsAndWritesSortedIni) {
  // Percent codes stay as they are, and pieces without a name are dropped.
  EXPECT_EQ(Show(TextParser::ParseUrl("id=5&&name=&=x&u=a=%20\n//c=1")), "[id:5][name:][u:a=%20]");
  EXPECT_EQ(TextParser::SaveIni({{"b", "2"}, {"a", "x\ny"}}), "a=x\\ny\nb=2");
}

TEST(IniDictUtils, PadsLists) {
  TextParser::Dict dict;
  IniDictUtils::SetStrings(dict, "k", {"1", "", "3"});
  // The blank element reads as 0 and the list is filled up to five. A missing key gives no list at
  // all, not one of zeros.
  EXPECT_EQ(*IniDictUtils::GetValues<float>(dict, "k", 5), (Array<float>{1, 0, 3, 0, 0}));
  EXPECT_FALSE(IniDictUtils::GetStrings(dict, "other", 5));
}

TEST(FastLineReader, EndsLinesInPlace) {
  Bytes data = ToBytes("a\r\n\nbc\rd\r");
  FastLineReader reader(data);
  Array<std::pair<int, int>> lines;
  for (int start = 0, count = 0; reader.ReadLine(start, count);) lines.emplace_back(start, count);
  EXPECT_EQ(lines, (Array<std::pair<int, int>>{{0, 1}, {3, 0}, {4, 2}, {7, 1}}));
  // Every line end is overwritten with zeros, both bytes of \r\n included, so the caller's buffer
  // changes. The pair counts as one ending, and the final \r opens no further line.
  EXPECT_EQ(data, Hex("61 00 00 00 62 63 00 64 00"));
}

TEST(FastLineReader, TheLastLineNeedsNoTerminatorAndAnEmptyBufferHasNoLine) {
  // The explicit length of 5 keeps the embedded zeros. They act as line ends, so a buffer that was
  // read before can be read again.
  Bytes data = ToBytes(std::string_view("a\0\0bc", 5));
  FastLineReader reader(data);
  int start = -1;
  int count = -1;
  ASSERT_TRUE(reader.ReadLine(start, count));
  EXPECT_EQ(std::pair(start, count), std::pair(0, 1));
  ASSERT_TRUE(reader.ReadLine(start, count));
  EXPECT_EQ(std::pair(start, count), std::pair(2, 0));
  ASSERT_TRUE(reader.ReadLine(start, count));
  EXPECT_EQ(std::pair(start, count), std::pair(3, 2));
  EXPECT_FALSE(reader.ReadLine(start, count));
  EXPECT_EQ(count, 0);

  Bytes empty;
  reader.Reset(empty);
  EXPECT_FALSE(reader.ReadLine(start, count));
  reader.Reset(data);
  ASSERT_TRUE(reader.ReadLine(start, count));
  EXPECT_EQ(std::pair(start, count), std::pair(0, 1));
}

TEST(DataParse, KeepsTheOrderOfComponents) {
  const Quaternion rotation = DataParse::GetQuaternion("1,2.5,3,4,extra");
  // The order is x, y, z, w, and anything after the fourth part is ignored. An empty text gives
  // the identity rotation, while a vector with a part missing throws.
  EXPECT_EQ(rotation.w, 4);
  EXPECT_EQ(DataParse::ToString(rotation), "1,2.5,3,4");
  EXPECT_EQ(DataParse::ToString(DataParse::GetQuaternion("")), "0,0,0,1");
  EXPECT_THROW(DataParse::GetVector3("1,2"), Error);
}

}  // namespace
}  // namespace dravik
