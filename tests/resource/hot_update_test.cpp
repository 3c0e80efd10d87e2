/*
 * Runs whole content updates against a local server that can be told to fail, and checks which
 * files are fetched, kept and reported. Publish() writes files and their list into the server's
 * folder and announces the list's version in the platform configuration; NextStart() then plays a
 * fresh start of the client, which compares versions and fetches what differs. Errors arrive
 * through the static LoadingStatusUpdate event and collect in `errors`, which a test must empty
 * before ExpectUpToDate() can pass. Later tests let scenes or the background fetch bundles that a
 * start leaves out, and install a native library patch.
 */
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/scene/scene_loading_panel.h"
#include "data/db/db.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/loading/game_res_pool.h"
#include "resource/patch/my_patch.h"
#include "resource/patch/so_loader_control.h"
#include "resource/update/local_file_updater.h"
#include "resource/update/version_files.h"
#include "resource/update/version_loader_control.h"
#include "sandbox/server/content_server.h"
#include "startup/loader/game_loader_model.h"
#include "tests/support/resources.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using sandbox::ContentServer;
using Fault = ContentServer::Fault;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

const std::string kShared = "share_assetbundles";
const std::string kPrivate = "server1";

/// A client and a content server with a shared and a private directory.
class HotUpdate : public ResourceTest {
 protected:
  // The listener is added before the first start, so that no status is missed, and both
  // directories are published so that a plain start succeeds.
  HotUpdate() {
    model->Platform = New<PlatformInfo>();
    model->Platform->res_url = server.Url();
    model->Platform->config = StringDict();
    LocalFileUpdater::LoadingStatusUpdate.Add(on_status);
    Publish(kShared, {{"ui/main.da0", "layout"}, {"base_lang.txt.gz", "ok=OK"}});
    Publish(kPrivate, {{"data/hero.csv", "heroes"}});
  }
  // The event is static and on_status refers to this fixture, so it must be removed before the
  // fixture goes; tasks are stopped first, as they could still report.
  ~HotUpdate() override {
    updater->StopCndTask();
    LocalFileUpdater::LoadingStatusUpdate.Remove(on_status);
  }

  /// Writes the files into the folder, and gives their list.
  static std::string WriteFiles(const Files::Path& folder, const StringDict& files) {
    std::string list;
    for (const auto& [path, text] : files) {
      // Version and size describe the stored bytes, which is what the client downloads and checks,
      // not the readable text.
      const Bytes stored = Stored(path, AsBytes(text));
      Files::Write(folder / path, stored);
      list += FileListParser::FormatLine(path, FileListParser::VersionOf(stored), static_cast<int32_t>(stored.size()));
    }
    return list;
  }
  /// Adds or replaces files of a directory; an empty text removes one. Gives the new list.
  std::string Publish(const std::string& dir, const StringDict& changes) {
    StringDict& files = published.GetOrAdd(dir);
    // The cast discards the result of Remove, as both arms of the conditional must be void.
    for (const auto& [path, text] : changes) text.empty() ? void(files.Remove(path)) : files.Set(path, text);
    // The whole directory is listed anew. A removed file only drops out of the list; its old copy
    // stays in the server's folder.
    std::string list = WriteFiles(root / dir / "android", files);
    PublishList(dir, list);
    return list;
  }
  /// Unless `announce` is off, the version configuration names the list's version.
  void PublishList(const std::string& dir, std::string_view list, bool announce = true) {
    // The shared list is stored the way a .gz file is and the private one as plain text, while the
    // announced version is taken from the list's text in both cases.
    Files::Write(root / dir / "android/filelist.txt", Stored(dir == kShared ? ".gz" : "", AsBytes(list)));
    if (!announce) return;
    model->Platform->config->Set(Format("[version]{0}/android", dir),
                                 "flist=" + FileListParser::VersionOf(AsBytes(list)));
  }

