/*
 * Checks the process-wide error and info logs of MyExpception, its failure border and its
 * call-stack descriptions. The logs are static and outlive a test, so the cases that count errors
 * note ErrorCount first and judge what was added since.
 */
#include "util/diagnostics/my_expception.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

using testing::HasSubstr;

/// The error lines logged since the count was `count_before`: earlier tests in the same process leave theirs.
Array<std::string> ErrorLinesSince(int count_before) {
  const Array<std::string> now = MyExpception::ErrorLines();
  // The count goes on growing while the list is held at 200 lines, so the smaller of the two keeps
  // last() in range: 300 added with 200 held gives 200.
  const int added = std::min<int>(MyExpception::ErrorCount() - count_before, now.size());
  const auto lines = now.span().last(added);
  return {lines.begin(), lines.end()};
}

TEST(MyExpception, AFailureBorderHoldsWhenASubscriberThrows) {
  MyExpception::Install();
  const Action<const std::exception&> rethrow = [] { throw Error("second"); };
  MyExpception::OnExceptionEvent.Add(rethrow);
  const int count_before = MyExpception::ErrorCount();
  const ExpectedErrors errors;
  EXPECT_FALSE(Guarded([] { MyExpception::Throw("first {0}", 1); }));
  // The event outlives the test, and this handler would throw again at later errors.
  MyExpception::OnExceptionEvent.Remove(rethrow);
  EXPECT_THAT(ErrorLinesSince(count_before),
              testing::ElementsAre(HasSubstr("MyExpception.HandleException, e:Error: first 1, stackTrance:at "),
                                   HasSubstr("type:Exception, condition:Error: second")));
}

TEST(MyExpception, RingsAreBoundedAndTakeLinesFromAnyThread) {
  const int count_before = MyExpception::ErrorCount();
  const auto write = [] {
    for (int i = 0; i < 150; ++i) MyExpception::OnLogCallback(std::string(1000, 'x'), " s ", LogType::Assert);
  };
  {
    const std::jthread other(write);
    write();
  }
  // The other thread was joined at the end of its scope, so both loops of 150 are complete. A Log
  // line goes to the info ring and leaves the error count at 300.
  MyExpception::OnLogCallback(" hello\n", "s", LogType::Log);
  EXPECT_EQ(MyExpception::ErrorCount() - count_before, 300);
  EXPECT_EQ(MyExpception::ErrorLines().size(), 200);
  // 300 lines have overrun the 200 places, so even the oldest one is from this test: 1000 letters
  // cut to 600, and the stack without its spaces.
  EXPECT_EQ(MyExpception::ErrorLines()[0],
            "type:Assert, condition:" + std::string(600, 'x') + ", stackTrance:s, tmplog:unimplement GetTempLog()");
  EXPECT_EQ(MyExpception::InfoLines().back(), "type:Log, condition:hello");
}

TEST(MyExpception, DescribesTheCallStack) {
  EXPECT_THAT(Split(MyExpception::GetFramesDesc(0, 2, false), '|'),
              testing::ElementsAre("MyExpception.GetFramesDesc", testing::_));
}

TEST(MyExpception, NamesAFrameAlikeEachTimeAndOnAnyThread) {
  const auto describe = [] { return Error("").StackTrace(); };
  std::array<std::string, 2> traces;
  // One call site serves both rounds; two separate calls would return to different places and
  // differ in the offsets after +0x.
  for (std::string& trace : traces) trace = describe();
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_THAT(traces[0], testing::AllOf(testing::StartsWith("  at "), HasSubstr(" +0x")));

  std::array<std::string, 4> firsts;
  {
    // The threads join at the end of this block, before firsts is read, and each writes a slot of
    // its own, so no lock is needed.
    std::array<std::jthread, firsts.size()> threads;
    for (size_t i = 0; i < firsts.size(); ++i)
      threads[i] = std::jthread([&, i] { firsts[i] = MyExpception::GetFramesDesc(0, 1, false); });
  }
  EXPECT_THAT(firsts, testing::Each("MyExpception.GetFramesDesc"));
}

}  // namespace
}  // namespace dravik
