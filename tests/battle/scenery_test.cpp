/*
 * Drives the battle's scenery components, camera moves, cut-ins, screen gestures and image
 * placement in small hand-built scenes. A test adds a component, steps frames or raises a static
 * event, then reads transforms, materials or recorded calls to see the effect. The static events
 * outlive a single test, so handlers that capture locals are cleared at the end, and components
 * are expected to drop their own listeners when destroyed. Expected positions are mostly round
 * numbers that can be worked out from the distances set up beforehand.
 */
#include "battle/scenery/camera_components.h"
#include "battle/scenery/fix_image_pos.h"
#include "battle/scenery/fix_skel_material.h"
#include "battle/scenery/light_maps.h"
#include "battle/scenery/partical_localize.h"
#include "battle/scenery/scene_components.h"
#include "battle/scenery/screen_handlers.h"
#include "battle/scenery/train.h"
#include "battle/skill/camera_focus_target.h"
#include "battle/skill/cut_in.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/render/materials/material.h"
#include "platform/render/materials/shader.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "tests/support/frames.h"
#include "tests/support/widgets.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/framework/tree/ui_tree_writer.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

using Scenery = FrameTest;

Weak<SceneObject> At(float z, const Weak<SceneObject>& parent) {
  const Weak<SceneObject> object = SceneObject::Create("node", parent);
  object->transform()->SetLocalPosition({0, 0, z});
  return object;
}

// Local z, so a child's value leaves out any movement of its parent.
float Z(const Weak<SceneObject>& object) { return object->transform()->LocalPosition().z; }

TEST_F(Scenery, AModelKeepsTheMaterialGivenItAndTakesItAlongWhenItGoes) {
  const Weak<SceneObject> model = SceneObject::Create("model");
  const Weak<MeshRenderer> renderer = model->AddComponent<MeshRenderer>();
  const auto own = New<Material>(Shader::Find("UI/Default"));
  model->AddComponent<FixSkelMaterial>()->InitSkel(renderer, own);
  // Something else replaces the material after InitSkel; one frame later the component must have
  // put its own back.
  renderer->set_material(New<Material>(Shader::Find("UI/Default")));
  Step();
  EXPECT_EQ(renderer->shared_material(), own);
  model->DestroyNow();
  // The component owns the material it was given, so destroying the model must retire it.
  EXPECT_TRUE(own->IsRetired());
}

TEST_F(Scenery, TheTrainsLandscapeAndCarsComeRoundAgain) {
  const auto land = SceneObject::Create();
  const auto backdrop = land->AddComponent<CarBgBehavior>();
  // Both pieces start at 0, and the component is expected to lay them out one Distance apart by
  // itself.
  backdrop->SceneNode = At(0, land);
  backdrop->SceneNode2 = At(0, land);
  backdrop->Distance = 30;
  const Weak<MeshRenderer> tree = At(7, backdrop->SceneNode)->AddComponent<MeshRenderer>();
  tree->lightmap_index = 3;
  tree->lightmap_scale_offset = {0.5F, 0.5F, 0.25F, 0};

  const auto train = SceneObject::Create();
  // Kept inactive while the cars are assigned, so the component is first enabled with all three in
  // place.
  train->SetActive(false);
  const auto cars = train->AddComponent<CarRootBehavior>();
  cars->Car1 = At(2, train);
  cars->Car2 = At(0, train);
  cars->Car3 = At(-2, train);
  train->SetActive(true);
  // The move covers 2.25 in 2 seconds, so the 2.25 seconds run below are enough to finish it.
  CarRootBehavior::EventColumnMove.Invoke(2.25F, 2);

  RunFor(2.25);
  EXPECT_NEAR(Z(land), -45, 0.5);
  // By now the land has gone 45 back, more than one Distance of 30, so the first piece has leapt
  // ahead by two: 0 + 2 x 30 = 60.
  EXPECT_EQ(Z(backdrop->SceneNode), 60);
  // The second piece lies at 30 and its copy of the tree keeps the offset of 7. Their sum is
  // checked because how it is split between parent and child does not matter.
  EXPECT_EQ(Z(backdrop->SceneNode2) + Z(backdrop->SceneNode2->Child(0)), 37);
  const Weak<MeshRenderer> copy = backdrop->SceneNode2->Child(0)->GetComponent<MeshRenderer>();
  ASSERT_TRUE(copy);  // The copy is lit by the same baked light.
  EXPECT_EQ(copy->lightmap_index, 3);
  EXPECT_EQ(copy->lightmap_scale_offset, Vector4(0.5F, 0.5F, 0.25F, 0));
  EXPECT_EQ(Z(train), -2.25F);
  // Cars stand 2 apart, so three of them span 6. Passing one car's length sends the first round to
  // the other end: 2 - 6 = -4, with 0.25 carried over.
  EXPECT_EQ(Z(cars->Car1), -4);

  // Enabled again, the cars still move once for each move; a move of no columns moves nothing.
  train->SetActive(false);
  train->SetActive(true);
  CarRootBehavior::EventColumnMove.Invoke(0, 0);
  Step(1);
  EXPECT_EQ(Z(train), -2.25F);
  for (int i = 0; i < 2; ++i) {
    CarRootBehavior::EventColumnMove.Invoke(1.125F, 0);
    Step(1);
  }
  EXPECT_EQ(Z(train), -4.5F);
  EXPECT_EQ(Z(cars->Car1), -4);
  EXPECT_EQ(Z(cars->Car2), -6);  // 0.25 + 2 x 1.125 passes one car's length.
  train->DestroyNow();
  // An event tests false once nobody listens, so this shows that the destroyed train has
  // unsubscribed.
  EXPECT_FALSE(CarRootBehavior::EventColumnMove);
}

