#include "core/module/plugin_mm.h"
#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "platform/scene/physics.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/camera/camera_utils.h"
#include "ui/common/effects/show_hide_anim.h"
#include "ui/common/geometry/dragable_image.h"
#include "ui/common/geometry/draw_line_helper.h"
#include "ui/common/geometry/scene_utils.h"
#include "ui/common/obj_layer.h"
#include "ui/common/ui_utils.h"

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

// The range follows the zoom and the screen's shape; an axis where the map is as large as the screen stays put, and a
// glide turns back at the edge of the range.
TEST_F(CommonMotion, AMapStaysWithinARangeThatFollowsTheZoomAndTheScreen) {
  const auto root = Add({});
  const auto map = Add({}, root->sceneObject());
  const auto background = Add({});
  map->SetSize({1080 + 2000, 1920});
  Step(2);
  const auto pan = New<DragableImage>();
  pan->Init(map, Add({})->sceneObject(), Add({100, 100})->sceneObject(), background);
  const auto drag = [&](Vector2 pixels, double hold = 0) {
    DragEventData event;
    event.delta = pixels;
    pan->OnBeginDrag(event);
    pan->OnDrag(event);
    RunFor(hold);
    pan->OnEndDrag(event);
  };
  // Two pixels a unit: far past the range.
  const auto reach = [&] {
    const Vector2 from = root->AnchoredPosition();
    drag({100'000, 100'000}, 0.3);
    const Vector2 reached = root->AnchoredPosition();
    root->SetAnchoredPosition(from);
    // Without the drift back from the edge.
    pan->OnBeginDrag({});
    pan->OnEndDrag({});
    return reached;
  };
  EXPECT_EQ(reach(), Vector2(1000, 0));

  // A flick along both axes glides only along the one that has room, its share of the 225 units.
  drag({-50, 40});
  RunFor(2);
  EXPECT_NEAR(root->AnchoredPosition().x, -100 - 225 * 100 / std::hypot(100.0F, 80.0F), 4);
  EXPECT_EQ(root->AnchoredPosition().y, 0);

  // Thrown at the edge from within the margin, it turns there: 140 units out and 85 back.
  pan->MoreDistance = 50;
  root->SetAnchoredPosition({850, 0});
  drag({5, 0});
  RunFor(2);
  EXPECT_NEAR(root->AnchoredPosition().x, 915, 4);
  pan->MoreDistance = 300;

  // At twice the size the map reaches further; zoomed back it is pulled into the range, the background by half.
  root->SetLocalScale(Vector3(2));
  pan->UpdateMaxMin();
  EXPECT_EQ(reach(), Vector2(2540, 960));
  root->SetAnchoredPosition({2000, -500});
  background->SetAnchoredPosition({});
  root->SetLocalScale(Vector3(1));
  pan->UpdateMaxMin();
  pan->FixEdge();
  EXPECT_EQ(root->AnchoredPosition(), Vector2(1000, 0));
  EXPECT_EQ(background->AnchoredPosition(), Vector2(-500, 250));
  EXPECT_EQ(pan->GetActDestPostion({2000, -500}), Vector2(1000, 0));

  // An animation that takes the map stops its glide for good.
  drag({-50, 0});
  RunFor(0.1);
  pan->SetInAnim(true);
  const Vector2 held = root->AnchoredPosition();
  RunFor(0.3);
  EXPECT_EQ(root->AnchoredPosition(), held);
  pan->SetInAnim(false);
  RunFor(0.3);
  EXPECT_EQ(root->AnchoredPosition(), held);

  // A screen taller than the design shows more of the map's height; one as wide shows more of its width.
  map->SetSize({3080, 3000});
  const Vector2 screen = Screen::Size();
  for (const auto& [width, height, expected] :
       {std::tuple{540, 1200, Vector2(1000, 300)}, std::tuple{720, 1280, Vector2(820, 540)}}) {
    Screen::SetResolution(width, height);
    pan->UpdateMaxMin();
    EXPECT_EQ(reach(), expected) << width << "x" << height;
  }
  Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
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
  EXPECT_NEAR(std::abs(line->transform()->LocalEulerAngles().z), 180, 0.1);
  // A change of thickness is one too, and the length stays.
  line->rectTransform()->SetSize({50, 8});
  Step(2);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(line->oldheight, 8);
  EXPECT_EQ(line->rectTransform()->Size(), Vector2(line->oldWidth, 8));
}

