/*
 * Follows small files, whole or damaged, through loading: GameResPool gives out one shared
 * DownloadItem2 per name, frames advance it, and bundles, DataLoader and the language, font and
 * shader managers build on it. Asking for an item takes a hold and Release gives it back;
 * ClearUnused evicts an item once its users are gone. Until then the pool answers with the same
 * item, so a test that rewrites a file has to evict the old item before it asks again.
 */
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "platform/bundle/bundle_writer.h"
#include "platform/render/materials/shader.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/lang/lang.h"
#include "resource/lang/localization_manager.h"
#include "resource/loading/base_bundle.h"
#include "resource/loading/game_res_pool.h"
#include "resource/loading/loading_manager.h"
#include "resource/loading/parsing/data_loader.h"
#include "resource/managers/font_manager.h"
#include "resource/managers/sdr_manager.h"
#include "startup/loader/base_loader_control.h"
#include "tests/support/resources.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/text_wrapper.h"
#include "util/scene/objcleaner.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Loading : public ResourceTest {
 protected:
  Loading() { UIResPool::instance = SceneObjectUtils::CreateManager<UIResPool>(); }

  static Ref<DownloadItem2> Get(const std::string& name, LoadingSpeed speed = LoadingSpeed::Fast) {
    return GameResPool::GetItem(name, "test", speed);
  }
  // Returns once the item is done, whether it succeeded or not, so a caller that cares must look
  // at HasError. The hold taken here stays with the caller until it calls Release.
  static Ref<DownloadItem2> Load(const std::string& name, LoadingSpeed speed = LoadingSpeed::Fast) {
    Ref<DownloadItem2> item = Get(name, speed);
    EXPECT_TRUE(RunUntil([&] { return item->IsDone(); }));
    return item;
  }
  static Bytes BundleOf(std::string_view asset) { return BundleWriter().AddBytes(asset, AsBytes("inside")).Finish(); }
  // Changes the bytes on disk and leaves the file list alone, so the item is still loaded and
  // fails on its content.
  static void Damage(std::string_view path) { Files::Write(LocalAssetManager::GetAssetPathname(path), "damaged"); }
  /// Whether the next start would download the file again.
  static bool IsInvalidated(std::string_view path) {
    return Contains(Files::ReadText(LocalAssetManager::GetAssetPathname("filelist.txt")), Format("{0},0,", path));
  }
};

class LoadingAtSpeed : public Loading, public testing::WithParamInterface<LoadingSpeed> {};
INSTANTIATE_TEST_SUITE_P(QueuedAndAtOnce, LoadingAtSpeed, testing::Values(LoadingSpeed::Smooth, LoadingSpeed::UIFast));

TEST_P(LoadingAtSpeed, ReadsPlainAndPackedFilesAndBundles) {
  // Names are looked up without their folder and without .gz, and fx_spark is found without its
  // .ab as well.
  AddFile("t/a.txt", "plain");
  AddFile("t/b.txt.gz", "packed");
  AddFile("t/fx_spark.ab", BundleOf("spark"));
  AddFile("t/d.ab.gz", BundleOf("big_d_asset"));

  // UIFast finishes inside the call, before a frame has passed; Smooth waits its turn in the
  // queue.
  EXPECT_EQ(Get("a.txt", GetParam())->IsDone(), GetParam() == LoadingSpeed::UIFast);
  EXPECT_EQ(Load("a.txt", GetParam())->Text(), "plain");
  EXPECT_EQ(Load("b.txt", GetParam())->Text(), "packed");
  EXPECT_EQ(AsText(Get("b.txt")->Bytes()), "packed");
  EXPECT_EQ(Load("fx_spark", GetParam())->main_obj<BytesAsset>()->Text(), "inside");
  EXPECT_EQ(Load("d.ab", GetParam())->main_obj<BytesAsset>()->name, "big_d_asset");
  EXPECT_FALSE(Get("d.ab")->dict_obj<Shader>("big_d_asset"));
  Finish(Get("d.ab")->LoadAllAssetsAsync());
  EXPECT_TRUE(Get("d.ab")->ContainsName("big_d_asset"));
}

TEST_P(LoadingAtSpeed, ADamagedOrMissingCopyFailsAndIsFetchedAgain) {
  const ExpectedErrors errors;
  for (const std::string path : {"a.ab", "b.ab.gz", "c.txt"}) {
    AddFile(path, BundleOf("x"));
    Damage(path);
    if (path == "c.txt") Files::Remove(LocalAssetManager::GetAssetPathname(path));
    EXPECT_TRUE(Load(path, GetParam())->HasError()) << path;
    EXPECT_TRUE(IsInvalidated(path)) << path;
  }
}

