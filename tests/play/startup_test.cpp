/*
 * Starts the client against the sandbox's servers and follows it through the phases that it
 * reports, from the platform list over updates and login to the hand-over to the game. A test
 * usually prepares the device's settings, the web answers or a fault first, then boots or waits
 * for a phase, and checks the reported phases, the recorded requests and the error box. Many go on
 * to mend the cause and tap retry, which has to bring the start to its end. The number of
 * "stream_res" reports serves throughout as the number of runs of the loading chain.
 */
#include <atomic>
#include <mutex>

#include "base/system/host_log.h"
#include "core/app/app.h"
#include "core/app/plugin_app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/local_lang.h"
#include "core/config/path_utils.h"
#include "core/config/save_config.h"
#include "core/log/log_manager.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/json/json.h"
#include "resource/files/file_info.h"
#include "resource/files/local_asset_manager.h"
#include "resource/lang/base_local_lang.h"
#include "resource/lang/lang.h"
#include "resource/loading/download_item.h"
#include "resource/screens/error_msg_panel.h"
#include "resource/update/file_list_loader.h"
#include "resource/update/local_file_updater.h"
#include "resource/update/version_files.h"
#include "sandbox/client_process.h"
#include "sandbox/packer/content_tree.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_control.h"
#include "startup/loader/game_loader_model.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using sandbox::ContentServer;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using Fault = ContentServer::Fault;

// Reported after the private files are in and before the login to the game server, so reaching it
// means that the loading chain has succeeded.
constexpr std::string_view kHandOver = "game_plugin";
constexpr std::string_view kRetryButton = "btns_list/btn2";

// Sets the members in order, so a name that the table already has gets the new value and its other
// members stay.
Value With(Value table, std::initializer_list<std::pair<std::string, Value>> members) {
  for (const auto& [key, value] : members) table.AsTable()->Set(key, value);
  return table;
}

class StartupTest : public PlayTest {
 public:
  // Serves the same body to each request for the path; sandbox.ServeUsualAnswers puts the usual
  // answers back.
  void Answer(std::string_view path, std::string body) {
    sandbox.web.AddEndpoint(path, [body = std::move(body)](const ContentServer::Request&) { return body; });
  }
  // The lines are joined straight to the platform's configuration text, so they have to bring
  // their own line ends. The list served holds this one platform.
  void AddToPlatformConfig(std::string_view lines) {
    const Value platform = sandbox.PlatformEntry();
    const std::string config = platform["config_str"].Text() + std::string(lines);
    Answer("/servinfo.php", Json::Write(Value::ListOf({With(platform, {{"config_str", config}})})));
  }
  // Takes several addresses joined by "|", in the order in which the client is to prefer them.
  void SetLoginProxies(std::string urls) {
    Answer("/sdk_servers.php", Json::Write(Value::ListOf({With(sandbox.SdkServerEntry(), {{"ServerUrl", urls}})})));
  }
  // Empties the server's whole record and not just the matching part: a second call sees only
  // later requests, and those that did not match the first path are gone. Tests rely on this to
  // begin a fresh count.
  Array<ContentServer::Request> TakeRequests(std::string_view path_part) {
    return sandbox.web.TakeRequests().Where([&](const auto& request) { return Contains(request.path, path_part); });
  }
  /// Of the error box itself: in the game, other windows have nodes of the same names.
  static std::string ErrorText() {
    // Waits for the button as well as the panel, since the text is found from the button: two
    // parents up to the box, then down to its "desc".
    WaitUntil("the error box", [] { return ErrorMsgPanel::IsShown() && FindNode(kRetryButton); });
    return mygui_ext::GetText(FindNode(kRetryButton)->Parent()->Parent()->Find("desc"));
  }
};

TEST_F(StartupTest, AFirstStartReportsItsPhasesInOrder) {
  device.Set("sdk.token", "s3cret");
  EnterGame();
  // A download that takes long is reported too, which depends on nothing that is tested here.
  const Array<std::string> phases =
      sandbox.ReportedPhases().Where([](const auto& phase) { return !Contains(phase, "_res_time:"); });
  // The order is part of the check: ElementsAre fails on a phase that is missing, repeated or
  // moved.
  EXPECT_THAT(phases, testing::ElementsAre("enter_platform", "login_platform", "start_base", "stream_res", "share_res",
                                           "load_so", "init_base_left", "get_server", "select_server", "get_proxy",
                                           "private_res", "game_plugin", "login_proxy", "get_chlist", "online",
                                           "first_enter_scene"));

  // The token set on the device above must come out as the form's access_token.
  const StringDict form = TakeRequests("login.php").front().params;
  EXPECT_EQ(form.size(), 25);
  EXPECT_EQ(form["account"], "player");
  EXPECT_EQ(form["access_token"], "s3cret");
  const Ref<ServerInfoProxy> proxy = BaseMM::base_loader->model->ServerProxy;
  EXPECT_EQ(proxy->port, sandbox.game.Port());
  EXPECT_EQ(proxy->private_data_path, sandbox::PackedContent::kPrivateDirectory);
}

TEST_F(StartupTest, AStartAfterTheProgramsOwnDownloadsNothing) {
  sandbox::ClientProcess(sandbox, Folders::Data()).WaitForPhase(kHandOver);
  // Makes sure that the other process did download bundles into this data folder; otherwise the
  // silence below would prove nothing. It also clears the record, so the loop further down sees
  // just this process's requests.
  ASSERT_THAT(TakeRequests(".ab"), Not(testing::IsEmpty()));

  WaitForPhase(kHandOver);
  WaitForPhase(kHandOver);
  // The shared list is also what the content servers are timed with.
  for (const auto& request : TakeRequests("/android/"))
    EXPECT_THAT(request.path, HasSubstr("share_assetbundles/android/filelist"));
}

struct Outage {
  const char* name;
  const char* path;
  /// Null for a server that is down.
  const char* answer;
  // A key of the local language table, or the text itself; the test tells them apart by a space,
  // so a literal text must contain one.
  const char* text_key;
};

class OutageTest : public StartupTest, public testing::WithParamInterface<Outage> {};

TEST_P(OutageTest, IsShownAndARetrySucceedsOnceItIsOver) {
  const Outage& outage = GetParam();
  const ExpectedErrors errors;
  // A row with an answer replaces the server's reply; a row without one makes the server fail with
  // an error.
  outage.answer ? Answer(outage.path, outage.answer) : sandbox.web.SetFault(Fault::kServerError, outage.path);
  Boot();
  const std::string shown = ErrorText();
  const std::string expected =
      Contains(outage.text_key, " ") ? outage.text_key : LocalLang::GetString(outage.text_key, "");
  // Compares the beginning only, since the box may add details of the failure after the text.
  EXPECT_THAT(shown, testing::StartsWith(expected));

  // Ends the fault and restores the answers whichever of the two the row used, and before the tap,
  // since the retry asks again.
  sandbox.web.SetFault(Fault::kNone);
  sandbox.ServeUsualAnswers();
  Tap(kRetryButton);
  WaitForPhase(kHandOver);
  // Some rows put the token into a broken or wrongly typed answer. Neither the box, the log nor
  // the phase reports may quote it from there.
  EXPECT_THAT(shown, Not(HasSubstr("s3cret")));
  EXPECT_THAT(errors.Lines(), Each(Not(HasSubstr("s3cret"))));
  EXPECT_THAT(sandbox.ReportedPhases(), Each(Not(HasSubstr("s3cret"))));
}

