#include <malloc.h>

#include "platform/canvas/canvas_group.h"
#include "platform/host/screen.h"
#include "platform/render/device/draw_list.h"
#include "platform/render/device/shared_page.h"
#include "platform/render/graphics.h"
#include "tests/platform/render/stage.h"
#include "tests/support/allocations.h"
#include "tests/support/pixels.h"

namespace dravik {
namespace {

using CanvasLayout = FrameTest;
using CanvasDrawing = PixelTest;
using stage::AddCanvas;
using stage::AddImage;

constexpr Rect kMiddle{-50, -50, 100, 100};
constexpr Rect kScreen{0, 0, 540, 960};

/// What the heap has handed out and not had back.
size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// A renderer's input, made beforehand so that giving it allocates only in the renderer.
struct Quads {
  explicit Quads(int count) {
    for (int i = 0; i < count; ++i) {
      for (int corner = 0; corner < 4; ++corner) {
        positions.emplace_back(i, corner, 0);
        colors.push_back(Color::White());
        uvs.emplace_back(corner % 2, corner / 2);
      }
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(i * 4 + corner);
    }
  }

  void GiveTo(CanvasRenderer& renderer) const {
    renderer.SetVertices(positions, colors, uvs);
    renderer.AddSubMesh(indices);
  }

  std::vector<Vector3> positions;
  std::vector<Color32> colors;
  std::vector<Vector2> uvs;
  std::vector<int32_t> indices;
};

TEST_F(CanvasLayout, ARootFillsItsCameraAndThenStaysStill) {
  const auto camera = stage::AddCamera();
  camera->orthographic_size = 1;
  camera->transform()->SetPosition({0, -5000, 0});
  const auto canvas = AddCanvas(camera, 200);
  canvas->set_scale_factor(0.5F);
  const auto rect = canvas->rectTransform();
  EXPECT_EQ(rect->Size(), Vector2(1080, 1920));
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint(rect->WorldCorners()[2]), Vector3(540, 960, 200)), 0.5F);

  const auto image = AddImage(canvas, kMiddle, Color::Red());
  EXPECT_TRUE(image->HasMoved());
  Step();
  const uint32_t version = rect->Version();
  Step(2);
  EXPECT_EQ(rect->Version(), version);
  EXPECT_FALSE(image->HasMoved());

  Screen::SetResolution(600, 800);
  Step();
  EXPECT_EQ(rect->Size(), Vector2(1200, 1600));
}

TEST_F(CanvasLayout, DepthsFollowTheTreeWithoutRasterising) {
  const auto canvas = AddCanvas();
  const auto first = AddImage(canvas, kMiddle, Color::Red());
  const auto last = AddImage(canvas, kMiddle, Color::Red());
  const auto empty_child = AddImage(first, kMiddle, Color::Red());
  empty_child->Clear();
  const auto depths = [&] {
    Step();
    return std::array{first->absolute_depth(), empty_child->absolute_depth(), last->absolute_depth()};
  };

  EXPECT_EQ(depths(), (std::array{0, 1, 2}));
  first->cull = true;
  EXPECT_EQ(depths(), (std::array{-1, 0, 1}));
  first->sceneObject()->SetActive(false);
  EXPECT_EQ(depths(), (std::array{-1, -1, 0}));
  canvas->set_enabled(false);
  EXPECT_EQ(depths(), (std::array{-1, -1, -1}));
}

