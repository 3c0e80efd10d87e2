/*
 * Checks two stores of keys and values kept in ini files: MyPlayerPrefs, a static one loaded from
 * a folder, and IniFile, an object for a single path. Edits stay in memory until Save writes the
 * whole file. As the static store is shared by the process, its tests begin with a Load from their
 * own folder.
 */
#include "tests/support/test.h"
#include "util/settings/ini_file.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

TEST(MyPlayerPrefs, WritesOnlyAfterAChange) {
  const Files::Path file = TestFolder() / "prefs.ini";
  MyPlayerPrefs::Load(TestFolder().native());
  MyPlayerPrefs::SetString("b", "x\ny");
  MyPlayerPrefs::SetInt("a", 2);
  MyPlayerPrefs::SetFloat("c", 0.1F);
  MyPlayerPrefs::Save();
  // Keys are written in sorted order, whatever order they were set in. A line break inside a value
  // is escaped, since each entry must stay on one line.
  EXPECT_EQ(Files::ReadText(file), "a=2\nb=x\\ny\nc=0.1");

  MyPlayerPrefs::Load(TestFolder().native());
  EXPECT_EQ(MyPlayerPrefs::GetString("b"), "x\ny");
  // A text that is no number gives the default, and a number other than 0 counts as true.
  EXPECT_EQ(MyPlayerPrefs::GetInt("b", 7), 7);
  EXPECT_TRUE(MyPlayerPrefs::GetBoolean("a"));
  // With the file gone, a Save that writes without any change would be noticed by bringing it
  // back.
  Files::Remove(file);
  MyPlayerPrefs::Save();
  EXPECT_FALSE(Files::Exists(file));
}

TEST(MyPlayerPrefs, LogsAFailedWriteOnce) {
  Files::Write(TestFolder() / "file", "");
  // A plain file stands where the folder should be, so nothing can be written below it. The second
  // Save must not log again, and the value stays readable from memory.
  MyPlayerPrefs::Load((TestFolder() / "file").native());
  MyPlayerPrefs::SetInt("a", 1);
  const ExpectedErrors errors;
  MyPlayerPrefs::Save();
  MyPlayerPrefs::Save();
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::StartsWith("save prefs err:")));
  EXPECT_EQ(MyPlayerPrefs::GetInt("a"), 1);
}

struct Shown : Record {
  RECORD(Shown);
  MEMBER(int32_t, show_count, 5);
  MEMBER(bool, show_tip, true);
  MEMBER(float, show_scale, 0.5F);
  MEMBER(std::string, show_name, "n");
  MEMBER(int32_t, other, 3);
  MEMBER(int32_t, _secret, 9);
};

TEST(MyPlayerPrefs, AnObjectKeepsItsNumbersAndFlagsUnderItsName) {
  MyPlayerPrefs::Load(TestFolder().native());
  const auto shown = New<Shown>();
  MyPlayerPrefs::SaveObject("cfg", *shown, "show");
  // show_name matches the prefix but is text, so it is not kept. Without a prefix other joins as
  // the fourth entry, while _secret stays out although it is a number too.
  EXPECT_THAT(MyPlayerPrefs::dicts().Keys(),
              testing::UnorderedElementsAre("cfg.show_count", "cfg.show_tip", "cfg.show_scale"));
  MyPlayerPrefs::SaveObject("cfg", *shown);
  EXPECT_EQ(MyPlayerPrefs::dicts().size(), 4);
  EXPECT_EQ(MyPlayerPrefs::GetString("cfg.show_tip"), "1");

  MyPlayerPrefs::SetInt("cfg.show_tip", 2);
  // No number can be read from this, so other keeps the value that the object already has.
  MyPlayerPrefs::SetString("cfg.other", "many");
  const auto loaded = New<Shown>();
  loaded->show_tip = false;
  loaded->show_count = 1;
  MyPlayerPrefs::LoadObject("cfg", *loaded);
  EXPECT_TRUE(loaded->show_tip);
  EXPECT_EQ(loaded->show_count, 5);
  EXPECT_EQ(loaded->show_scale, 0.5F);
  EXPECT_EQ(loaded->other, 3);
  EXPECT_FALSE(MyPlayerPrefs::GetBoolean("absent", false));
  EXPECT_TRUE(MyPlayerPrefs::GetBoolean("absent", true));
  MyPlayerPrefs::ForgetAll();
}

TEST(IniFile, EditsKeysAndFamiliesOfKeys) {
  const Files::Path path = TestFolder() / "a.ini";
  // The byte order mark must be skipped, or the first key would not be ui and adding the same
  // value would count as a change.
  Files::Write(path, "\xEF\xBB\xBFui=1\nui.x=2\nuix=3\nk=4");
  IniFile file(path);
  EXPECT_FALSE(file.Add("ui", "1"));
  // An empty value removes the key.
  EXPECT_TRUE(file.Add("k", ""));
  EXPECT_TRUE(file.Add("a", "5"));
  // The family is the key itself and those that go on with a dot, so ui and ui.x go and uix stays.
  EXPECT_TRUE(file.RemoveAll("ui"));
  file.Save();
  EXPECT_EQ(Files::ReadText(path), "a=5\nuix=3");
}

TEST(IniFile, KeepsLineBreaksAndTabsAndSavesItsKeysInOrder) {
  const Files::Path path = TestFolder() / "b.ini";
  IniFile file(path);
  EXPECT_TRUE(file.Add("b", ""));
  EXPECT_TRUE(file.Add("z", "two\nlines"));
  EXPECT_TRUE(file.Add("a", "a\tb"));
  file.Save();
  EXPECT_EQ(Files::ReadText(path), "a=a\\tb\nz=two\\nlines");
  Files::Write(path, "z=two\\nlines\nt=a\\tb");
  IniFile loaded(path);
  EXPECT_EQ(loaded.Get("z"), "two\nlines");
  EXPECT_EQ(loaded.Get("t"), "a\tb");
}

TEST(IniFile, NeverReplacesAFileThatItCouldNotRead) {
  // A regular file that not even the superuser can read from its start.
  const Files::Path path = TestFolder() / "a.ini";
  std::filesystem::create_symlink("/proc/self/mem", path);
  IniFile file(path);
  EXPECT_TRUE(file.Add("a", "1"));
  // Saving now would put one key in place of content that was never seen. The link still being
  // there proves that the path was not replaced.
  EXPECT_THROW(file.Save(), IoError);
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

}  // namespace
}  // namespace dravik
