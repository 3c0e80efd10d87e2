/*
 * Fixes the results of formatting, Unicode conversion, number parsing, dates and file writes.
 * Tables of cases print the failing format or text, so one loop can serve them all. The file test
 * works in its own folder, and its later steps rely on the file written by the earlier ones.
 */
#include <unistd.h>

#include "tests/support/test.h"

namespace dravik {
namespace {

// Trump shares the value 16 with Hearts and prints as Hearts, Spades follows as 17, and 3 has no
// name and prints as a number.
NAMED_ENUM(Suit, Clubs, Hearts = 0x10, Spades, Trump = Hearts, Joker = -1);

TEST(Format, Numbers) {
  // Some results are easy to break: D3 does not count the minus sign, 2.5 rounds up to 3 under F0,
  // and a negative that rounds to zero loses its sign. A positive width aligns right and a
  // negative one left.
  const std::tuple<Value, const char*, const char*> cases[] = {
      {7, "{0:D2}", "07"},
      {-7, "{0:d3}", "-007"},
      {255, "{0:X4}", "00FF"},
      {-1, "{0:x}", "ffffffff"},
      {12.3456F, "{0:f3}", "12.346"},
      {5.25F, "{0:000.000}", "005.250"},
      {0.1F + 0.2F, "{0}", "0.3"},
      {2.5, "{0:F0}", "3"},
      {9.996, "{0:F}", "10.00"},
      {-0.001, "{0:F1}", "0.0"},
      {1234567, "{0:N0}", "1,234,567"},
      {1.5, "{0:0.##}", "1.5"},
      {0.256, "{0:0.0%}", "25.6%"},
      {1e20, "{0}", "1E+20"},
      {0.0, "{0}", "0"},
      {0.0001, "{0}", "0.0001"},
      {0.1 + 0.2, "{0:R}", "0.30000000000000004"},
      {0, "{0:00}", "00"},
      {100.0F, "{0}", "100"},
      {0.06, "{0:F1}", "0.1"},
      {true, "{{{0}}}", "{True}"},
      {"ab", "{0,4}|{0,-3}|", "  ab|ab |"},
  };
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(Format(format, value), expected) << format;
}

TEST(Format, OtherArguments) {
  EXPECT_EQ(Format("{0} {1} {2}", Suit::Spades, Suit::Trump, Suit{3}), "Spades Hearts 3");
  EXPECT_EQ(ParseEnum<Suit>("Joker"), Suit{-1});
  EXPECT_EQ(Format("{0}|{1}|{2}", Optional<int>(), Required<std::string>("x"), Vector2(1, 0.5F)), "|x|(1, 0.5)");
  // A single M is not padded while dd is, quoted text is copied as it stands, and ff keeps two
  // digits of the 250 milliseconds.
  EXPECT_EQ(Format("{0:yy/M/dd 'at' HH:mm:ss.ff}", DateTime(2024, 2, 9, 18, 5, 7, 250)), "24/2/09 at 18:05:07.25");
}

TEST(Format, MalformedTextsThrow) {
  // One argument is given, so index 1 is out of range; the others are broken in braces, index,
  // width or format letter.
  for (const char* format : {"{1}", "{", "}", "{a}", "{0", "{0,x}", "{-1}", "{0:Q}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(Text, CountsUtf16UnitsAndNeverSplitsAPair) {
  EXPECT_EQ(Utf16Length("a中😀"), 4);
  // The emoji takes two units. Two units from index 1 would cut it in half, so the half is left
  // out; below, a start inside the pair skips its second half.
  EXPECT_EQ(Utf16Substring("a中😀", 1, 2), "中");
  EXPECT_EQ(Utf16Substring("😀b", 1), "b");
  EXPECT_EQ(ToUtf8(ToUtf16("a\xff\xe4")), "a\uFFFD\uFFFD");
}

TEST(Text, ValidUtf8ReplacesEachByteOfAnIllFormedSequence) {
  // The rows cover sound text, the first and last code point of each length, overlong forms,
  // surrogates, values past U+10FFFF, and sequences cut short. One mark stands for each bad byte,
  // so a four-byte form out of range gives four. The literal is split before A because A would
  // otherwise be read as part of the hex escape.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\u00e9\u4e2d\U0001F600", "a\u00e9\u4e2d\U0001F600"},
      {"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
       "\u0080\u07ff\u0800\ud7ff\ue000\U00010000\U0010FFFF"},
      {"\xc0\xaf|\xc1\xbf|\xe0\x80\xaf|\xf0\x80\x80\xaf",
       "\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xed\xa0\x80|\xed\xbf\xbf", "\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD"},
      {"\xf4\x90\x80\x80|\xf5\x80\x80\x80|\xff", "\uFFFD\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|\uFFFD"},
      {"\xe4\xb8"
       "A|\xe4|\x80\xbf|\xf0\x9f\x98",
       "\uFFFD\uFFFDA|\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD"},
      {"abcdefgh\xffijklmnopq\xe4\xb8", "abcdefgh\uFFFDijklmnopq\uFFFD\uFFFD"},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(ValidUtf8(text), valid) << text;
    EXPECT_EQ(ToUtf8(ToUtf16(text)), valid) << text;
  }
}

TEST(Numbers, AreDefinedForAnyInput) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(TruncToInt(1e30), INT32_MAX);
  EXPECT_EQ(TruncToInt(NAN), 0);
  // The true quotient is one past INT32_MAX, so it wraps to INT32_MIN.
  EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
  EXPECT_THROW(Remainder(1, 0), OverflowError);
  EXPECT_EQ(Parse<int32_t>(" +12 "), 12);
  EXPECT_THROW(Parse<uint8_t>("256"), OverflowError);
  EXPECT_THROW(Parse<int32_t>("1.5"), FormatError);
}

TEST(DateTime, FollowsTheCalendar) {
  const DateTime leap_day(2024, 2, 29, 12);
  // Ticks are 100 nanoseconds counted from the start of year 1.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
  EXPECT_EQ(leap_day.DayOfWeek(), 4);
  // February 2025 has no 29th, so the day falls back to the 28th and the hour is kept.
  EXPECT_EQ(leap_day.AddMonths(12), DateTime(2025, 2, 28, 12));
  EXPECT_EQ(DateTime::TryParse("2024/2/29 12:00"), leap_day);
  EXPECT_FALSE(DateTime::TryParse("2023-02-29"));
  EXPECT_THROW(leap_day.AddDays(1e300), RangeError);
}

TEST(Files, RefusesPathsThatLeaveTheirFolderAndKeepsNoTemporary) {
  // The second path goes down one level and up two, so the whole path must be followed. Dots
  // inside a name, as in "b..c", are harmless.
  for (const char* path : {"../a", "a/../../b", "/etc", "a\\b"}) EXPECT_FALSE(Files::StaysInside(path)) << path;
  EXPECT_TRUE(Files::StaysInside("a/b..c"));
  EXPECT_FALSE(Files::IsPlainName("a/b"));

  const auto folder = TestFolder() / "made";
  Files::Write(folder / "file", "content");
  EXPECT_EQ(Files::ReadText(folder / "file"), "content");
  EXPECT_THROW(Files::Write(folder, "over a folder"), IoError);
  // Only "made" may remain, so the failed write above must have removed its temporary.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TestFolder()), {}), 1);

  // A write that fails before its rename leaves the old file whole.
  std::filesystem::create_directory(Format("{0}.{1}.tmp", (folder / "file").native(), gettid()));
  // A folder now occupies the temporary's name, so the write fails early. The name built above
  // must match the one that Write uses on this thread, or the write would succeed.
  EXPECT_THROW(Files::Write(folder / "file", "new content"), IoError);
  EXPECT_EQ(Files::ReadText(folder / "file"), "content");
}

}  // namespace
}  // namespace dravik