TEST_F(CanvasDrawing, CanvasesSortAmongRenderersAndOverlaysComeLast) {
  const auto camera = stage::AddCamera();
  AddImage(AddCanvas(camera, 100), {0, 0, 100, 100}, Color::Red());
  const auto far = AddCanvas(camera, 300);
  AddImage(far, {-100, 0, 200, 100}, Color::Blue());
  stage::AddSquare({0, 50, -300}, 100, Color::Green(), "Particles/Alpha");
  const auto nested = AddImage(far, {80, 0, 20, 100}, Color::White())->AddComponent<Canvas>();
  AddImage(AddCanvas(), {-100, 0, 200, 10}, Color::Gray());

  Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(200, 530), IsColor(Color::Blue()));
  EXPECT_THAT(picture.At(250, 530), IsColor(Color::Green()));
  EXPECT_THAT(picture.At(290, 530), IsColor(Color::Red()));
  EXPECT_THAT(picture.At(360, 530), IsColor(Color::Red()));

  nested->override_sorting = true;
  nested->sorting_order = 1;
  picture = CaptureFrame();
  EXPECT_THAT(picture.At(360, 530), IsColor(Color::White()));
  EXPECT_THAT(picture.At(360, 485), IsColor(Color::Gray()));
  far->set_enabled(false);
  EXPECT_THAT(CaptureFrame().At(360, 530), IsColor(Color::Red()));
}

TEST_F(CanvasDrawing, ClipsInTheSpaceOfTheRoot) {
  const auto canvas = AddCanvas(stage::AddCamera());
  canvas->set_scale_factor(2);
  const auto image = AddImage(canvas, kMiddle, Color::Red());
  image->transform()->SetLocalPosition({20, 0, 0});
  image->EnableRectClipping({0, 10, 30, 100});

  const Picture picture = CaptureFrame();
  EXPECT_EQ(CountPixels(picture, {270, 500, 60, 80}, Color::Red()), 60 * 80);
  EXPECT_EQ(CountPixels(picture, kScreen, Color::Red()), 60 * 80);
}

TEST_F(CanvasDrawing, GroupsAndTheRenderersColourMultiply) {
  const auto canvas = AddCanvas();
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5F;
  const auto image = AddImage(canvas, kMiddle, Color::White());
  const auto group = image->AddComponent<CanvasGroup>();
  group->alpha = 0.5F;
  image->color = {1, 0, 1, 0.5F};
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor({32, 0, 32}));
  image->AddComponent<Canvas>()->override_sorting = true;
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor({32, 0, 32}));
  group->ignore_parent_groups = true;
  EXPECT_THAT(CaptureFrame().At(270, 480), IsColor({64, 0, 64}));
}

TEST_F(CanvasDrawing, BatchesAcrossTheTreeButNeverPastAnOverlap) {
  const auto canvas = AddCanvas();
  stage::AddLabelledGrid(canvas);
  const int64_t calls_before = Graphics::DrawCallCount();
  SavePicture(CaptureFrame(), "grid");
  EXPECT_EQ(Graphics::DrawCallCount() - calls_before, 2);

  const auto atlas = canvas->sceneObject()->Child(0)->GetComponent<CanvasRenderer>()->texture;
  AddImage(canvas, kMiddle, Color::White(), atlas);
  EXPECT_EQ(CountPixels(CaptureFrame(), {220, 430, 100, 100}, Color::Blue()), 100 * 100);
}

TEST_F(CanvasDrawing, MovesAPieceBackToTheEarliestBatchThatNothingInBetweenOverlaps) {
  // A row of cards, each a back and a rim from one texture with a face from another between them. Sharp textures
  // keep their own, so that the pieces keep two.
  const auto canvas = AddCanvas();
  const auto frames = New<ImageTexture>(4, 4, Color::White());
  const auto faces = New<ImageTexture>(4, 4, Color::Red());
  frames->filter = faces->filter = TextureFilter::Nearest;
  for (int card = 0; card < 5; ++card) {
    const float left = -250 + card * 100;
    AddImage(canvas, {left, 0, 90, 90}, Color::Blue(), frames);
    AddImage(canvas, {left + 10, 10, 70, 70}, Color::White(), faces);
    AddImage(canvas, {left + 30, 30, 30, 30}, Color::Green(), frames);
  }
  const int64_t calls_before = Graphics::DrawCallCount();
  const Picture picture = CaptureFrame();
  EXPECT_EQ(Graphics::DrawCallCount() - calls_before, 3);
  for (int card = 0; card < 5; ++card) {
    const int left = 20 + card * 100;
    EXPECT_THAT(picture.At(left + 5, 485), IsColor(Color::Blue())) << card;
    EXPECT_THAT(picture.At(left + 15, 495), IsColor(Color::Red())) << card;
    EXPECT_THAT(picture.At(left + 45, 525), IsColor(Color::Green())) << card;
  }
}