  /// What the base loader does. Everything that a new process would have to read is read again.
  static Routine Update(Ref<LocalFileUpdater> updater) {
    // The steps build on one another: the addresses and versions come first, then the files of the
    // package, then the cache over the asset folder, then the shared and the private update. The
    // check for damaged copies comes last, so what it finds is fetched by the following start. The
    // updater is taken by value, so the coroutine keeps its own reference.
    const Ref<GameLoaderModel> model = GameLoaderModel::Current();
    model->InitCdn();
    model->LocalVersionInfo = New<LocalIniFile>(PathUtils::GetLocalSavePath("", false));
    model->RemoteVersionInfo = New<RemoteIniFile>(kShared, "android", *model->Platform->config);
    co_yield Task::Call(updater->InitStreanAssetFileList());
    CacheManager::Init(PathUtils::GetAssetPath());
    co_yield Task::Call(updater->UpdateShareFileList());
    co_yield Task::Call(updater->UpdatePrivateFileList(kPrivate, "1.01"));
    co_yield Task::Call(LocalAssetManager::CheckFileValid());
  }
  // Not a coroutine itself: the old updater is stopped and replaced at the call, even before the
  // returned routine is run.
  Routine NextStart() {
    updater->StopCndTask();
    updater = New<LocalFileUpdater>();
    return Update(updater);
  }
  /// Runs a start, and gives the files that it fetched, without the shared list, for which every start races.
  Array<std::string> StartAndListFetched() {
    Finish(NextStart());
    Array<std::string> names;
    for (const ContentServer::Request& request : server.TakeRequests()) {
      // Downloads are asked for as name.version.VERSION, so two stems lead back to the name:
      // "main.da0.3.VERSION" becomes "main.da0.3" and then "main.da0".
      const std::string name = Files::Path(request.path).stem().stem().string();
      if (name != "filelist.txt" || !Contains(request.path, kShared)) names.push_back(name);
    }
    return names;
  }

  static Files::Path Local(std::string_view path) { return LocalAssetManager::GetAssetPathname(path); }
  // Compares twice: the stored bytes with the server's, then the text as the game reads it, which
  // also covers unpacking and name lookup.
  void ExpectUpToDate() const {
    EXPECT_THAT(errors, IsEmpty());
    for (const auto& [dir, files] : published) {
      for (const auto& [path, text] : files) {
        EXPECT_EQ(Files::ReadBytes(Local(path)), Files::ReadBytes(root / dir / "android" / path)) << path;
        EXPECT_EQ(FileManager::ReadAllText(path).value_or("unreadable"), text) << path;
      }
    }
  }

  const Files::Path root = TestFolder() / "server";
  // Declared after root, which it is built from.
  ContentServer server{root};
  const Ref<GameLoaderModel> model = GameLoaderModel::Current();
  Ref<LocalFileUpdater> updater = New<LocalFileUpdater>();
  OrderedMap<std::string, StringDict> published;
  Array<std::string> errors;
  const Action<const AssetLoadingStatus&> on_status{Unowned([this](const AssetLoadingStatus& status) {
    if (status.HasError()) errors.push_back(Format("{0}:{1}", status.error_type, status.error));
  })};
};

TEST_F(HotUpdate, FetchesEverythingOnceAndThenOnlyWhatChanged) {
  EXPECT_THAT(StartAndListFetched(), UnorderedElementsAre("main.da0", "base_lang.txt.gz", "filelist.txt", "hero.csv"));
  ExpectUpToDate();
  EXPECT_THAT(StartAndListFetched(), IsEmpty());

  // One file changes and one is removed, so a single download is due, and the private list, being
  // unchanged, is not asked for again.
  Publish(kShared, {{"ui/main.da0", "LAYOUT"}, {"base_lang.txt.gz", ""}});
  EXPECT_THAT(StartAndListFetched(), ElementsAre("main.da0"));
  ExpectUpToDate();
  EXPECT_FALSE(Files::Exists(Local("base_lang.txt.gz")));
  // The local list covers both directories: main.da0 and hero.csv remain of the three files.
  EXPECT_EQ(Split(Files::ReadText(Local("filelist.txt")), '\n', EmptyPieces::kDrop).size(), 2);
}

