#include <malloc.h>

#include <fstream>

#include "platform/bundle/bundle.h"
#include "platform/bundle/bundle_writer.h"
#include "platform/render/device/programs.h"
#include "platform/render/device/shared_page.h"
#include "platform/render/graphics.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "tests/platform/render/stage.h"
#include "tests/support/pixels.h"

namespace dravik {
namespace {

using CameraGeometry = FrameTest;
using CameraDrawing = PixelTest;
using stage::AddCamera;
using stage::AddSquare;

/// The address sanitizer holds freed memory back before reusing it, so that the process's memory then grows whatever
/// the code keeps.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFreedMemoryIsHeldBack = true;
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif

/// The process's own memory, in megabytes, as the system counts it.
double OwnMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "RssAnon:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// What the heap holds, in megabytes, leaving out what it keeps for reuse.
double HeapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// Red at the lower left, green at the lower right, blue at the upper left, transparent at the upper right.
Ref<ImageTexture> CornerTexture() {
  const auto texture = New<ImageTexture>(2, 2);
  texture->filter = TextureFilter::Nearest;
  texture->Edit().At(0, 0) = Color::Red();
  texture->Edit().At(1, 0) = Color::Green();
  texture->Edit().At(0, 1) = Color::Blue();
  return texture;
}

TEST_F(CameraGeometry, ConvertsBetweenWorldScreenAndRays) {
  const auto camera = AddCamera();
  camera->viewport = {0, 0.5F, 1, 0.5F};
  camera->orthographic = false;
  camera->field_of_view = 90;
  camera->transform()->SetPosition({0, 0, 0});
  camera->transform()->SetEulerAngles({0, 90, 0});

  // Looking along +x, the right hand is -z; at distance 10 the view is 20 high and 480 pixels.
  const Vector3 point(10, 5, -5);
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint(point), Vector3(390, 840, 10)), 0.01F);
  EXPECT_LT(glm::distance(camera->ScreenToWorldPoint({390, 840, 10}), point), 0.01F);
  const Ray ray = camera->ScreenPointToRay({390, 840});
  EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.01F);
}

TEST_F(CameraDrawing, StacksCamerasByDepthWithTheirLayersAndViewports) {
  const auto top = AddCamera(5, CameraClear::Depth);
  top->culling_mask = 1 << 8;
  const auto bottom = AddCamera(1);
  bottom->culling_mask = 1;
  bottom->background_color = Color::Blue();
  const auto inset = AddCamera(9);
  inset->culling_mask = 0;
  inset->viewport = {0, 0, 0.1F, 0.1F};
  inset->background_color = Color::White();
  AddSquare({0, 0, 0}, 200, Color::Red());
  AddSquare({100, 0, 300}, 100, Color::Green())->sceneObject()->layer = 8;

  const Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(250, 480), IsColor(Color::Red()));
  EXPECT_THAT(picture.At(350, 480), IsColor(Color::Green())) << "farther, but before a later camera";
  EXPECT_THAT(picture.At(53, 95), IsColor(Color::White()));
  EXPECT_THAT(picture.At(54, 96), IsColor(Color::Blue()));
}

TEST_F(CameraDrawing, SortsTransparentThingsAndHidesThemBehindSolidOnes) {
  AddCamera()->orthographic = false;
  const auto near = AddSquare({0, 0, -10}, 100, Color::Red().WithAlpha(0.5F), "Sprites/Default");
  const auto far = AddSquare({0, 0, 10}, 100, Color::Green(), "Sprites/Default");
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor({128, 127, 0}));
  far->sorting_order = 1;
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor(Color::Green()));

  const auto wall = AddSquare({0, 0, 0}, 100, Color::Blue());
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor({128, 0, 127}));
  wall->transform()->SetEulerAngles({0, 180, 0});
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor(Color::Green())) << "a back face is culled";
}

TEST_F(CameraDrawing, OnlyTheSceneryIsInAmbientLightAndFog) {
  AddCamera()->orthographic = false;
  AddSquare({-100, 0, 0}, 100, Color::White());
  AddSquare({100, 0, 0}, 100, Color::White(), "Sprites/Default");
  AddSquare({-100, 150, 0}, 100, Color::White(), "Scene/SelfLit");
  Atmosphere& atmosphere = Scene::atmosphere();
  atmosphere.ambient_light = Color::Red();
  atmosphere.fog = true;
  atmosphere.fog_color = Color::Blue();
  atmosphere.fog_start = 400;
  atmosphere.fog_end = 800;

  const Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(100, 480), IsColor({191, 0, 64}));
  EXPECT_THAT(picture.At(440, 480), IsColor(Color::White()));
  EXPECT_THAT(picture.At(100, 730), IsColor(Color::White())) << "a solid thing that lights itself";
}