// Each of the three servers asked in turn, for platforms, for game servers and for the login, is
// tried down, with rubbish, and with an answer that lacks or mistypes something needed. The
// unclosed token and the port given as a text put the token where a parser's message could repeat
// it.
INSTANTIATE_TEST_SUITE_P(
    Startup, OutageTest,
    testing::Values(
        Outage{"PlatformListDown", "/servinfo.php", nullptr, "stat_check_net_failed"},
        Outage{"PlatformListRubbish", "/servinfo.php", R"([{"name":"a)", "stat_check_net_failed"},
        Outage{"PlatformWithoutConfiguration", "/servinfo.php", R"([{"name":"a"}])", "platform version config error!"},
        Outage{"ServerListDown", "/sdk_servers.php", nullptr, "server_no_server"},
        Outage{"ServerListRubbish", "/sdk_servers.php", "<html>", "server_no_server"},
        Outage{"ServerWithoutLoginAddress", "/sdk_servers.php",
               R"([{"RegionId":1,"ServerName":"a","ServerStatus":1,"getServerDate":"2020-01-01 00:00:00"}])",
               "login url is null"},
        Outage{"LoginProxyDown", "/login.php", nullptr, "stat_check_net_failed"},
        Outage{"LoginProxyRubbish", "/login.php", R"({"token":"s3cret)", "server_proxy is null"},
        Outage{"LoginProxyWrongType", "/login.php", R"({"port":"s3cret"})", "stat_check_net_failed"}),
    [](const auto& info) { return info.param.name; });

// Two different faults follow each other without a tap on retry: a shared file that comes short is
// reported as Network_Update, a failing private directory as Network. The start has to go round
// again by itself after each.
TEST_F(StartupTest, TheUpdateStartsOverUntilTheContentServerIsBack) {
  const ExpectedErrors errors;
  sandbox.web.SetFault(Fault::kShortBody, "base_lang");
  WaitForPhase("on_error: Network_Update:");
  sandbox.web.SetFault(Fault::kServerError, sandbox::PackedContent::kPrivateDirectory.data());
  WaitForPhase("on_error: Network:");
  sandbox.web.SetFault(Fault::kNone);
  WaitForPhase(kHandOver);
}

/// A fault of the content server that the update meets at every run until it is mended.
struct Trouble {
  // Becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters, digits or underscores.
  const char* name;
  /// What the log names in the lines that tell of it.
  const char* file;
  // Says which step the trouble hits, the shared files or the private ones; the expected text,
  // phase and list depend on it.
  bool is_shared;
  // Plain function pointers, so the lambdas given here can capture nothing and work through the
  // test that they are handed.
  void (*make)(StartupTest& test);
  void (*mend)(StartupTest& test);
};

/// A directory's list as the content server keeps it, and the address at which the client asks for it.
Files::Path ListFile(std::string_view dir) { return Files::Path(dir) / "android/filelist--len.txt"; }
std::string ServerList(std::string_view dir) {
  return Files::ReadText(sandbox::PackedContent::ServerFolder() / ListFile(dir));
}
// For version 5 of a directory d this gives "/d/android/filelist--len.txt.5.VERSION".
std::string ListPath(std::string_view dir) {
  return Format("/{0}.{1}.VERSION", ListFile(dir).string(), sandbox::PackedContent::ListVersion(dir));
}
const std::string_view kShared = sandbox::PackedContent::kSharedDirectory;
const std::string_view kPrivate = sandbox::PackedContent::kPrivateDirectory;
std::string PrivateList() { return ServerList(kPrivate); }
std::string PrivateListPath() { return ListPath(kPrivate); }
/// The list with the size of its first file off by one: as long as the list itself, so it passes for the one that its
/// version names.
std::string LyingList(std::string_view dir) {
  std::string list = ServerList(dir);
  const size_t end = list.find('\n');
  // The size is the last field of a line: the search runs back from the first line's end to the
  // nearest comma, and the number starts right after it.
  const size_t size_at = list.rfind(',', end) + 1;
  // Flipping the lowest bit turns 120 into 121 and 99 into 98. An even number and the one after it
  // always have the same count of digits, so the list's length never changes.
  return list.replace(size_at, end - size_at, ToText(std::stoi(list.substr(size_at, end - size_at)) ^ 1));
}
/// The list that the client keeps as the directory's current one, under the version that the server announces; empty
/// while it keeps none.
std::string CurrentList(std::string_view dir) {
  const std::string name = FileListLoader::GetLocalName(dir);
  // Compares the recorded version first, so a list left over from another version does not count
  // as the current one.
  if (GameLoaderModel::Current()->LocalVersionInfo->GetFlistVer(name) != sandbox::PackedContent::ListVersion(dir)) {
    return "";
  }
  return Files::ReadText(PathUtils::GetAssetPath() + name);
}
/// A shared file as the content server keeps it.
Bytes ServerFile(const Files::Path& path) {
  return Files::ReadBytes(sandbox::PackedContent::ServerFolder() / kShared / "android" / path);
}

class TroubleTest : public StartupTest, public testing::WithParamInterface<Trouble> {};

// Boots into a lasting fault and expects four runs with growing pauses, then the error box and
// silence until the player taps. The retry has to succeed after the fault is mended.
TEST_P(TroubleTest, IsTriedAgainAfterAGrowingPauseAndThenTold) {
  const Trouble& trouble = GetParam();
  // The lines that tell of each failure, with the time at which they were written.
  std::mutex mutex;
  Array<std::pair<float, std::string>> told;
  // The hook may be called from other threads than the test's, hence the lock around told. It
  // keeps warnings only, which is where the loader tells of its failures.
  const int hook = HostLog::AddHook([&](LogLevel level, std::string_view text) {
    if (level != LogLevel::kWarning) return;
    const std::lock_guard lock(mutex);
    // Unscaled time, so the pauses are measured independently of the game's time scale.
    told.emplace_back(HostClock::UnscaledTime(), text);
  });
  const auto runs = [&] { return std::ranges::count(sandbox.ReportedPhases(), "stream_res"); };
  trouble.make(*this);
  Boot();
  // The long limit leaves room for four runs, the pauses between them, and stalled requests that
  // have to time out in each run.
  WaitUntil("the error box", [] { return ErrorMsgPanel::IsShown(); }, 300);
  // Removed before told is read: from here on the list is used without the lock, and the hook
  // refers to locals of this test.
  HostLog::RemoveHook(hook);
  const std::string phase_text =
      trouble.is_shared ? BaseLocalLang::stat_load_filelist() : LocalLang::GetString("loading_private_res");
  EXPECT_EQ(ErrorText(), LocalLang::GetString("stat_check_net_failed", phase_text));

  const Array<std::pair<float, std::string>> failures =
      told.Where([](const auto& line) { return Contains(line.second, "[BaseLoaderControl]"); });
  // The first run and three repeats, each with a single line from the loader.
  ASSERT_EQ(failures.size(), 4);
  EXPECT_EQ(runs(), 4);
  const Array<float> least_pauses = {1, 3, 5};
  for (int run = 1; run < failures.size(); ++run) {
    // The gap after failure 0 is at least 1 second, after failure 1 at least 3, after failure 2 at
    // least 5. These are lower bounds, since the gap also contains the next run's own loading
    // time.
    EXPECT_GE(failures[run].first - failures[run - 1].first, least_pauses[run - 1]) << failures[run].second;
  }
  EXPECT_THAT(failures.back().second, HasSubstr(trouble.is_shared ? "share_res" : "private_res"));
  EXPECT_TRUE(told.Any([&](const auto& line) { return Contains(line.second, trouble.file); }));
  // A list may become the current one only after its files are there. If it were taken in early,
  // the next start would believe that files are present which never came.
  EXPECT_EQ(CurrentList(trouble.is_shared ? kShared : kPrivate), "") << "taken in before its files came";
  // Drops what the four runs asked for, so that the check after the quiet minute sees requests
  // made behind the panel and no others.
  TakeRequests("/android/");
  RunFor(60);
  EXPECT_EQ(runs(), 4) << "tried again behind the panel";
  EXPECT_THAT(TakeRequests("/android/"), testing::IsEmpty()) << "asked again behind the panel";

  // Mended before the tap, or the retry would run into the same trouble.
  trouble.mend(*this);
  Tap(kRetryButton);
  WaitForPhase(kHandOver);
}

// Has the signature of Trouble's make and mend, so rows whose trouble is a mere fault can name it
// directly.
void EndFaults(StartupTest& test) { test.sandbox.web.SetFault(Fault::kNone); }

