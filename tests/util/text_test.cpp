/*
 * Checks the helpers for text, patterns, file names and web addresses, mostly by comparing pairs
 * of actual and expected strings in tables. Many rows fix what happens at the edges: empty text,
 * missing separators, characters of several bytes and malformed input. Depending on the helper,
 * bad input gives an empty result, a logged error or an exception, and callers rely on which one
 * it is.
 */
#include "tests/support/test.h"
#include "util/address/network_utils.h"
#include "util/address/url_utils.h"
#include "util/assets/file_list_utils.h"
#include "util/text/regex.h"
#include "util/text/string_utils.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using TextAnswers = std::vector<std::pair<std::string, std::string>>;

void ExpectAll(const TextAnswers& answers) {
  // A mismatch does not end the loop, so one run reports all wrong rows.
  for (const auto& [actual, expected] : answers) EXPECT_EQ(actual, expected);
}

TEST(StringUtils, NoCutSplitsACharacter) {
  // Preview and Limit count UTF-16 units, of which the emoji takes two; a character that would be
  // halved is dropped. The byte form rounds the other way: 2 bytes end inside the second
  // character, which is kept whole, and even 0 keeps one. Dots appear only if something was left
  // out.
  ExpectAll({{StringUtils::Preview("a😀b", 2), "a..."},
             {StringUtils::Limit("汉字😀", 3), "汉字"},
             {StringUtils2::CutStringOnBytesByUTF8("a汉字", 2), "a汉..."},
             {StringUtils2::CutStringOnBytesByUTF8("😀😀", 0), "😀..."},
             {StringUtils2::CutStringOnBytesByUTF8("a汉", 2), "a汉"}});
}

TEST(StringUtils, NumbersAndLines) {
  // 12.5 per cent with no digits becomes 12 but is still shown with one decimal. Join writes no
  // comma for an empty first piece, yet keeps the gap of an empty one in the middle. GetLastLines
  // picks the last two lines that contain x and leaves them in their order.
  ExpectAll({{StringUtils::GetPercent(0.12345F, 2), "12.34%"},
             {StringUtils::GetPercent(0.125F, 0), "12.0%"},
             {StringUtils::GetPercent(-0.005F, 1), "-0.5%"},
             {StringUtils2::FarmatNumberStr("1000"), "1K"},
             {StringUtils2::FarmatNumberStr("1500", true), "1500"},
             {StringUtils2::FarmatNumberStr("2345678", true), "2.3M"},
             {StringUtils::Join(Array<std::string>{"", "a", "", "b"}, ","), "a,,b"},
             {StringUtils3::LastLines("a\nb\nc", 2), "b\nc"},
             {StringUtils3::LastLines("a\n", 0), ""},
             {StringUtils3::GetLastLines({"ax", "b", "cx", "dx"}, "x", 2), "cx\r\ndx"},
             {StringUtils3::SplitByGender(2, "he|she"), "she"},
             {*StringUtils3::SplitAndGet("|a", 5), "|a"}});
  EXPECT_EQ(StringUtils2::LevenshteinDistance("kitten", "sitting"), 3);
  EXPECT_THAT(StringUtils3::SplitIntArray("a-1,22x3"), ElementsAre(-1, 22, 3));
  const ExpectedErrors errors;
  // 3-5 is a range and gives 3, 4, 5, while the minus of -2 is a sign. The x ends the reading: the
  // numbers before it are kept, 9 is lost and the line is logged.
  EXPECT_THAT(StringUtils3::ParseIntArray("1,3-5,-2,x,9", ','), ElementsAre(1, 3, 4, 5, -2));
  EXPECT_TRUE(errors.Has("ParseIntArray, line:1,3-5"));
}

TEST(StringUtils, EscapesPiecesAndLikeness) {
  // EncodeRnt leaves a backslash that is already there alone, so a text holding backslash and n
  // comes back from DecodeRnt with a real line break. The unclosed brace is copied as it stands;
  // its handler would refuse, so it must not be asked.
  ExpectAll({{StringUtils::Preview("abcdef", 3), "abc..."},
             {StringUtils::Preview("", 3), "null"},
             {StringUtils::DecodeRnt(StringUtils::EncodeRnt("a\r\n\tb")), "a\r\n\tb"},
             {StringUtils::EncodeRnt("a\\nb"), "a\\nb"},
             {StringUtils::DecodeRnt("a\\nb"), "a\nb"},
             {StringUtils::Join(Array{1, 2, 3}, ","), "1,2,3"},
             {*StringUtils3::SplitAndGet("a|b|c", 1), "b"},
             {StringUtils::GetPercent(1, 1), "100.0%"},
             {UrlUtils::AppendGetParams("?a", {{"c", "1"}}), "?a?c=1"},
             {*StringUtils2::ReplaceBrace("{a", [](std::string_view) { return Optional<std::string>(); }), "{a"}});
  EXPECT_FALSE(StringUtils3::SplitAndGet("a|b", 2));
  EXPECT_TRUE(StringUtils3::SplitArgs("   ").empty());
  EXPECT_THAT(StringUtils3::SplitArgs(" a  b "), ElementsAre("a", "b"));
  // Two edits over a length of 4 give 1 - 2 / 4 = 0.5.
  EXPECT_EQ(StringUtils2::CompareLikeString("flaw", "lawn"), 0.5F);
  EXPECT_EQ(StringUtils2::CompareLikeString("ab", "ab"), 1);
  EXPECT_EQ(StringUtils::SplitInt("item_12", "item_"), 12);
  EXPECT_EQ(StringUtils::SplitInt("item_x", "item_"), 0);
  // Spaces separate the pairs, and one without a key or a value is dropped. Only the first equals
  // sign splits, so d keeps x=y.
  EXPECT_THAT(
      StringUtils::ParseKeyValuePairs("a=1 =2 b= c = d=x=y"),
      ElementsAre(std::pair<std::string, std::string>("a", "1"), std::pair<std::string, std::string>("d", "x=y")));
}