/// A renderer's light map multiplies its colour, read from its own part of the map; an index outside the table
/// leaves it unlit.
TEST_F(CameraDrawing, ALightMapShadesWhatUsesIt) {
  AddCamera();
  const Weak<MeshRenderer> lit = AddSquare({-100, 0, 0}, 100, Color::White());
  const Weak<MeshRenderer> unlit = AddSquare({100, 0, 0}, 100, Color::White());
  Renderer::lightmaps = {{CornerTexture()}};
  lit->lightmap_index = 0;
  lit->lightmap_scale_offset = {0.5F, 0.5F, 0.5F, 0};  // The lower right quarter: green.
  unlit->lightmap_index = 1;

  const Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(170, 480), IsColor(Color::Green()));
  EXPECT_THAT(picture.At(370, 480), IsColor(Color::White()));
  Renderer::lightmaps.clear();
}

/// A plain texture of one colour.
Ref<ImageTexture> Plain(Color32 color) {
  const auto texture = New<ImageTexture>(1, 1);
  texture->Edit().At(0, 0) = color;
  return texture;
}

/// In the directional mode a direction map weighs the light by how much the surface faces its direction; without
/// the mode, or without normals, the colour map alone shades.
TEST_F(CameraDrawing, ADirectionMapCountsOnlyInTheDirectionalMode) {
  AddCamera();
  const Weak<MeshRenderer> facing = AddSquare({-150, 0, 0}, 80, Color::White());
  const Weak<MeshRenderer> from_side = AddSquare({0, 0, 0}, 80, Color::White());
  const Weak<MeshRenderer> from_behind = AddSquare({150, 0, 0}, 80, Color::White());
  const Weak<MeshRenderer> no_normals = AddSquare({0, 150, 0}, 80, Color::White());
  no_normals->mesh = Mesh::Quad();
  no_normals->mesh->normals.clear();
  const Ref<Texture> grey = Plain({128, 128, 128, 255});
  // Towards the camera (-z), from the side (+x), from behind (+z); all of the light directed.
  Renderer::lightmaps = {
      {grey, Plain({128, 128, 0, 255})}, {grey, Plain({255, 128, 128, 255})}, {grey, Plain({128, 128, 255, 255})}};
  facing->lightmap_index = 0;
  from_side->lightmap_index = 1;
  from_behind->lightmap_index = 2;
  no_normals->lightmap_index = 0;
  const auto at = [](const Picture& picture, Vector2 point) { return picture.At(point.x, point.y); };
  const Vector2 facing_at(120, 480), from_side_at(270, 480), from_behind_at(420, 480), no_normals_at(270, 630);

  Renderer::lightmapsMode = LightmapsMode::CombinedDirectional;
  Picture picture = CaptureFrame();
  EXPECT_THAT(at(picture, facing_at), IsColor({192, 192, 192}, 3)) << "one and a half times the colour";
  EXPECT_THAT(at(picture, from_side_at), IsColor({64, 64, 64}, 3));
  EXPECT_THAT(at(picture, from_behind_at), IsColor(Color::Black(), 3)) << "no light from behind";
  EXPECT_THAT(at(picture, no_normals_at), IsColor({128, 128, 128}, 3));

  Renderer::lightmapsMode = LightmapsMode::NonDirectional;
  picture = CaptureFrame();
  for (const Vector2& point : {facing_at, from_side_at, from_behind_at, no_normals_at})
    EXPECT_THAT(at(picture, point), IsColor({128, 128, 128}, 3));
  Renderer::lightmaps.clear();
  Renderer::lightmapsMode = LightmapsMode::CombinedDirectional;
}

