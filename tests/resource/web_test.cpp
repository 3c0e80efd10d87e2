#include "core/task/task.h"
#include "platform/host/clock.h"
#include "resource/files/addresses.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/local_asset_manager.h"
#include "resource/loading/download_helper.h"
#include "resource/web/http_client_for_web.h"
#include "resource/web/www_loader.h"
#include "sandbox/server/content_server.h"
#include "tests/support/resources.h"

namespace dravik {
namespace {

using sandbox::ContentServer;
using Fault = ContentServer::Fault;
using testing::HasSubstr;
using testing::StartsWith;

class Web : public ResourceTest {
 protected:
  Web() { Files::Write(folder / "a.txt", "content"); }

  static Ref<WWWLoader> Wait(Ref<WWWLoader> www) {
    EXPECT_TRUE(RunUntil([&] { return www->IsDone(); }));
    return www;
  }
  /// A run over "a.txt" and the files of the extra lines, none of which is here yet.
  Ref<CacheLoader> NewRun(const std::string& extra_lines = {}) const {
    CacheManager::BuildCacheInfo(FileListParser::ParseFilelist(server.Url(), AsBytes("a.txt,v1,7\n" + extra_lines)));
    Ref<CacheLoader> run = CacheManager::GetCacheLoader(0);
    run->CdnList = Array<std::string>{server.Url()};
    return run;
  }

  const Files::Path folder = TestFolder() / "server";
  ContentServer server{folder};
};

TEST_F(Web, AFailingAddressIsTriedFiveTimesAndAMissingFileOnce) {
  EXPECT_THAT(Wait(New<WWWLoader>(server.Url() + "none.txt"))->Error(), HasSubstr("404"));
  EXPECT_EQ(server.TakeRequests().size(), 1);

  server.SetFault(Fault::kServerError);
  const Ref<WWWLoader> www = Wait(New<WWWLoader>(server.Url() + "a.txt?q=1"));
  EXPECT_THAT(www->Error(), HasSubstr("500"));
  EXPECT_EQ(www->Url(), server.Url() + "a.txt?q=1&_retry=5");
  EXPECT_EQ(server.TakeRequests().size(), 5);
}

TEST_F(Web, RequestsAreKeptUntilTakenOnlyWhileAskedFor) {
  Wait(New<WWWLoader>(server.Url() + "a.txt"));
  server.KeepRequests(false);
  EXPECT_TRUE(server.TakeRequests().empty());  // What was kept goes too.
  EXPECT_EQ(Wait(New<WWWLoader>(server.Url() + "a.txt"))->Text(), "content");
  EXPECT_TRUE(server.TakeRequests().empty());
  server.KeepRequests(true);
  Wait(New<WWWLoader>(server.Url() + "a.txt"));
  EXPECT_EQ(server.TakeRequests().size(), 1);
}

TEST_F(Web, APostGoesToTheBackupAddressFirstUnderTheHostsName) {
  server.AddEndpoint("/login", [](const auto& request) { return request.host + " " + request.params["name"]; });
  const std::string host = Format("login.invalid:{0}", server.Port());
  const auto www = New<WWWLoader>(Format("http://{0}/login", host), "127.0.0.1", StringDict{{"name", "a&b"}});
  EXPECT_EQ(Wait(www)->Text(), host + " a&b");
}

TEST_F(Web, AGetTriesTheBackupAddressFirstAndAStallOnTheLastAttemptIsATimeOut) {
  server.AddEndpoint("/a", [](const auto& request) { return request.host; });
  const std::string host = Format("files.invalid:{0}", server.Port());
  const auto www = New<WWWLoader>(Format("http://{0}/a", host), 0, "127.0.0.1");
  www->IsDone();
  EXPECT_EQ(www->Url(), Format("http://127.0.0.1:{0}/a", server.Port()));
  EXPECT_EQ(Wait(www)->Text(), host);

  server.SetFault(Fault::kStall);
  const auto stalled = New<WWWLoader>(server.Url() + "a.txt");
  stalled->max_retry = 1;
  EXPECT_FALSE(stalled->IsDone());
  ASSERT_TRUE(RunUntil([&] { return !server.TakeRequests().empty(); }));
  HostClock::Advance(WWWLoader::TimeOut);
  EXPECT_TRUE(stalled->IsDone());
  EXPECT_THAT(stalled->Error(), testing::AllOf(testing::StartsWith("time out, time_start:"), HasSubstr("time_out:8")));
  EXPECT_EQ(stalled->Url(), server.Url() + "a.txt");
}

TEST_F(Web, ABackupAddressNeverTurnsHttpsIntoHttp) {
  // The server speaks no TLS, so only a downgraded request could get an answer.
  server.AddEndpoint("/login", [](const auto&) { return "welcome"; });
  const std::string url = Format("https://login.invalid:{0}/login", server.Port());
  const auto www = New<WWWLoader>(url, "127.0.0.1", HttpForm());
  www->IsDone();
  EXPECT_EQ(www->Url(), url);
  server.Stop();
  ASSERT_TRUE(RunUntil([&] { return www->IsDone() || www->Url() != url; }));
  EXPECT_EQ(www->Url(), url + "?_retry=2") << "an unknown host would not have been tried again";
}

TEST_F(Web, TheServerKeepsToItsFolder) {
  Files::Write(TestFolder() / "secret.txt", "secret");
  EXPECT_THAT(Wait(New<WWWLoader>(server.Url() + "%2e%2e%2fsecret.txt"))->Error(), HasSubstr("404"));
}

TEST_F(Web, AFileOfManySlicesArrivesWholeOrAsItsFaultSays) {
  Bytes file(200000);
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7919 % 251);
  Files::Write(folder / "large.bin", file);
  ASSERT_TRUE(Files::ReadBytes(folder / "large.bin") == file);
  Bytes garbled = file;
  for (uint8_t& byte : garbled) byte = static_cast<uint8_t>(~byte);
  const auto fetch = [&] { return Wait(New<WWWLoader>(server.Url() + "large.bin")); };