TEST(StringUtils, PiecesKeepOrDropWhatTheirFormSays) {
  // A start at the very end gives nothing, while a length that is too long is cut to what is
  // there.
  EXPECT_FALSE(StringUtils::SubStringSafe("abc", 3, 1));
  EXPECT_EQ(StringUtils::SubStringSafe("abc", 1, 5), "bc");
  EXPECT_EQ(StringUtils::Slice("a<b>c>", "<", ">"), "b");
  EXPECT_THROW(StringUtils::Slice("a<b", "<", ">"), RangeError);
  // All three kinds of line end split. Empty lines are dropped, but the spaces inside a line stay.
  EXPECT_THAT(StringUtils::ParseLines("a\r\n\r\n b\rc\n"), ElementsAre("a", " b", "c"));
  EXPECT_THAT(StringUtils::ParseStringArr("a,,b", ','), ElementsAre("a", "", "b"));
  // Empty text gives no pieces, not one empty piece, although empty pieces between separators are
  // kept.
  EXPECT_TRUE(StringUtils::ParseStringArr("", ',').empty());
  EXPECT_THAT(StringUtils::ParseStringArrayNoError(" a, b|c ,,"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(StringUtils3::ParseFloatArr_WithSpace("1  2.5"), ElementsAre(1, 2.5F));
  EXPECT_THROW(StringUtils3::ParseFloatArr_WithSpace("1 x"), FormatError);
  EXPECT_THROW(StringUtils3::SplitIntArray("1,x", ','), FormatError);
  Array<std::string> pairs;
  StringUtils3::ParseUrlLine("a=1&b&c=2=3", [&](std::string_view key, std::string_view value) {
    pairs.push_back(Format("{0}:{1}", key, value));
  });
  // b has no equals sign and is never handed to the callback.
  EXPECT_THAT(pairs, ElementsAre("a:1", "c:2=3"));
  EXPECT_FALSE(StringUtils2::GetPrefix("_a"));
  EXPECT_EQ(StringUtils2::GetPrefix("ab_c_d"), "ab");
  EXPECT_FALSE(StringUtils3::EndsWithEx("", ""));
  std::u16string buff = u"xxxxxx";
  StringUtils::CopyToBuff("ab", buff, true);
  // The length is given because the literal would otherwise end at the zero, and the zero that
  // closes the copy is part of the check.
  EXPECT_EQ(buff.substr(0, 3), std::u16string(u"ab\0", 3));
}

TEST(StringUtils, ReplaceBraceIsAllOrNothing) {
  const auto handler = [](const std::string& name) -> Optional<std::string> {
    // The message looks like a format string. It must reach the log unchanged, with the braces not
    // filled in.
    if (name == "bad") throw Error("no {0}");
    if (name == "unknown") return std::nullopt;
    return "{" + ToUpper(name) + "}";
  };
  // The handler's answers contain braces themselves; they are not scanned again, or A would be
  // wrapped twice. Empty and unclosed braces are copied.
  EXPECT_EQ(*StringUtils2::ReplaceBrace("{a}+{b}{} {c", handler), "{A}+{B}{} {c");
  // One unknown name discards the whole result, including the part already replaced for a.
  EXPECT_FALSE(StringUtils2::ReplaceBrace("{a}{unknown}", handler));
  const ExpectedErrors errors;
  EXPECT_FALSE(StringUtils2::ReplaceBrace("{bad}", handler));
  EXPECT_TRUE(errors.Has("no {0}"));
}

TEST(Regex, GroupsEmptyMatchesAndBadInput) {
  // The first entry is the whole match. Groups that took no part are empty strings, so the
  // positions stay fixed.
  EXPECT_THAT(Regex("(a)|(b)(c)?").Find("xb")->groups, ElementsAre("b", "", "b", ""));
  // Empty matches move on by whole characters; stepping by bytes would put dashes inside them.
  EXPECT_EQ(Regex("x*").Replace("é汉", "-"), "-é-汉-");
  EXPECT_TRUE(Regex("b").IsMatch("\xff b"));
  EXPECT_THROW(Regex("("), FormatError);
  // The matches are kept as pieces, and the empty text before the first and after the last is
  // dropped.
  EXPECT_THAT(StringUtils::SplitWithPattern("<a>b<c>", "<.>"), ElementsAre("<a>", "b", "<c>"));
}

TEST(FileListUtils, Formats) {
  using namespace FileListUtils;
  std::string basename;
  std::string fmts;
  // The folder and the ending are cut off. Two dashes open the list of formats and each format
  // starts with one, so a-len has none. When the last format is removed, the opening dashes go
  // with it.
  SplitBaseNameFormat("dir/" + GetFilename("en", 2), basename, fmts);
  ExpectAll({{basename, "filelist"},
             {fmts, "--len-q2"},
             {GetFilename("cn", 1), "filelist.txt"},
             {GetFilename("cn", 2), "filelist--q2.txt"},
             {GetFormat(fmts, "-l"), "-len"},
             {GetFormat("a-len", "-l"), ""},
             {RemoveFormat(fmts, "-l"), "--q2"},
             {RemoveFormat(fmts, "-q"), "--len"},
             {RemoveFormat("a--len", "-l"), "a"},
             {RemoveFormat("--len", "-l"), ""},
             {GetFormat(fmts, "-q"), "-q2"},
             {AddFormat("", "-len"), "--len"},
             {AddFormat("--len", "-q2"), "--len-q2"}});
}

TEST(NetworkUtils, ReplacesOnlyTheHost) {
  // A colon alone does not make an IPv6 address; here it only separates the port.
  EXPECT_EQ(NetworkUtils::GetIpType("localhost:8080"), IpType::kNone);
  std::string host;
  const auto replace = [&](const char* url, const char* ips) { return NetworkUtils::ReplaceHost2Ip(url, ips, host); };
  // Only the host changes, even where the path repeats it. An IPv6 address gets brackets, and a
  // port given with the address replaces the old one, which otherwise stays. Addresses that are
  // already numeric and other schemes come back unchanged.
  ExpectAll({{replace("https://cdn.test/cdn.test/a", "10.0.0.1"), "https://10.0.0.1/cdn.test/a"},
             {replace("http://cdn.test", "fe80::1"), "http://[fe80::1]"},
             {replace("http://cdn.test:81/a", "10.0.0.1:82"), "http://10.0.0.1:82/a"},
             {replace("http://127.0.0.1:81/a", "10.0.0.1"), "http://127.0.0.1:81/a"},
             {replace("http://[::1]:81/a", "10.0.0.1"), "http://[::1]:81/a"},
             {replace("file:///a", "10.0.0.1"), "file:///a"},
             {replace("http://localhost:8080/a", "10.0.0.1"), "http://10.0.0.1:8080/a"}});
  // Each call overwrites host, and the rows of a braced list are evaluated in order, so it holds
  // the value from the last row, port included.
  EXPECT_EQ(host, "localhost:8080");
  // Without an address the name is looked up, and the machine may answer with either family.
  EXPECT_THAT(replace("http://localhost:8080/", ""), testing::AnyOf("http://127.0.0.1:8080/", "http://[::1]:8080/"));
}

TEST(NetworkUtils, KindsOfAddressAndTheHostOfAWebAddress) {
  EXPECT_EQ(NetworkUtils::GetIpType("10.0.0.1"), IpType::kIPv4);
  EXPECT_EQ(NetworkUtils::GetIpType("fe80::1:ab"), IpType::kIPv6);
  EXPECT_EQ(NetworkUtils::GetIpType("cdn.test"), IpType::kNone);
  EXPECT_EQ(NetworkUtils::GetIpType("localhost"), IpType::kNone);
  // The port counts as part of the host and the path does not. Schemes other than http and https
  // give none.
  EXPECT_EQ(NetworkUtils::GetHostNameByUrl("https://cdn.test:81/a/b"), "cdn.test:81");
  EXPECT_EQ(NetworkUtils::GetHostNameByUrl("http://cdn.test"), "cdn.test");
  EXPECT_FALSE(NetworkUtils::GetHostNameByUrl("ftp://cdn.test/a"));
}

TEST(NetworkUtils, OnlyAWebAddressIsLookedUp) { EXPECT_EQ(DnsUtils::GetIpsFromUrl("ftp://cdn.test/a"), ""); }

TEST(UrlUtils, EscapesTheQuery) {
  // Escaping works on the UTF-8 bytes, so é gives two codes. The & and = inside a key or value are
  // escaped, or they would split the pair; an empty value keeps its equals sign.
  EXPECT_EQ(UrlUtils::AppendGetParams("u", {{"a b", "é&="}, {"c", ""}}), "u?a%20b=%C3%A9%26%3D&c=");
  // The address already has a query, so the new pair is joined with & instead of a second question
  // mark.
  EXPECT_EQ(UrlUtils::AppendGetParams("u?x", {{"c", "1"}}), "u?x&c=1");
}

}  // namespace
}  // namespace dravik