TEST_F(HotUpdate, CurrentFilesOfThePackageAreInstalledOnceInsteadOfFetched) {
  const Files::Path package = Folders::Package() / "local_assets";
  // The package's main.da0 has the same content as the server's and is taken over; its hero.csv
  // differs and must come from the server.
  Files::Write(package / "filelist.txt", WriteFiles(package, {{"ui/main.da0", "layout"}, {"data/hero.csv", "old"}}));
  EXPECT_THAT(StartAndListFetched(), UnorderedElementsAre("base_lang.txt.gz", "filelist.txt", "hero.csv"));
  EXPECT_THAT(StartAndListFetched(), IsEmpty());
  ExpectUpToDate();
}

TEST_F(HotUpdate, ADamagedCopyIsNoticedAndFetchedByTheNextStart) {
  StartAndListFetched();
  // "short" has five bytes where the list says six for "layout". The private list is spoilt as
  // well, but that one is read during the update and replaced at once.
  Files::Write(Local("ui/main.da0"), "short");
  Files::Write(Local("server1-filelist.txt"), "a.txt,1,x");
  {
    const ExpectedErrors parse_errors;
    EXPECT_THAT(StartAndListFetched(), ElementsAre("filelist.txt"));
  }
  // The damaged file was found by the check at the end of that start, too late to be fetched by
  // it.
  EXPECT_EQ(LocalAssetManager::InValidNumber, 1);
  EXPECT_THAT(StartAndListFetched(), ElementsAre("main.da0"));
  ExpectUpToDate();
}

TEST_F(HotUpdate, AFirstServerThatFailsIsPassedOver) {
  ContentServer broken(root);
  // The broken server moves to first place and the working one to second.
  model->Platform->res_url2 = std::exchange(model->Platform->res_url, broken.Url());
  // The last round finds the server down.
  for (const Fault fault : {Fault::kNotFound, Fault::kStall, Fault::kCutBody, Fault::kNone}) {
    fault == Fault::kNone ? broken.Stop() : broken.SetFault(fault);
    // The fault goes into the text so that each round has something new to fetch.
    Publish(kShared, {{"ui/main.da0", Format("layout {0}", fault)}});
    Finish(NextStart());
    ExpectUpToDate();
    updater->StopCndTask();
    // The server that delivered has moved ahead of the one that was configured first.
    EXPECT_THAT(*model->cdn->cdn_url_list, ElementsAre(server.Url(), broken.Url()));
  }
}

TEST_F(HotUpdate, AnUpdateThatIsCutOffAnywhereIsCompletedByTheNextStart) {
  // Cuts after 0, 1, 2, 3, 5, 7, 10, 14 frames and so on: close together at the beginning, then
  // wider. The loop ends with the first start that was done before its cut.
  for (int frames = 0, round = 0;; frames += 1 + frames / 3, ++round) {
    for (const std::string& dir : {kShared, kPrivate}) {
      StringDict changes;
      // The texts keep one length through the rounds, such as "0000 0" and "0001 0", so a stale
      // file cannot be told by its size.
      for (int i = 0; i < 4; ++i) changes.Set(Format("{0}_{1}.txt", dir, i), Format("{0:D4} {1}", round, i));
      Publish(dir, changes);
    }
    const Ref<Task> cut_off = Start(NextStart());
    Step(frames);
    // Must be asked before Stop(), which ends the task either way.
    const bool was_complete = cut_off->IsDone();
    cut_off->Stop();

    Finish(NextStart());
    ExpectUpToDate();
    if (was_complete) break;
  }
}