// The rows meet the shared files, the shared list, the private files and the private list, with
// bodies cut, short or stalled and with lists that lie. A lying list arrives whole and passes as a
// list; the trouble shows at the file whose size it misstates, which is why those rows name a file
// in the log and not the list.
INSTANTIATE_TEST_SUITE_P(
    Startup, TroubleTest,
    testing::Values(
        Trouble{"Cut", "base_lang", true,
                [](StartupTest& test) { test.sandbox.web.SetFault(Fault::kCutBody, "base_lang"); }, EndFaults},
        Trouble{"ShortFile", "base_lang", true,
                [](StartupTest& test) { test.sandbox.web.SetFault(Fault::kShortBody, "base_lang"); }, EndFaults},
        Trouble{"ShortAnswer", "filelist", false,
                [](StartupTest& test) { test.sandbox.web.SetFault(Fault::kShortBody, PrivateListPath()); }, EndFaults},
        Trouble{"Stall", "base_lang", true,
                [](StartupTest& test) {
                  // While the host holds the time for open requests, a stalled one would never
                  // reach its timeout, so the hold is lifted for as long as the stall lasts.
                  Host::SetHoldForIo(false);
                  test.sandbox.web.SetFault(Fault::kStall, "base_lang");
                },
                [](StartupTest& test) {
                  EndFaults(test);
                  // The setting belongs to the host and not to the fault, so EndFaults does not
                  // restore it.
                  Host::SetHoldForIo(true);
                }},
        Trouble{"LyingList", "SceneBase.csv", false,
                [](StartupTest& test) { test.Answer(PrivateListPath(), LyingList(kPrivate)); },
                [](StartupTest& test) { test.Answer(PrivateListPath(), PrivateList()); }},
        Trouble{"LyingSharedList", "atlas/", true,
                [](StartupTest& test) { test.Answer(ListPath(kShared), LyingList(kShared)); },
                [](StartupTest& test) { test.Answer(ListPath(kShared), ServerList(kShared)); }},
        Trouble{"CutList", "filelist", false,
                [](StartupTest& test) { test.sandbox.web.SetFault(Fault::kCutBody, PrivateListPath()); }, EndFaults},
        Trouble{"CutSharedList", "Load Filelist Error", true,
                [](StartupTest& test) { test.sandbox.web.SetFault(Fault::kCutBody, ListPath(kShared)); }, EndFaults},
        Trouble{"StallSharedList", "Load Filelist Error", true,
                [](StartupTest& test) {
                  Host::SetHoldForIo(false);
                  test.sandbox.web.SetFault(Fault::kStall, ListPath(kShared));
                },
                [](StartupTest& test) {
                  EndFaults(test);
                  Host::SetHoldForIo(true);
                }},
        Trouble{"StallList", "filelist", false,
                [](StartupTest& test) {
                  Host::SetHoldForIo(false);
                  test.sandbox.web.SetFault(Fault::kStall, PrivateListPath());
                },
                [](StartupTest& test) {
                  EndFaults(test);
                  Host::SetHoldForIo(true);
                }}),
    [](const auto& info) { return info.param.name; });

/// A fault of the content server that only the first request for a shared file or a list meets.
struct Hiccup {
  const char* name;
  // The directory whose list is checked at the end, also in rows that name a file.
  std::string_view dir;
  /// Of the shared file; empty for the list.
  const char* file;
  Fault fault;
  /// Instead of a fault, the list's first answer lies about its first file.
  bool lies = false;
};

// Differs from TroubleTest in that the fault is gone after one request, so the start must heal
// without the player.
class HiccupTest : public StartupTest, public testing::WithParamInterface<Hiccup> {};

TEST_P(HiccupTest, CostsAtMostOneMoreRunAndIsHealedByTheNextAnswer) {
  const Hiccup& hiccup = GetParam();
  const ExpectedErrors errors;
  // The fault and the count of requests use the same path, so a row about a list counts requests
  // for that list alone.
  const std::string path = *hiccup.file ? std::string(hiccup.file) : ListPath(hiccup.dir);
  if (hiccup.lies) {
    auto told = std::make_shared<std::atomic<bool>>(false);
    sandbox.web.AddEndpoint(path, [told, lie = LyingList(hiccup.dir), truth = ServerList(hiccup.dir)](const auto&) {
      // exchange gives back the old value: false for the first request, which gets the lie, and
      // true from then on. It is a single atomic step, so two requests at once cannot both be lied
      // to.
      return told->exchange(true) ? truth : lie;
    });
  }
  // The last argument limits the fault to one request. Rows that lie pass kNone here and rely on
  // the endpoint above.
  sandbox.web.SetFault(hiccup.fault, path, 1);
  Boot();
  size_t asked = 0;
  // TakeRequests forgets what it has returned, so the sum is kept in asked; two requests mean the
  // one that failed and the one that healed it.
  const auto asked_again = [&] { return (asked += TakeRequests(path).size()) >= 2; };
  if (hiccup.fault == Fault::kStall) {
    // A stalled request holds the time still: it runs on without it until the request is given up.
    Host::SetHoldForIo(false);
    WaitUntil("the stalled request asked again", asked_again);
    // Back on for the rest of the start, where the time should again wait for downloads.
    Host::SetHoldForIo(true);
  }
  WaitForPhase(kHandOver);
  // Counts once more, since the second request may have come after the last look. Without it the
  // test would pass with the fault never met.
  EXPECT_TRUE(asked_again()) << "the fault was not met";
  EXPECT_FALSE(ErrorMsgPanel::IsShown());
  // The answer may be asked for again within the same run or by one more run; both are accepted, a
  // third run is not.
  EXPECT_LE(std::ranges::count(sandbox.ReportedPhases(), "stream_res"), 2);
  EXPECT_EQ(CurrentList(hiccup.dir), ServerList(hiccup.dir));
  const Files::Path file = *hiccup.file ? hiccup.file : "lang/base_lang.txt";
  // Compares the bytes and not merely the phase: a damaged download must not be left in the local
  // folder. Rows about a list look at the language file instead.
  EXPECT_EQ(Files::ReadBytes(LocalAssetManager::GetAssetPathname(file.string())), ServerFile(file));
}

INSTANTIATE_TEST_SUITE_P(Startup, HiccupTest,
                         testing::Values(Hiccup{"CutFile", kShared, "lang/base_lang.txt", Fault::kCutBody},
                                         Hiccup{"StalledFile", kShared, "lang/base_lang.txt", Fault::kStall},
                                         Hiccup{"ShortFile", kShared, "lang/base_lang.txt", Fault::kShortBody},
                                         Hiccup{"GarbledFont", kShared, "font/font_en.ab", Fault::kGarbledBody},
                                         Hiccup{"CutList", kPrivate, "", Fault::kCutBody},
                                         Hiccup{"StalledList", kPrivate, "", Fault::kStall},
                                         Hiccup{"ShortList", kPrivate, "", Fault::kShortBody},
                                         Hiccup{"CutSharedList", kShared, "", Fault::kCutBody},
                                         Hiccup{"StalledSharedList", kShared, "", Fault::kStall},
                                         Hiccup{"LyingList", kPrivate, "", Fault::kNone, true},
                                         Hiccup{"LyingSharedList", kShared, "", Fault::kNone, true}),
                         [](const auto& info) { return info.param.name; });

// The font arrives with garbled contents at each run, so the start cannot heal itself. It may run
// four times and then has to wait for the player; a tap allows four more and no endless
// repetition.
TEST_F(StartupTest, AStepThatKeepsFailingStartsOverOnlyUntilThePlayerIsAsked) {
  const ExpectedErrors errors;
  sandbox.web.SetFault(Fault::kGarbledBody, "font_en");
  const auto runs = [&] { return std::ranges::count(sandbox.ReportedPhases(), "stream_res"); };
  Boot();
  EXPECT_THAT(ErrorText(), testing::StartsWith("Init font Error,"));
  // Ten quiet seconds give a fifth run the time to show itself if one were still due.
  RunFor(10);
  EXPECT_EQ(runs(), 4);

  Tap(kRetryButton);
  // The number of runs goes on from the first four, so 8 means that the tap began a full new set.
  WaitUntil("four more runs", [&] { return runs() == 8; });
  EXPECT_THAT(ErrorText(), testing::StartsWith("Init font Error,"));
  RunFor(10);
  EXPECT_EQ(runs(), 8);
}