TEST_F(Scenery, AnEffectShowsItsLanguageOrElseEnglish) {
  const auto effect = SceneObject::Create();
  const auto english = SceneObject::Create("en", effect), japanese = SceneObject::Create("ja", effect);
  ParticalLocalize::Lang = "ja";
  effect->AddComponent<ParticalLocalize>();
  EXPECT_TRUE(japanese->IsActiveSelf() && !english->IsActiveSelf());
  // No child is named ko, so English must be shown. The language is read on enabling, hence the
  // switch off and on.
  ParticalLocalize::Lang = "ko";
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_TRUE(english->IsActiveSelf() && !japanese->IsActiveSelf());
}

TEST_F(Scenery, ARoomsFogAndObjectLastOnlyWhileItsCameraDraws) {
  const auto room = SceneObject::Create()->AddComponent<RoomConfig>();
  room->activeWhenRender = SceneObject::Create();
  room->settings = New<MyRenderSettings>();
  room->settings->fog = true;
  // The camera's callbacks are called by hand in the order of a drawn frame: cull, before
  // rendering, after rendering.
  room->OnPreCull();
  room->OnPreRender();
  EXPECT_TRUE(Scene::atmosphere().fog && room->activeWhenRender->IsActiveSelf());
  room->OnPostRender();
  EXPECT_FALSE(Scene::atmosphere().fog || room->activeWhenRender->IsActiveSelf());
}

TEST_F(Scenery, CapturedLightMapsApplyToModelsOfTheSameNumber) {
  // The source is named as a numbered duplicate of 607 and stands under the only angle that
  // exists, so the lookup has to ignore the suffix.
  SceneObject::Create("607 (2)", SceneObject::Create("angle30"))->AddComponent<MeshRenderer>()->lightmap_index = 1;
  const auto info = SceneObject::Create()->AddComponent<ItemLightMapInfo>();
  const ExpectedErrors missing_angles;
  info->RefreshLightMap();
  // One error for each angle without an object in the scene; angle30 is the one found.
  EXPECT_EQ(missing_angles.Count(), 8);

  const auto model = SceneObject::Create("607")->AddComponent<MeshRenderer>();
  info->SetLightMap(model->sceneObject(), LightMapAngleType::angle0, 3);
  // Nothing was captured for angle0, so the model keeps its unset index.
  EXPECT_EQ(model->lightmap_index, -1);
  info->SetLightMap(model->sceneObject(), LightMapAngleType::angle30, 3);
  // The captured index is added to the given offset: 1 + 3 = 4.
  EXPECT_EQ(model->lightmap_index, 4);
}