TEST_F(HotUpdate, TheServerThatDeliversTheListComesFirstAndASlowOneIsGivenUpAfterAGrace) {
  ContentServer missing(root);
  missing.SetFault(Fault::kNotFound);
  ContentServer slow(root);
  slow.SetFault(Fault::kStall);
  model->Platform->res_url = missing.Url();
  model->Platform->res_url2 = slow.Url();
  model->Platform->res_url3 = server.Url();
  Finish(NextStart());
  ExpectUpToDate();
  EXPECT_TRUE(model->cdn->cdn_url_list->Contains(server.Url()));
  // The update has finished without waiting for the stalled server, whose place in the list is
  // still open.
  EXPECT_FALSE(model->cdn->cdn_url_list->Contains(slow.Url())) << "still waited for";
  // Moves past the grace, after which the stalled server is given up and appended behind the one
  // that failed outright.
  HostClock::Advance(6);
  ASSERT_TRUE(RunUntil([&] { return model->cdn->cdn_url_list->size() == 3; }));
  EXPECT_EQ(*model->cdn->cdn_url_list, (Array<std::string>{server.Url(), missing.Url(), slow.Url()}));

  model->Platform->res_url = missing.Url();
  model->Platform->res_url2 = {};
  model->Platform->res_url3 = {};
  // With no working server left the error is reported, and the failed address still stays in the
  // list.
  Finish(NextStart());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Network:Load Filelist Error"));
  EXPECT_EQ(*model->cdn->cdn_url_list, (Array<std::string>{missing.Url()}));
}

TEST_F(HotUpdate, FailuresAreReportedAndNothingBadIsKept) {
  StartAndListFetched();
  const ExpectedErrors logged;
  server.SetFault(Fault::kNotFound, kShared);
  // Only the shared step runs, on the versions read by the start before. Its failure resets the
  // saved list version to "0", so the list no longer passes for current.
  Finish(New<LocalFileUpdater>()->UpdateShareFileList());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Network:Load Filelist Error"));
  EXPECT_EQ(model->LocalVersionInfo->GetFlistVer(kShared + "-filelist.txt"), "0");

  server.SetFault(Fault::kShortBody, "hero.csv");
  Publish(kPrivate, {{"data/hero.csv", "more heroes"}});
  Finish(NextStart());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(StartsWith("Network_Update:\nerror count 1\ndata/hero.csv,")));
  // The cut-off answer did not replace the copy from the earlier start.
  EXPECT_EQ(Files::ReadText(Local("data/hero.csv")), "heroes");

  const std::string saved_list = Files::ReadText(Local("server1-filelist.txt"));
  // Half of it still parses.
  server.SetFault(Fault::kShortBody, kPrivate + "/android/filelist");
  Publish(kPrivate, {{"data/skill.csv", "skills"}});
  Finish(NextStart());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Network:Download filelist error"));
  EXPECT_EQ(Files::ReadText(Local("server1-filelist.txt")), saved_list);
  server.SetFault(Fault::kNone);

  // This list is announced with its true version, so it is refused for the path that climbs out of
  // the folder, not for a mismatch.
  PublishList(kPrivate, "../escape.txt,1,1\n");
  Finish(NextStart());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Network:Download filelist error"));
  EXPECT_EQ(Files::ReadText(Local("server1-filelist.txt")), saved_list);

  // The directory name is checked as well, before it becomes part of any path.
  Finish(New<LocalFileUpdater>()->UpdatePrivateFileList("../escape", "1.01"));
  EXPECT_THAT(errors, ElementsAre("Network:bad content directory:../escape"));
}

/// The list with the line of one file changed, as a damaged answer may carry it, and its length kept, so that it still
/// passes for the list that its version names: the file's size is off by one, or a letter of its name is another.
std::string Lie(std::string list, std::string_view path, bool about_size) {
  // The comma makes sure that the whole path is matched, not the beginning of a longer one.
  const size_t line = list.find(std::string(path) + ",");
  if (!about_size) {
    // The first letter of the file name: the m of "ui/main.da0" becomes x. Without a slash, rfind
    // gives npos and the sum wraps to 0, the start of the path.
    const size_t letter = line + path.rfind('/') + 1;
    list[letter] = list[letter] == 'x' ? 'y' : 'x';
    return list;
  }
  // The size is the last field, so it starts after the last comma before the line's end.
  const size_t size_at = list.rfind(',', list.find('\n', line)) + 1;
  const size_t size_end = list.find('\n', size_at);
  const int size = std::stoi(list.substr(size_at, size_end - size_at));
  // Flipping the lowest bit swaps an even number with the odd one after it, as 8 with 9 or 10 with
  // 11, so the count of digits never changes.
  return list.replace(size_at, size_end - size_at, ToText(size ^ 1));
}