TEST_F(StartupTest, AFileListThatCannotBeTakenInStartsOverOnlyUntilThePlayerIsAsked) {
  const ExpectedErrors errors;
  // What the updater reports when registering the private list throws, each time the base sequence has gone well.
  AssetLoadingStatus failure;
  // This text has to reach the box unchanged once the repeats are used up.
  failure.error = "Build private cache info error:broken";
  failure.error_type = AssetErrorType::Exception;
  // The private list is held back, so that each run is still in its private step when the failure comes.
  sandbox.web.SetFault(Fault::kStall, sandbox::PackedContent::kPrivateDirectory.data());
  for (int run = 1; run <= 4; ++run) {
    // Waits for the private step of this run before the failure is raised; raised earlier, it
    // would hit the run's base part, which this test is not about.
    WaitForPhase("private_res");
    LocalFileUpdater::LoadingStatusUpdate.Invoke(failure);
  }
  // The fourth failure is the one that brings the box; after the first three the start went over
  // by itself.
  EXPECT_EQ(ErrorText(), failure.error);
  RunFor(10);
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "stream_res"), 4);

  sandbox.web.SetFault(Fault::kNone);
  Tap(kRetryButton);
  WaitForPhase(kHandOver);
}

// A status without an error is progress: its text appears on the status line, and the run count of
// 1 shows that it starts nothing over.
TEST_F(StartupTest, ALoadingStatusWithoutErrorIsOnlyShown) {
  sandbox.web.SetFault(Fault::kStall, sandbox::PackedContent::kPrivateDirectory.data());
  WaitForPhase("private_res");
  AssetLoadingStatus progress;
  progress.status = "half way";
  LocalFileUpdater::LoadingStatusUpdate.Invoke(progress);
  EXPECT_THAT(TextOf("info/progress_info/status"), testing::StartsWith("half way"));
  sandbox.web.SetFault(Fault::kNone);
  WaitForPhase(kHandOver);
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "stream_res"), 1);
}

TEST_F(StartupTest, ALoadingStatusThatAsksForARestartStopsOnTheQuitPanel) {
  const ExpectedErrors errors;
  sandbox.web.SetFault(Fault::kStall, sandbox::PackedContent::kPrivateDirectory.data());
  WaitForPhase("private_res");
  AssetLoadingStatus restart;
  restart.error = "the library changed";
  // With this type the box shows the text about quitting and not the status's own error.
  restart.error_type = AssetErrorType::Restart;
  LocalFileUpdater::LoadingStatusUpdate.Invoke(restart);
  EXPECT_EQ(ErrorText(), LocalLang::GetString("quit_game_relogin"));
  // The private files could come now, so if the start does not go on in these three seconds it is
  // because of the panel and not the stall.
  sandbox.web.SetFault(Fault::kNone);
  RunFor(3);
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "stream_res"), 1);
  EXPECT_FALSE(sandbox.ReportedPhases().Contains(std::string(kHandOver)));
  Tap(kRetryButton);
  EXPECT_TRUE(Host::IsQuitting());
}

// The restart arrives after the login answer and before the private files. It raises its event
// once, yet the server is asked for one login only and "get_proxy" is reported once.
TEST_F(StartupTest, ARestartWhileTheLoginRunsDoesNotLogInTwice) {
  sandbox.web.SetFault(Fault::kStall, sandbox::PackedContent::kPrivateDirectory.data());
  WaitForPhase("private_res");
  int restarts = 0;
  // The listener refers to a local counter, so it must not be called after the test has ended.
  BaseApp::RestartEvent.Add(Unowned([&] { ++restarts; }));
  BaseMM::base_loader->Restart(RestartType::ChangeServer, false);
  EXPECT_EQ(restarts, 1);
  sandbox.web.SetFault(Fault::kNone);
  WaitForPhase(kHandOver);
  EXPECT_EQ(TakeRequests("login.php").size(), 1);
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "get_proxy"), 1);
}

// A resource load that outran its time is reported; only a test platform also tells the player.
class IoErrorTest : public StartupTest, public testing::WithParamInterface<bool> {};

TEST_P(IoErrorTest, IsShownOnlyOnATestPlatform) {
  WaitForPhase(kHandOver);
  // Changed after the hand-over, when the platform is known; the error handler has to read it when
  // the error comes and not at the start.
  GameLoaderModel::Current()->Platform->is_test_platform = GetParam() ? 1 : 0;
  // A box left open by the start would make the check below pass or fail for the wrong reason.
  ASSERT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  DownloadItem2::EventIOError("load ui/a.ab time out, progress 0.5\n");
  RunFor(1);
  const Ref<CommonMessagePanel> box = UIManager::FindPanel<CommonMessagePanel>();
  if (GetParam()) {
    ASSERT_TRUE(box);
    // Spelled as the game shows it.
    EXPECT_EQ(box->intro, "aysnc op error");
  } else {
    EXPECT_FALSE(box);
  }
}

INSTANTIATE_TEST_SUITE_P(Startup, IoErrorTest, testing::Bool());

// What the platform's reload before a reconnect can meet: its configuration gone offers the login again, the platform
// gone offers the whole start again; either goes on once the list is back.
struct Reload {
  const char* name;
  const char* list;
  /// Shown as the network failure's reason, or else as it stands.
  const char* reason;
  const char* text;
};

class ReloadTest : public StartupTest, public testing::WithParamInterface<Reload> {};

TEST_P(ReloadTest, ThatFailsIsShownAndARetryGoesOnOnceItIsOver) {
  const ExpectedErrors errors;
  WaitForPhase(kHandOver);
  RunFor(3);
  // The first start has used the good list by now, so only the reload before the reconnect meets
  // the bad one.
  Answer("/servinfo.php", GetParam().list);
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  const Reload& reload = GetParam();
  EXPECT_EQ(ErrorText(), reload.reason ? LocalLang::GetString("stat_check_net_failed", reload.reason) : reload.text);
  // The usual list has to be back before the tap, since the retry reads it again.
  sandbox.ServeUsualAnswers();
  Tap(kRetryButton);
  WaitForPhase(kHandOver);
}

INSTANTIATE_TEST_SUITE_P(Startup, ReloadTest,
                         testing::Values(Reload{"WithoutConfiguration", R"([{"name":"sandbox"}])",
                                                "platform version config error!", ""},
                                         Reload{"WithoutThePlatform", R"([{"name":"other","config_str":"a:b"}])",
                                                nullptr, "platform_url is null"}),
                         [](const auto& info) { return info.param.name; });

// A private list of another version cannot be taken in by a reconnect: the player is asked to
// restart, and the tap reports "so_restart" and leaves the request for a restart with the SDK. No
// hand-over is waited for.
TEST_F(StartupTest, AChangedPrivateListOnAReconnectAsksForTheAppsRestart) {
  WaitForPhase(kHandOver);
  RunFor(3);
  AddToPlatformConfig(Format("[version]{0}/android:flist=changed\n", sandbox::PackedContent::kPrivateDirectory));
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  EXPECT_EQ(ErrorText(), LocalLang::GetString("quit_game_relogin_config"));
  Tap(kRetryButton);
  WaitForPhase("so_restart");
  EXPECT_TRUE(sdk->wants_restart);
}

// The list's record of a local file is put out of step with the file itself, as a cut write leaves it; the file stays
// whole, since the game may be reading it.
TEST_F(StartupTest, ALocalFileOfAnotherSizeThanListedSendsTheStartBackToItsBeginning) {
  WaitForPhase(kHandOver);
  RunFor(3);
  const std::string folder = LocalAssetManager::AssetPath();
  Ref<FileInfo> listed;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder).generic_string();
    // Stops at the first regular file that the list knows. The assignment inside the condition
    // keeps its record in listed for the lines below.
    if (entry.is_regular_file() && (listed = LocalAssetManager::GetInfo(path))) break;
  }
  ASSERT_TRUE(listed);
  // Copied before the restart, because the check at the end looks the record up again by its path.
  const std::string path = listed->rel_pathname;
  // Changes the live record, so the file on disk is now one byte smaller than listed.
  ++listed->size;

  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitForPhase(kHandOver);
  // One run from the start and one more after the mismatch was found: the reconnect alone would
  // not report "stream_res" again.
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "stream_res"), 2);
  // The record and the file agree again, whichever of them was renewed.
  EXPECT_EQ(LocalAssetManager::GetInfo(path)->size, std::filesystem::file_size(folder + path));
}

