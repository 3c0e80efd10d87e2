// The questionnaire's dot on the calendar page across starts of the client: its press is kept in the settings of the
// data folder, which the next start, a process of its own, reads, so that the dot stays gone there; a new address of
// the questionnaire brings it back.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "features/activity/period/activity_panel.h"
#include "platform/json/json.h"
#include "tests/play/play.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {
namespace {

/// The data folder and the questionnaire's address of a start, which the test that runs it hands to its process.
constexpr const char* kFolder = "DRAVIK_QUESTIONNAIRE_DATA";
constexpr const char* kAddress = "DRAVIK_QUESTIONNAIRE_ADDRESS";
constexpr std::string_view kQuestionDot = "DaySignLogic/btn_question";
constexpr auto kLongestStart = std::chrono::seconds(400);

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// A file that a start leaves in the data folder when it passed, so that a filter that ran nothing does not pass.
Files::Path PassedMark(const Files::Path& folder, std::string_view start) {
  return folder / Format("{0}.passed", start);
}

/// One start of the client, run by `QuestionnaireStarts` in a process of its own, on the data folder it names and with
/// its questionnaire's address in the server's configuration.
class QuestionnaireStart : public PlayTest {
 public:
  QuestionnaireStart() : PlayTest(Files::Path(Env(kFolder)), HostOptions::Display::kNone) {
    sandbox.web.AddEndpoint("/servinfo.php", [this](const sandbox::ContentServer::Request& request) -> std::string {
      if (request.params.Get("key") != "serverconfig") return Json::Write(Value::ListOf({sandbox.PlatformEntry()}));
      return Json::Write(Value::TableOf({{"google_question_url", Env(kAddress)}}));
    });
  }

  void TearDown() override {
    if (!HasFailure()) {
      const std::string_view name = testing::UnitTest::GetInstance()->current_test_info()->name();
      Files::Write(PassedMark(Env(kFolder), name.substr(name.find("DISABLED_") + 9)), "");
    }
  }

  /// Home, then the activity window's calendar page.
  void OpenTheCalendar() {
    ReachHome();
    Tap("activity");
    const Ref<ActivityPanel> window = WaitForPanel<ActivityPanel>();
    WaitUntil("the activity window", [&] { return window->Visible(); });
    Tap(window->FindChild("menulist/sign"));
    RunFor(0.5);
  }
};

TEST_F(QuestionnaireStart, DISABLED_Press) {
  OpenTheCalendar();
  ASSERT_TRUE(UILogic::HasFlag(kQuestionDot));
  Tap("btn_question");
  RunFor(0.3);
  EXPECT_FALSE(UILogic::HasFlag(kQuestionDot));
}

TEST_F(QuestionnaireStart, DISABLED_DotGone) {
  OpenTheCalendar();
  EXPECT_FALSE(UILogic::HasFlag(kQuestionDot));
}

TEST_F(QuestionnaireStart, DISABLED_DotShown) {
  OpenTheCalendar();
  EXPECT_TRUE(UILogic::HasFlag(kQuestionDot));
}

/// Runs the start `QuestionnaireStart.DISABLED_{start}` of this test program in a process of its own, and tells
/// whether it ended well and left its mark.
testing::AssertionResult Start(std::string_view start, const Files::Path& folder, std::string_view address) {
  std::string words[] = {Files::ProgramFolder() / "dravik_tests", "--gtest_also_run_disabled_tests",
                         Format("--gtest_filter=QuestionnaireStart.DISABLED_{0}", start)};
  std::array<char*, std::size(words) + 1> argv{};
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  std::string settings[] = {Format("{0}={1}", kFolder, folder.native()), Format("{0}={1}", kAddress, address)};
  std::vector<char*> env;
  for (std::string& setting : settings) env.push_back(setting.data());
  for (char** entry = environ; *entry; ++entry) env.push_back(*entry);
  env.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) {
    return testing::AssertionFailure() << "cannot start " << words[0];
  }
  const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return testing::AssertionFailure() << start << " did not end in time";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return testing::AssertionFailure() << start << " failed: status " << status;
  }
  if (!Files::Exists(PassedMark(folder, start))) return testing::AssertionFailure() << start << " ran no test";
  return testing::AssertionSuccess();
}

// Three starts of the client on one data folder, each a process of its own, as a player closes the game and opens it
// again: the dot that the first start's press took away stays away at the next, and shows again for a new address.
TEST(QuestionnaireStarts, APressOutlivesTheClientsProcessUntilTheAddressChanges) {
  const Files::Path folder = TestFolder() / "data";
  const std::string address = "https://survey.invalid/form?from=game&lang=en";
  ASSERT_TRUE(Start("Press", folder, address));
  EXPECT_TRUE(Start("DotGone", folder, address));
  EXPECT_TRUE(Start("DotShown", folder, address + "&round=2"));
}

}  // namespace
}  // namespace dravik