/// After the warm-up no frame compiles a program: here scenery lit by light maps with their directions, textured
/// and plain, in fog and out of it, as a battle's is.
TEST_F(CameraDrawing, AfterTheWarmUpALitSceneCompilesNothing) {
  AddCamera()->orthographic = false;
  const Weak<MeshRenderer> textured = AddSquare({-100, 0, 0}, 80, Color::White());
  textured->shared_material()->main_texture = CornerTexture();
  const Weak<MeshRenderer> plain = AddSquare({100, 0, 0}, 80, Color::White());
  Renderer::lightmaps = {{Plain({128, 128, 128, 255}), Plain({128, 128, 0, 255})}};
  textured->lightmap_index = plain->lightmap_index = 0;
  Renderer::lightmapsMode = LightmapsMode::CombinedDirectional;
  Shader::WarmUpAll();

  const int compiled = Programs::CompiledCount();
  for (const bool fog : {false, true}) {
    Scene::atmosphere().fog = fog;
    CaptureFrame();
  }
  EXPECT_EQ(Programs::CompiledCount(), compiled);
  Scene::atmosphere().fog = false;
  Renderer::lightmaps.clear();
}

TEST_F(CameraDrawing, TheWarmUpGivesBackTheCompilersStateAndALaterProgramStillCompiles) {
  if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back";
  const auto draw = [](std::string_view shader, std::string_view keyword) {
    const auto material = New<Material>(Shader::Find(shader));
    material->main_texture = CornerTexture();
    if (!keyword.empty()) material->EnableKeyword(keyword);
    const Graphics::TargetScope target(New<RenderTexture>(32, 32));
    Graphics::Clear(true, true, Color::White());
    Graphics::DrawQuad(*material);
    return Graphics::ReadPixels();
  };
  EXPECT_THAT(draw("UI/Default", "").At(4, 4), IsColor(Color::Red()));
  malloc_trim(0);
  const double before = OwnMegabytes();
  Shader::WarmUpAll();
  // As the entry's end does.
  malloc_trim(0);
  // On the software rasteriser the compiler's state, made with the first program, is some 6 MB, more than the programs
  // that the warm-up adds hold: given back, the process holds a little less after the warm-up than before it.
  EXPECT_LT(OwnMegabytes() - before, 2);

  // Scrolling in grey is none of the programs in common use: the compiler comes back for it.
  const int compiled = Programs::CompiledCount();
  Material::SetGlobalFloat("_UI_UVAnim_SpeedX", 0);
  Material::SetGlobalFloat("_UI_UVAnim_TilingX", 2);
  EXPECT_THAT(draw("UI/UV Anim", "GRAY").At(20, 4), IsColor({76, 76, 76}));
  EXPECT_EQ(Programs::CompiledCount(), compiled + 1);
}

TEST(Cube, EveryFaceLooksOutAsTheQuadLooksAtItsViewer) {
  const auto facing = [](const Ref<Mesh>& mesh, int triangle) {
    const auto& p = mesh->positions;
    const auto& i = mesh->sub_meshes[0];
    const Vector3 a = p[i[triangle * 3]], b = p[i[triangle * 3 + 1]], c = p[i[triangle * 3 + 2]];
    return glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0F);
  };
  // The quad faces a viewer on its -z side.
  EXPECT_LT(glm::dot(glm::cross(Mesh::Quad()->positions[1] - Mesh::Quad()->positions[0],
                                Mesh::Quad()->positions[2] - Mesh::Quad()->positions[0]),
                     Vector3(0, 0, 1)),
            0);
  const Ref<Mesh> cube = Mesh::Cube();
  ASSERT_EQ(cube->TriangleCount(), 12);
  for (int triangle = 0; triangle < 12; ++triangle) EXPECT_GT(facing(cube, triangle), 0) << triangle;
  for (const Vector3& corner : cube->positions) EXPECT_EQ(glm::abs(corner), Vector3(0.5F)) << ToText(corner);
}

TEST_F(CameraDrawing, OwnMaterialsLeaveTheSharedOneAlone) {
  AddCamera();
  const auto left = AddSquare({-100, 0, 0}, 100, Color::Red());
  const auto right = left->sceneObject()->Clone()->GetComponent<Renderer>();
  right->transform()->SetPosition({100, 0, 0});
  right->material()->EnableKeyword("_TRANSPARENT");
  right->AnimateProperty("material._Color.a", 0.5F);

  const Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(170, 480), IsColor(Color::Red()));
  EXPECT_THAT(picture.At(370, 480), IsColor({128, 0, 0}));
}

