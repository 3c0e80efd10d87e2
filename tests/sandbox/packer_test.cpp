#include "sandbox/packer/packer.h"

#include "resource/files/file_list_parser.h"
#include "sandbox/packer/content_tree.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

class Packer : public testing::Test {
 protected:
  void Source(std::string_view path, std::string_view text) { Files::Write(_content / path, text); }
  int Run() { return Pack(_content, _output); }

  FileList SharedList() {
    const Files::Path server = PackedContent::ServerFolder(_output);
    return FileListParser::ParseFilelist("", Files::ReadBytes(server / "share_assetbundles/android/filelist--len.txt"));
  }

  const Files::Path _content = TestFolder() / "content";
  const Files::Path _output = TestFolder() / "output";
};

TEST_F(Packer, AVersionChangesExactlyWithItsFile) {
  Source("recipes/a.lua",
         R"(for _, n in pairs { a = "a.txt", b = "b.txt" } do packer.file("shared", n, packer.read(n)) end)");
  Source("a.txt", "one");
  Source("b.txt", "two");
  Run();
  const FileList before = SharedList();
  EXPECT_EQ(Run(), 0);

  Source("b.txt", "owt");
  EXPECT_EQ(Run(), 2) << "the file and its list";
  EXPECT_EQ(SharedList()["a.txt"]->version, before["a.txt"]->version);
  EXPECT_NE(SharedList()["b.txt"]->version, before["b.txt"]->version);
}

TEST_F(Packer, AMistakeStopsItWithFileAndLine) {
  const struct {
    const char* path;
    const char* text;
    const char* what;
  } cases[] = {
      {"recipes/a.lua", "packer.file('shared', 'x/a.txt', '1')\npacker.file('private', 'y/a.txt', '2')", "a.txt"},
      {"recipes/a.lua", "\npacker.bundle('shared', 'a.ab', {{'Template', 't', {components = {{component = 'Nope'}}}}})",
       "Nope"},
      {"recipes/a.lua", "\npacker.bundle('shared', 'a.ab', {{'Sprite', 's', {colour = 1}}})", "colour"},
      {"recipes/a.lua", "\npacker.bundle('shared', 'a.ab', {{'Sprite', 's', {texture = 'absent'}}})", "absent"},
      {"tables/HeroBase.csv", "heroes\nid,shoe_size\n", "shoe_size"},
  };
  for (const auto& [path, text, what] : cases) {
    Source(path, text);
    EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<FormatError>(testing::AllOf(
                                    testing::HasSubstr(std::string(path) + ":2"), testing::HasSubstr(what))));
    Files::Remove(_content / path);
  }
}

}  // namespace
}  // namespace dravik::sandbox
