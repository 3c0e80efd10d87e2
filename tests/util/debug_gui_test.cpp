/*
 * Builds small debug panels in a running scene and checks where their elements land, which of them
 * react to input, and how sizes scale to the screen. A panel hands its stage over in OnBuildUI,
 * and after a few frames the tests read the layout or feed clicks, drags and typed text. The
 * expected positions follow from elements of 200 by 50 with a gap of 4 around and between them.
 * Scale and skin are shared by the whole program, so each test sets the scale it relies on.
 */
#include "platform/gui/gui.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"
#include "util/gui/debug_panel.h"
#include "util/gui/gui_scale.h"

namespace dravik::imgui {
namespace {

struct SamplePanel : UIPanel {
  Ref<UIStage> OnBuildUI() override {
    stage->EditLayout().align = Align::Top;
    const auto grid = stage->AddGrid(true, 3, Align::Left, 4);
    grid->EditLayout().anchor = Align::Left;
    // With three columns the fourth button and the text field fall into the second row.
    for (const char* id : {"a", "b", "c", "d"}) grid->AddButton(id, id);
    grid->AddTextField("field", "x");
    const auto row = stage->AddBox(true, Align::Left, 4);
    row->EditLayout().bsize.x = 500;
    // Equal shares of the 500 wide row: (500 - 3 * 4) / 2 = 244 each, so the right one starts at 4
    // + 244 + 4 = 252.
    for (const char* id : {"left", "right"}) row->AddChild(New<UIRect>(id))->EditLayout().psize.x = 1;
    return stage;
  }
  // Ids are appended, so an unwanted extra click shows up as well.
  void OnClick(const Ref<UIRect>& hit) override { clicked += hit->id(); }

  const Ref<UIStage> stage = New<UIStage>();
  std::string clicked;
};

using DebugGui = FrameTest;

TEST_F(DebugGui, APanelIsLaidOutAndTakesClicksAndText) {
  // Makes the scale 1, so layout units equal the pixels used for the clicks below.
  UIScale::SetReferenceResolution(Screen::Width(), Screen::Height());
  const auto panel = SceneObject::Create()->AddComponent<SamplePanel>();
  Step(2);
  EXPECT_EQ(panel->stage->Find("field")->layout().pos(), Vector2(208, 58));
  EXPECT_EQ(panel->stage->Find("right")->layout().pos().x, 252);
  EXPECT_EQ(panel->stage->Find("right")->layout().size().x, 244);

  // Input counts y from the bottom, so this is 30 below the top edge, on button b.
  Click({300, Screen::Height() - 30});
  // Pressed on a and released on d, which must count as a click on neither.
  Drag({100, Screen::Height() - 30}, {100, Screen::Height() - 80});
  Click({300, Screen::Height() - 80});
  InputQueue::Type("yz");
  Step(2);
  EXPECT_EQ(panel->clicked, "b");
  EXPECT_EQ(panel->stage->Find("field")->text, "xyz");
}

struct ColumnPanel : UIPanel {
  Ref<UIStage> OnBuildUI() override {
    column = stage->AddBox(false, Align::Left, 4);
    column->AddButton("one", "1");
    column->AddButton("two", "2");
    return stage;
  }

  const Ref<UIStage> stage = New<UIStage>();
  Ref<UIRect> column;
};

TEST_F(DebugGui, AColumnStacksItsButtonsInsideItsGapAndALateChildCountsOnce) {
  UIScale::SetReferenceResolution(Screen::Width(), Screen::Height());
  const auto panel = SceneObject::Create()->AddComponent<ColumnPanel>();
  Step(2);
  EXPECT_EQ(panel->column->layout().size(), Vector2(208, 112));
  EXPECT_EQ(panel->stage->Find("one")->layout().pos(), Vector2(4, 4));
  EXPECT_EQ(panel->stage->Find("two")->layout().pos(), Vector2(4, 58));
  panel->column->AddLabel("three", "3");
  Step(2);
  // One more element adds 50 + 4 to the height of 112; counted twice it would be 220.
  EXPECT_EQ(panel->column->layout().size(), Vector2(208, 166));

  const int changes = UIScale::ChangeCount;
  // Nothing has changed since the last update, so only a forced one raises the count.
  UIScale::UpdateScale(false);
  EXPECT_EQ(UIScale::ChangeCount, changes);
  UIScale::UpdateScale(true);
  EXPECT_EQ(UIScale::ChangeCount, changes + 1);
}

TEST_F(DebugGui, ScalingRoundsHalvesToEvenAndRectanglesOutward) {
  // The smaller ratio wins, giving a scale of 0.5. "3,5" becomes 1.5 and 2.5, both rounded to the
  // even 2, while the rectangle's edges 0.5 and 2 move outward to 0 and 2.
  GUIScale::SetOriSize(2 * Screen::Width(), Screen::Height());
  EXPECT_EQ(GUIScale::Scale("3,5"), "2,2");
  EXPECT_EQ(GUIScale::Scale(Rect{1, 1, 3, 3}), (Rect{0, 0, 2, 2}));
  EXPECT_THROW(GUIScale::Scale("1,x"), FormatError);
}

TEST_F(DebugGui, TheDesignSizeScalesByItsSmallerRatio) {
  GUIScale::SetOriSize(Screen::Width() * 3 / 2, Screen::Height() * 3 / 2);
  EXPECT_NEAR(GUIScale::GlobalScale(), 2.0 / 3, 1e-4);
  // The ratios are 1 and 2, and the smaller one keeps the scale at 1.
  GUIScale::SetOriSize(Screen::Width(), Screen::Height() / 2);
  EXPECT_EQ(GUIScale::GlobalScale(), 1);
  EXPECT_EQ(GUIScale::Scale(RectOffset{1, 1, 1, 1}), (RectOffset{1, 1, 1, 1}));
  GUIScale::SetOriSize(Screen::Width() * 2, Screen::Height() * 2);
  // Each 1 scales to 0.5; one of a pair goes down and the other up, so the pair still adds up to
  // 1.
  EXPECT_EQ(GUIScale::Scale(RectOffset{1, 1, 1, 1}), (RectOffset{0, 1, 0, 1}));
  SkinUtils::SetupSkin();
  EXPECT_EQ(Gui::Skin().button.font_size, 12);
  // A second setup must not shrink sizes that are already scaled.
  SkinUtils::SetupSkin();
  EXPECT_EQ(Gui::Skin().label.font_size, 12);
  // Puts the shared scale and skin back to 1 for whatever runs next.
  GUIScale::SetOriSize(Screen::Width(), Screen::Height());
  SkinUtils::SetupSkin();
}

}  // namespace
}  // namespace dravik::imgui