TEST_F(CameraDrawing, DrawsSpritesAndLines) {
  AddCamera();
  const auto sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
  sprite->sprite = New<Sprite>(CornerTexture());
  sprite->sprite->pixels_per_unit = 0.02F;
  sprite->flip_x = true;
  const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
  line->positions = {{-100, 200, 0}, {100, 200, 0}};
  line->width_multiplier = 10;

  const Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(300, 450), IsColor(Color::Red()));
  EXPECT_THAT(picture.At(300, 510), IsColor(Color::Blue()));
  EXPECT_THAT(picture.At(240, 510), IsColor(Color::Black()));
  EXPECT_EQ(CountPixels(picture, {0, 600, 540, 200}, Color::White()), 200 * 10);
}

TEST_F(CameraDrawing, ATextureTargetIsReadBackAndShownInTheSameFrame) {
  const auto screen = AddCamera(0);
  screen->culling_mask = 0;
  const auto room = AddCamera(1);
  room->target_texture = New<RenderTexture>(64, 64);
  room->background_color = Color::Clear();
  AddSquare({0, 240, 0}, 480, Color::Red());
  stage::AddImage(stage::AddCanvas(), {0, 0, 64, 64}, Color::White(), room->target_texture);

  EXPECT_EQ(CountPixels(CaptureFrame(), {270, 512, 64, 32}, Color::Red()), 32 * 32);
  const Graphics::TargetScope target(room->target_texture);
  EXPECT_THAT(Graphics::ReadPixels().At(32, 48), IsColor(Color::Red()));
  EXPECT_THAT(Graphics::ReadPixels().At(32, 16), IsColor(Color::Clear()));
  Graphics::DrawQuad(*New<Material>(Shader::Find("SM/fix_color_mask")));
  EXPECT_THAT(Graphics::ReadPixels().At(32, 16), IsColor(Color::Black()));
}

TEST_F(CameraDrawing, FramesThatNothingReadsBackLetTheDeviceFreeWhatTheyDrew) {
  if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back";
  AddCamera();
  for (int i = 0; i < 400; ++i) AddSquare({i % 20 * 25 - 250, i / 20 * 45 - 450, 0}, 20, Color::Red());
  Step(20);
  const double before = OwnMegabytes();
  Step(400);
  // The software rasteriser keeps each frame's vertices until it is told to draw them: 70 MB in these frames.
  EXPECT_LT(OwnMegabytes() - before, 25);
}

TEST_F(CameraDrawing, TheDeviceAloneHoldsTheInflatedPixelsOfATextureFromABundle) {
  constexpr int kSide = 2048;  // 16 MB of pixels.
  BundleWriter writer;
  writer.Add("big", "ImageTexture", ImageTexture::Describe(Picture(kSide, kSide, Color::Green())));
  const Ref<ImageTexture> texture = Bundle::OpenMemory(writer.Finish())->Load<ImageTexture>("big");
  AddCamera();
  const auto sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
  sprite->sprite = New<Sprite>(texture);
  sprite->sprite->pixels_per_unit = kSide / 200.0F;

  const double before = HeapMegabytes();
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor(Color::Green()));
  // 16 MB on the device, 2 MB for the screen's picture; a second copy of the texture would be 16 MB more.
  EXPECT_LT(HeapMegabytes() - before, 32);
  EXPECT_THAT(texture->picture().At(5, 5), IsColor(Color::Green()));
}