class ReportOutageTest : public StartupTest, public testing::WithParamInterface<Fault> {};

TEST_P(ReportOutageTest, HoldsNothingUp) {
  sandbox.web.SetFault(GetParam(), "/reports/");
  Boot();
  // Waits for the scene itself: the phase reports are what fails here, so they cannot tell how far
  // the start has come.
  WaitUntil("the scene", [] { return PluginMM::scene && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_FALSE(ErrorMsgPanel::IsShown());
}

INSTANTIATE_TEST_SUITE_P(Startup, ReportOutageTest, testing::Values(Fault::kServerError, Fault::kStall));

// Two failures one after the other, each with its own text: first the SDK does not start, then the
// login is cancelled. Removing a setting from the running SDK lets that step succeed at the next
// tap, so the second tap has only the login left to pass.
TEST_F(StartupTest, AFailedSdkStartAndACancelledLoginCanBeRetried) {
  device.Set("sdk.init_code", "3");
  device.Set("sdk.login", "cancel");
  Boot();
  EXPECT_EQ(ErrorText(), LocalLang::GetString("stat_init_sdk_failed"));
  sdk->settings.Remove("sdk.init_code");
  Tap(kRetryButton);
  EXPECT_EQ(ErrorText(), LocalLang::GetString("stat_login_sdk_failed"));
  sdk->settings.Remove("sdk.login");
  Tap(kRetryButton);
  WaitForPhase(kHandOver);
}

// Counts, while it lives, the SDK's answers to the request to start it ("init") and to the IP information request
// ("ip").
class LogCount {
 public:
  // The hook holds this object's address, so it has to go before the object does.
  ~LogCount() { HostLog::RemoveHook(_hook); }
  int Of(std::string_view what) const { return static_cast<int>(std::ranges::count(_lines, what)); }

 private:
  Array<std::string> _lines;
  // Declared after _lines, since members are set up in the order of their declaration and the hook
  // may write to _lines as soon as it is added.
  const int _hook = HostLog::AddHook([this](LogLevel, std::string_view line) {
    if (Contains(line, "initSdkCallback :")) _lines.push_back("init");
    if (Contains(line, "getIpInfoErr :")) _lines.push_back("ip");
  });
};

// The device's IP information is asked for after the SDK's start, and only by a package that has the method.
class IpInfoTest : public StartupTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

// The two codes are neighbours: 336248065 must not ask, 336248066 must ask exactly once.
TEST_P(IpInfoTest, IsAskedForOnlyByNewerPackages) {
  const auto& [vercode, asked] = GetParam();
  const LogCount log;
  device.Set("vercode", vercode);
  WaitForPhase("login_platform");
  // The answer comes after the phase, so a second is left for it, and for one that should not
  // come.
  RunFor(1);
  EXPECT_EQ(log.Of("ip"), asked);
}

INSTANTIATE_TEST_SUITE_P(Startup, IpInfoTest, testing::Values(std::pair{"336248065", 0}, std::pair{"336248066", 1}));

// A second StartGame right after the boot must replace the first run. If both went on, the SDK
// would answer two starts and two IP requests, and the counts would be 2.
TEST_F(StartupTest, AStartOverOnTheStartScreenStopsTheFirstRun) {
  const LogCount log;
  Boot();
  MM::game_loader->StartGame();
  WaitForPhase(kHandOver);
  // The first run never asked the SDK to start.
  EXPECT_EQ(log.Of("init"), 1);
  EXPECT_EQ(log.Of("ip"), 1);
}

// An area that the world configuration lacks (or closes) holds the start on the dialog that leads to the fan page.
TEST_F(StartupTest, AnAreaTheWorldLacksStopsTheStartOnTheFanPageDialog) {
  const ExpectedErrors errors;
  // Static and kept between tests, so it is emptied before the start, where the wait depends on
  // it, and again at the end.
  DefaultSdk::FacebookUrl.clear();
  device.Set("zvek.area_id", "nowhere");
  device.Set("build.fan_page_url", "http://127.0.0.1/fans");
  Boot();
  WaitUntil("the area-closed dialog", [] { return !DefaultSdk::FacebookUrl.empty(); });
  EXPECT_EQ(DefaultSdk::FacebookUrl, "http://127.0.0.1/fans");
  EXPECT_THAT(TextOf("info/progress_info/status"), testing::StartsWith("Oops. It is not open in your area yet."));
  // Four seconds in which a start that was not held would have reported its first phase.
  RunFor(4);
  EXPECT_FALSE(sandbox.ReportedPhases().Contains("enter_platform"));
  EXPECT_TRUE(errors.Has("_DoAreaClosed, info:,"));
  DefaultSdk::FacebookUrl.clear();
}

TEST_F(StartupTest, ThePlatformListIsAskedForFiveTimesBeforeThePlayerIsTold) {
  std::atomic<int> asked = 0;
  const std::string list = Json::Write(Value::ListOf({sandbox.PlatformEntry()}));
  sandbox.web.AddEndpoint("/servinfo.php",
                          [&](const ContentServer::Request&) { return ++asked < 5 ? std::string("<html>") : list; });
  WaitForPhase("enter_platform");
  EXPECT_EQ(asked.load(), 5);
  EXPECT_FALSE(ErrorMsgPanel::IsShown());
}

// A list without platforms, or an answer that is no list, ends the start on the status line, with no panel.
class EmptyPlatformListTest : public StartupTest, public testing::WithParamInterface<const char*> {};

TEST_P(EmptyPlatformListTest, EndsTheStartOnTheStatusLine) {
  Answer("/servinfo.php", GetParam());
  Boot();
  WaitUntil("the status", [] {
    // The status node may not exist yet while the wait is polling, so it is looked for before its
    // text is read.
    return Contains(FindNode("info/progress_info/status") ? TextOf("info/progress_info/status") : "",
                    "no platform valid!");
  });
  RunFor(1);
  EXPECT_FALSE(ErrorMsgPanel::IsShown());
  EXPECT_FALSE(sandbox.ReportedPhases().Contains("enter_platform"));
}

INSTANTIATE_TEST_SUITE_P(Startup, EmptyPlatformListTest, testing::Values("[]", R"({"name": "a"})"));

TEST_F(StartupTest, ARefusedLoginShowsTheReasonAndQuits) {
  // This error id comes with a reason, and err_msg is put into the shown text.
  Answer("/login.php", R"({"err_id":100,"err_msg":"until noon"})");
  Boot();
  const std::string shown = ErrorText();
  EXPECT_EQ(shown, Lang::GetString("server_state3", "until noon"));
  // A refusal offers no second try: the box's button quits the app.
  Tap(kRetryButton);
  EXPECT_TRUE(Host::IsQuitting());
}

TEST_F(StartupTest, AnAnswerOfTheSecondProxyChoosesTheSecondLine) {
  // The first address has no answer on the content server, so the second one decides.
  SetLoginProxies(Format("{0}missing.php|{0}login.php", sandbox.web.Url()));
  const Value answer = With(
      sandbox.LoginAnswer("a"),
      {{"proxy_host", "unreachable"}, {"port", 1}, {"proxy_host_2", "127.0.0.1"}, {"port_2", sandbox.game.Port()}});
  Answer("/login.php", Json::Write(answer));
  WaitForPhase("private_res");
  // The second address leads to proxy_host_2 and port_2. The first line is made unreachable, so a
  // wrong choice shows in the host and in the port.
  EXPECT_EQ(BaseMM::base_loader->model->ServerProxy->proxy_host, "127.0.0.1");
  EXPECT_EQ(BaseMM::base_loader->model->ServerProxy->port, sandbox.game.Port());
}

// The answer of an earlier proxy address is preferred, and only the second address selects the second line. The
// private files' directory and versions are the configuration's, whatever the answer says.
struct ProxyLines {
  const char* name;
  /// Joined by "|", each on the content server.
  const char* addresses;
  /// Held back until the later ones have answered.
  const char* slow;
};

class ProxyLinesTest : public StartupTest, public testing::WithParamInterface<ProxyLines> {};

TEST_P(ProxyLinesTest, KeepTheFirstLineUnlessTheSecondAddressAnswered) {
  const ProxyLines& lines = GetParam();
  Array<std::string> addresses;
  for (const std::string& address : Split(lines.addresses, '|')) addresses.push_back(sandbox.web.Url() + address);
  SetLoginProxies(Join(addresses, "|"));
  // The second line cannot be reached, and the directory and versions are false, so the checks
  // below tell where each value was taken from.
  const std::string answer = Json::Write(With(sandbox.LoginAnswer("player"), {{"proxy_host_2", "unreachable"},
                                                                              {"port_2", 1},
                                                                              {"private_data_path", "elsewhere"},
                                                                              {"version", "9"},
                                                                              {"res_ver", "9"}}));
  for (const char* path : {"/login.php", "/slow.php", "/third.php"}) Answer(path, answer);
  if (*lines.slow) {
    sandbox.web.SetFault(Fault::kStall, lines.slow);
    WaitForPhase("get_proxy");
    // Thirty frames let the later address answer while the earlier one is still stalled. Its
    // answer must not be taken until the earlier one has had its turn.
    Step(30);
    sandbox.web.SetFault(Fault::kNone);
  }
  WaitForPhase("private_res");
  const Ref<ServerInfoProxy> proxy = BaseMM::base_loader->model->ServerProxy;
  EXPECT_EQ(proxy->proxy_host, "127.0.0.1");
  EXPECT_EQ(proxy->port, sandbox.game.Port());
  EXPECT_EQ(proxy->private_data_path, sandbox::PackedContent::kPrivateDirectory);
  // From the platform's configuration; the login answer said 9 for both versions.
  EXPECT_EQ(proxy->version, "1");
  EXPECT_EQ(proxy->res_ver, "1.01");
}

INSTANTIATE_TEST_SUITE_P(Startup, ProxyLinesTest,
                         testing::Values(ProxyLines{"AnEarlierSlowAnswerIsWaitedFor", "slow.php|login.php", "slow"},
                                         ProxyLines{"OnlyTheThirdAnswers", "gone.php|gone2.php|third.php", ""}),
                         [](const auto& info) { return info.param.name; });

// A refusal other than the one with a reason, and a player id that the SDK does not confirm, end on a box that quits.
struct Refusal {
  const char* name;
  int32_t err_id;
  const char* uid_check;
};

class RefusalTest : public StartupTest, public testing::WithParamInterface<Refusal> {};

// One row is refused by the login server itself. In the other the server agrees with error id 0
// and the SDK then denies the player, so "CheckUid err" may be logged in that row alone.
TEST_P(RefusalTest, EndsOnTheBoxThatQuits) {
  const ExpectedErrors errors;
  device.Set("vercode", "360169777");
  device.Set("sdk.dialog_button", "1");  // Consent to the privacy terms.
  device.Set("sdk.uid_check", GetParam().uid_check);
  Answer("/login.php", Json::Write(With(sandbox.LoginAnswer("player"), {{"err_id", GetParam().err_id}})));
  Boot();
  EXPECT_EQ(ErrorText(), LocalLang::GetString("server_login_err"));
  EXPECT_EQ(errors.Has("CheckUid err"), GetParam().err_id == 0);
  Tap(kRetryButton);
  EXPECT_TRUE(Host::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Startup, RefusalTest,
                         testing::Values(Refusal{"AnotherErrorId", 3, "ok"}, Refusal{"AnUnconfirmedPlayer", 0, "no"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartupTest, AServerWithoutAVersionEntryIsShownAndARetryReadsTheConfigurationAgain) {
  const ExpectedErrors errors;
  const Value platform = sandbox.PlatformEntry();
  // With the default entry turned into one for areas 900 to 901, area 1 matches nothing, and the
  // message names it as cfg_aid:1 with empty path and versions.
  const std::string config = Replace(platform["config_str"].Text(), "default:", "900-901:");
  Answer("/servinfo.php", Json::Write(Value::ListOf({With(platform, {{"config_str", config}})})));
  Boot();
  EXPECT_EQ(ErrorText(), LocalLang::GetString("stat_check_version_failed",
                                              "parse version config failed!, cfg_aid:1, path:, code_ver:, res_ver:"));
  sandbox.ServeUsualAnswers();
  Tap(kRetryButton);
  WaitForPhase(kHandOver);
}

// The SDK's name resolution: a new address replaces the host; the same address twice, or none, keeps it.
class NameResolutionTest : public StartupTest,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(NameResolutionTest, ReplacesTheHostOnlyWithANewAddress) {
  const auto& [answer, host] = GetParam();
  device.Set("vercode", "366541448");
  device.Set("sdk.dialog_button", "1");  // Consent to the privacy terms.
  device.Set("sdk.GetDnsIp", answer);
  WaitForPhase("private_res");
  EXPECT_EQ(BaseMM::base_loader->model->ServerProxy->proxy_host, host);
}

INSTANTIATE_TEST_SUITE_P(Startup, NameResolutionTest,
                         testing::Values(std::pair{"http://localhost", "localhost"},
                                         std::pair{"http://127.0.0.1", "127.0.0.1"}, std::pair{"", "127.0.0.1"}));

// The server that the choice falls on tells the player when it is not open, and the start goes no further.
struct ClosedChoice {
  const char* name;
  const char* servers;
  int32_t chosen;
  const char* text_key;
  // Filled into the text of text_key, such as the date on which the server opens.
  const char* argument;
};

class ClosedChoiceTest : public StartupTest, public testing::WithParamInterface<ClosedChoice> {};

TEST_P(ClosedChoiceTest, IsShownAndGoesNoFurther) {
  const ClosedChoice& choice = GetParam();
  Answer("/sdk_servers.php", choice.servers);
  Boot();
  EXPECT_EQ(ErrorText(), Lang::GetString(choice.text_key, choice.argument));
  // The choice is made and kept although the server is closed. In the first row no server is open
  // and region 1 is taken as the first; in the second the recommended region 2 wins over region 1,
  // which has another status.
  EXPECT_EQ(BaseMM::login->model->Server->server_id, choice.chosen);
  RunFor(1);
  EXPECT_FALSE(sandbox.ReportedPhases().Contains("get_proxy"));
}

INSTANTIATE_TEST_SUITE_P(
    Startup, ClosedChoiceTest,
    testing::Values(ClosedChoice{"NoneOpenTakesTheFirst",
                                 R"([{"RegionId":1,"ServerStatus":0,"getServerDate":"2031-05-01 10:00:00"},
                         {"RegionId":2,"ServerStatus":0,"getServerDate":"2031-06-01 10:00:00"}])",
                                 1, "server_state1", "2031-05-01 10:00:00"},
                    ClosedChoice{"TheRecommendedOneClosed",
                                 R"([{"RegionId":1,"ServerStatus":1,"getServerDate":"2021-05-01 10:00:00"},
                         {"RegionId":2,"ServerStatus":2,"Is_recommend":1,"getServerDate":"2020-06-01 10:00:00"}])",
                                 2, "server_state2", ""}),
    [](const auto& info) { return info.param.name; });

// On a test platform the choice is the developer's: the saved place in the list, or else the picker; a server that
// is not open is entered all the same.
struct TestChoice {
  const char* name;
  // With the sandbox's two servers, 2 leads straight to server 2, while 3 lies beyond the list and
  // brings up the picker.
  int32_t saved_place;
  /// Null for the sandbox's two servers.
  const char* servers;
  bool picks;
  int32_t chosen;
};

class TestChoiceTest : public StartupTest, public testing::WithParamInterface<TestChoice> {};

TEST_P(TestChoiceTest, EntersTheServerChosen) {
  const TestChoice& choice = GetParam();
  sandbox.test_platform = true;
  // The row's text goes through Format: {0} becomes the content server's address and each doubled
  // brace a single one.
  if (choice.servers) Answer("/sdk_servers.php", Format(choice.servers, sandbox.web.Url()));
  Boot();
  // Set after the boot and before the server list is in, so the choice finds it.
  App::save_config->enter_server_index = choice.saved_place;
  if (choice.picks) {
    WaitForPhase("select_server");
    RunFor(1);
    // The picker is open and nothing is chosen until the click, even after a second.
    EXPECT_FALSE(BaseMM::login->model->Server);
    // The two buttons stand above and below the middle of the screen.
    Click(Screen::Size() / 2.0F - Vector2(0, 30));
  }
  WaitForPhase("get_proxy");
  EXPECT_EQ(BaseMM::login->model->Server->server_id, choice.chosen);
}

INSTANTIATE_TEST_SUITE_P(Startup, TestChoiceTest,
                         testing::Values(TestChoice{"TheSavedPlace", 2, nullptr, false, 2},
                                         TestChoice{"ThePickerForAPlaceBeyondTheList", 3, nullptr, true, 2},
                                         TestChoice{"AServerNotOpen", 0,
                                                    R"([{{"RegionId":7,"ServerStatus":0,"ServerUrl":"{0}login.php",
                                     "getServerDate":"2031-05-01 10:00:00"}}])",
                                                    false, 7}),
                         [](const auto& info) { return info.param.name; });