TEST_F(CanvasDrawing, SmallTexturesShareACallAndSampleAsThemselvesUpToTheirEdges) {
  // The faces of a row of cards have a texture each, between the back and the rim of their frames, whose texture
  // is sharp and so keeps its own.
  const auto canvas = AddCanvas();
  const auto frames = New<ImageTexture>(4, 4, Color::White());
  frames->filter = TextureFilter::Nearest;
  const std::array<Color, 5> colors{Color::Red(), Color::Green(), {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  std::vector<Ref<ImageTexture>> faces;
  for (int card = 0; card < 5; ++card) {
    const float left = -250 + card * 100;
    faces.push_back(New<ImageTexture>(4, 4, colors[card]));
    AddImage(canvas, {left, 0, 90, 90}, Color::Blue(), frames);
    AddImage(canvas, {left + 10, 10, 70, 70}, Color::White(), faces.back());
    AddImage(canvas, {left + 40, 40, 10, 10}, Color::Black(), frames);
  }
  // The page starts with four cells: the fifth face draws from its own texture until the page has grown.
  CaptureFrame();
  const int64_t calls_before = Graphics::DrawCallCount();
  Picture picture = CaptureFrame();
  EXPECT_EQ(Graphics::DrawCallCount() - calls_before, 3);
  for (int card = 0; card < 5; ++card) {
    const int left = 30 + card * 100;
    for (const auto [x, y] : {std::pair(0, 0), {69, 0}, {0, 69}, {69, 69}}) {
      EXPECT_THAT(picture.At(left + x, 490 + y), IsColor(colors[card])) << card << " at " << x << ", " << y;
    }
    EXPECT_THAT(picture.At(left - 5, 485), IsColor(Color::Blue())) << card;
    EXPECT_THAT(picture.At(left + 35, 525), IsColor(Color::Black())) << card;
  }

  faces[2]->Edit().At(3, 3) = Color::Blue();
  picture = CaptureFrame();
  EXPECT_THAT(picture.At(299, 559), IsColor(Color::Blue()));
  EXPECT_THAT(picture.At(230, 490), IsColor(colors[2]));
}

// Home draws three small textures, which take 1 MB on the device where the whole page would take 4.
TEST_F(CanvasDrawing, ThePageOfSmallTexturesGrowsOnlyForAFifthDrawnAtOnce) {
  const auto canvas = AddCanvas();
  const std::array<Color, 5> colors{Color::Red(), Color::Green(), Color::Blue(), {1, 1, 0}, {0, 1, 1}};
  std::vector<Ref<ImageTexture>> faces;
  const auto add_face = [&] {
    faces.push_back(New<ImageTexture>(4, 4, colors[faces.size()]));
    AddImage(canvas, {-250.0F + 100 * static_cast<float>(faces.size() - 1), 0, 90, 90}, Color::White(), faces.back());
  };
  const auto page_side = [&] { return SharedPage::Shared().PlaceOf(*faces[0])->page->width(); };
  const auto expect_faces = [&](const Picture& picture) {
    for (int face = 0; face < std::ssize(faces); ++face) {
      EXPECT_EQ(CountPixels(picture, {20.0F + 100 * face, 480, 90, 90}, colors[face]), 90 * 90) << face;
    }
  };

  for (int face = 0; face < 4; ++face) add_face();
  expect_faces(CaptureFrame());
  EXPECT_EQ(page_side(), SharedPage::kFirstSide);
  add_face();
  expect_faces(CaptureFrame());
  expect_faces(CaptureFrame());
  EXPECT_EQ(page_side(), SharedPage::kSide);
}

TEST_F(CanvasDrawing, TexturesThatCannotShareACopyDrawFromTheirOwn) {
  const auto canvas = AddCanvas();
  Picture halves(2, 1, Color::Red());
  halves.At(1, 0) = Color::Blue();
  // Beyond its edges a clamped texture repeats them, and a repeating one starts again.
  const auto clamped = New<ImageTexture>(halves);
  const auto repeating = New<ImageTexture>(halves);
  repeating->wrap = TextureWrap::Repeat;
  for (const auto& [texture, bottom] : {std::pair(clamped, 0), {repeating, 100}}) {
    GeometryBuffer quad;
    quad.AddQuad({-90, static_cast<float>(bottom), 180, 60}, {-1, 0, 3, 1}, Color::White());
    stage::AddGeometry(canvas, quad, texture);
  }
  // More small textures than the page has cells.
  std::vector<Ref<ImageTexture>> many;
  for (int i = 0; i < 20; ++i) {
    many.push_back(New<ImageTexture>(2, 2, Color32(i * 12, 255 - i * 12, 0)));
    AddImage(canvas, {-250 + i * 25.0F, -200, 20, 20}, Color::White(), many.back());
  }

  const Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(224, 510), IsColor(Color::Red()));
  EXPECT_THAT(picture.At(353, 510), IsColor(Color::Blue()));
  EXPECT_THAT(picture.At(224, 610), IsColor(Color::Blue(), 10));
  EXPECT_THAT(picture.At(314, 610), IsColor(Color::Red(), 10));
  for (int i = 0; i < 20; ++i) {
    EXPECT_THAT(picture.At(20 + i * 25, 280), IsColor(Color32(i * 12, 255 - i * 12, 0))) << i;
    EXPECT_THAT(picture.At(39 + i * 25, 299), IsColor(Color32(i * 12, 255 - i * 12, 0))) << i;
  }
}

TEST_F(CanvasDrawing, ShowsTextAlsoWhenGlyphsArriveLater) {
  const auto canvas = AddCanvas();
  stage::AddText(canvas, {-260, 460}, u"Dravik: <b>bold</b> <i>italic</i> <size=48>big</size>\nQuick fox 0123 %+×→★",
                 28);
  Step();
  stage::AddText(canvas, {-260, 300}, u"<color=#ff0000>英雄升级</color> Привет é", 40);

  const Picture picture = CaptureFrame();
  SavePicture(picture, "text");
  EXPECT_GT(CountPixels(picture, {0, 840, 540, 100}, Color::White()), 1500);
  EXPECT_GT(CountPixels(picture, {10, 732, 160, 48}, Color::Red()), 800);
  EXPECT_EQ(CountPixels(picture, {175, 0, 365, 960}, Color::Red()), 0);
}

// A card turning over shrinks to nothing along one axis and grows again mirrored: a scale below zero draws the picture
// reversed on that axis, however far it has turned, and on both axes turned half round.
TEST_F(CanvasDrawing, ANegativeScaleMirrorsThePicture) {
  const auto canvas = AddCanvas();
  const auto halves = New<ImageTexture>(2, 2, Color::Red());
  halves->filter = TextureFilter::Nearest;
  for (const int row : {0, 1}) halves->Edit().At(1, row) = Color::Green();  // Red on the left, green on the right.
  const auto image = AddImage(canvas, kMiddle, Color::White(), halves);
  const auto left_of_centre = [&] { return CaptureFrame().At(250, 480); };
  EXPECT_THAT(left_of_centre(), IsColor(Color::Red()));

  struct Row {
    Vector3 scale;
    Color32 left;
  };
  const Row rows[] = {{{-1, 1, 1}, Color::Green()},
                      {{-0.5F, 1, 1}, Color::Green()},
                      {{0.5F, 1, 1}, Color::Red()},
                      {{-1, -1, 1}, Color::Green()},
                      {{1, -1, 1}, Color::Red()}};
  for (const Row& row : rows) {
    image->transform()->SetLocalScale(row.scale);
    EXPECT_THAT(left_of_centre(), IsColor(row.left)) << row.scale.x << ", " << row.scale.y;
  }
}

// A still frame must not allocate, yet what moves in it can shift pieces from one batch to another, in each of the
// frame's views: what the list keeps must be bounded by the most that a view drew, not by the most that each batch
// held.
TEST_F(CanvasLayout, AViewOfNoMorePiecesThanBeforeDrawsWithoutAllocatingHoweverTheyFallIntoBatches) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  const auto many = New<Material>(Shader::Find("UI/Default"));
  const auto lone = New<Material>(Shader::Find("UI/Default"));
  GeometryBuffer quad;
  quad.AddQuad(Rect{-0.5F, -0.5F, 1, 1}, kUnitRect, Color::White());
  DrawList list;
  const auto draw = [&](bool lone_first) {
    const int64_t start = AllocationsSoFar();
    list.Begin(Matrix4(1), {0, 0, 540, 960});
    if (lone_first) list.Add({.geometry = quad.View(), .material = lone.get()}, Matrix4(1));
    for (int i = 0; i < 8; ++i) list.Add({.geometry = quad.View(), .material = many.get()}, Matrix4(1));
    if (!lone_first) list.Add({.geometry = quad.View(), .material = lone.get()}, Matrix4(1));
    list.Flush();
    return AllocationsSoFar() - start;
  };
  const int64_t calls_before = list.DrawCallCount();
  draw(false);
  EXPECT_EQ(draw(true), 0) << "the second batch now holds eight pieces where it held one";
  EXPECT_EQ(draw(false), 0);
  EXPECT_EQ(list.DrawCallCount() - calls_before, 6);
}

