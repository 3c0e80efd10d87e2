// The rune windows, over the sample rune table: the player owns one main rune and two others.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "features/bag/rune/rune_logic.h"
#include "features/bag/rune/rune_panels.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

/// Owns exactly these runes, as a full list from the server would say.
void Own(std::initializer_list<int32_t> ids) {
  const auto info = New<PackRune::M2C_RUNE_INFO>();
  auto& runes = info->geted_runes.Ensure();
  for (const int32_t id : ids) {
    runes.push_back(Make<PackRune::Rune>([&](auto& r) {
      r.id = id;
      r.value = 0;
      r.target = 0;
      r.timestamp = 1767000000;
    }));
  }
  PluginMM::rune->model->RecvInfo(info);
}

Ref<RuneTipsPanel> Tip(int32_t id) {
  Own({1012, 2001, 2002});
  return ShowOne<RuneTipsPanel>(RuneModel::GetRuneInfo(id));
}

/// The rune tab alone, as the role window will hold it.
class RuneTabPanel : public MyPanel2 {
 public:
  RuneTabPanel() : MyPanel2({.tree = "rune_tab", .mode = ShowMode::Modal}) { AddChild<RuneLogic>(RuneLogic::kPart); }
};

}  // namespace

PANEL_ROW(RuneTipsPanel) { return Tip(1012); }
PANEL_ROW(RuneTipsPanel_Other) { return Tip(2001); }
PANEL_ROW(RuneTipsPanel_NotOwned) { return Tip(1013); }
PANEL_ROW(RuneTipsPanel_Hidden) { return Tip(2005); }
TEST_F(Panels, RuneTipsPanel_AHiddenRuneNotOwnedKeepsItsNameAndTextAndALockedOneShowsItsLock) {
  const auto hidden = Tip(2005);
  WaitUntilShown(hidden);
  ASSERT_EQ(RuneModel::GetRuneInfo(2005)->is_hide, 1);
  EXPECT_EQ(mygui_ext::GetText(hidden->FindChild("runeitem/name")), Lang::GetString("rune_tip4"));
  EXPECT_EQ(mygui_ext::GetText(hidden->FindChild("attrib")), Lang::GetString("rune_tip2"));
  EXPECT_EQ(mygui_ext::GetText(hidden->FindChild("time")), Lang::GetString("rune_tip3"));
  EXPECT_TRUE(hidden->FindChild("runeitem/hide")->IsActiveSelf());
  EXPECT_FALSE(hidden->FindChild("runeitem/lock")->IsActiveSelf());
  hidden->Hide();
  RunFor(0.5);

  const auto locked = Tip(1013);
  WaitUntilShown(locked);
  const Ref<entity::RuneBase> row = RuneModel::GetRuneInfo(1013);
  ASSERT_EQ(row->is_hide, 0);
  EXPECT_EQ(mygui_ext::GetText(locked->FindChild("big_runeitem/name")), row->title);
  EXPECT_EQ(mygui_ext::GetText(locked->FindChild("attrib")), row->desc);
  EXPECT_TRUE(locked->FindChild("big_runeitem/lock")->IsActiveSelf());
  EXPECT_FALSE(locked->FindChild("big_runeitem/hide")->IsActiveSelf());
}
PANEL_ROW(RuneAddPanel) {
  Own({1071, 1012, 1072, 2001});
  return ShowNew<RuneAddPanel>();
}
PANEL_ROW(RuneShowTipPanel) {
  Own({1071});
  return ShowNew<RuneShowTipPanel>(1072, 2);
}
PANEL_ROW(RuneShowTipPanel_Passed) {
  Own({1071, 1072, 1073});
  return ShowNew<RuneShowTipPanel>(1073, 0, true);
}
// The campaign map opens a stage's rune tip with the rune's id as its order, and the chapters' rune in the map's corner
// with the number of chapters passed: the title read "Rune 1071 of the chapters" for the first. It names no number.
TEST_F(Panels, RuneShowTipPanel_TheTitleReadsTheSameFromTheMapsStages) {
  for (const int32_t order : {1071, 1}) {
    const auto panel = ShowNew<RuneShowTipPanel>(1071, order);
    WaitUntilShown(panel);
    const std::string title = mygui_ext::GetText(panel->FindChild("title/Text"));
    EXPECT_FALSE(title.empty());
    EXPECT_THAT(title, testing::Not(testing::ContainsRegex("[0-9]"))) << order;
    panel->Hide();
    RunFor(0.5);
  }
}
PANEL_ROW(RuneGetPanel) {
  Own({1071, 1012, 1072});
  return ShowOne<RuneGetPanel>(RuneModel::GetRuneInfo(1072));
}
PANEL_ROW(RuneGetPanel_Other) {
  Own({2001, 2002});
  return ShowOne<RuneGetPanel>(RuneModel::GetRuneInfo(2002));
}
// The reveal opens over the campaign map once a chapter's stage gives its rune: the map's nodes and clouds showed
// through its shade around "Rune obtained!" and the rune, whose texts read over them.
class RuneRevealLooks : public Panels {
 public:
  RuneRevealLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(RuneRevealLooks, TheMapUnderTheRevealIsHidden) {
  const Ref<TollgateMapPanel> map = ShowNew<TollgateMapPanel>();
  WaitUntilShown(map);
  map->sceneObject()->SetActive(true);
  map->ShowContent(true, 0, true);
  RunFor(0.5);
  const auto [map_brightest, map_pixels] = BrightestOutside(CaptureFrame(), WholeScreen(), {});
  ASSERT_GT(map_brightest, 150) << "the map shows before the reveal";
  Own({2001, 2002});
  const Ref<RuneGetPanel> reveal = ShowOne<RuneGetPanel>(RuneModel::GetRuneInfo(2002));
  WaitUntilShown(reveal);
  RunFor(1);  // faded in, the rune in its glow
  ASSERT_TRUE(reveal->FindChild("normal")->IsActiveInHierarchy());
  const Picture shown = CaptureFrame();
  SavePicture(shown, "RuneGetPanel_OverTheMap");
  const auto [brightest, pixels] = BrightestOutside(shown, WholeScreen(), {ScreenRectOf(reveal->FindChild("content"))});
  EXPECT_GT(pixels, map_pixels / 2);
  EXPECT_LT(brightest, 24) << "of the map's " << map_brightest;
}

PANEL_ROW(RuneTabPanel_Main) {
  Own({1071, 1012, 2001, 2002});
  RuneLogic::selectID = RuneLogic::Main;
  return ShowNew<RuneTabPanel>();
}
PANEL_ROW(RuneTabPanel_Other) {
  Own({1071, 1012, 2001, 2002});
  RuneLogic::selectID = RuneLogic::Other;
  return ShowNew<RuneTabPanel>();
}
PANEL_ROW(RuneTabPanel_NoOtherRune) {
  Own({1071});
  RuneLogic::selectID = RuneLogic::Other;
  return ShowNew<RuneTabPanel>();
}

// Each element's bonus reads inside its own line's card, under its three runes: the runes' places stood taller than
// the card left them, so the bonus sat on the card's lower edge, half over the next line.
class RuneBonusLooks : public Panels {
 public:
  RuneBonusLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(RuneBonusLooks, EachLinesBonusReadsWithinItsCard) {
  Own({1071, 1012, 1072, 2001});
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(ShowNew<RuneAddPanel>());
    WaitUntilShown(panel);
    const Weak<List> list = panel->FindChild<List>("list");
    ASSERT_EQ(list->ItemCount(), 5);
    for (int i = 0; i < list->ItemCount(); ++i) {
      SCOPED_TRACE(i);
      const Weak<SceneObject> card = list->GetItem(i);
      Text& bonus = *mygui_ext::FindChild(card, "addtext")->GetComponent<Text>();
      EXPECT_PRED2(LiesWithin, DrawnRect(bonus), ScreenRectOf(card));
      EXPECT_LT(DrawnRect(bonus).yMax(), ScreenRectOf(mygui_ext::FindChild(card, "item1/runeitem")).yMin());
    }
    panel->Hide();
    RunFor(0.5);
  }
}

}  // namespace dravik