TEST_F(CommonMotion, APanelMovesWithAllItHoldsToTheLayerOfAUICamera) {
  const Ref<MyPanel2> panel = ShowNew<MyPanel2>(PanelSettings{});
  const Weak<SceneObject> inner = SceneObject::CreateRect("inner", panel->sceneObject());
  const Ref<PanelInfo> info = panel->info();
  const CameraControl& cameras = *PluginMM::camera;
  const std::tuple<void (*)(const Weak<MyPanel2>&), int, Weak<Camera>> moves[] = {
      {&UIUtils::SetPanelOnUIOverLayer, ObjLayer::UI_OverLayer, cameras.UICameraHigh()},
      {&UIUtils::SetPanelOnUIFightLayer, ObjLayer::UI_Fight, cameras.UICameraFightPanel()},
      {&UIUtils::SetPanelOnUIScreenShootLayer, ObjLayer::UI_ScreenShoot, cameras.UICameraScreenShoot()},
      {&UIUtils::SetPanelOnUINormal, ObjLayer::UI, cameras.UICamera()},
  };
  for (const auto& [move, layer, camera] : moves) {
    move(panel);
    EXPECT_EQ(info->go->layer, layer);
    EXPECT_EQ(inner->layer, layer);
    ASSERT_TRUE(camera);
    EXPECT_EQ(info->canvas->world_camera(), camera);
  }

  const Weak<Camera> camera_3d = cameras.UICamera3D();
  ASSERT_TRUE(camera_3d);
  UIUtils::SetPanelOnUI3DLayer(panel, {0, 0, 10}, 0.01F);
  EXPECT_EQ(inner->layer, ObjLayer::UI_3D);
  EXPECT_EQ(info->canvas->world_camera(), camera_3d);
  EXPECT_EQ(info->canvas->mode(), CanvasMode::WorldSpace);
  EXPECT_LT(glm::distance(info->go->transform()->Position(), camera_3d->transform()->Position() + Vector3(0, 0, 10)),
            1e-3F);
  EXPECT_EQ(info->go->transform()->LocalScale(), Vector3(0.01F));

  // Without a canvas only the layer changes.
  info->canvas->DestroyNow();
  const Vector3 place = info->go->transform()->Position();
  UIUtils::SetPanelOnUI3DLayer(panel, {0, 0, 50}, 1);
  UIUtils::SetPanelOnUIOverLayer(panel);
  EXPECT_EQ(inner->layer, ObjLayer::UI_OverLayer);
  EXPECT_EQ(info->go->transform()->Position(), place);
  // Once hidden it has no canvas object to move.
  panel->Hide();
  ASSERT_TRUE(RunUntil([&] { return !panel->info(); }));
  UIUtils::SetPanelOnUI3DLayer(panel, {0, 0, 10}, 1);
  UIUtils::SetPanelOnUINormal(panel);
}

TEST_F(CommonMotion, AScreenPointFindsTheGroundThatTheMainCameraSeesThere) {
  const Vector2 screen = Screen::Size();
  EXPECT_FALSE(SceneUtils::Screen2Terrain(screen / 2.0F));
  const Weak<Camera> eye = SceneObject::Create("eye")->AddComponent<Camera>();
  CameraUtils::SetMainCamera(eye);
  // The ground lies where the upper quarter of the screen looks, 50 away.
  const Ray ray = eye->ScreenPointToRay({screen.x / 2, screen.y * 3 / 4});
  const Weak<SceneObject> ground = SceneObject::Create("ground");
  ground->AddComponent<BoxCollider>()->size = Vector3(2);
  ground->transform()->SetPosition(ray.PointAt(50));
  const struct {
    int layer;
    float distance;
    float from_top;
    bool hits;
  } cases[] = {{ObjLayer::Terrain, 50, 0.25F, true},
               {ObjLayer::ReceiveShadow, 50, 0.25F, true},
               {ObjLayer::Terrain, 50, 0.75F, false},
               {ObjLayer::Default, 50, 0.25F, false},
               {ObjLayer::Terrain, 1200, 0.25F, false}};
  for (const auto& [layer, distance, from_top, hits] : cases) {
    ground->layer = layer;
    ground->transform()->SetPosition(ray.PointAt(distance));
    const Optional<Vector3> point = SceneUtils::Screen2Terrain({screen.x / 2, screen.y * from_top});
    EXPECT_EQ(point.has_value(), hits) << layer << " " << distance << " " << from_top;
    if (point) EXPECT_LT(glm::distance(*point, ray.PointAt(distance)), 2);
  }
  CameraUtils::SetMainCamera(nullptr);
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