TEST_F(Scenery, ACloseUpComesBackToWhereTheCameraStoodAndAResetEndsTheMove) {
  const auto rig = SceneObject::Create("rig");
  // The rig stands away from the origin, so world and local positions differ and a mix-up between
  // them would show.
  rig->transform()->SetPosition({0, 0, -10});
  const auto camera = SceneObject::Create("camera", rig);
  camera->transform()->SetLocalPosition({0, 5, 0});
  const Weak<CameraFocusTarget> focus = camera->AddComponent<CameraFocusTarget>();
  focus->target = SceneObject::Create("target")->transform();
  const auto at = [&] { return camera->transform()->Position(); };
  const auto is_near = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3F; };
  const Vector3 home(0, 5, -10);
  // 17 back from a point 1 above the target, looking along z turned 12 degrees down and then 90 degrees round.
  const float tilt = glm::radians(12.0F);
  // Comes to about (-16.63, 4.53, 0): 17 x cos 12° is 16.63 and 17 x sin 12° is 3.53, added to the
  // height of 1.
  const Vector3 close_up = Vector3(0, 1, 0) - 17.0F * Vector3(std::cos(tilt), -std::sin(tilt), 0);

  focus->StartFoucus();
  // A second start while the close-up is active is a usage error, and it must not disturb the move
  // already under way.
  EXPECT_THROW(focus->StartFoucus(), UsageError);
  RunFor(0.6);
  EXPECT_TRUE(is_near(at(), close_up)) << at().x << "," << at().y << "," << at().z;
  EXPECT_FALSE(focus->Reseted());

  // Turned back half way, it goes close again; its way home is still the first one.
  focus->StopFoucus();
  RunFor(0.1);
  focus->StartFoucus();
  RunFor(0.6);
  focus->StopFoucus();
  RunFor(0.6);
  // The second start happened away from home. Had it recorded that spot as the way back, the
  // camera would end up there instead.
  EXPECT_TRUE(is_near(at(), home));
  EXPECT_TRUE(focus->Reseted());
  EXPECT_THROW(focus->StopFoucus(), UsageError);

  focus->StartFoucus();
  RunFor(0.1);
  // A reset in mid-move puts the camera home at once, without waiting for a return move.
  focus->CheckReseted();
  EXPECT_TRUE(is_near(at(), home) && focus->Reseted());
  RunFor(0.6);
  EXPECT_TRUE(is_near(at(), home)) << "The move went on after the reset";

  // Without a target nothing begins, so there is nothing to return from either.
  focus->target = nullptr;
  {
    const ExpectedErrors errors;
    focus->StartFoucus();
    EXPECT_TRUE(errors.Has("target is null"));
  }
  RunFor(0.6);
  EXPECT_TRUE(is_near(at(), home) && focus->Reseted());
  EXPECT_THROW(focus->StopFoucus(), UsageError);
}

/// A clip of a second that does nothing.
Ref<AnimationClip> Clip(std::string name) {
  const auto clip = New<AnimationClip>();
  clip->name = std::move(name);
  // The event at one second is all the clip holds, and so what gives it its length.
  clip->AddEvent({1, "Nothing", {}});
  return clip;
}

TEST_F(Scenery, AWavePlaysEachListedPartsOwnClipAndTheOpeningRestartsEveryDefaultClip) {
  const auto scene = SceneObject::Create("scene");
  const Weak<SceneCameraEventHandle> waves = scene->AddComponent<SceneCameraEventHandle>();
  Array<Weak<ClipPlayer>> parts;
  for (const char* name : {"gate", "tower"}) {
    const Weak<ClipPlayer> part = SceneObject::Create(name, scene)->AddComponent<ClipPlayer>();
    // Automatic play is off, so a part found playing can only have been started by the components
    // under test.
    part->play_automatically = false;
    part->default_clip = Clip(Format("{0}_idle", name));
    part->AddClip(part->default_clip);
    parts.push_back(part);
  }
  parts[0]->AddClip(Clip("gate_wave02"));
  parts[1]->AddClip(Clip("tower_wave01"));
  // The empty entry checks that a gap in the list is passed over and the parts after it are still
  // handled.
  waves->Anims = {parts[0], nullptr, parts[1]};

  waves->OnWave(2);
  // The clip's name is built from the part's own name and the wave number in two digits.
  EXPECT_TRUE(parts[0]->IsPlaying("gate_wave02"));
  EXPECT_FALSE(parts[1]->IsPlaying());  // It has no clip for the second wave.

  scene->AddComponent<SceneObjAnimRoot>();
  scene->SetActive(false);
  scene->SetActive(true);  // Enabled again, it still listens once.
  // Half of the gate's one-second clip is over, so the opening has to interrupt it rather than
  // follow it.
  RunFor(0.5);
  SceneObjAnimRoot::OnFightSceneStart.Invoke();
  EXPECT_TRUE(parts[0]->IsPlaying("gate_idle"));
  EXPECT_TRUE(parts[1]->IsPlaying("tower_idle"));
  scene->DestroyNow();
  EXPECT_FALSE(SceneObjAnimRoot::OnFightSceneStart);
}