// The direct list's servers need no authentication: their login sends no token, and the SDK is not asked to confirm
// the player.
TEST_F(StartupTest, AServerOfTheDirectListLogsInWithoutTokenOrConfirmation) {
  device.Set("Morvane.debugMode", "true");
  device.Set("vercode", "360169777");
  device.Set("sdk.dialog_button", "1");  // Consent to the privacy terms.
  // Would end the start on the box that quits if the SDK were asked, so reaching "private_res"
  // shows that it was not.
  device.Set("sdk.uid_check", "no");
  device.Set("sdk.token", "s3cret");
  Boot();
  // The SDK's login is switched off and the account set before the tap on confirm, which goes on
  // with both.
  App::save_config->sdk_login = false;
  MyPlayerPrefs::SetString("account", "4");
  Tap("btn_confirm");
  WaitForPhase("private_res");
  EXPECT_EQ(TakeRequests("login.php").front().params["access_token"], "");
}

// On this way the list comes from "/servers.php". Its err_msg is shown as it stands, and no login
// follows.
TEST_F(StartupTest, AnErrorAnswerOfTheDirectServerListHoldsTheStartOnItsMessage) {
  device.Set("Morvane.debugMode", "true");
  Answer("/servers.php", R"({"err_msg":"closed for repairs"})");
  Boot();
  App::save_config->sdk_login = false;
  MyPlayerPrefs::SetString("account", "4");
  Tap("btn_confirm");
  EXPECT_EQ(ErrorText(), "closed for repairs");
  RunFor(1);
  EXPECT_FALSE(sandbox.ReportedPhases().Contains("get_proxy"));
}