// The interface's pools hand their nodes from text to text: a renderer that kept the memory of the longest mesh it ever
// held would make the pools' memory creep up for as long as the game is played.
TEST_F(CanvasLayout, ARendererGivesBackTheMemoryOfALongMeshWhenTheNextIsFarShorterOrItIsCleared) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  const Quads long_mesh(20000);  // 1.9 MB of vertices and 0.5 MB of indices
  constexpr size_t kLongMeshBytes = 2'000'000;
  const auto renderer = SceneObject::CreateRect("text", AddCanvas()->sceneObject())->AddComponent<CanvasRenderer>();

  long_mesh.GiveTo(*renderer);
  size_t before = HeapInUse();
  Quads(3).GiveTo(*renderer);
  EXPECT_GT(before, HeapInUse() + kLongMeshBytes) << "a short text after a long one";
  long_mesh.GiveTo(*renderer);
  before = HeapInUse();
  renderer->Clear();
  EXPECT_GT(before, HeapInUse() + kLongMeshBytes) << "cleared, as for its pool";

  // Within four times the mesh the memory stays, so that a text that changes a little, or a pooled image, allocates
  // nothing; nor does an outlined countdown that passes a minute, from "3 minutes" to "2 minutes 59 seconds".
  const Quads ten(10);
  const Quads six(6);
  const Quads one(1);
  ten.GiveTo(*renderer);
  int64_t start = AllocationsSoFar();
  six.GiveTo(*renderer);
  ten.GiveTo(*renderer);
  EXPECT_EQ(AllocationsSoFar() - start, 0) << "ten quads, six and ten again";
  const Quads seconds(85);
  const Quads minutes(40);
  seconds.GiveTo(*renderer);
  start = AllocationsSoFar();
  minutes.GiveTo(*renderer);
  seconds.GiveTo(*renderer);
  EXPECT_EQ(AllocationsSoFar() - start, 0) << "85 quads, 40 and 85 again";
  one.GiveTo(*renderer);
  start = AllocationsSoFar();
  renderer->Clear();
  one.GiveTo(*renderer);
  EXPECT_EQ(AllocationsSoFar() - start, 0) << "a quad, cleared and given again";
}

}  // namespace
}  // namespace dravik