TEST_P(LoadingAtSpeed, AFileThatIsNotDownloadedYetFailsAndKeepsItsAddress) {
  const FileList list = FileListParser::ParseFilelist("http://cdn/", AsBytes("role/1.ab,abc,5"));
  FileManager::AddFileList(list);
  CacheManager::BuildCacheInfo(list);
  const ExpectedErrors errors;
  const Ref<DownloadItem2> item = Load("1.ab", GetParam());
  EXPECT_TRUE(item->HasError());
  item->SetInvalidCache();
  // Invalidating must leave the hash in the entry, since the address is built from the path and
  // abc; without it the file could not be fetched.
  EXPECT_EQ(list["role/1.ab"]->GetDownloadUrl(), "http://cdn/role/1.ab.abc.VERSION");
}

TEST_F(Loading, AnUnlistedNameIsLostAndLogged) {
  const ExpectedErrors errors;
  const Ref<DownloadItem2> item = Get("nothing.txt");
  // A lost item counts as done and carries no error, so nobody waits for it forever, but a check
  // of HasError alone misses it.
  EXPECT_TRUE(item->IsLost() && item->IsDone() && !item->HasError());
  EXPECT_TRUE(errors.Has("GetFileInfo, cant find name:nothing.txt"));
}

TEST_F(Loading, TheQueueServesThirtyItemsAtATimeTheMostUrgentFirst) {
  Array<int> finished;
  for (int i = 0; i < 40; ++i) {
    AddFile(Format("{0}.txt", i), "x");
    Get(Format("{0}.txt", i), LoadingSpeed::Smooth)->SetCallback(Unowned([&, i] { finished.push_back(i); }));
  }
  // A second request raises the speed of the item that is already queued: 39 moves ahead of 0 and
  // 1.
  Get("39.txt", LoadingSpeed::UI);
  ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
  // The first frame with a result delivers thirty at once, and the other ten follow later.
  EXPECT_EQ(finished.size(), 30);
  EXPECT_THAT(finished.span().first(3), ElementsAre(39, 0, 1));
  EXPECT_TRUE(RunUntil([&] { return finished.size() == 40; }));
}

TEST_F(Loading, OneBundleFileIsOpenedAFrame) {
  AddFile("a.ab", BundleOf("a"));
  AddFile("b.ab", BundleOf("b"));
  // The comma asks for a.ab first, so that b.ab is the one left waiting, and keeps the second
  // item.
  const Ref<DownloadItem2> second = (Get("a.ab"), Get("b.ab"));
  Load("a.ab");
  EXPECT_FALSE(second->IsDone());
  Step();
  EXPECT_TRUE(second->IsDone());
}

TEST_F(Loading, UnloadingKeepsTheAssetsAndReleasingDestroysThem) {
  AddFile("a.ab", BundleOf("a"));
  AddFile("b.ab", BundleOf("b"));
  const Ref<DownloadItem2> unloaded = Load("a.ab");
  const Weak<BytesAsset> kept = unloaded->FindObject<BytesAsset>();
  const Ref<DownloadItem2> released = Load("b.ab");
  const Weak<BytesAsset> destroyed = released->main_obj<BytesAsset>();

  released->Release("test");
  GameResPool::ClearUnused();
  // The item of a.ab is still held, yet its bundle is closed within this time while the asset
  // stays. The item of b.ab had no users left, so its asset went with it.
  RunFor(3.1);
  EXPECT_TRUE(kept && !unloaded->assetbundle());
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(released->Error(), "released");
}

