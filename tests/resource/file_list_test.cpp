/*
 * Checks how file lists are parsed, how names are looked up in them, and how versions and
 * addresses are judged, without a content server. A list line holds path, version, size and an
 * optional resource version; the parser turns it into a FileInfo, and FileManager resolves full
 * and short names over the lists added to it. The remaining tests cover which files a start leaves
 * out, where the local versions are kept, how the remote ones are read, and recovery from a broken
 * local list.
 */
#include "core/config/path_utils.h"
#include "platform/host/folders.h"
#include "resource/files/addresses.h"
#include "resource/files/file_io.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/update/local_file_updater.h"
#include "resource/update/version_files.h"
#include "resource/update/version_loader_control.h"
#include "tests/support/resources.h"

namespace dravik {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

FileList ListOf(std::string_view text) { return FileListParser::ParseFilelist("http://cdn/", AsBytes(text)); }

// The version and size are mere filler that makes the line complete; callers look only at what
// comes from the path.
Ref<FileInfo> InfoOf(const std::string& path) { return FileListParser::ParseLine1(path + ",v,1"); }

TEST(FileList, TakesPathsApart) {
  // The expected text is basename|fmts|ext|flags. In "ui/login--len.ab.gz" the basename ends at
  // "--", the extension is the one before ".gz", and "gz" is set; "x.gz" has nothing before it, so
  // ".gz" is then the plain extension and no flag is set.
  for (const auto& [path, parts] :
       std::initializer_list<std::pair<std::string, std::string>>{{"ui/login.ab", "login||.ab|ab"},
                                                                  {"ui/login--len.ab", "login|--len|.ab|ab"},
                                                                  {"ui/login--len.ab.gz", "login|--len.ab|.ab|gz"},
                                                                  {"csv/hero.csv.--len", "hero|--len|.csv|"},
                                                                  {"a.b.txt", "a||.txt|"},
                                                                  {"x.gz", "x||.gz|"},
                                                                  {".txt", "|||"}}) {
    const Ref<FileInfo> info = InfoOf(path);
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}{4}", info->basename, info->fmts, info->ext, info->is_ab ? "ab" : "",
                     info->is_comp && info->is_encode ? "gz" : ""),
              parts);
  }
}

TEST(FileList, SkipsIncompleteLinesAndLetsTheLastLineOfAPathWin) {
  // The sv suffix keeps the text beyond the embedded zero byte, which ends a line just as \r and
  // \n do. The z.txt lines have a zero size, an empty version and no size, and all of them are
  // dropped; x.csv is left out by the "data/" argument.
  const auto text = "a.txt,1,5\r\n\ndata/x.csv,1,1\nb.txt,2, 7 ,2.300\rz.txt,1,0\nz.txt,,3\nz.txt,1\0a.txt,3,6,"sv;
  int line_count = 0;
  const FileList list = FileListParser::ParseFilelist("http://cdn/", AsBytes(text), "data/", &line_count);
  EXPECT_EQ(FileListParser::FormatLines(list), "a.txt,3,6\nb.txt,2,7\n");
  EXPECT_EQ(line_count, 6);
  // Each part is shifted by its place and added, without a cap at 255: 2 << 24 is 0x02000000, 300
  // << 16 is 0x012c0000, and the sum is 0x032c0000.
  EXPECT_EQ(list["b.txt"]->res_ver, 0x032c0000U);
  EXPECT_EQ(std::pair(FileListParser::ParseVer("1.2.3.4"), FileListParser::ParseVer("1.01")),
            std::pair(0x01020304U, 0x01010000U));
  EXPECT_EQ(list["a.txt"]->GetDownloadUrl(), "http://cdn/a.txt.3.VERSION");
  EXPECT_EQ(list["a.txt"]->GetDownloadUrl("file:///x/"), "file:///x/a.txt");
}

TEST(FileList, RefusesBadNumbersAndPaths) {
  // Unlike an incomplete line, which is skipped, a complete line with a bad value throws.
  // 4294967296 is 2^32, one more than 32 bits hold. The paths without a dot, with a dot or "--" in
  // a folder, absolute, or climbing with ".." are refused too.
  for (const char* line : {"a.txt,1,x", "a.txt,1,4294967296", "a.txt,1,1,1..2", "a.txt,1,1,-1", "nodot,1,1",
                           "a.b/c.txt,1,1", "a--b/c.txt,1,1", "../c.txt,1,1", "/etc/c.txt,1,1", "a/..,1,1"}) {
    EXPECT_THROW(ListOf(line), Error) << line;
  }
}

