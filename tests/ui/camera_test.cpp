/*
 * Enters a battle or a town with a bare camera rig and checks which cameras then draw, in what
 * order and through what view. It also follows the scene camera as it gives way to a still
 * picture, comes back when it moves, and rests behind a full-screen panel. The fixture hands its
 * rig and main camera to the control, and a test enters a scene before it looks at the result.
 * Most expectations compare one string of depths and culling masks, so an extra or missing camera
 * shows up at once.
 */
#include "battle/control/panels/scene_capture_panel.h"
#include "battle/director/battle.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "features/story/scenario_control.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/scene/scene.h"
#include "resource/managers/performance_manager.h"
#include "tests/support/near.h"
#include "tests/ui/framework/panel_fixture.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/camera/camera_utils.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

// The members at the end of the class are built before the constructor's body runs, so the body
// can already use them. The rig has to stay declared before the main camera, which is created
// under it.
class Cameras : public PanelFixture {
 protected:
  Cameras() {
    // The panel that shows the picture of a resting scene.
    const Weak<SceneObject> root = widget_stage::AddNode(nullptr, "scene_capture_panel", {});
    // The test below finds this image by the name "capture" and reads its texture to see whether a
    // picture is shown.
    widget_stage::AddWidget<RawImage>(root, "capture", {0, 0, 100, 100});
    AddFile("ui/ui_scene_capture_panel.da0", WriteUITree({{"scene_capture_panel", root}}));
    root->DestroyNow();
    PluginMM::scene = New<SceneControl>();
    PluginMM::scenario = New<ScenarioControl>();
    PluginMM::camera = control;
    control->OnAppInit();
    main->sceneObject()->tag = "MainCamera";
    // The height of 0.1 is one that no test expects back: entering a battle has to stretch the
    // view up to the top of the screen.
    main->viewport = {0, 0.5F, 1, 0.1F};
  }

  // The game keeps the picture's panel for the whole run; the next test starts without it.
  ~Cameras() override {
    // Bound by reference, so that the assignment clears the global itself and not a copy. It is
    // null after a test that showed no picture.
    if (Ref<SceneCapturePanel>& kept = detail::g_one_panel<SceneCapturePanel>) {
      kept->Hide();
      kept = nullptr;
    }
  }

  // InitCamera takes no arguments, so the scene's row must be in the model before the call. A
  // render_rt of 1 marks a scene that is never captured.
  void Enter(int32_t scene_sort_id, int32_t render_rt = 0) {
    const auto scene = PluginMM::scene->model->SceneBase = New<entity::SceneBase>();
    scene->scene_sort_id = scene_sort_id;
    scene->render_rt = render_rt;
    control->InitCamera();
  }

  /// The cameras that draw, in their order.
  static std::string Stack() {
    // Sorting by depth makes the text independent of the order in which the cameras were created.
    // An entry "30:32" is a camera at depth 30 that draws only layer 5, as 32 is 1 << 5.
    Array<Camera*> cameras = Camera::All();
    cameras.Sort([](Camera* a, Camera* b) { return a->depth < b->depth; });
    Array<std::string> entries;
    for (Camera* camera : cameras) entries.push_back(Format("{0}:{1}", camera->depth, camera->culling_mask));
    return Join(entries, " ");
  }

  static constexpr int32_t kTown = 1;
  static constexpr int32_t kBattle = 13;
  const Ref<CameraControl> control = New<CameraControl>();
  const Weak<SceneObject> rig = SceneObject::Create("rig");
  const Weak<Camera> main = SceneObject::Create("main", rig)->AddComponent<Camera>();
};

TEST_F(Cameras, ABattleStacksSceneFightersAndPanels) {
  Enter(kBattle);
  EXPECT_EQ(Stack(), "0:2653201 2:268435456 4:102105090 10:536870912 30:32 34:134217728");
  EXPECT_EQ(control->ObjCamera()->sceneObject()->Path(), "rig/shock_node/main/obj_camera");
  EXPECT_EQ(control->CameraRoot, rig);
  // The bottom edge stays at 0.5 and the height grows from the fixture's 0.1 to 0.5, so the view
  // ends at 1.
  EXPECT_EQ(control->ObjCamera()->viewport, (Rect{0, 0.5F, 1, 0.5F}));
  EXPECT_EQ(control->ObjCamera()->field_of_view, 22);
  EXPECT_EQ(control->UICameraFightPanel()->transform()->Position(), control->UICamera()->transform()->Position());

  control->ShowHightCamera(true);
  // The new camera at depth 12 takes layers 25 and 26 from the one at depth 4, whose mask falls by
  // 100663296, and draws layer 24 as well: 117440512 is the sum of the three bits.
  EXPECT_EQ(Stack(), "0:2653201 2:268435456 4:1441794 10:536870912 12:117440512 30:32 34:134217728");
}

