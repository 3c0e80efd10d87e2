/*
 * Puts images, effects and masks on a test canvas, runs frames and checks the outcome, mostly as
 * the vertices, materials, alpha and clip rectangles that the canvas renderers hold, and in two
 * tests as pixels of a captured frame. A mesh is rebuilt when a frame runs, so the tests step
 * between changing a widget and reading its vertices. A plain quad lists its corners as lower
 * left, upper left, upper right, lower right, so its vertices 0 and 2 give its whole extent.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/render/materials/material.h"
#include "platform/render/materials/shader.h"
#include "tests/support/pixels.h"
#include "tests/support/widgets.h"
#include "ui/widgets/effects/alpha_effects.h"
#include "ui/widgets/effects/border_effect.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/graphic/graphic_assets.h"
#include "ui/widgets/image/curve_image.h"
#include "ui/widgets/image/empty_image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/image/raw_image_anims.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {
namespace {

using testing::ElementsAre;

class Widgets : public WidgetTest {
 protected:
  using WidgetTest::WidgetTest;

  // The span does not own the vertices, so take it again after a Step that may rebuild the mesh.
  static std::span<const Vertex> Vertices(const Weak<Graphic>& graphic) { return graphic->canvasRenderer().vertices(); }
  /// 30 x 30: a red border of 10 around a blue centre.
  static Ref<Sprite> Frame() {
    Picture picture(30, 30, Color::Red());
    for (int i = 0; i < 100; ++i) picture.At(10 + i % 10, 10 + i / 10) = Color::Blue();
    const auto texture = New<ImageTexture>(std::move(picture));
    // Nearest keeps red and blue from blending where the sprite is stretched; the sheet test
    // counts pixels by colour and needs hard borders.
    texture->filter = TextureFilter::Nearest;
    return New<Sprite>(texture, Rect{0, 0, 30, 30}, Vector4(10));
  }
};

class Drawn : public Widgets {
 protected:
  Drawn() : Widgets(HostOptions::Display::kOffscreen) {}
};

// One image goes through the cases in turn, so each case sets all four fill values. What an origin
// means depends on the method: for Radial360, 2 is the top. There 0.375 of a turn is three
// eighths, the first three marks clockwise and the last three the other way.
TEST_F(Drawn, FillsSweepFromTheirOriginInTheirDirection) {
  // The eighths of the square that are covered, clockwise from the one right of the top's middle.
  const struct {
    SpriteGeometry::Fill fill;
    std::string_view eighths;
  } cases[] = {
      {{FillMethod::Horizontal, 0.5F, 1, true}, "####...."},  {{FillMethod::Vertical, 0.5F, 0, true}, "..####.."},
      {{FillMethod::Radial90, 0.5F, 0, true}, "#....###"},    {{FillMethod::Radial90, 0.5F, 1, false}, "...####."},
      {{FillMethod::Radial180, 0.5F, 0, true}, "....####"},   {{FillMethod::Radial180, 0.5F, 1, false}, "..####.."},
      {{FillMethod::Radial360, 0.375F, 2, true}, "###....."}, {{FillMethod::Radial360, 0.375F, 2, false}, ".....###"},
      {{FillMethod::Radial360, 0.125F, 0, true}, "....#..."}, {{FillMethod::Radial360, 0.625F, 1, true}, "..#####."},
      {{FillMethod::Radial360, 0, 0, true}, "........"},      {{FillMethod::Radial90, 1, 3, true}, "########"}};
  const auto image = Add("fill");
  image->set_sprite(New<Sprite>(ImageTexture::White()));
  image->set_type(ImageDrawType::Filled);
  image->set_color(Color::Green());
  for (const auto& [fill, eighths] : cases) {
    image->set_fillMethod(fill.method);
    image->set_fillAmount(fill.amount);
    image->set_fillOrigin(fill.origin);
    image->set_fillClockwise(fill.clockwise);
    Picture picture = CaptureFrame();
    std::string seen;
    for (int i = 0; i < 8; ++i) {
      // The samples lie 22.5 degrees off the axes and diagonals, so none falls on the edge of a
      // fill. For i = 0 the pixel is (65, 87), right of the top's middle, with y growing upwards.
      const float angle = (i + 0.5F) * kPi / 4;
      seen +=
          picture.At(50 + RoundToInt(40 * std::sin(angle)), 50 + RoundToInt(40 * std::cos(angle))).g > 200 ? '#' : '.';
    }
    EXPECT_EQ(seen, eighths) << EnumName(fill.method) << " from " << fill.origin;
  }
}

// Widgets lie in cells with gaps of 10 between them, so no count takes in a neighbour's pixels.
// The filled image, the gradient, the fade and the curve are not counted and appear only in the
// saved picture.
TEST_F(Drawn, ASheetOfImagesEffectsAndMasks) {
  const auto framed = [&](const Rect& area, ImageDrawType type, const Weak<SceneObject>& parent = nullptr) {
    const auto image = Add("image", area, parent);
    image->set_sprite(Frame());
    image->set_type(type);
    image->set_fillCenter(true);
    return image;
  };
  framed({10, 10, 100, 60}, ImageDrawType::Sliced);
  framed({120, 10, 100, 60}, ImageDrawType::Sliced)->set_fillCenter(false);
  framed({230, 10, 95, 55}, ImageDrawType::Tiled);
  framed({340, 10, 100, 60}, ImageDrawType::Simple)->set_preserveAspect(true);
  framed({10, 80, 100, 60}, ImageDrawType::Sliced)->AddComponent<ClipSlider>()->SetValue(0.5F);
  framed({120, 80, 100, 60}, ImageDrawType::Sliced25)->set_show_type(GraphicShowType::Gray);
  const auto outline = framed({235, 85, 90, 50}, ImageDrawType::Sliced)->AddComponent<Outline>();
  outline->set_effectColor(Color::Red());
  outline->set_effectDistance({4, 4});
  framed({340, 80, 100, 60}, ImageDrawType::Filled)->set_fillAmount(0.7F);
  const auto mask = widget_stage::AddNode(canvas, "mask", {10, 150, 50, 60});
  mask->AddComponent<RectMask2D>();
  framed({0, 0, 100, 60}, ImageDrawType::Sliced, mask);
  Add("gradient", {120, 150, 100, 60})->AddComponent<Gradient>()->SetEndColor(Color::Green());
  Add<FadeRawImage>("fade", {230, 150, 100, 60})->set_texture(Frame()->texture);
  Add<BorderEffect>("border", {345, 155, 90, 50})->texture = ImageTexture::White();
  const auto curve = Add<CurveImage>("curve", {10, 220, 200, 60});
  curve->set_sprite(Frame());
  curve->set_curve(Curve::EaseInOut(0, -1, 1, 1));

  const Picture picture = CaptureFrame();
  SavePicture(picture, "widgets");
  // The counts follow from the border of 10. A sliced 100 x 60 image has 80 x 40 blue. Keeping the
  // aspect leaves a 60 x 60 square, the sprite doubled, so 20 x 20 blue. The clipped half is 50 x
  // 60 with three borders left: 40 x 40 blue and 3000 - 1600 = 1400 red. The outline spreads 90 x
  // 50 by 4 on each side to 98 x 58, around a centre of 70 x 30.
  const struct {
    Rect area;
    Color color;
    int pixels;
  } expected[] = {{{10, 10, 100, 60}, Color::Blue(), 80 * 40},
                  {{120, 10, 100, 60}, Color::Blue(), 0},
                  {{120, 10, 100, 60}, Color::Red(), 2800},
                  {{230, 10, 100, 60}, Color::Blue(), 75 * 35},
                  {{340, 10, 100, 60}, Color::Blue(), 20 * 20},
                  {{10, 80, 100, 60}, Color::Blue(), 40 * 40},
                  {{10, 80, 100, 60}, Color::Red(), 1400},
                  {{120, 80, 100, 60}, Color::Red(), 0},
                  {{230, 80, 100, 60}, Color::Red(), 98 * 58 - 70 * 30},
                  {{10, 150, 100, 60}, Color::Blue(), 40 * 40},
                  {{340, 150, 100, 60}, Color::White(), 100 * 60 - 80 * 40}};
  for (const auto& [area, color, pixels] : expected)
    EXPECT_EQ(CountPixels(picture, area, color), pixels) << area.x << "," << area.y;
}

// The 25 quads are stored column by column, so 20 vertices on is the next column and 4 on the next
// row. A width of 100 is split into 10, 35, 10, 35 and 10. In a height of 25 the two borders leave
// 5, less than the middle's 10, so the middle shrinks to 5 and the stretched rows beside it have
// no height.
TEST_F(Widgets, Sliced25KeepsTheMiddleOfEachEdgeAtItsSize) {
  const auto image = Add("image", {0, 0, 100, 25});
  image->set_sprite(Frame());
  image->set_type(ImageDrawType::Sliced25);
  Step();
  const auto vertices = Vertices(image);
  ASSERT_EQ(vertices.size(), 100);
  std::vector<float> columns, rows;
  for (int i = 0; i < 5; ++i) columns.push_back(vertices[i * 20].position.x);
  for (int i = 0; i < 5; ++i) rows.push_back(vertices[i * 4].position.y);
  EXPECT_THAT(columns, ElementsAre(-50, -40, -5, 5, 40));
  EXPECT_THAT(rows, ElementsAre(-12.5, -2.5, -2.5, 2.5, 2.5));
  // The stretched column has the same u on both sides: one line of texels is drawn out over its
  // width.
  EXPECT_EQ(vertices[20].uv.x, vertices[22].uv.x);
}

TEST_F(Widgets, AnImageWithoutASpriteIsAnInvisibleAreaAndItsSizeFollowsTheSprite) {
  const auto image = Add("image", {0, 0, 100, 25});
  image->set_color(Color::Clear());
  Step();
  EXPECT_TRUE(Vertices(image).empty());
  image->set_color(Color::White().WithAlpha(0.01F));
  Step();
  EXPECT_EQ(Vertices(image).size(), 4);
  EXPECT_EQ(image->GetBestSize(0), 0);

  // A new fill method puts the origin back to 0, so the 2 set for the radial fill does not carry
  // over; an amount above 1 is clamped.
  image->set_fillMethod(FillMethod::Radial90);
  image->set_fillOrigin(2);
  image->set_fillMethod(FillMethod::Horizontal);
  EXPECT_EQ(image->fillOrigin(), 0);
  image->set_fillAmount(1.5F);
  EXPECT_EQ(image->fillAmount(), 1);

  // Simple and filled images want the whole sprite; the sliced kinds only its borders.
  const auto sprite = New<Sprite>(Frame()->texture, Rect{0, 0, 30, 30}, Vector4(0, 10, 0, 5));
  // At 50 pixels per unit a texel takes two canvas units, so a width of 30 asks for 60. Sliced25
  // counts borders alone: none across, and 2 * (10 + 5) = 30 in height.
  sprite->pixels_per_unit = 50;
  image->set_sprite(sprite);
  EXPECT_EQ(image->GetBestSize(0), 60);
  image->set_type(ImageDrawType::Sliced25);
  EXPECT_EQ(image->GetBestSize(0), 0);
  EXPECT_EQ(image->GetBestSize(1), 30);
  // Without borders across, each row is one piece of the full width and the whole breadth of the texture.
  Step();
  const auto vertices = Vertices(image);
  ASSERT_EQ(vertices.size(), 100);
  for (int column = 0; column < 4; ++column) EXPECT_EQ(vertices[column * 20 + 2].position.x, -50) << column;
  EXPECT_EQ(vertices[80].position.x, -50);
  EXPECT_EQ(vertices[82].position.x, 50);
  EXPECT_EQ(vertices[80].uv.x, 0);
  EXPECT_EQ(vertices[82].uv.x, 1);
}

// The shown range cuts the texture with the quad instead of squeezing it; a range turned round is empty.
TEST_F(Widgets, AClipSliderCutsItsTextureAndDropsWhatLiesOutsideItsRange) {
  const auto image = Add("image", {0, 0, 200, 50});
  image->set_sprite(New<Sprite>(ImageTexture::White()));
  const auto clip = image->AddComponent<ClipSlider>();
  // Returns the left and right ends of the quad and their u; an empty list means that no quad was
  // built, as opposed to one without width.
  const auto edges = [&] {
    Step();
    const auto vertices = Vertices(image);
    if (vertices.empty()) return std::vector<float>{};
    return std::vector{vertices[0].position.x, vertices[2].position.x, vertices[0].uv.x, vertices[2].uv.x};
  };
  const auto are = [](std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(1e-4F), std::move(expected));
  };
  clip->SetValue(0.5F);
  EXPECT_THAT(edges(), are({-100, 0, 0, 0.5F}));
  clip->SetValues(0.25F, 1);
  EXPECT_THAT(edges(), are({-50, 100, 0.25F, 1}));
  // Turned round, the range closes at its start: both ends lie at -100 + 0.3 * 200 = -40, and the
  // quad remains with no width. The range from 1 to 1 builds no quad.
  clip->SetValues(0.3F, 0.2F);
  EXPECT_THAT(edges(), are({-40, -40, 0.3F, 0.3F}));
  clip->SetValues(1, 1);
  EXPECT_THAT(edges(), testing::IsEmpty());
}

// Anchors spread from 0 to 1 tie the size to the parent's, so SetNativeSize has to bring them
// together for the size to stand by itself. The sprite's 30 x 15 at 50 pixels per unit gives 60 x
// 30; a raw image takes its texels one to one.
TEST_F(Widgets, ANativeSizeLeavesTheStretchAndTakesTheSpriteOrTheShownTexels) {
  const auto stretched = [&](const Weak<Graphic>& graphic) {
    graphic->rectTransform()->SetAnchorMin({0, 0});
    graphic->rectTransform()->SetAnchorMax({1, 1});
  };
  const auto image = Add("image");
  stretched(image);
  const auto sprite = New<Sprite>(Frame()->texture, Rect{0, 0, 30, 15});
  sprite->pixels_per_unit = 50;
  image->set_sprite(sprite);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->AnchorMax(), Vector2(0));
  EXPECT_EQ(image->rectTransform()->Size(), Vector2(60, 30));

  // Half of 101 texels is 50 (halves round to the even neighbour).
  const auto raw = Add<RawImage>("raw");
  stretched(raw);
  raw->set_texture(New<ImageTexture>(101, 100));
  raw->set_uvRect({0, 0, 0.5F, 1});
  raw->SetNativeSize();
  EXPECT_EQ(raw->rectTransform()->Size(), Vector2(50, 100));
  // A negative size draws nothing.
  raw->rectTransform()->SetSize(0, -10);
  Step();
  EXPECT_TRUE(Vertices(raw).empty());
}

// The shadow is added first but has to run last, since it copies the eight vertices that the
// tiling and the gradient leave. Vertices 8 to 15 are the copies, and the indices begin with 8, so
// they are drawn first and lie behind. The distance of 1000 is held to 600: the corner at -125
// lands at 475.
TEST_F(Widgets, EffectsRunByOrderAndTheirCopiesLieBehind) {
  const auto image = Add("image", {0, 0, 250, 100});
  image->AddComponent<Shadow>()->set_effectDistance({1000, -2});
  image->AddComponent<Gradient>()->SetEndColor(Color::Red());
  image->AddComponent<Tiling>();
  Step();
  const auto vertices = Vertices(image);
  ASSERT_EQ(vertices.size(), 16);
  EXPECT_EQ(vertices[6].position, Vector3(125, 50, 0));
  EXPECT_EQ(vertices[6].color, Color32(Color::Red()));
  EXPECT_EQ(vertices[8].position, Vector3(475, -52, 0));
  EXPECT_EQ(vertices[10].color, Color32(0, 0, 0, 128));
  EXPECT_EQ(image->canvasRenderer().SubMesh(0).indices[0], 8);

  image->set_color(Color::Clear());
  Step();
  EXPECT_TRUE(Vertices(image).empty());
}

TEST_F(Widgets, TheShowTypeChoosesTheMaterialAndAFadeOfNoTimeStopsTheRunningOne) {
  const auto image = Add("image");
  const auto own = New<Material>(Shader::Find("UI/Default"));
  image->set_material(own);
  Step();
  const auto shown = [&] { return image->canvasRenderer().GetMaterial(0); };
  EXPECT_EQ(shown(), own);
  image->set_show_type(GraphicShowType::Gray);
  Step();
  EXPECT_EQ(shown(), GraphicAssets::grayGraphicMaterial());
  image->set_show_type(GraphicShowType::Default);
  Step();
  EXPECT_EQ(shown(), own);
  // The same colour leaves the node alone; a material, even the same one, marks it.
  image->set_color(image->color());
  EXPECT_FALSE(image->state()->IsGraphicDirty());
  image->set_material(own);
  EXPECT_TRUE(image->state()->IsGraphicDirty());

  image->CrossFadeAlpha(0, 1, true);
  RunFor(0.3);
  EXPECT_GT(image->canvasRenderer().alpha(), 0.5F);
  EXPECT_LT(image->canvasRenderer().alpha(), 1);
  // A time of 0 sets the alpha without waiting for a frame. Were the earlier fade still running,
  // it would move the alpha off 0.25 in the next 0.3 seconds. Fades act on the renderer's alpha,
  // so the image's colour stays white.
  image->CrossFadeAlpha(0.25F, 0, true);
  EXPECT_EQ(image->canvasRenderer().alpha(), 0.25F);
  RunFor(0.3);
  EXPECT_EQ(image->canvasRenderer().alpha(), 0.25F);
  EXPECT_EQ(image->color(), Color::White());
}

// The 20 vertices are the original quad and four copies, one for each pairing of signs; the glow
// adds none. The original keeps vertices 0 to 3, yet the indices begin with 4, which puts the
// copies behind it.
TEST_F(Widgets, AnOutlineCopiesInFourDirectionsBehindAndAPulseTurnsWholeDegreesASecond) {
  const auto image = Add("image", {0, 0, 20, 20});
  image->AddComponent<Outline>()->set_effectDistance({2, 3});
  image->AddComponent<Glow>();
  Step();
  const auto vertices = Vertices(image);
  ASSERT_EQ(vertices.size(), 20);
  const Vector3 moves[] = {{2, 3, 0}, {2, -3, 0}, {-2, 3, 0}, {-2, -3, 0}};
  for (int copy = 0; copy < 4; ++copy) EXPECT_EQ(vertices[4 + copy * 4].position, vertices[0].position + moves[copy]);
  EXPECT_EQ(image->canvasRenderer().SubMesh(0).indices.size(), 30);
  EXPECT_EQ(image->canvasRenderer().SubMesh(0).indices[0], 4);

  // 180 / 7 turns 25 whole degrees a second: a cycle ends near 175 degrees and starts again from nothing.
  const auto pulse = widget_stage::AddNode(canvas, "pulse", {0, 0, 10, 10});
  const auto group = pulse->AddComponent<CanvasGroup>();
  pulse->AddComponent<AlphaChangeAnim>()->half_circle_sec = 7;
  float before_drop = -1;
  float last = 0;
  // Looks for the restart, a fall of more than 0.05 within one frame, and keeps the alpha from
  // just before it. The sine of 175 degrees is about 0.087, between the bounds below; a full 180
  // would end at 0 without a fall. If none comes in 1000 frames, the -1 fails the check.
  for (int frame = 0; frame < 1000 && before_drop < 0; ++frame) {
    Step();
    if (group->alpha < last - 0.05F) before_drop = last;
    last = group->alpha;
  }
  EXPECT_GT(before_drop, 0.05F);
  EXPECT_LT(before_drop, 0.15F);

  const ExpectedErrors errors;
  widget_stage::AddNode(canvas, "bare", {0, 0, 10, 10})->AddComponent<AlphaChangeAnim>();
  EXPECT_TRUE(errors.Has("AlphaChangeAnim, 需要 CanvasGroup 或者 CanvasRenderer"));
}

// The band is 10 wide, half of it on either side of the edge, so the corner at (-50, -25) gives
// (-55, -30) outside and (-45, -20) inside. Each side is one quad, with v = 1 outside and 0
// inside.
TEST_F(Widgets, ABorderBandLiesAcrossTheEdgeAndItsTextureRunsOnceAroundFromTheLowerLeft) {
  const auto border = Add<BorderEffect>("border", {0, 0, 100, 50});
  border->texture = ImageTexture::White();
  Step();
  const auto vertices = Vertices(border);
  ASSERT_EQ(vertices.size(), 16);
  EXPECT_EQ(vertices[0].position, Vector3(-55, -30, 0));
  EXPECT_EQ(vertices[3].position, Vector3(-45, -20, 0));
  // Of the perimeter of 300: the left side 50, the top 100, the right 50, the bottom 100.
  const float starts[] = {0, 50, 150, 200, 300};
  for (int side = 0; side < 4; ++side) {
    EXPECT_FLOAT_EQ(vertices[side * 4].uv.x, starts[side] / 300) << side;
    EXPECT_FLOAT_EQ(vertices[side * 4 + 1].uv.x, starts[side + 1] / 300) << side;
    EXPECT_EQ(vertices[side * 4].uv.y, 1);
    EXPECT_EQ(vertices[side * 4 + 3].uv.y, 0);
  }
  EXPECT_EQ(border->GetBestSize(1), 20);
}

// BeginGraphic marks where the second quad starts, so ClearCurrent drops that one alone. AddOther
// appends the batch as a sub mesh of its own and shifts its indices past the 4 vertices already
// there: 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
TEST(VertexHelper, DroppingOneGraphicKeepsTheOthersOfItsBatch) {
  VertexHelper batch, combined;
  batch.BeginSubMesh();
  batch.AddQuad(Rect{0, 0, 1, 1}, {}, {});
  batch.BeginGraphic();
  batch.AddQuad(Rect{0, 0, 2, 2}, {}, {});
  batch.ClearCurrent();
  combined.BeginSubMesh();
  combined.AddQuad(Rect{}, {}, {});
  combined.AddOther(batch);
  EXPECT_EQ(combined.currentVertexCount(), 8);
  EXPECT_EQ(Join(combined.GetTriangles(1), " "), "4 5 6 4 6 7");
}

// Across, the outer mask covers 0 to 100 and the inner one 50 to 150, so the item is clipped to
// the 50 they share. A mask does not clip its own graphic.
TEST_F(Widgets, NestedMasksIntersectCullAndKeepAFade) {
  const auto outer = Add<RectMask2D>("outer", {0, 0, 100, 100});
  const auto inner = Add<RectMask2D>("inner", {50, 0, 100, 100}, outer->sceneObject());
  const auto item = Add("item", {0, 0, 20, 20}, inner->sceneObject());
  item->CrossFadeAlpha(0.5F, 0, true);
  Step();
  CanvasRenderer& renderer = item->canvasRenderer();
  EXPECT_EQ(renderer.clip_rect()->size(), Vector2(50, 100));
  EXPECT_FALSE(outer->graphic()->canvasRenderer().clip_rect());

  // An inset of 60 in the inner mask puts the item at 110, past the outer mask's end at 100. Being
  // culled and coming back must both leave the faded alpha alone.
  for (const bool outside : {true, false, true}) {
    item->rectTransform()->DockToSide(0, false, outside ? 60 : 0, 20);
    Step();
    EXPECT_EQ(Vertices(item).size(), outside ? 0 : 4);
    EXPECT_EQ(renderer.alpha(), 0.5F);
  }
  inner->set_enabled(false);
  Step();
  EXPECT_FALSE(renderer.clip_rect());
  EXPECT_EQ(Vertices(item).size(), 4);

  // A canvas that sorts for itself cuts the tie to the masks above it, so only the inner mask's
  // own 100 x 100 is left.
  inner->AddComponent<Canvas>()->override_sorting = true;
  inner->set_enabled(true);
  Step();
  EXPECT_EQ(renderer.clip_rect()->size(), Vector2(100, 100));
}

// The item lies at 150, wholly outside the mask; the dirty size alone holds the culling back.
TEST_F(Widgets, AGraphicIsNotCulledWhileItsSizeIsReckonedAndAMaskContainsWithATolerance) {
  const auto mask = Add<RectMask2D>("mask", {0, 0, 100, 100});
  const auto item = Add("item", {150, 0, 20, 20}, mask->sceneObject());
  item->SetSizeDirty(true);
  Step();
  EXPECT_FALSE(item->cull());
  item->SetSizeDirty(false);
  Step();
  EXPECT_TRUE(item->cull());

  // A tenth of the other's own size may stick out.
  for (const auto& [left, inside] : {std::pair{-10.0F, true}, {-11.0F, false}}) {
    const auto other = widget_stage::AddNode(mask->sceneObject(), "other", {left, 0, 100, 50});
    EXPECT_EQ(mask->Contains(*other->rectTransform(), 0.1F), inside) << left;
    other->DestroyNow();
  }
}

// A texture whose loading the test plays by hand: setting the texture makes it done, and the test
// then calls the listener itself. It holds one listener, so a second one would replace the first.
struct LateTexture : Object, IDynTexture {
  const std::string& res_id() const override { return id; }
  Ref<Texture> GetTexture() const override { return texture; }
  ImageType GetImageType() const override { return ImageType::ChangeColor_x3; }
  Color ImageColor() const override { return Color::Red(); }
  Color ImageColor2() const override { return Color::Gray(); }
  Color ImageColor3() const override { return Color::Black(); }
  bool IsDone() const override { return static_cast<bool>(texture); }
  void AddListener(Action<> callback) override { listener = callback; }
  // The texture goes too, whichever callback is given, so whoever still shows the picture must
  // hold a reference of its own.
  void RemoveListener(const Action<>& callback) override {
    if (callback == listener) listener = nullptr;
    texture = nullptr;
  }

  std::string id;
  Ref<Texture> texture;
  Action<> listener;
};

TEST_F(Widgets, ARawImageShowsItsDynamicTextureAndSwitchesToTheNext) {
  const auto image = Add<RawImage>("raw", {0, 0, 102, 100});
  const auto first = New<LateTexture>();
  image->SetDynTexture(first);
  Step();
  EXPECT_TRUE(Vertices(image).empty());
  const Ref<Texture> picture = first->texture = New<ImageTexture>(101, 100);
  first->listener();
  Step();
  ASSERT_EQ(Vertices(image).size(), 16);
  EXPECT_FLOAT_EQ(Vertices(image)[2].position.x, 50);
  EXPECT_EQ(Vertices(image)[8].color, Color32(Color::Gray()));

  const auto switcher = image->AddComponent<SwitchRawImage>();
  switcher->SwitchTexture(Ref<IDynTexture>(New<LateTexture>()));
  EXPECT_FALSE(first->listener);
  // The old picture fades out evenly over one second on a child: 0.74 is left after 0.26 seconds,
  // and after 1.06 the child is inactive.
  RunFor(0.26);
  const auto old = image->sceneObject()->Find("childimage")->GetComponent<RawImage>();
  EXPECT_EQ(old->texture(), picture);
  EXPECT_NEAR(old->canvasRenderer().alpha(), 0.74, 0.01);
  RunFor(0.8);
  EXPECT_FALSE(old->IsActive());
  EXPECT_EQ(image->canvasRenderer().alpha(), 1);

  // The next switch fades through the same child.
  switcher->SwitchTexture(New<ImageTexture>(4, 4));
  EXPECT_EQ(image->sceneObject()->Children().size(), 1);
  EXPECT_EQ(old->texture(), picture);
  EXPECT_TRUE(old->IsActive());

  // A texture still loading when its image goes never calls back.
  const auto late = New<LateTexture>();
  image->SetDynTexture(late);
  image->sceneObject()->DestroyNow();
  EXPECT_FALSE(late->listener);
}

TEST_F(Widgets, AFadedEdgeStaysWithinTheImageAndAFlatCurveIsAStraightStrip) {
  const auto fade = Add<FadeRawImage>("fade");
  fade->set_texture(New<ImageTexture>(100, 100));
  // A start of 1.2 lies beyond the image and is held to its right edge, at 50.
  fade->fadeRect = {1.2F, 0.1F, 0.8F, 0.8F};
  const auto curve = Add<CurveImage>("curve", {0, 0, 200, 60});
  curve->set_sprite(Frame());
  curve->set_curve(Curve::Linear(0, 0, 1, 0));
  curve->set_step(2);
  const auto touch = Add<EmptyImage>("touch");
  Step();

  const auto faded = Vertices(fade);
  ASSERT_EQ(faded.size(), 20);
  // The right band and the centre collapse onto the right edge.
  for (int i = 8; i < 20; ++i) {
    if (i >= 12 && i < 16) continue;
    EXPECT_EQ(faded[i].position.x, 50) << i;
  }
  EXPECT_EQ(faded[0].color.a, 0);
  EXPECT_EQ(faded[2].color.a, 255);

  const auto strip = Vertices(curve);
  ASSERT_EQ(strip.size(), 8);
  const Vector2 corners[] = {{-100, -5}, {-100, 5}, {0, 5}, {0, -5}, {0, -5}, {0, 5}, {100, 5}, {100, -5}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(strip[i].position.x, corners[i].x, 1e-4) << i;
    EXPECT_NEAR(strip[i].position.y, corners[i].y, 1e-4) << i;
  }
  EXPECT_EQ(strip[0].uv.x, 0);
  // Another sprite of the same texture is drawn with its own coordinates.
  curve->set_sprite(New<Sprite>(Frame()->texture, Rect{15, 0, 15, 30}));
  Step();
  EXPECT_EQ(Vertices(curve)[0].uv.x, 0.5F);

  EXPECT_TRUE(Vertices(touch).empty());
  EXPECT_EQ(touch->RegistedCanvas(), canvas->GetComponent<Canvas>());
  EXPECT_EQ(touch->raycastType(), RaycastType::Default);
}

TEST_F(Widgets, AMaskTextureFollowsTheFramesOfASheet) {
  const auto image = Add<RawImage>("raw");
  image->set_texture(New<ImageTexture>(60, 60));
  image->SetMaskTexture(ImageTexture::White());
  image->AddComponent<RawImageUVAnim>()->hide_time = 0.5F;
  RunFor(0.5);
  EXPECT_FLOAT_EQ(image->uvRect().y, 1 / 3.0F);
  // The mask has to cover the one frame shown and not the whole sheet, so its transform undoes the
  // uv rectangle: u * 3 - 1 takes the frame from 1/3 to 2/3 onto 0 to 1.
  EXPECT_EQ(image->canvasRenderer().GetMaterial()->GetTextureTransform("_MaskTex"), Vector4(3, 3, -1, -1));
  image->SetMaskTexture(nullptr);
  RunFor(0.6);
  EXPECT_EQ(image->uvRect(), Rect());
  EXPECT_EQ(image->canvasRenderer().GetMaterial(), GraphicAssets::defaultGraphicMaterial());
}

TEST_F(Widgets, AGroupFadesOutInStepsButAnInactiveOneAtOnce) {
  const auto node = Add("node")->sceneObject();
  const auto group = node->AddComponent<CanvasGroup>();
  const auto fade = node->AddComponent<CanvasGroupAlpha>();
  Step(2);
  EXPECT_EQ(group->alpha, 1);
  fade->PlayEffect(false, true, 10);
  Step(2);
  EXPECT_NEAR(group->alpha, 0.6, 1e-5);
  Step(5);
  EXPECT_TRUE(group->alpha == 0 && !fade->enabled() && node->IsActiveSelf());
  fade->PlayEffect(true, false, 0);
  canvas->SetActive(false);
  // Under the inactive canvas the fade does not wait for frames: alpha and node are checked with
  // no step in between.
  fade->PlayEffect(false, true, 10);
  EXPECT_TRUE(group->alpha == 0 && !node->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