TEST_F(Scenery, ARenderQueueIsSetOnTheSharedMaterialOnlyWhenGivenAndDifferent) {
  const int standard = New<Material>()->render_queue();
  // Each pair is the queue asked for and the custom_queue expected, where -1 means untouched. Zero
  // counts as not given, and asking for the standard queue changes nothing.
  for (const auto& [queue, set] : {std::pair{0, -1}, {standard, -1}, {standard + 100, standard + 100}}) {
    const auto material = New<Material>();
    const Weak<MeshRenderer> other = SceneObject::Create("other")->AddComponent<MeshRenderer>();
    other->set_material(material);
    const auto fixed = SceneObject::Create("fixed");
    fixed->AddComponent<MeshRenderer>()->set_material(material);
    fixed->AddComponent<FixRenderQueue>()->RenderQueue = queue;
    Step();
    EXPECT_EQ(material->custom_queue, set) << queue;
    EXPECT_EQ(other->RenderQueue(), set < 0 ? standard : set) << queue;  // Every user of the material follows.
  }
}

TEST_F(Scenery, ACutInsCameraFilmsFightersOverTheBattleAndAPreviewRunsEveryMarker) {
  Array<std::string> raised;
  // These events are static and the handlers write to a local array, so all four are cleared at
  // the end of the test.
  CutInCamera::EventCutInCameraLoaded.Add(Unowned([&](Weak<Camera>) { raised.push_back("camera"); }));
  CutInEffect::EventCutInEffect.Add(Unowned([&](const CutInEffect& e) { raised.push_back(ToText(e.effect_id)); }));
  CutInRole::EventOnCutinRole.Add(Unowned([&](const CutInRole& role) { raised.push_back(role.anim); }));
  CutInRole::EventCutinRolePlayAnim.Add(Unowned([&](const CutInRole&) { raised.push_back("enabled"); }));

  const auto room = SceneObject::Create("cut_in");
  const Weak<CutInPreview> preview = room->AddComponent<CutInPreview>();
  const auto lens = SceneObject::Create("camera", room);
  const Weak<Camera> camera = lens->AddComponent<Camera>();
  lens->AddComponent<CutInCamera>();
  SceneObject::Create("effect", room)->AddComponent<CutInEffect>()->effect_id = 7;
  SceneObject::Create("role", room)->AddComponent<CutInRole>();
  // Adding the role raises its enabling event right away, while the other markers stay silent
  // until the preview runs.
  EXPECT_EQ(raised, Array<std::string>{"enabled"});

  preview->RunCutIn();
  // The order among the markers is left open, but each must be raised exactly once, and the role
  // must not be enabled a second time.
  EXPECT_THAT(raised, testing::UnorderedElementsAre("enabled", "camera", "7", "skill"));
  EXPECT_EQ(camera->culling_mask, 118489088);  // Fighters, highlighted ones and their effects.
  EXPECT_EQ(camera->clear_mode, CameraClear::Depth);
  EXPECT_EQ(camera->depth, 33);
  EXPECT_EQ(camera->far_clip, 30);
  EXPECT_EQ(camera->background_color.a, 0);

  for (auto* event : {&CutInRole::EventOnCutinRole, &CutInRole::EventCutinRolePlayAnim}) event->Clear();
  CutInCamera::EventCutInCameraLoaded.Clear();
  CutInEffect::EventCutInEffect.Clear();
}

using ScreenHandlers = WidgetTest;

TEST_F(ScreenHandlers, TwoFingersZoomOnlyWhileTheyMoveAndDragNothing) {
  Array<float> zooms;
  ScaleScreenHandler::EventScaleScreen.Add(Unowned([&](float zoom) { zooms.push_back(zoom); }));
  int drags = 0, ends = 0;
  TouchScreenHandler::EventOnBeginDrag.Add(Unowned([&](PointerEventData&) { ++drags; }));
  TouchScreenHandler::EventOnScreenEndDrag.Add(Unowned([&] { ++ends; }));
  SceneObject::Create("pinch")->AddComponent<ScaleScreenHandler>();
  const Weak<TouchScreenHandler> touch = Add<TouchScreenHandler>("touch");

  InputQueue::SetFinger(1, {100, 100}, true);
  InputQueue::SetFinger(2, {300, 100}, true);
  Step(3);
  EXPECT_THAT(zooms, testing::IsEmpty());  // Fingers that stay where they landed zoom nothing.
  PointerEventData event;
  touch->OnBeginDrag(event);
  // The begin was held back, but the end must get through, or a listener whose drag began with one
  // finger would never hear that it is over.
  touch->OnEndDrag(event);
  EXPECT_EQ(drags, 0);
  EXPECT_EQ(ends, 1);  // A drag that a second finger joined still ends.

  // Measured from where they landed, so the first spread already counts.
  InputQueue::SetFinger(2, {400, 100}, true);
  Step();
  ASSERT_EQ(zooms.size(), 1);
  // The fingers were 200 apart and are now 300, so the spread is 100. It is scaled by 5 over the
  // screen's width.
  EXPECT_FLOAT_EQ(zooms[0], 100.0F * 5 / Screen::Size().x);
  InputQueue::SetFinger(2, {400, 100}, false);
  Step(2);
  touch->OnBeginDrag(event);
  EXPECT_EQ(drags, 1);  // One finger is left.
  // The fingers are now 50 apart. Measured against the last pinch's 300 this would count as a
  // large zoom, so the old distance must have been forgotten.
  InputQueue::SetFinger(2, {150, 100}, true);
  Step(2);
  EXPECT_EQ(zooms.size(), 1);  // A new pinch starts from its own landing.
  InputQueue::ReleaseAll();

  ScaleScreenHandler::EventScaleScreen.Clear();
  TouchScreenHandler::EventOnBeginDrag.Clear();
  TouchScreenHandler::EventOnScreenEndDrag.Clear();
}