TEST_F(Cameras, ABattleSceneIsAPictureWhileItsCameraRestsAndLiveWhileItMoves) {
  Scene::atmosphere().fog = true;
  Enter(kBattle);
  // Preparing is a task of its own and has to be finished before the panel is shown.
  Finish(control->PrepareCapturePanel());
  control->ShowCapturePanel();
  const Ref<Task> watch = New<Task>(true);
  watch->Start(control->CheckCameraCapture());
  const Weak<ClipPlayer> root_clips = control->CameraRoot->GetComponent<ClipPlayer>();
  const Ref<AnimationClip> clip = New<AnimationClip>();
  // Long enough that the clip is still playing when the frame after Play is checked.
  clip->length = 10;
  root_clips->default_clip = clip;
  // The signs of a picture have to agree: the camera is off, it has a target texture, the fog is
  // off, and the panel holds a texture exactly then. Each call checks the panel too, so a
  // half-made switch fails in either direction.
  const auto captured = [&] {
    const bool pictured = !main->enabled() && main->target_texture && !Scene::atmosphere().fog;
    EXPECT_EQ(pictured, !!FindOne<SceneCapturePanel>()->FindChild<RawImage>("capture")->texture()) << "panel";
    return pictured;
  };
  EXPECT_TRUE(captured());

  root_clips->Play();
  Step();
  EXPECT_FALSE(captured()) << "the camera moves";
  EXPECT_EQ(main->viewport, (Rect{0, 0.5F, 1, 0.5F}));
  EXPECT_TRUE(Scene::atmosphere().fog);
  root_clips->Stop();
  Step();
  EXPECT_TRUE(captured());

  // A balance test presents nothing, so the picture is left as it is.
  fight::Battle::IsFightTesting = true;
  root_clips->Play();
  Step();
  EXPECT_TRUE(captured());
  fight::Battle::IsFightTesting = false;
  root_clips->Stop();

  // The battle's end makes the scene live again.
  watch->Stop();
  // No frame is stepped in between: stopping the task must itself undo the capture.
  EXPECT_FALSE(captured());
  EXPECT_FALSE(main->target_texture);
  EXPECT_TRUE(Scene::atmosphere().fog);
}

TEST_F(Cameras, ASceneThatHasToBeDrawnLiveIsNeverCaptured) {
  Enter(kBattle, 1);
  Finish(control->PrepareCapturePanel());
  control->ShowCapturePanel();
  const Ref<Task> watch = New<Task>(true);
  watch->Start(control->CheckCameraCapture());
  // Gives the watch many frames in which it could wrongly take the picture.
  RunFor(0.5);
  EXPECT_TRUE(main->enabled());
  EXPECT_FALSE(main->target_texture);
  watch->Stop();
}

TEST_F(Cameras, ATallScreenRaisesAndWidensTheView) {
  // The resolution has to be set before Enter, since the view is worked out while the scene's
  // cameras are set up.
  Screen::SetResolution(1080, 2400);
  main->viewport.y = 0.25F;
  Enter(kBattle);
  // The bottom edge rises by 0.05 and the top stays at 1, so the height shrinks by the same
  // amount. The field of view grows from the 22 degrees of the battle test above.
  EXPECT_FLOAT_EQ(main->viewport.y, 0.3F);
  EXPECT_FLOAT_EQ(main->viewport.yMax(), 1);
  EXPECT_NEAR(control->ObjCamera()->field_of_view, 25.352, 0.01);
  EXPECT_THAT(control->ObjCamera()->transform()->LocalPosition(), IsNear(0, 0.894, 0));
}

TEST_F(Cameras, AFullScreenPanelRestsTheTownAfterASecond) {
  control->InitMcityCamera();
  control->SetMcityCameraEnable(true);
  Enter(kTown);
  // Mask -1 draws every layer. The fighters' cameras are absent, and the mask that a battle draws
  // at depth 34 is drawn at 35 here.
  EXPECT_EQ(Stack(), "0:-1 30:32 32:256 35:134217728");
  // The switches of the fighters' camera find none in the town.
  for (int index : {0, 1, 4, 5}) control->DEBUG_HIDE_CAMERA("", index);
  EXPECT_EQ(Stack(), "0:-1 30:32 32:256 35:134217728");

  // Static, so the lambda needs no capture and the flag outlives the test, should the callback be
  // kept.
  static bool covered = true;
  PerformanceManager::AddFullScreenPanel([] { return covered; });
  PluginMM::is_init_app = true;
  // The frame rate shows the moment of the switch: still 40 after 0.9 seconds covered, 60 after
  // 1.1. Uncovering needs no such wait and takes one frame.
  RunFor(0.9);
  EXPECT_EQ(HostClock::TargetFrameRate(), 40);
  RunFor(0.2);
  EXPECT_EQ(HostClock::TargetFrameRate(), 60);
  covered = false;
  Step();
  EXPECT_EQ(HostClock::TargetFrameRate(), 40);
  EXPECT_TRUE(main->enabled());
}

TEST_F(Cameras, UtilitiesWorkOnTheCameraTheyAreGiven) {
  // Asked before a main camera is set, the call answers with the origin.
  EXPECT_THAT(CameraUtils::World2ScreenPos({0, 0, 5}), IsNear(0, 0));
  CameraUtils::SetMainCamera(main);
  CameraUtils::CameraLookAt(main, {1, 2, 3}, {1, 2, 1});
  EXPECT_THAT(CameraUtils::World2ScreenPos({1, 2, 3}), IsNear(480, 320));
  // The last argument of CameraLookAt is not the place where the camera ends up: (1, 2, 1) lies 2
  // from the target, the camera 4.586.
  EXPECT_NEAR(glm::distance(main->transform()->Position(), Vector3(1, 2, 3)), 4.586, 0.01);
}

}  // namespace
}  // namespace dravik