TEST_F(StartupTest, AnOutdatedAppIsOfferedTheNewOneAndGoesNoFurther) {
  AddToPlatformConfig(BuilderConfig::GetAppId() + "-qv-android:version=1.11.0&url=./new.apk\n");
  WaitForPhase("on_error: AppVersionError");
  // The configuration's address is relative, "./new.apk", and is completed to one on the content
  // server before the SDK gets it.
  EXPECT_EQ(DefaultSdk::DownloadAppUrl, sandbox.web.Url() + "app/new.apk");
  EXPECT_THAT(MM::game_loader->CheckAppVersionError, HasSubstr("1.11.0"));
  RunFor(1);
  EXPECT_FALSE(sandbox.ReportedPhases().Contains("start_base"));
}

TEST_F(StartupTest, ANewerPackageWaitsForPrivacyConsent) {
  // The first code that waits for consent; the test below uses the one just before it, 346412404,
  // which goes on without.
  device.Set("vercode", "346412405");
  WaitForPhase("login_platform");
  RunFor(1);
  EXPECT_FALSE(sandbox.ReportedPhases().Contains("start_base"));
  // Plays the SDK's message that the player has accepted; the start goes on only from here, and
  // the preference then records it.
  sdk->Post("GetPrivacyAcceptOK");
  WaitForPhase("start_base");
  EXPECT_EQ(MyPlayerPrefs::GetInt("accpet_euprivate"), 1);
}

TEST_F(StartupTest, AnOlderPackageHasNoConsentDialogToWaitFor) {
  device.Set("vercode", "346412404");
  WaitForPhase("start_base");
  EXPECT_EQ(MyPlayerPrefs::GetInt("accpet_euprivate"), 0);
}

// The European areas ask for consent with their own privacy page; the player's look at the page asks again. Other
// areas settle it without a dialog.
class PrivacyAreaTest : public StartupTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PrivacyAreaTest, AsksForConsentWithItsOwnPage) {
  const auto& [area, page] = GetParam();
  Array<std::string> opened;
  // Counts how often a page would have been opened, from the line that the host logs in place of a
  // browser.
  const int hook = HostLog::AddHook([&](LogLevel, std::string_view line) {
    if (Contains(line, "Not opened in a browser: ")) opened.push_back(std::string(line));
  });
  device.Set("vercode", "346412405");
  device.Set("zvek.area_id", area);
  device.Set("build.privacy_url", sandbox.web.Url() + "privacy");
  device.Set("build.privacy_url_eu9", sandbox.web.Url() + "privacy9");
  // The second button opens the page.
  device.Set("sdk.dialog_button", "0");
  WaitForPhase("login_platform");
  RunFor(1);
  if (*page) {
    EXPECT_FALSE(sandbox.ReportedPhases().Contains("start_base"));
    // Two openings show that looking at the page does not count as consent: the dialog came back
    // and the page was opened again.
    ASSERT_GE(opened.size(), 2);
    EXPECT_THAT(opened[0], testing::EndsWith(sandbox.web.Url() + page));
    // Consent from the next dialog on; with the old setting the page would be opened again and
    // again.
    sdk->settings.Set("sdk.dialog_button", "1");
  } else {
    EXPECT_THAT(opened, testing::IsEmpty());
  }
  WaitForPhase("start_base");
  HostLog::RemoveHook(hook);
  // The same mark whether the player agreed or the area needed no dialog.
  EXPECT_EQ(MyPlayerPrefs::GetInt("accpet_euprivate"), 1);
}

INSTANTIATE_TEST_SUITE_P(Startup, PrivacyAreaTest,
                         testing::Values(std::pair{"eu", "privacy"}, std::pair{"eu9", "privacy9"},
                                         std::pair{"eu2", ""}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(StartupTest, RestartsRepeatOnlyTheirPartOfTheChain) {
  WaitForPhase(kHandOver);
  RunFor(3);
  // Taken before the restarts, to be compared at the end: the manager must be the same object even
  // after a change of account.
  const Weak<LuaManager> manager = BaseMM::lua;
  MyPlayerPrefs::SetString("own", "x");
  MyPlayerPrefs::SetString("gmt_gm_cmd_3", "kept");

  int restarts = 0;
  BaseApp::RestartEvent.Add(Unowned([&] { ++restarts; }));
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  // Comes while the first restart is still under way and is passed over, so the event is raised
  // once.
  BaseMM::base_loader->Restart(RestartType::ChangeServer, false);
  EXPECT_EQ(restarts, 1);
  WaitForPhase(kHandOver);
  // Neither the shared files nor the base layer are gone through again for a reconnect; the change
  // of account below repeats both, hence the 2 there.
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "share_res"), 1);
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "start_base"), 1);

  RunFor(3);
  sdk->settings.Set("sdk.account", "other");
  BaseMM::base_loader->Restart(RestartType::ChangeAccount, true);
  WaitForPhase(kHandOver);
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "share_res"), 2);
  // The base layer's start is reported again, though its managers and listeners are those of the first.
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "start_base"), 2);
  // The last login belongs to the new account; earlier logins are still in the record.
  EXPECT_EQ(TakeRequests("login.php").back().params["account"], "other");
  EXPECT_TRUE(BaseMM::lua == manager);
  // The change of account clears the player's own preferences but spares this "gmt_gm_cmd_" one.
  EXPECT_EQ(MyPlayerPrefs::GetString("own"), "");
  EXPECT_EQ(MyPlayerPrefs::GetString("gmt_gm_cmd_3"), "kept");
}

