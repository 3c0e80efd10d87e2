/*
 * Runs the packer on small contents written by each test and checks three things: which file
 * versions move, where an error points, and which story lines are refused. Source writes an input
 * below the content folder, and Run packs into an output folder that stays between runs of the
 * same test. That lets a second Run be compared with the first through SharedList.
 */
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

  // Reads the list from the output folder, so it is valid only after a Run. Each call parses it
  // afresh, which is why a list taken earlier still holds the old versions.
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
  // With no input changed, a second run reports nothing written.
  EXPECT_EQ(Run(), 0);

  // The new text is as long as the old one, so a version that followed the size alone would not
  // move.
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
    // Without this the last broken recipe would still be there when the HeroBase.csv case runs,
    // and its error could be thrown instead.
    Files::Remove(_content / path);
  }
}

// A story line that names a speaker whom its dialog has not set up, or anything that the content lacks, would be
// skipped or show nothing in the game: the packer names each such line. The dialog's speakers carry on from a trigger
// into the one that follows it, and a narration sends them away.
TEST_F(Packer, AStoryThatNamesWhatTheContentLacksStopsItWithFileLineAndName) {
  // Both 1001 and 1002 are known speakers, so the first case fails only because its dialog never
  // set up 1002. The number 1009 is in no row.
  Source("tables/NpcBase.csv", "speakers\nid,res_id,res_id2,nick\n1001,5,0,Corvin\n1002,6,0,Brann\n");
  Source("tables/SceneBase.csv", "scenes\nid,scene_sort_id,title,res_id\n1,2,Shore,7\n");
  const std::string_view head = "story\ncmd_type,cmd,arg1,arg2,comment\n1,Trigger,id=a,,\n2,SceneEnter,,,\n";
  const struct {
    std::string_view actions;
    int line;
    std::string_view name;
  } cases[] = {
      {"4,SetNpcRes,npc1=1001,,\n4,NpcTalk,npc_id=1002,text=Hello.,\n", 6, "1002"},
      {"4,SetNpcRes,npc1=1001,npc2=0|r,\n1,Trigger,id=b,,\n2,AfterTrigger,id=a,,\n4,NpcTalk,npc_id=0,text=Me.,\n"
       "4,ShowText,text=Later.,,\n4,NpcTalk,npc_id=1001,text=Him.,\n",
       10, "1001"},
      {"4,SetNpcRes,npc1=1009,,\n", 5, "1009"},
      {"4,PlayWorldEffect,res_id=77,,\n", 5, "77"},
      {"4,SoundPlay,sound_id=boom,,\n", 5, "boom"},
      {"4,ShowImage,img_id=draw_9,,\n", 5, "draw_9"},
      {"4,ObjAdd,id=1,res_id=10105,\n", 5, "10105"},
      {"4,FilmCamera,name=cam9,,\n", 5, "cam9"},
  };
  for (const auto& [actions, line, name] : cases) {
    SCOPED_TRACE(actions);
    Source("triggers/trigger_1.csv", std::string(head) + std::string(actions));
    const std::string at = Format("triggers/trigger_1.csv:{0}: ", line);
    EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<FormatError>(
                                    testing::AllOf(testing::StartsWith((_content / at).native()),
                                                   testing::EndsWith(name), testing::Not(testing::HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace dravik::sandbox