using ImagePlacement = WidgetTest;

void Place(const Weak<RawImage>& image, Vector2 pos, float turn, Rect uv) {
  image->rectTransform()->SetAnchoredPosition(pos);
  // The size follows from the position, so (10, 20) gives (50, 60) and a restored place can be
  // checked for both.
  image->rectTransform()->SetSizeDelta(pos + Vector2(40));
  image->rectTransform()->SetLocalEulerAngles({0, 0, turn});
  image->set_uvRect(uv);
}

void Show(const Weak<RawImage>& image, std::string_view texture) {
  // Each call makes a new texture object, so a place can only be found again by the texture's
  // name.
  image->set_texture(widget_stage::Named<Texture>(New<ImageTexture>(2, 2), std::string(texture)));
}

TEST_F(ImagePlacement, EachTextureHasItsPlaceKeptInTheTreeAndAnyOtherTheDefaultOnceThereIsOne) {
  const auto image = Add<RawImage>("portrait");
  const Weak<FixImagePos> fix = image->AddComponent<FixImagePos>();
  {
    const ExpectedErrors errors;
    // With no texture there is no name to save under, so an error is logged.
    fix->SaveConfig();
    EXPECT_TRUE(errors.Has("当前节点没有图片"));
  }
  Show(image, "hero_a");
  Place(image, {10, 20}, 15, {0, 0, 0.5F, 1});
  fix->SaveConfig();
  Place(image, {0, 0}, 0, {0, 0, 1, 1});

  // Without a default a new texture leaves the image where it is.
  Show(image, "hero_b");
  Step();
  // This texture has a saved place, but without a default even that is not followed, and the image
  // stays at (0, 0).
  Show(image, "hero_a");
  Step();
  EXPECT_EQ(image->rectTransform()->AnchoredPosition(), Vector2(0, 0));
  // Stores the present placing, (0, 0) without a turn, as the default for textures without a place
  // of their own.
  fix->SaveDefault();

  const Weak<SceneObject> copy =
      UIHelper::Build(UIHelper::Load(WriteUITree({{"m", image->sceneObject()}})), "", canvas->GetComponent<UIState>());
  const Weak<FixImagePos> loaded = copy->GetComponent<FixImagePos>();
  const Weak<RawImage> shown = copy->GetComponent<RawImage>();
  ASSERT_TRUE(loaded && loaded->HaveInit());
  EXPECT_TRUE(loaded->FixPosFromInfo("hero_a"));
  EXPECT_EQ(shown->rectTransform()->AnchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(shown->rectTransform()->SizeDelta(), Vector2(50, 60));
  EXPECT_NEAR(shown->rectTransform()->LocalEulerAngles().z, 15, 1e-3);
  EXPECT_EQ(shown->uvRect(), Rect(0, 0, 0.5F, 1));
  // False means that the texture has no place of its own; the default is still applied, as the
  // next check shows.
  EXPECT_FALSE(loaded->FixPosFromInfo("hero_c"));
  EXPECT_EQ(shown->rectTransform()->AnchoredPosition(), Vector2(0, 0));

  copy->DestroyNow();

  // With a default, each new texture is followed in the next frame.
  Show(image, "hero_b");
  Step();
  Show(image, "hero_a");
  Step();
  EXPECT_EQ(image->rectTransform()->AnchoredPosition(), Vector2(10, 20));
  Show(image, "hero_b");
  Step();
  EXPECT_EQ(image->rectTransform()->AnchoredPosition(), Vector2(0, 0));
}

}  // namespace
}  // namespace dravik