TEST_F(HotUpdate, AListThatLiesAboutAFileIsNotKeptAndTheNextStartBelievesTheGoodOne) {
  StartAndListFetched();
  int round = 0;
  struct Case {
    const std::string& dir;
    std::string path;
    bool about_size;
  };
  for (const Case& lie : {Case{kShared, "ui/main.da0", true}, Case{kShared, "ui/main.da0", false},
                          Case{kPrivate, "data/hero.csv", true}, Case{kPrivate, "data/hero.csv", false}}) {
    SCOPED_TRACE(Format("{0} {1}", lie.dir, lie.about_size ? "size" : "path"));
    const std::string local_list = lie.dir + "-filelist.txt";
    // Saved before the lie is served, to prove afterwards that list and file are both as they
    // were.
    const std::string last_good = Files::ReadText(Local(local_list));
    const Bytes last_copy = Files::ReadBytes(Local(lie.path));
    const std::string list = Publish(lie.dir, {{lie.path, Format("round {0}", ++round)}});
    // Not announced: the configuration goes on naming the version of the good list.
    PublishList(lie.dir, Lie(list, lie.path, lie.about_size), false);
    Finish(NextStart());
    // Here the private update runs on after a failed shared one, and asks for the same file again.
    const Array<std::string> failures = std::exchange(errors, {});
    // Only the folder is compared, since the lie may have changed the file's name; several
    // failures may come in, but each must speak of a single file.
    EXPECT_THAT(failures, testing::AllOf(Not(IsEmpty()), Each(HasSubstr("error count 1\n" +
                                                                        lie.path.substr(0, lie.path.find('/') + 1)))));
    EXPECT_EQ(Files::ReadText(Local(local_list)), last_good);
    EXPECT_EQ(Files::ReadBytes(Local(lie.path)), last_copy);

    // Every later answer is the good one, under the same version.
    PublishList(lie.dir, list, false);
    Finish(NextStart());
    ExpectUpToDate();
  }
}

TEST_F(HotUpdate, AListThatLiesAboutAFileLeftToTheBackgroundIsFetchedAgainByTheNextStart) {
  DB::ParseAndInitCsvData("ArtConfig", "-,-\nid,is_boss_part\n19998,0\n");
  const std::string list = Publish(kShared, {{"role/19998.ab", "role"}});
  // The start leaves this role bundle to the background, so the wrong size cannot show until the
  // download there.
  PublishList(kShared, Lie(list, "role/19998.ab", true), false);
  StartAndListFetched();
  {
    const ExpectedErrors logged;
    BaseMM::versionloader->CheckLostResourceOnBG();
    RunFor(1);
  }
  // Stopped so that the next start, not a repeated try, has to put it right.
  BaseMM::versionloader->StopBGTask();
  ASSERT_EQ(CacheManager::LostedNum(), 1);

  PublishList(kShared, list, false);
  // The good list has the same version as the false one, so it is fetched only if the failed
  // download took away the trust in the saved list.
  StartAndListFetched();
  BaseMM::versionloader->CheckLostResourceOnBG();
  ASSERT_TRUE(RunUntil([&] { return CacheManager::LostedNum() == 0; }));
  ExpectUpToDate();
}

TEST_F(HotUpdate, AFailureWhileTakingThePrivateMissingFilesIsReportedAndTheNextStartRecovers) {
  StartAndListFetched();
  // Whether a patch file is fetched asks the SDK, which is absent here: the private update, the only one whose list
  // has such a file, is the first to ask, when it takes its missing files.
  const ScopedValue no_sdk(App::sdk, nullptr);
  Publish(kPrivate, {{"sopatch/7patch.dat", "data"}});
  Finish(NextStart());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(StartsWith("Exception:CacheManager.GetLostedFiles:NullError")));
  // As after a failed download, the version falls back to "0", so the next start asks for the
  // private list again.
  EXPECT_EQ(model->LocalVersionInfo->GetFlistVer(kPrivate + "-filelist.txt"), "0");
  EXPECT_THAT(
      server.TakeRequests(),
      testing::Not(testing::Contains(testing::Field(&ContentServer::Request::path, testing::HasSubstr("7patch.dat")))));
  EXPECT_FALSE(Files::Exists(Local("sopatch/7patch.dat")));

  // Takes the patch file out of the list, so that the SDK is not asked, and changes another file
  // to show that updating works again.
  Publish(kPrivate, {{"sopatch/7patch.dat", ""}, {"data/hero.csv", "new heroes"}});
  EXPECT_THAT(StartAndListFetched(), UnorderedElementsAre("filelist.txt", "hero.csv"));
  ExpectUpToDate();
}

