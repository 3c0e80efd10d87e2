#include "tests/ui/panels/panel_rows.h"
#include "ui/common/effects/show_hide_anim.h"
#include "ui/common/geometry/dragable_image.h"
#include "ui/common/geometry/draw_line_helper.h"

namespace dravik {
namespace {

class CommonMotion : public Panels {
 public:
  Weak<RectTransform> Add(Vector2 position, Weak<SceneObject> parent = nullptr) {
    if (!_panel) _panel = ShowNew<MyPanel2>(PanelSettings{});
    const auto rect = SceneObject::CreateRect("node", parent ? parent : _panel->sceneObject())->rectTransform();
    rect->SetAnchoredPosition(position);
    return rect;
  }

 private:
  Ref<MyPanel2> _panel;
};

TEST_F(CommonMotion, AMapFollowsGlidesDriftsBackAndComesToRest) {
  const auto root = Add({});
  const auto map = Add({}, root->sceneObject());
  const auto background = Add({});
  map->SetSize({1080 + 2000, 1920});
  Step(2);
  const auto pan = New<DragableImage>();
  pan->Init(map, Add({})->sceneObject(), Add({100, 100})->sceneObject(), background);

  // The screen has half as many pixels as the design has units.
  const struct {
    float pixels;
    double hold;
    float released_at;
    float rests_at;
  } cases[] = {{50, 0.3, 100, 100}, {50, 0, 100, 325}, {425, 0, 850, 825}, {-900, 0.3, -1000, -900}};
  for (const auto& [pixels, hold, released_at, rests_at] : cases) {
    root->SetAnchoredPosition({});
    background->SetAnchoredPosition({});
    DragEventData drag;
    drag.delta = {pixels, 0};
    pan->OnBeginDrag(drag);
    pan->OnDrag(drag);
    RunFor(hold);
    pan->OnEndDrag(drag);
    EXPECT_NEAR(root->AnchoredPosition().x, released_at, 0.1);
    RunFor(2);
    const Vector2 rest = root->AnchoredPosition();
    EXPECT_NEAR(rest.x, rests_at, 4);
    EXPECT_NEAR(background->AnchoredPosition().x, rest.x / 2, 0.1);
    Step();
    EXPECT_EQ(root->AnchoredPosition(), rest);
  }
  EXPECT_NEAR(pan->GetActDestPostion({0, 500}).y, 0, 0.1);

  bool modified = true;
  EXPECT_EQ(DragableImage::FixPostion({5, -5}, -10, 10, -10, 10, modified), Vector2(5, -5));
  EXPECT_FALSE(modified);
  EXPECT_EQ(DragableImage::FixPostion({15, -25}, -10, 10, -20, 20, modified), Vector2(10, -20));
  EXPECT_TRUE(modified);
}

TEST_F(CommonMotion, ALineJoinsItsEndsAndReportsOnlyChanges) {
  const auto line = Add({})->AddComponent<DrawLineHelper>();
  line->pa = Add({10, 0});
  line->pb = Add({10, 300});
  Step(3);
  EXPECT_NEAR(line->rectTransform()->Size().x, 300, 1);
  EXPECT_NEAR(line->transform()->LocalEulerAngles().z, 90, 0.1);

  int changes = 0;
  line->OnChange = Unowned([&] { ++changes; });
  line->pb->SetAnchoredPosition({-190, 0});
  Step(5);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(line->oldWidth, 200, 1);
}

TEST_F(CommonMotion, GroupsTakeTurns) {
  const auto turns = Add({})->AddComponent<ShowHideAnimList>();
  turns->showtime = turns->hidetime = 1;
  Step(2);
  const auto a = Add({})->AddComponent<CanvasGroup>();
  const auto b = Add({})->AddComponent<CanvasGroup>();
  for (const auto& group : {a, b, a}) turns->AddOne(group);
  RunFor(0.5);
  std::string seen;
  for (int second = 0; second < 5; ++second, RunFor(1)) seen += a->alpha > 0 ? 'a' : b->alpha > 0 ? 'b' : '.';
  EXPECT_EQ(seen, "a.b.a");
}

// A group taken out while it shows goes dark at once; the pass then goes on from the next place, so the group that
// moved into the removed one's place waits for the next pass.
TEST_F(CommonMotion, AGroupTakenOutWhileItShowsLetsTheNextPlaceComeOn) {
  const auto turns = Add({})->AddComponent<ShowHideAnimList>();
  turns->showtime = turns->hidetime = 1;
  Step(2);
  const auto a = Add({})->AddComponent<CanvasGroup>();
  const auto b = Add({})->AddComponent<CanvasGroup>();
  const auto c = Add({})->AddComponent<CanvasGroup>();
  for (const auto& group : {a, b, c}) turns->AddOne(group);
  RunFor(0.5);
  ASSERT_EQ(a->alpha, 1);
  turns->delOne(a);
  EXPECT_EQ(a->alpha, 0);
  std::string seen;
  for (int second = 0; second < 6; ++second, RunFor(1)) {
    seen += a->alpha > 0 ? 'a' : b->alpha > 0 ? 'b' : c->alpha > 0 ? 'c' : '.';
  }
  EXPECT_EQ(seen, "..c.b.");

  // Emptied, the list waits frame by frame and takes up a group added later.
  turns->delOne(b);
  turns->delOne(c);
  RunFor(3);
  turns->AddOne(c);
  RunFor(0.5);
  EXPECT_EQ(c->alpha, 1);

  const auto blink = Add({})->AddComponent<ShowHideAnim>();
  blink->showtime = blink->hidetime = 1;
  blink->hide_alpha = 0.25F;
  Step(2);
  Array<float> alphas;
  for (int second = 0; second < 3; ++second, RunFor(1)) alphas.push_back(blink->GetComponent<CanvasGroup>()->alpha);
  EXPECT_THAT(alphas, testing::ElementsAre(1, 0.25F, 1));
}

}  // namespace
}  // namespace dravik