  EXPECT_TRUE(fetch()->Bytes() == file);
  server.SetFault(Fault::kShortBody);
  EXPECT_TRUE(fetch()->Bytes() == Bytes(file.begin(), file.begin() + file.size() / 2));
  server.SetFault(Fault::kGarbledBody);
  EXPECT_TRUE(fetch()->Bytes() == garbled);
  server.SetFault(Fault::kCutBody);
  EXPECT_NE(fetch()->Error(), "");
}

class FailingServer : public Web, public testing::WithParamInterface<Fault> {};
INSTANTIATE_TEST_SUITE_P(Faults, FailingServer,
                         testing::Values(Fault::kNotFound, Fault::kStall, Fault::kCutBody, Fault::kShortBody));

TEST_P(FailingServer, TheNextServerDeliversTheFile) {
  ContentServer broken(folder);
  broken.SetFault(GetParam());
  const Ref<CacheLoader> run = NewRun();
  run->CdnList->Insert(0, broken.Url());

  Start(run->Load2Cache("test"));
  ASSERT_TRUE(RunUntil([&] {
    // Time stands still while a request is open, so each stalled one is aged by hand.
    if (GetParam() == Fault::kStall && !broken.TakeRequests().empty()) HostClock::Advance(WWWLoader::TimeOut + 1);
    return run->IsDone;
  }, 60));
  EXPECT_EQ(run->ErrorCount, 0);
  EXPECT_EQ(run->GetPercentStr(), "100.00%");
  EXPECT_EQ(Files::ReadText(LocalAssetManager::GetAssetPathname("a.txt")), "content");
}

TEST_F(Web, FilesThatAreMissingOfTheWrongSizeOrCannotBeSavedCountAsFailed) {
  Files::Write(folder / "long.txt", "too long");
  Files::Write(folder / "blocked/b.txt", "b");
  Files::Write(LocalAssetManager::GetAssetPathname("blocked"), "a file in the folder's place");
  const Ref<CacheLoader> run = NewRun("none.txt,v2,1\nlong.txt,v3,1\nblocked/b.txt,v4,1");
  run->BatchCount = 1;
  Finish(run->Load2Cache("test"));

  EXPECT_EQ(run->GetError(), "\nerror count 3\nnone.txt,version:v2\nlong.txt,version:v3\nblocked/b.txt,version:v4\n");
  EXPECT_EQ(run->LastError, "blocked/b.txt\nsave file failed!");
  EXPECT_EQ(CacheManager::LostedNum(), 3);
  EXPECT_EQ(Files::ReadText(LocalAssetManager::GetAssetPathname("filelist.txt")), "a.txt,v1,7\n");
}

TEST_F(Web, AFileFailingOnEveryServerIsAskedOfEachOnceAndTheListOfFailuresStopsAtEight) {
  std::string missing;
  for (int i = 0; i < 9; ++i) missing += Format("none{0}.txt,v{0},1\n", i);
  const Ref<CacheLoader> run = NewRun(missing);
  run->CdnList = Array<std::string>{server.Url(), server.Url(), server.Url()};
  server.TakeRequests();
  Finish(run->Load2Cache("test"));

  EXPECT_EQ(std::tuple(run->LoadedNum, run->ErrorCount, run->ErrorFiles.size()), std::tuple(10, 9, 9));
  EXPECT_EQ(server.TakeRequests().Where([](const auto& request) { return Contains(request.path, "none3.txt"); }).size(),
            3);
  const std::string listed = run->GetError();
  // Listed in the order in which they failed.
  EXPECT_TRUE(listed.starts_with("\nerror count 9\n") && listed.ends_with("\n......\n")) << listed;
  EXPECT_EQ(Split(listed, '\n').Where([](const std::string& line) { return Contains(line, ",version:v"); }).size(), 8)
      << listed;
  EXPECT_TRUE(run->IsDone);
}

TEST_F(Web, ARunEndsAtOnceWithNothingToFetchOrWhenSkippedAndShowsItsSpeed) {
  const auto empty = New<CacheLoader>(FileInfos());
  const Ref<Task> nothing = Start(empty->Load2Cache("test"));
  Step();
  EXPECT_TRUE(empty->IsDone && nothing->IsDone());

  server.SetFault(Fault::kStall);
  const Ref<CacheLoader> run = NewRun();
  const Ref<Task> skipped = Start(run->Load2Cache("test"));
  Step(2);
  EXPECT_FALSE(run->IsDone);
  run->Skip();
  Step();
  EXPECT_TRUE(run->IsDone && skipped->IsDone());
  EXPECT_EQ(run->ErrorCount, 0);

  const std::pair<float, std::string> speeds[] = {{512, "512B/s"}, {2048, "2.000KB/s"}, {3 * 1048576, "3.000MB/s"}};
  for (const auto& [speed, text] : speeds) {
    run->Speed = speed;
    EXPECT_EQ(run->GetSpeedStr(), text);
  }
}

TEST_F(Web, TheSequentialDownloaderGivesUpOnAFile) {
  NewRun("none.txt,v2,1");
  const auto run = New<HttpClientForWeb>(CacheManager::GetLostedFiles(0));
  const ExpectedErrors errors;
  Finish(run->Load2Cache());
  EXPECT_TRUE(CacheManager::IsCached("a.txt"));
  EXPECT_EQ(run->ErrorFiles.size(), 1);
}

TEST(DownloadHelper, SplitsAssetNamesAndVersionsServerAddressesOnly) {
  const std::tuple<std::string, std::string, std::string> names[] = {
      {"ui/atlas/icons", "icons", ""},
      {"role/hero--hd.v2.prefab", "hero", ".prefab"},
      {"--x.png", "--x", ".png"},
      {".hidden", ".hidden", ""},
  };
  for (const auto& [name, basename, ext] : names) {
    std::string got_basename = "old";
    std::string got_ext = "old";
    DownloadHelper::SplitAssetName(name, got_basename, got_ext);
    EXPECT_EQ(std::pair(got_basename, got_ext), std::pair(basename, ext)) << name;
  }
  EXPECT_EQ(DownloadHelper::GetVersionedUrl("http://cdn/", "a/b.ab", "v1"), "http://cdn/a/b.ab.v1.VERSION");
  EXPECT_EQ(DownloadHelper::GetVersionedUrl("file:///data/", "a/b.ab", "v1"), "file:///data/a/b.ab");
  EXPECT_EQ(DownloadHelper::GetVersionedUrl("file:///data/list.txt"), "file:///data/list.txt");
  EXPECT_THAT(DownloadHelper::GetVersionedUrl("http://cdn/list.txt"), StartsWith("http://cdn/list.txt?"));
}

}  // namespace
}  // namespace dravik