TEST_F(HotUpdate, OtherPrivateFilesNeedARestart) {
  StartAndListFetched();
  const auto needs_restart = [&](const std::string& dir) {
    // Runs on the updater that has already completed a start, so the answer depends on what that
    // start loaded: another directory or a changed list needs a restart, the same list does not.
    Finish(updater->UpdatePrivateFileList(dir, "1.01"));
    return LocalFileUpdater::IsNeedRestart;
  };
  EXPECT_TRUE(needs_restart("server2"));
  EXPECT_FALSE(needs_restart(kPrivate));
  Publish(kPrivate, {{"data/hero.csv", "new heroes"}});
  EXPECT_TRUE(needs_restart(kPrivate));
  // The question is answered from the announced versions; nothing was requested from the server.
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

struct Panel : Object, ISceneLoadingPanel {
  void SetLoadingHandle(Ref<SceneRequest> op, std::string prefix) override {}
  Routine StartShow() override { co_return; }
  void StartHide() override {}
  void SetStatus(std::string_view text) override {}
  // Keeps the last text, the only call that the test looks at.
  void SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) override { shown = text; }
  std::string shown;
};

TEST_F(HotUpdate, LaterBundlesComeWhenASceneNeedsThemOrInTheBackground) {
  Publish(kShared, {{"scenes/7.ab", "scene"}, {"role/19998.ab", "role"}, {"role/19999.ab", "boss part"}});
  DB::ParseAndInitCsvData("ArtConfig", "-,-\nid,is_boss_part\n19998,0\n19999,1\n");
  StartAndListFetched();
  EXPECT_TRUE(VersionLoaderControl::IsSceneResLost(7));

  const auto panel = New<Panel>();
  const auto status = New<VersionLoaderControl::LoadingStatus>();
  const auto check = [&] {
    // Uses one status object throughout, and each call sets its count anew: it goes from 1 back to
    // 0 below.
    Finish(BaseMM::versionloader->CheckDependenceResource({7, 19998, 19999}, panel, true, status));
  };
  server.SetFault(Fault::kNotFound, "scenes/");
  check();
  EXPECT_EQ(status->ErrorCount, 1);
  EXPECT_EQ(panel->shown, "{prepare_scene}");
  // Without a panel to show the retry on, the failure is not handed back.
  Finish(BaseMM::versionloader->CheckDependenceResource({7}, nullptr, true, status));
  EXPECT_EQ(status->ErrorCount, 0);
  EXPECT_TRUE(VersionLoaderControl::IsSceneResLost(7));
  server.SetFault(Fault::kNotFound, "role/");
  check();
  // A role that cannot be fetched does not count as an error here, while the missing scene did.
  EXPECT_EQ(status->ErrorCount, 0);
  EXPECT_FALSE(VersionLoaderControl::IsSceneResLost(7));

  const ExpectedErrors logged;
  BaseMM::versionloader->CheckLostResourceOnBG();
  RunFor(1);
  // Failed tries leave the file marked as missing, so the background gets it once the fault is
  // lifted.
  EXPECT_EQ(CacheManager::LostedNum(), 1);
  server.SetFault(Fault::kNone);
  ASSERT_TRUE(RunUntil([&] { return CacheManager::LostedNum() == 0; }));
  ExpectUpToDate();
}