TEST_F(Loading, APackedFileUnpacksOverFrames) {
  const std::string text(20'000, 'x');
  AddFile("big.txt.gz", text);
  const Ref<DownloadItem2> item = Load("big.txt");
  const Ref<Task> task = Start(item->DecodeBytesAsync());
  Step(2);
  EXPECT_TRUE(task->IsRunning());
  ASSERT_TRUE(RunUntil([&] { return task->IsDone(); }));
  EXPECT_EQ(item->Text(), text);
}

TEST_F(Loading, AFailedFileIsSharedUntilEvictedAndThenReadAgain) {
  AddFile("a.txt.gz", "packed");
  Damage("a.txt.gz");
  const Ref<DownloadItem2> failed = Load("a.txt");
  {
    const ExpectedErrors errors;
    // Loading a packed text does not look inside it; the damage comes to light when Text unpacks
    // it, and from then on the item has failed.
    EXPECT_THROW(failed->Text(), std::exception);
    EXPECT_TRUE(errors.Has("DownloadItem2.SetError, err:decode failed"));
  }
  EXPECT_EQ(failed->Error(), "decode failed");
  EXPECT_TRUE(IsInvalidated("a.txt.gz"));
  EXPECT_EQ(Get("a.txt"), failed);

  failed->Release("test");
  GameResPool::ClearUnused();
  // Holds so far: Load took one, the comparison above a second, one was released. This request
  // makes two again, so two releases must follow before ClearUnused can evict the item.
  EXPECT_EQ(Get("a.txt"), failed) << "one hold is left";
  failed->Release("test");
  failed->Release("test");
  GameResPool::ClearUnused();
  AddFile("a.txt.gz", "packed");
  const Ref<DownloadItem2> again = Load("a.txt");
  EXPECT_NE(again, failed);
  EXPECT_EQ(again->Text(), "packed");
}

struct Parsed : Object, IRelease {
  void Release() override { ++releases; }
  int releases = 0;
};

TEST_F(Loading, CallbacksRunOnceInOrderAndAReleaseGoesOnPastAFailingHandler) {
  AddFile("a.txt", "a");
  AddFile("b.txt", "b");
  Array<std::string> calls;
  const Ref<DownloadItem2> item = Get("a.txt", LoadingSpeed::Smooth);
  item->SetCallback(Unowned([&] {
    calls.push_back("first");
    throw IoError("no room");
  }));
  item->SetCallback(Unowned([&] { calls.push_back("second"); }));
  {
    const ExpectedErrors errors;
    ASSERT_TRUE(RunUntil([&] { return item->IsDone(); }));
    EXPECT_TRUE(errors.Has("no room"));
  }
  Step(3);
  // The item is done, so the callback runs inside this call, while the extra frames did not repeat
  // the earlier ones.
  item->SetCallback(Unowned([&] { calls.push_back("late"); }));
  EXPECT_EQ(calls, (Array<std::string>{"first", "second", "late"}));
  EXPECT_FALSE(item->HasError());

  const Ref<DownloadItem2> waited = Load("b.txt");
  item->AddWaitItem(waited);
  // Gives up the test's hold, leaving item as the last user of waited.
  waited->Release("test");
  const auto parsed = New<Parsed>();
  item->parsed_data = parsed;
  item->OnReleaseEvent.Add(Unowned([] { throw IoError("handler gone"); }));
  item->Release("test");
  const ExpectedErrors errors;
  // Eviction calls the throwing handler, and the release of parsed_data and of the waited item
  // must still take place.
  GameResPool::ClearUnused();
  EXPECT_TRUE(errors.Has("OnRelease, err:"));
  EXPECT_TRUE(errors.Has("handler gone"));
  EXPECT_EQ(item->Error(), "released");
  EXPECT_EQ(parsed->releases, 1);
  EXPECT_LE(waited->RefCount(), 1) << "the item gave back its hold on what it waited for";
}

struct Composite : BaseBundle2 {
  explicit Composite(const Array<std::string>& names) : BaseBundle2("", "test", LoadingSpeed::Smooth) {
    for (const std::string& name : names) AddLoading(GameResPool::GetItem(name, this, Speed()));
  }
  void OnLoadDone() override { ++completions; }
  int completions = 0;
};

TEST_F(Loading, ABundleWaitsForAllItsItemsAndGivesThemBack) {
  AddFile("a.txt", "aaa");
  AddFile("b.ab", BundleOf("b"));
  Damage("b.ab");
  const ExpectedErrors errors;
  const auto bundle = New<Composite>(Array<std::string>{"a.txt", "b.ab"});
  const Ref<DownloadItem2> item = bundle->FindItem([](const auto& found) { return found->FileName() == "a.txt"; });
  bundle->SetSpeed(LoadingSpeed::UI);
  EXPECT_EQ(item->Speed(), LoadingSpeed::UI);
  EXPECT_EQ(bundle->GetProgress(), 0);

  int calls = 0;
  LoadingManager::Wait(bundle, Unowned([&] { ++calls; }));
  RunFor(1);
  EXPECT_EQ(std::pair(calls, bundle->completions), std::pair(1, 1));
  EXPECT_EQ(bundle->GetProgress(), 1);
  EXPECT_EQ(bundle->Error(), "AssetBundleCreateRequest failed! rel_pathname:b.ab");

  bundle->Release("test");
  // 1 is the count of an item without users. With its items gone the bundle counts as done, and
  // their error has gone too.
  EXPECT_EQ(item->RefCount(), 1);
  EXPECT_TRUE(bundle->IsDone() && !bundle->HasError());
}

struct Unreadable : Composite {
  using Composite::Composite;
  void OnLoadDone() override { SetError("tree {0} unreadable", "a.txt"); }
  void OnSpeedChanged() override { ++speed_changes; }
  int speed_changes = 0;
};

TEST_F(Loading, ABundlesOwnErrorComesBeforeItsItemsAndTheSameSpeedChangesNothing) {
  AddFile("a.txt", "aaa");
  AddFile("b.ab", BundleOf("b"));
  Damage("b.ab");
  const ExpectedErrors errors;
  const auto bundle = New<Unreadable>(Array<std::string>{"a.txt", "b.ab"});
  // Composite starts at Smooth, so this call is no change and must not notify.
  bundle->SetSpeed(LoadingSpeed::Smooth);
  EXPECT_EQ(bundle->speed_changes, 0);
  bundle->SetSpeed(LoadingSpeed::UI);
  EXPECT_EQ(bundle->speed_changes, 1);
  ASSERT_TRUE(RunUntil([&] { return bundle->IsDone(); }));
  EXPECT_TRUE(bundle->ErrorItem()->HasError());
  EXPECT_EQ(bundle->Error(), "tree a.txt unreadable");
  EXPECT_TRUE(errors.Has("tree a.txt unreadable"));
  bundle->Release("test");
  EXPECT_EQ(bundle->Error(), "tree a.txt unreadable") << "the items are gone, the bundle's own error stays";
}

TEST_F(Loading, AParserThatThrowsFailsItsFileOnEveryThread) {
  const ExpectedErrors errors;
  for (const std::string mode : {"main", "thread", "pool"}) {
    // Atomic because in two of the modes the parser can run on other threads. The files 1 and 20
    // add up to 21; x throws before it adds.
    std::atomic<int> parsed = 0;
    const ParseDataHandler parser =
        Unowned([&](const Ref<DownloadItem2>& item) { parsed += Parse<int>(item->Text()); });
    const Ref<DataLoader> loader = DataLoader::ForUser("test");
    for (const std::string text : {"1", "x", "20"}) {
      // The mode is part of the name, so no round meets an item pooled by the one before.
      const std::string name = Format("{0}_{1}.txt", mode, text);
      AddFile(name, text);
      mode == "pool" ? loader->AddToThreadPool(name, parser) : loader->Add(name, parser, mode == "thread");
    }
    Finish(loader->WaitAll());

    EXPECT_EQ(parsed, 21);
    EXPECT_EQ(loader->GetErrorCount(), 1);
    EXPECT_THAT(loader->Error(), StartsWith(Format("parse error! info:{0}_x.txt, err:", mode)));
    EXPECT_THROW(loader->Add("late.txt", parser, false), UsageError);
    loader->ClearErrorItem();
    // The file whose parser threw is to be fetched again, though it loaded well; its good
    // neighbour stays.
    EXPECT_TRUE(IsInvalidated(mode + "_x.txt") && !IsInvalidated(mode + "_1.txt"));
  }
}

TEST_F(Loading, ALoaderNamesTheFirstFileThatFailedAndParsesOneAlreadyLoadedAtOnce) {
  const Ref<DataLoader> empty = DataLoader::ForUser("test");
  Routine wait = empty->WaitAll();
  EXPECT_FALSE(wait.Advance());
  EXPECT_TRUE(empty->IsDone() && !empty->HasError());

  AddFile("ready.txt", "r");
  AddFile("x.ab", BundleOf("x"));
  AddFile("y.ab", BundleOf("y"));
  Damage("x.ab");
  Damage("y.ab");
  const Ref<DownloadItem2> ready = Load("ready.txt");
  const ExpectedErrors errors;
  const Ref<DataLoader> loader = DataLoader::ForUser("test");
  Array<std::string> parsed;
  const ParseDataHandler parser = Unowned([&](const Ref<DownloadItem2>& item) { parsed.push_back(item->Text()); });
  // The file is loaded already and parsed on this thread, so the parser has run before Add
  // returns.
  loader->Add("ready.txt", parser, false);
  EXPECT_EQ(parsed, (Array<std::string>{"r"}));
  loader->Add("x.ab", parser, false);
  loader->Add("y.ab", parser, true);
  Finish(loader->WaitAll());
  EXPECT_EQ(loader->Error(), "AssetBundleCreateRequest failed! rel_pathname:x.ab");
  EXPECT_EQ(loader->GetErrorCount(), 2);
  EXPECT_EQ(parsed.size(), 1);
  EXPECT_TRUE(errors.Has("error load csv"));
  loader->ReleaseAllItems("test");
  EXPECT_EQ(ready->RefCount(), 2);
}

TEST_F(Loading, LanguageFilesFillTheTables) {
  // The first equals sign splits key from text, so the text a=b keeps its own, and a backslash
  // followed by n becomes a line break.
  AddFile("base_lang.txt", "ok=OK\nonly=a=b\\nc");
  AddFile("lang.txt.gz", "ok=Fine\ntwo={0} of {1}");
  AddFile("game_ui.txt", "x=y");
  // The id may be text or number: both rows of 12 mean the same error and the first one stays. The
  // row for 13 is skipped because its third field is no number.
  AddFile("error.txt", R"([["12", "Only {0} left", 1], [12, "again", 1], [13, "skipped", "x"]])");
  Finish(BaseMM::localize->InitShareLang());
  EXPECT_EQ(Lang::GetString("ok"), "OK");
  // The private table goes in second and replaces the text of ok, while a key it lacks survives
  // from the shared one.
  Finish(BaseMM::localize->InitPrivateLang());

  EXPECT_EQ(Lang::GetString("ok"), "Fine");
  EXPECT_EQ(Lang::GetString("only"), "a=b\nc");
  EXPECT_EQ(Lang::GetString("two", 1, "b"), "1 of b");
  EXPECT_EQ(Lang::GetString("none", 1), "{none}");
  EXPECT_EQ(Lang::FindError(12, 3), "Only 3 left");
  EXPECT_EQ(Lang::FindError(13), "{13}");
  EXPECT_THAT(Lang::FilterId("o"), ElementsAre("ok", "only"));
  EXPECT_EQ(Get("lang.txt")->RefCount(), 2) << "the manager has given its hold back";

  const ExpectedErrors errors;
  // {1} has no argument, which gives an empty text and a logged error instead of an exception.
  EXPECT_EQ(Lang::GetString("two", 1), "");
  EXPECT_TRUE(errors.Has("lang.txt error, id two, lang_id cn"));
}

TEST_F(Loading, AnErrorTableThatIsNoListIsToldAndARowThatIsNoListEndsIt) {
  AddFile("lang.txt", "k=v");
  AddFile("game_ui.txt", "x=y");
  const ExpectedErrors errors;
  AddFile("error.txt", "{}");
  Finish(BaseMM::localize->InitPrivateLang());
  EXPECT_TRUE(errors.Has("ParseErrorData, errList is null! str:{}"));

  // Drops the pooled error.txt, or the second run would read the old {} again.
  GameResPool::ClearUnused();
  AddFile("error.txt", R"([[1, "one", 0], 5, [2, "two", 0]])");
  Finish(BaseMM::localize->InitPrivateLang());
  // Row 1 was stored before the 5 ended the parsing, and row 2 was never reached.
  EXPECT_EQ(std::pair(Lang::FindError(1), Lang::FindError(2)), std::pair(std::string("one"), std::string("{2}")));
  EXPECT_TRUE(errors.Has("parse error! info:error.txt"));
}

TEST_F(Loading, ALanguageWithoutAFontTakesTheDefaultAndFailuresAreReported) {
  std::string failure;
  BaseLoaderControl::LoadingException.Add(Unowned([&](const std::string& text) { failure = text; }));
  BuilderConfig::lang_id = "de";
  // There is no font for de, so the damaged English one is what gets opened; its name in the
  // failure proves the fallback.
  AddFile("fonts/font_en.ab", "damaged");
  AddFile("scene_shader.ab", BundleWriter().Add("Scene/Water", "Shader", Value::TableOf({})).Finish());
  AddFile("role_shader.ab", "damaged");
  const ExpectedErrors errors;

  Finish(BaseMM::font->InitFont());
  EXPECT_TRUE(TextWrapper2::WrapBySpace);
  EXPECT_THAT(failure, AllOf(StartsWith("Init font Error,"), HasSubstr("font_en")));

  Finish(BaseMM::shader->InitShader());
  EXPECT_TRUE(Shader::Find("Scene/Water"));
  EXPECT_THAT(failure, StartsWith("role shader error,role_shader.ab, "));
  // A name that is not listed would be logged on request, so the silence shows that it was not
  // asked for once the role step had failed.
  EXPECT_FALSE(errors.Has("partical_shader"));
}

}  // namespace
}  // namespace dravik
