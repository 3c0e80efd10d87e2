/*
 * Tests text on its way to the log: how errors are stamped and formatted, how long texts are cut,
 * which recent lines MyLog keeps, and what a SafeDictionary reports about its keys.
 */
#include "core/log/log.h"

#include "core/log/my_log.h"
#include "tests/support/test.h"
#include "util/collections/safe_dictionary.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Log, ErrorsAreStampedAndBracesStayWithoutArguments) {
  const ExpectedErrors errors;
  Log::LogError("a {0}", 7);
  Log::LogError("a {0}");
  EXPECT_THAT(errors.Lines(), ElementsAre("000.000/0 [Empty] a 7", EndsWith("a {0}")));
}

TEST(Log, LongTextsAreCutAtANewlineOrAtTheLimit) {
  Array<size_t> lengths;
  HostLog::SetConsoleLevel(LogLevel::kError);
  // The hook gets the length of each piece, even with the console at kError: 6 for first and its
  // newline, then the 2000 letters as 1024 and 976.
  const int hook = HostLog::AddHook([&](LogLevel, std::string_view text) { lengths.push_back(text.size()); });
  Log2::DebugLog("first\n" + std::string(2000, 'x'));
  HostLog::RemoveHook(hook);
  EXPECT_THAT(lengths, ElementsAre(6, 1024, 976));
}

TEST(Log, RingsKeepTheLastHundredLines) {
  for (int i = 0; i < 150; ++i) MyLog::AddNetLog("line {0};", i);
  EXPECT_EQ(MyLog::NetLogList("").size(), 100);
  EXPECT_THAT(MyLog::NetLogList("").front(), EndsWith("line 149;"));
  EXPECT_TRUE(MyLog::NetLogList("line 49;").empty());
  // The state lines read in the order they came, the network's newest first.
  for (int i = 0; i < 150; ++i) MyLog::AddStatLog("state {0};", i);
  const Array<std::string> states = MyLog::StatLogList("");
  ASSERT_EQ(states.size(), 100);
  EXPECT_THAT(states.front(), EndsWith("state 50;"));
  EXPECT_THAT(states.back(), EndsWith("state 149;"));
  // State 12 itself has fallen out of the ring, so the filter finds just 120 to 129.
  EXPECT_THAT(
      MyLog::StatLogList("state 12"),
      ElementsAre(EndsWith("state 120;"), EndsWith("state 121;"), EndsWith("state 122;"), EndsWith("state 123;"),
                  EndsWith("state 124;"), EndsWith("state 125;"), EndsWith("state 126;"), EndsWith("state 127;"),
                  EndsWith("state 128;"), EndsWith("state 129;")));
}

TEST(SafeDictionary, LogsMissingAndRepeatedKeysButNotWhatFindLacks) {
  SafeDictionary<int32_t, Record> rows;
  const auto first = New<Record>();
  const ExpectedErrors errors;
  rows.Add(int64_t{7}, first);
  // Both keys become the number 7, so this is a repeat: it is logged and the first row stays.
  // Below, indexing logs a missing key, while Find just returns null.
  rows.Add("7", New<Record>());
  EXPECT_EQ(rows[7], first);
  EXPECT_FALSE(rows[5]);
  EXPECT_EQ(rows.Find(7), first);
  EXPECT_FALSE(rows.Find(6));
  EXPECT_THAT(errors.Lines(), ElementsAre(EndsWith("Key aleardy exist, key:7, type:Record, value:Record"),
                                          EndsWith("Key not exist, key:5, type:Record")));
}

}  // namespace
}  // namespace dravik
