// Every panel of the game has a row in the panel tests, and each row is named after the class that it shows.

#include "sandbox/player/tour/source_classes.h"

namespace dravik {
namespace {

/// The panels written as shells, with the folder that builds them. A panel leaves this list in the change
/// that gives it its layout and its row.
const std::map<std::string_view, std::string_view> kAwaitingFolder = {};

/// The panels that are shown only as a part of something larger, and where.
const std::map<std::string_view, std::string_view> kShownWithin = {
    {"BackgroundPanel", "the game once it starts: an empty root under all panels, which passes touches on"},
    {"BossHeadInfoPanel", "a battle, tests/battle/hud_test.cpp"},
    {"DragDropPanel", "a drag, tests/ui/framework/panel_test.cpp"},
    {"EnemyHeadInfoPanel", "a battle, tests/battle/hud_test.cpp"},
    {"FightPanel", "a battle, tests/play/campaign/battle_test.cpp"},
};

constexpr std::string_view kThisFile = "tests/ui/panels/panel_rows_test.cpp";

/// The names of the rows, such as "FailTipsPanel" and "FailTipsPanel_Second".
std::set<std::string, std::less<>> RowNames() {
  std::set<std::string, std::less<>> names;
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
    const testing::TestSuite& rows = *tests.GetTestSuite(suite);
    if (std::string_view(rows.name()) != "Panels") continue;
    for (int row = 0; row < rows.total_test_count(); ++row) names.insert(rows.GetTestInfo(row)->name());
  }
  return names;
}

/// The longest part before an underscore that names a panel, since a class's own name may hold one; or empty.
std::string_view ClassOfRow(std::string_view row, const std::set<std::string, std::less<>>& panels) {
  for (std::string_view name = row;; name = name.substr(0, name.rfind('_'))) {
    if (panels.contains(name)) return name;
    if (!Contains(name, "_")) return {};
  }
}

std::set<std::string, std::less<>> Names(const Array<SourceClass>& classes) {
  std::set<std::string, std::less<>> names;
  for (const SourceClass& each : classes) names.insert(each.name);
  return names;
}

TEST(PanelRows, EveryPanelHasOneNamedAfterItsClass) {
  const Array<SourceClass> game = SourceClasses("src");
  Array<SourceClass> everything = game;
  for (SourceClass& each : SourceClasses("tests")) everything.push_back(std::move(each));

  const std::set<std::string, std::less<>> rows = RowNames();
  ASSERT_GT(rows.size(), 10U) << "the rows were not found";
  const std::set<std::string, std::less<>> panels = Names(DerivedFrom(everything, "IPanel"));
  std::set<std::string, std::less<>> shown;
  for (const std::string& row : rows) {
    const std::string_view shows = ClassOfRow(row, panels);
    shown.insert(std::string(shows));
    EXPECT_FALSE(shows.empty())
        << "Panels." << row << ": a row is named after the panel class that it shows, such as Panels.FailTipsPanel, "
        << "and a further state of that class adds a word: Panels.FailTipsPanel_Second";
  }

  const Array<SourceClass> game_panels = DerivedFrom(game, "MyPanel2");
  std::set<std::string, std::less<>> bases;
  for (const SourceClass& panel : game_panels) bases.insert(panel.bases.begin(), panel.bases.end());
  for (const SourceClass& panel : game_panels) {
    // A base is shown through the classes that derive from it.
    if (shown.contains(panel.name) || bases.contains(panel.name) || kShownWithin.contains(panel.name)) continue;
    if (kAwaitingFolder.contains(panel.name)) continue;
    ADD_FAILURE() << panel.name << " (" << panel.file << ") has no row. Add one to the panel tests of its folder, "
                  << "tests/ui/panels/<subject>/<folder>_test.cpp, such as\n    PANEL_ROW(" << panel.name
                  << ") { return ShowNew<" << panel.name << ">(); }\nor, while it is a shell whose folder is not built "
                  << "yet, add {\"" << panel.name << "\", \"<folder>\"} to kAwaitingFolder in " << kThisFile;
  }

  const std::set<std::string, std::less<>> defined = Names(game_panels);
  for (const auto& list : {kAwaitingFolder, kShownWithin}) {
    for (const auto& [name, why] : list) {
      EXPECT_TRUE(defined.contains(name)) << name << " is no panel of the game: take it off its list in " << kThisFile;
      EXPECT_FALSE(shown.contains(name)) << name << " has a row now: take it off its list in " << kThisFile;
    }
  }
}

}  // namespace
}  // namespace dravik