TEST_F(StartupTest, ADeveloperTypesAUserIdAndChoosesAmongPlatforms) {
  device.Set("Morvane.debugMode", "true");
  const Value second = With(sandbox.PlatformEntry(), {{"name", "second"}});
  Answer("/servinfo.php", Json::Write(Value::ListOf({sandbox.PlatformEntry(), second})));
  Boot();
  App::save_config->sdk_login = false;
  MyPlayerPrefs::SetString("account", "4");
  Tap("uid");
  // Moves the cursor behind the saved "4", so that the typed "2" makes "42" and not "24".
  InputQueue::SetKey(Key::kEnd, true);
  InputQueue::Type("2");
  Step(2);
  Tap("btn_confirm");
  RunFor(1);
  // With two platforms on offer none is taken until the developer clicks.
  EXPECT_FALSE(GameLoaderModel::Current()->Platform);

  // The two buttons stand above and below the middle of the screen.
  Click(Screen::Size() / 2.0F - Vector2(0, 30));
  WaitForPhase("private_res");
  EXPECT_EQ(GameLoaderModel::Current()->Platform->name, "second");
  const StringDict form = TakeRequests("login.php").front().params;
  EXPECT_EQ(form["account"], "42");
  EXPECT_EQ(form["access_token"], "");
}

TEST_F(StartupTest, TheHubSurvivesAFailingListenerAndFollowsTheWindow) {
  Boot();
  const ExpectedErrors errors;
  int later_calls = 0;
  App::UpdateEvent.Add([] {
    // Throws in every second frame. Of the two frames stepped below one has an even count, so the
    // listener added after this one is called once: the error costs it that frame and not the
    // next.
    if (App::UpdateCount % 2 == 0) throw Error("listener");
  });
  App::UpdateEvent.Add(Unowned([&] { ++later_calls; }));
  Screen::SetResolution(768, 1024);
  Step(2);
  EXPECT_EQ(later_calls, 1);
  // 768 is scaled by 1.875 to 1440, and further down 1170 by 2 to 2340: the size follows the
  // window's shape at the next frame.
  EXPECT_NEAR(App::ScreenSize.x, 1440, 0.01);
  Screen::SetResolution(540, 1170);
  Step();
  EXPECT_NEAR(App::ScreenSize.y, 2340, 0.01);
}

TEST_F(StartupTest, TheIntervalsWaitForTheModulesAndComeOnceAnInterval) {
  // Whether the modules stood at each raise.
  Array<bool> seconds;
  Array<bool> fives;
  PluginApp::EventUpdateInterval_1s.AddLisenter(Unowned([&] { seconds.push_back(PluginMM::is_init_app); }));
  PluginApp::EventUpdateInterval_5s.AddLisenter(Unowned([&] { fives.push_back(PluginMM::is_init_app); }));
  // With no time to spare in a frame, the modules are made and initialised over many frames, one in each.
  const int rate = HostClock::TargetFrameRate();
  // Restores the rate when the test ends, even if it stops early; the clock is shared with later
  // tests.
  const ScopeExit back([rate] { HostClock::SetTargetFrameRate(rate); });
  HostClock::SetTargetFrameRate(1'000'000);
  Boot();
  int frames = 0;
  WaitUntil("the modules", [&] { return ++frames > 0 && PluginMM::is_init_app; });
  // Proves that the making of the modules really was spread out, so that there were frames in
  // which an early raise could have come.
  EXPECT_GT(frames, 50);
  HostClock::SetTargetFrameRate(rate);
  Step();
  // One raise each, and the recorded true says that the modules stood by then; an earlier raise
  // would have left a false in front.
  EXPECT_THAT(seconds, testing::ElementsAre(true));
  EXPECT_THAT(fives, testing::ElementsAre(true));

  // Ten seconds of frames: the first raise of each is due an interval after the last.
  RunFor(10);
  // Ten seconds give 9 or 10 further raises after the first one, so 10 or 11 in all; at five
  // seconds each it is 2 or 3. The range allows for the frame in which the end falls.
  EXPECT_THAT(seconds.size(), testing::AllOf(testing::Ge(10), testing::Le(11)));
  EXPECT_THAT(fives.size(), testing::AllOf(testing::Ge(2), testing::Le(3)));
}

TEST_F(StartupTest, TheLogTagsThatTheDeviceNamesAreSwitchedOnAndKept) {
  device.Set("zvek.gamelogtagshow", "net,ui,fight");
  Boot();
  EXPECT_THAT(LogManager::GetOpenedTags(), testing::IsSupersetOf({"net", "ui", "fight"}));
  EXPECT_THAT(LogManager::GetOpenedTags(), Not(testing::Contains("")));
  // The tags are also kept as one text joined by commas, so they are there at the next start
  // without the device naming them.
  const Array<std::string> kept = Split(MyPlayerPrefs::GetString("logtags"), ',');
  EXPECT_THAT(kept, testing::IsSupersetOf({"net", "ui", "fight"}));
}

TEST_F(StartupTest, ATableThatCannotBeBuiltSendsTheStartBackToTheBaseLoadingWhichTakesItAgain) {
  // With no time to spare in a frame, the modules take many frames, and the table is broken before it is read.
  const int rate = HostClock::TargetFrameRate();
  const ScopeExit back([rate] { HostClock::SetTargetFrameRate(rate); });
  HostClock::SetTargetFrameRate(1'000'000);
  Boot();
  WaitForPhase(kHandOver);
  const Files::Path table = LocalAssetManager::AssetPath() + "data/csv/MonsterBase.csv";
  ASSERT_TRUE(std::filesystem::exists(table));
  const std::string kept = Files::ReadText(table);
  // The id column holds text where a key is expected, so the table is found and read but cannot be
  // built.
  Files::Write(table, "-\nid,level\nno key,5\n");
  // Only now may the remaining modules load quickly: the broken table is in place before it is
  // read.
  HostClock::SetTargetFrameRate(rate);
  {
    // The errors are expected just inside this block; the second start has to go through without
    // any.
    const ExpectedErrors errors;
    WaitUntil("the table's error", [&] { return errors.Has("DB loader error cnt 1"); });
  }
  WaitUntil("the start again", [&] { return std::ranges::count(sandbox.ReportedPhases(), kHandOver) == 2; });
  EXPECT_EQ(std::ranges::count(sandbox.ReportedPhases(), "share_res"), 2);
  // The broken file has been fetched again and not merely skipped.
  EXPECT_EQ(Files::ReadText(table), kept);
  EnterGame();
}

TEST_F(StartupTest, TheDevicesLanguageIsInLowerCaseAndItsCountryInUpperCaseFromTheBridgeOrElseTheConfiguration) {
  device.Set("lang_code", "DE");
  device.Set("country", "at");
  Boot();
  EXPECT_EQ(App::GetDeviceLangId(), "de");
  EXPECT_EQ(App::GetDeviceLocationId(), "AT");
  EXPECT_EQ(App::GetOnlineTime(), 0);

  // The bridge's values were used above; these count once the host acts as the editor, which takes
  // language, country and online time from the configuration.
  App::config->_device_lang_id = "FR";
  App::config->_device_location_id = "be";
  App::config->online_time = 90;
  // Set up before the editor mode is switched on, so the mode cannot leak into later tests.
  const ScopeExit back([] { Host::SetEditor(false); });
  Host::SetEditor(true);
  EXPECT_EQ(App::GetDeviceLangId(), "fr");
  EXPECT_EQ(App::GetDeviceLocationId(), "BE");
  EXPECT_EQ(App::GetOnlineTime(), 90);
}
}  // namespace
}  // namespace dravik