TEST_F(CameraDrawing, ATextureThatNoFrameDrawsLeavesTheDeviceUntilItIsDrawnAgain) {
  // Every frame is drawn, as the game's frames are, and not only those captured.
  Graphics::SetRasterising(true);
  BundleWriter writer;
  // Larger than the textures that share a page, so that it is drawn from its own copy.
  writer.Add("packed", "ImageTexture", ImageTexture::Describe(Picture(512, 512, Color::Green())));
  // A small one is drawn from its copy on the shared page, which lives on the device alone.
  writer.Add("small", "ImageTexture", ImageTexture::Describe(Picture(64, 64, Color::Blue())));
  const Ref<Bundle> bundle = Bundle::OpenMemory(writer.Finish());
  const Ref<ImageTexture> texture = bundle->Load<ImageTexture>("packed");
  const Ref<ImageTexture> small = bundle->Load<ImageTexture>("small");
  AddCamera();
  const auto sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
  sprite->sprite = New<Sprite>(texture);
  sprite->sprite->pixels_per_unit = 512 / 200.0F;
  const auto small_sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
  small_sprite->sprite = New<Sprite>(small);
  small_sprite->sprite->pixels_per_unit = 64 / 100.0F;
  small_sprite->transform()->SetPosition({0, 300, 0});
  // What was drawn into a texture exists on the device alone, and stays however long nothing draws it.
  const auto drawn_into = New<RenderTexture>(32, 32, 0);
  Graphics::Blit(CornerTexture(), drawn_into);

  const auto shown = [&] {
    const Picture picture = CaptureFrame();
    EXPECT_THAT(picture.At(270, 480), IsColor(Color::Green()));
    EXPECT_THAT(picture.At(270, 780), IsColor(Color::Blue()));
  };
  shown();
  const Texture* page = SharedPage::Shared().PlaceOf(*small)->page;
  RunFor(Texture::kIdleSeconds + 2);
  EXPECT_TRUE(texture->IsOnDevice());
  EXPECT_TRUE(page->IsOnDevice());
  EXPECT_FALSE(small->IsOnDevice());
  sprite->sceneObject()->SetActive(false);
  small_sprite->sceneObject()->SetActive(false);
  RunFor(Texture::kIdleSeconds + 2);
  EXPECT_FALSE(texture->IsOnDevice());
  EXPECT_FALSE(page->IsOnDevice());
  sprite->sceneObject()->SetActive(true);
  small_sprite->sceneObject()->SetActive(true);
  shown();
  EXPECT_TRUE(drawn_into->IsOnDevice());
  const Graphics::TargetScope target(drawn_into);
  EXPECT_THAT(Graphics::ReadPixels().At(4, 4), IsColor(Color::Red()));
}

TEST_F(CameraDrawing, BlitAndFilesKeepThePictureUpright) {
  const auto copy = New<RenderTexture>(32, 32, 0);
  Graphics::Blit(CornerTexture(), copy);
  const Graphics::TargetScope target(copy);
  const Picture picture = Graphics::ReadPixels();
  for (const Bytes& file : {picture.EncodeToPng(), picture.EncodeToJpeg(100)}) {
    EXPECT_THAT(Picture::Decode(file).At(4, 4), IsColor(Color::Red()));
    EXPECT_THAT(Picture::Decode(file).At(4, 28), IsColor(Color::Blue()));
  }
  EXPECT_THROW(Picture::Decode(Hex("89 50 4e 47 00")), FormatError);
}

TEST_F(CameraDrawing, EffectsOfTheShaders) {
  Shader::WarmUpAll();
  const auto draw = [](std::string_view shader, const std::function<void(Material&)>& set_up) {
    const auto material = New<Material>(Shader::Find(shader));
    material->main_texture = CornerTexture();
    set_up(*material);
    const Graphics::TargetScope target(New<RenderTexture>(32, 32));
    Graphics::Clear(true, true, Color::White());
    Graphics::DrawQuad(*material);
    return Graphics::ReadPixels();
  };

  EXPECT_THAT(draw("UI/Default", [](Material& m) { m.EnableKeyword("GRAY"); }).At(4, 4), IsColor({76, 76, 76}));
  EXPECT_THAT(draw("no such shader", [](Material&) {}).At(4, 4), IsColor({255, 0, 255}));

  const Picture masked = draw("UI/Default", [](Material& m) {
    m.EnableKeyword("MASK");
    m.SetTexture("_MaskTex", CornerTexture());
    m.SetTextureOffset("_MaskTex", {0, 0.5F});
  });
  EXPECT_THAT(masked.At(4, 4), IsColor(Color::Red()));
  EXPECT_THAT(masked.At(28, 4), IsColor(Color::White()));

  // Still, whatever speed the windows' own scrolling set.
  Material::SetGlobalFloat("_UI_UVAnim_SpeedX", 0);
  Material::SetGlobalFloat("_UI_UVAnim_TilingX", 2);
  EXPECT_THAT(draw("UI/UV Anim", [](Material&) {}).At(20, 4), IsColor(Color::Red()));

  const Picture spotlight =
      draw("UI/GUIDE", [](Material& m) { m.floats = {{"_CenterX", 0.25F}, {"_CenterY", 0.75F}, {"_Radius", 0.2F}}; });
  EXPECT_THAT(spotlight.At(8, 24), IsColor(Color::White()));
  EXPECT_THAT(spotlight.At(24, 8), IsColor({77, 77, 77}));
}

}  // namespace
}  // namespace dravik