TEST_F(HotUpdate, TheBackgroundFetchesTheScenesOfTheEarlyMainStagesBeforeTheRest) {
  Publish(kShared, {{"scenes/1.ab", "s1"},
                    {"scenes/2.ab", "s2"},
                    {"scenes/3.ab", "s3"},
                    {"scenes/4.ab", "s4"},
                    {"scenes/5.ab", "s5"}});
  // In their order: a main stage of the first chapter, the scenes that open with the last early one, the scene
  // after them; not an event stage, nor a stage of a later chapter.
  DB::ParseAndInitCsvData("TollgateChapterBase", "-\nid,order_by\n10105,3\n10101,1\n10104,2\n");
  // Traced through the tables: stage 1 leads over scene 100 to scenes/1.ab, and rows 20001 and
  // 40001 to 3 and 4. Stage 2 leads to 2 and stage 3 to 5, and these two have to wait.
  DB::ParseAndInitCsvData("TollgateBase",
                          "-\nid,chapter_id,parent_sort_id,scene_id\n1,10101,1,100\n2,10101,2,101\n3,10105,1,102\n");
  DB::ParseAndInitCsvData("SceneBase", "-\nid,res_id\n100,1\n101,2\n102,5\n20001,3\n40001,4\n");
  StartAndListFetched();
  ASSERT_EQ(CacheManager::LostedNum(), 5);

  const ExpectedErrors logged;
  BaseMM::versionloader->CheckLostResourceOnBG();
  // Stops as soon as two are left; if those are 2 and 5, then 1, 3 and 4 came first.
  ASSERT_TRUE(RunUntil([&] { return CacheManager::LostedNum() <= 2; }));
  EXPECT_TRUE(CacheManager::IsLosted("scenes/2.ab") && CacheManager::IsLosted("scenes/5.ab"));
  ASSERT_TRUE(RunUntil([&] { return CacheManager::LostedNum() == 0; }));
  ExpectUpToDate();
}

/// Version 200 of the library is announced to a client that runs version 100.
class NativePatch : public HotUpdate {
 protected:
  NativePatch() {
    UIManager::Init(GameResPool::instance);
    // Only the editor has the device's switch in its configuration.
    Host::SetEditor(true);
    App::config->so_reload = true;
    App::config->use_local_res = false;
    BuilderConfig::so_vercode = "100";
    model->Platform->config->Set("soconf-cn", "gamever=7");
    // The blanks around the number are deliberate: the tests below find the patch installed under
    // plain "200".
    model->Platform->config->Set("[version]7so", " 200 ");
    Publish(kShared, {{"sopatch/7so_version.txt.gz", "200"},
                      {"sopatch/7patch.dat", "data"},
                      {Format("sopatch/7{0}libdravik.so.gz", MyPatch::LibPrefix()), "code"},
                      {"sopatch/7lib_other_libdravik.so.gz", "foreign code"}});
  }

  // LoadSoFile() returns at once when there is nothing to do and otherwise waits at the restart
  // prompt. Still running right after the start therefore means that it asks; the task is stopped
  // because nobody answers.
  static bool AsksForRestart() {
    const Ref<Task> task = Start(BaseMM::soloder->LoadSoFile());
    const bool is_parked = task->IsRunning();
    task->Stop();
    return is_parked;
  }

  /// The start-up texts and screens are missing here.
  const ExpectedErrors logged;
};

TEST_F(NativePatch, IsInstalledAndGivenUpWhenItDoesNotTakeEffect) {
  EXPECT_THAT(StartAndListFetched(), testing::Not(testing::Contains("7lib_other_libdravik.so.gz")));
  EXPECT_TRUE(AsksForRestart());
  EXPECT_EQ(Files::ReadText(MyPatch::GetConfigFile()), "ver=200");
  // Prefix and .gz are gone: the library lies unpacked in a folder named after its version.
  EXPECT_EQ(Files::ReadText(MyPatch::get_patch_path() / "200/libdravik.so"), "code");
  EXPECT_EQ(Files::ReadText(MyPatch::get_patch_path() / "200/patch.dat"), "data");
  {
    const ScopedValue running(BuilderConfig::so_vercode, "200");
    EXPECT_FALSE(AsksForRestart());
  }

  // The config says 200 but 100 is running again, so the patch counts as failed: its config is
  // deleted, and the following start downloads the files afresh.
  EXPECT_TRUE(AsksForRestart());
  EXPECT_TRUE(logged.Has("load_so_err，nowso:100 config.txt so:200"));
  EXPECT_FALSE(Files::Exists(MyPatch::GetConfigFile()));
  EXPECT_THAT(StartAndListFetched(), testing::Contains("7patch.dat"));
}