TEST(FileList, AVersionTextBelongsToOneContentAndSize) {
  const std::string version = FileListParser::VersionOf(AsBytes("hello"));
  // Both texts have five bytes, so only the content can make the difference.
  EXPECT_NE(version, FileListParser::VersionOf(AsBytes("hellp")));
  EXPECT_TRUE(FileListParser::CheckVersion(version, 5));
  EXPECT_FALSE(FileListParser::CheckVersion(version, 6));
  EXPECT_FALSE(FileListParser::CheckVersion("0", 5));
}

TEST(FileMap, ResolvesShortNamesFirstWithinAListAndLastAcrossLists) {
  const ExpectedErrors errors;
  // The one error comes from the two y.ab files, which compete for the same short name; the first,
  // a/y.ab, keeps it.
  FileManager::AddFileList(ListOf("ui/login--len.ab,1,1\nui/x.txt,1,1\na/y.ab,1,1\nb/y.ab,1,1"));
  EXPECT_EQ(errors.Count(), 1);
  for (const char* name : {"ui/login--len.ab", "ui/login.ab", "login.ab", "login"}) {
    EXPECT_TRUE(FileManager::HasFileInfo(name)) << name;
  }
  // Being in the list as ui/x.txt does not give a file that is no bundle a name without its
  // extension.
  EXPECT_FALSE(FileManager::HasFileInfo("x"));
  EXPECT_EQ(FileManager::FindFileInfo("y")->rel_pathname, "a/y.ab");

  FileManager::AddFileList(ListOf("data/y.ab,2,1,1.02"));
  EXPECT_EQ(FileManager::FindFileInfo("y")->rel_pathname, "data/y.ab");
  FileManager::RemoveUnusedFiles("1.01", FileListParser::ParseVer("1.01"));
  // data/y.ab asks for 1.02 and the client has 1.01, so the entry stays findable but its base path
  // becomes a notice instead of an address. The login bundle states no resource version and is
  // untouched.
  EXPECT_EQ(FileManager::FindFileInfo("y")->basepath, "(资源版本不兼容! cur_ver:1.01)");
  EXPECT_EQ(FileManager::FindFileInfo("login")->basepath, "http://cdn/");
}

TEST(FileMap, ReadsOnlyLocalCopiesAndDisablesNothingForVersionZero) {
  FileManager::AddFileList(ListOf("a.txt,1,1,2.0"));
  FileManager::RemoveUnusedFiles("0", 0);
  EXPECT_EQ(FileManager::FindFileInfo("a.txt")->basepath, "http://cdn/");

  const ExpectedErrors errors;
  // The last argument decides only whether the failure is logged; a remote address is not read in
  // either case.
  EXPECT_FALSE(FileManager::ReadAllBytes("http://cdn/a.txt.1.VERSION", "a.txt", false));
  EXPECT_EQ(errors.Count(), 0);
  EXPECT_FALSE(FileManager::ReadAllBytes("http://cdn/a.txt.1.VERSION", "a.txt", true));
  EXPECT_TRUE(errors.Has("ReadAllBytes 失败, 未知的 url:http://cdn/a.txt.1.VERSION, fname:a.txt"));

  const std::string missing = (TestFolder() / "none/filelist.txt").string();
  const FileIO::LoadedList loaded = FileIO::LoadFileList(missing);
  EXPECT_EQ(std::tuple(loaded.flist.size(), loaded.line_count, loaded.error),
            std::tuple(0, 0, "file not exist, fname:" + missing));
}

