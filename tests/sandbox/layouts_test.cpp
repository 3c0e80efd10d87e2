/*
 * Packs a scratch content folder and checks the result: the UI tree written for a valid screen,
 * and the error raised for each wrong piece. The fixture lays down one recipe, four small atlases
 * and a copy of the real lib folder. A test adds its layouts with Source, and nothing is packed
 * until it calls Run.
 */
#include "sandbox/content_folder.h"
#include "sandbox/packer/content_tree.h"
#include "sandbox/packer/packer.h"
#include "tests/support/test.h"
#include "ui/framework/tree/ui_tree.h"

namespace dravik::sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real library over a few small atlases.
class Layouts : public testing::Test {
 protected:
  Layouts() {
    Files::Write(_content / "recipes/layouts.lua", R"(require("layouts").pack())");
    for (const char* atlas : {"own", "listed", "of_cell", "unused"}) {
      Files::Write(_content / Format("atlases/{0}.lua", atlas), R"(return { dot = require("art").svg(4, 4, "") })");
    }
    // The recipe and the atlases load their modules with require, so the copy has to be in place
    // before Run.
    std::filesystem::copy(ContentFolder() / "lib", _content / "lib", std::filesystem::copy_options::recursive);
  }

  // The piece is a bare Lua expression, since "return" is put in front of it. A name may hold
  // folders: "cells/slot" becomes layouts/cells/slot.lua.
  void Source(std::string_view name, std::string_view piece) {
    Files::Write(_content / Format("layouts/{0}.lua", name), Format("return {0}", piece));
  }
  void Run() { Pack(_content, _output); }

  const Files::Path _content = TestFolder() / "content";
  const Files::Path _output = TestFolder() / "output";
};

TEST_F(Layouts, ATreeCarriesItsPartsSubTreesAndAtlases) {
  Source("cells/slot", R"(image("", "of_cell/dot"))");
  Source("parts/bag/rows", R"(list("rows", { bg = false, image("", "own/dot") }))");
  Source("parts/bag/page", R"(template(node "page"))");
  Source("bag/bag", R"(screen { atlases = { "listed" }, parts "bag", light_list("slots", "slot", { bg = false }) })");
  Run();

  const Files::Path folder = PackedContent::ServerFolder(_output) / "share_assetbundles/android/ui";
  const auto tree = New<UITree>(Files::ReadBytes(folder / "ui_bag.da0"));
  // Each name arrives by another way: "listed" from the screen's atlases field, "of_cell" from the
  // slot cell and "own" from the rows part. No piece uses "unused", so it must be absent.
  EXPECT_THAT(tree->atlas_names, ElementsAre("listed", "of_cell", "own"));
  EXPECT_THAT(tree->sub_name_arr, testing::IsSupersetOf({"bag", "page", "rows_item"}));
  EXPECT_THAT(tree->template_names, ElementsAre("slot"));
}

TEST_F(Layouts, AMistakeNamesItsFile) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(image("", "own/absent"))", "own/absent"},
      {R"(text("", "$absent_key"))", "absent_key"},
      {R"(node { widht = 3 })", "widht"},
      {R"(node { atlases = { "absent_atlas" } })", "absent_atlas"},
      {R"(light_list("slots", "absent_cell", { bg = false }))", "absent_cell"},
      {R"(node { template(node "twin"), template(node "twin") })", "twin"},
      {R"(node { with = { component("Button", { targetGraphic = ref "nobody" }) } })", "nobody"},
  };
  // Each pass overwrites layouts/bad.lua, so one mistake at a time is in the content.
  for (const auto& [piece, what] : cases) {
    Source("bad", piece);
    EXPECT_THAT([&] { Run(); },
                testing::ThrowsMessage<FormatError>(testing::AllOf(HasSubstr("layouts/bad.lua"), HasSubstr(what))));
  }
}

}  // namespace
}  // namespace dravik::sandbox
