/*
 * Brings up the resource layer over two emptied folders and lets a test put files into it and run
 * routines against it. A file is turned into its stored form, described by a one-line file list
 * and written to the cache; atlases are built in memory and take the same way. Routines run as
 * tasks that a hook updates at the beginning of each frame, so a test has to step frames for them
 * to get on.
 */
#include "tests/support/resources.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/path_utils.h"
#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "core/time/app_time.h"
#include "platform/bundle/bundle_writer.h"
#include "platform/host/folders.h"
#include "platform/render/textures/texture.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/loading/game_res_pool.h"
#include "util/assets/atlas_infos.h"
#include "util/bytes/binary_io_utils.h"
#include "util/bytes/zip_utils.h"

namespace dravik {
namespace {

/// The host keeps its hooks for the whole process, so one hook serves every such test, and only while it lives.
bool g_steps_the_application = false;

// The clock moves first, so that the tasks see this frame's time and not the last one's.
void StepTheApplication() {
  if (!g_steps_the_application) return;
  AppTime::Update();
  Task::UpdateAll();
}

}  // namespace

ResourceTest::ResourceTest(HostOptions::Display display) : FrameTest(display) {
  // Empty, as a process of its own would find them.
  for (const char* name : {"data", "package"}) Files::RemoveFolder(TestFolder() / name);
  // The folders are in place before any manager is created or the asset path is asked for.
  Folders::SetData(TestFolder() / "data");
  Folders::SetPackage(TestFolder() / "package");
  // The initialiser of a local static runs once per process, so later fixtures do not add the hook
  // again and the tasks are not stepped twice a frame.
  [[maybe_unused]] static const bool hooked = Host::AddHook(Host::Stage::kBegin, &StepTheApplication);
  g_steps_the_application = true;
  App::config = New<Config>();
  MM::Create();
  BaseMM::Create();
  BaseMM::InitManagement();
  GameResPool::Init();
  CacheManager::Init(PathUtils::GetAssetPath());
}

// The hook stays in the host; with the flag down it returns at once in tests of other fixtures.
ResourceTest::~ResourceTest() { g_steps_the_application = false; }

void ResourceTest::AddFile(const std::string& rel_pathname, ByteView content) {
  const Bytes stored = Stored(rel_pathname, content);
  // Version and size are those of the stored bytes, so for a ".gz" name they describe the packed
  // file and not `content`.
  const std::string line =
      FileListParser::FormatLine(rel_pathname, FileListParser::VersionOf(stored), static_cast<int32_t>(stored.size()));
  const FileList list = FileListParser::ParseFilelist("http://content.test/", AsBytes(line));
  // The file has to be listed and its cache info built before its bytes are written.
  FileManager::AddFileList(list);
  CacheManager::BuildCacheInfo(list);
  std::string error;
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_TRUE(CacheManager::UpdateToCache(rel_pathname, stored, error)) << error;
}

void ResourceTest::AddAtlas(const std::string& name, const Array<std::string>& sprites) {
  BinaryWriter infos;
  infos.Write(AtlasInfos::VERSION);
  infos.Write<uint8_t>(1);
  infos.Write<int32_t>(sprites.size());
  for (const std::string& sprite : sprites) {
    infos.Write(sprite);
    infos.Write<uint8_t>(0);
    // Each sprite has the same place: x from 1 to 6 and y from 2 to 4, which fits into the 8 x 8
    // picture below.
    BinaryIOUtils::Write(infos, Rect{1, 2, 5, 2});
    BinaryIOUtils::Write(infos, Vector4(1, 0, 1, 0));
  }
  const Value texture = ImageTexture::Describe(Picture(8, 8));
  // For the name "icons" this stores "atlas/sa_icons.ab", with the texture under "sa_icons".
  AddFile("atlas/sa_" + name + ".ab",
          BundleWriter().AddBytes("infos", infos.GetBytes()).Add("sa_" + name, "ImageTexture", texture).Finish());
}

// Callers pass the content unpacked: "a.txt.gz" is compressed here, "a.txt" is copied as it is.
Bytes ResourceTest::Stored(std::string_view rel_pathname, ByteView content) {
  if (!rel_pathname.ends_with(".gz")) return {content.begin(), content.end()};
  return ZipUtils::Compress(content);
}

Ref<Task> ResourceTest::Start(Routine routine) {
  Ref<Task> task = New<Task>(true);
  task->Start(std::move(routine));
  return task;
}

void ResourceTest::Finish(Routine routine) {
  const Ref<Task> task = Start(std::move(routine));
  // An expectation and not an assertion, so that a routine that never ends is still stopped below.
  EXPECT_TRUE(RunUntil([&] { return task->IsDone(); })) << "still running: " << task->ToString();
  task->Stop();
}

}  // namespace dravik