TEST_F(NativePatch, AnIncompleteOneIsNotActivated) {
  Publish(kShared, {{"sopatch/7patch.dat", ""}});
  StartAndListFetched();
  // The prompt still appears, but the config file, which is what activates a patch, is not
  // written.
  EXPECT_TRUE(AsksForRestart());
  EXPECT_TRUE(logged.Has("so_error4: file miss sofile:True havedatafile:False"));
  EXPECT_FALSE(Files::Exists(MyPatch::GetConfigFile()));
}

TEST_F(NativePatch, OneThatIsNotNewerThanTheRunningLibraryIsNotInstalled) {
  const auto make_folders = [] {
    // An older installation: 150 is the recorded version, and 100 is the one the client runs.
    for (const char* version : {"100", "150"}) Files::Write(MyPatch::get_patch_path() / version / "patch.dat", "d");
    MyPatch::SetPatch3Ver("150");
  };
  make_folders();
  {
    // Announced is running: nothing to do, whatever is installed stays.
    const ScopedValue running(BuilderConfig::so_vercode, "200");
    StartAndListFetched();
    EXPECT_FALSE(AsksForRestart());
    EXPECT_TRUE(Files::Exists(MyPatch::get_patch_path() / "150/patch.dat"));
  }

  // Announced is newer, but what was downloaded is the running version: only its folder stays.
  Publish(kShared, {{"sopatch/7so_version.txt.gz", "100"}});
  StartAndListFetched();
  EXPECT_FALSE(AsksForRestart());
  EXPECT_FALSE(std::filesystem::exists(MyPatch::get_patch_path() / "150"));
  EXPECT_TRUE(Files::Exists(MyPatch::get_patch_path() / "100/patch.dat"));
  // Clearing the folder does not touch the recorded version.
  EXPECT_EQ(MyPatch::GetPatch3Ver(), "150");
}

TEST_F(NativePatch, NoneIsTakenWhileAServerIsReachedOverPlainHttp) {
  StartAndListFetched();
  // The patch files are already downloaded at this point; a single unverified address is enough to
  // ignore them and keep them from being installed.
  model->cdn->AddCdnUrl("http://mirror.invalid/");
  EXPECT_TRUE(SoLoaderControl::DownloadIgnore(FileManager::FindFileInfo("7patch.dat")));
  EXPECT_FALSE(AsksForRestart());
  EXPECT_FALSE(Files::Exists(MyPatch::GetConfigFile()));
}

TEST_F(NativePatch, ADeviceThatTakesNoneClearsWhatIsInstalled) {
  App::config->so_reload = false;
  MyPatch::SetPatch3Ver("150");
  EXPECT_THAT(StartAndListFetched(), testing::Not(testing::Contains("7patch.dat")));
  EXPECT_FALSE(AsksForRestart());
  // The whole patch folder goes, along with the version recorded above.
  EXPECT_FALSE(std::filesystem::exists(MyPatch::get_patch_path()));
}

/// A progress that stands still at the given counts.
struct FixedProgress : IProgress {
  FixedProgress(float loaded, float total) : loaded(loaded), total(total) {}
  float GetLoaded() const override { return loaded; }
  float GetTotal() const override { return total; }
  float loaded;
  float total;
};

TEST(UpdateProgress, TheBracketedPercentageIsANumberEvenWhenThereIsNothingToCount) {
  EXPECT_EQ(LocalFileUpdater::GetCopyInfo(FixedProgress(3, 4)), "3/4 (75.00%)");
  // A plain division of 0 by 0 would give NaN. An empty copy counts as finished, an empty download
  // as not begun.
  EXPECT_EQ(LocalFileUpdater::GetCopyInfo(FixedProgress(0, 0)), "0/0 (100.00%)");
  EXPECT_EQ(LocalFileUpdater::GetProgressInfo(FixedProgress(0, 0)), "0.00/0.00M (0.00%)");
}

}  // namespace
}  // namespace dravik