TEST(StartupFiles, LeaveOutTheBundlesBeyondTheCoreSet) {
  for (const char* path : {"role/19999.ab", "scenes/123.ab", "scenes/scene_desert.ab", "atlas/sa_tujian3.ab"}) {
    EXPECT_TRUE(VersionLoaderControl::IsIgnore(InfoOf(path))) << path;
  }
  // These are near misses: other numbers, a name that is no number, a longer scene name, and an
  // ignored number in another folder.
  for (const char* path : {"role/11331.ab", "role/abc.ab", "scenes/510000.ab", "scenes/scene_snow.ab",
                           "scenes/scene_desert_2.ab", "atlas/sa_other.ab", "ui/19999.ab"}) {
    EXPECT_FALSE(VersionLoaderControl::IsIgnore(InfoOf(path))) << path;
  }
}

TEST(StartupFiles, KeepOneFont) {
  FileList list = ListOf("fonts/font_en.ab,1,1\nfonts/font_cn.ab,1,1\nfonts/font_jp.ab,1,1\nui/a.ab,1,1");
  // The copy is independent, so removing the font from it leaves the first list whole.
  FileList without_own = list;
  without_own.Remove("fonts/font_cn.ab");
  LocalFileUpdater::RemoveUnuseFont(list);
  LocalFileUpdater::RemoveUnuseFont(without_own);
  EXPECT_THAT(list.Keys(), ElementsAre("fonts/font_cn.ab", "ui/a.ab"));
  EXPECT_THAT(without_own.Keys(), ElementsAre("fonts/font_en.ab", "ui/a.ab"));
}

TEST(Addresses, OnlyHttpsAndThisMachineAreVerified) {
  for (const char* url :
       {"https://cdn.test/", "file:///x/", "http://127.0.0.1:80/", "http://[::1]/", "http://localhost"}) {
    EXPECT_TRUE(IsVerifiedAddress(url)) << url;
  }
  for (const char* url :
       {"http://cdn.test/", "http://127.0.0.1.test/", "http://localhost:1@cdn.test/", "http://", ""}) {
    EXPECT_FALSE(IsVerifiedAddress(url)) << url;
  }
}

TEST(LocalVersions, AreKeptInsideTheDataFolderThatIsGiven) {
  const Files::Path data = TestFolder() / "given";
  Folders::SetData(data);
  LocalIniFile(PathUtils::GetLocalSavePath("", false)).SetDllVer("7");
  EXPECT_TRUE(Files::Exists(data / "version.txt"));
  // This is the name that comes out when folder and file are joined without a separator.
  EXPECT_FALSE(Files::Exists(TestFolder() / "givenversion.txt"));
  EXPECT_EQ(LocalIniFile(PathUtils::GetLocalSavePath("", false)).GetDllVer(), "7");
}

TEST(RemoteVersions, AreReadFromTheDirectorysEntryOrToldMissing) {
  const StringDict config{{"[version]share_assetbundles/android", "flist=12&dll=3&junk"}};
  const RemoteIniFile shared("share_assetbundles", "android", config);
  // A piece without "=" has no value, so "junk" reads as empty and is no error.
  EXPECT_EQ(std::tuple(shared.HasError(), shared.GetFlistVer(), shared.GetDllVer(), shared.GetValue("junk")),
            std::tuple(false, "12", "3", ""));

  const ExpectedErrors errors;
  const RemoteIniFile own("hero_assetbundles", "android", config);
  EXPECT_EQ(own.Error(), "cant get config! key:[version]hero_assetbundles/android, value:");
  EXPECT_TRUE(errors.Has(own.Error()));
  EXPECT_EQ(own.GetFlistVer(), "");
}

using LocalAssets = ResourceTest;

TEST_F(LocalAssets, ABrokenListIsReplacedInsteadOfAppendedTo) {
  // The line break between two entries is lost, so the size field reads "1b.txt" and the list is
  // refused.
  Files::Write(PathUtils::GetAssetPath() + "filelist.txt", "a.txt,1,1b.txt,1,1\n");
  LocalAssetManager::Load(PathUtils::GetAssetPath());
  EXPECT_THAT(LocalAssetManager::LastError(), testing::StartsWith("parse file failed"));
  AddFile("c.txt", "c");
  // Loading succeeds only if AddFile started a new list; a line added to the broken text would
  // fail again.
  LocalAssetManager::Load(PathUtils::GetAssetPath());
  EXPECT_TRUE(LocalAssetManager::GetInfo("c.txt"));
}

}  // namespace
}  // namespace dravik
