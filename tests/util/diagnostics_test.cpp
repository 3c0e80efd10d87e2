#include "platform/host/screen.h"
#include "tests/platform/render/stage.h"
#include "tests/support/frames.h"
#include "tests/support/pixels.h"
#include "util/diagnostics/fps_ex.h"
#include "util/diagnostics/mesh_profile.h"
#include "util/diagnostics/profilers.h"
#include "util/graphics/gl_utils.h"
#include "util/graphics/render_texture_utils.h"

namespace dravik {
namespace {

using Diagnostics = FrameTest;

TEST_F(Diagnostics, TheMeterCountsTheFramesOfASecond) {
  FpsEx meter(10);
  for (int i = 0; i < 120; ++i) {
    Step();
    meter.Update();
  }
  EXPECT_NEAR(meter.Fps(), 50, 1);
  EXPECT_NEAR(meter.AvgTime(), 20, 1);
}

TEST_F(Diagnostics, UnbalancedSectionsAreReported) {
  const ExpectedErrors errors;
  MyProfiler::BeginSample("outer");
  MyProfiler::EndSample("other");
  EXPECT_EQ(MyProfiler::GetSample(), 1);
  MyProfiler::EndSample("outer");
  MyProfiler::EndSample();
  TimeProfiler::End(0, "never begun");
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::EndsWith("  outer\n"), testing::EndsWith("Begin")));
}

using MeshProfiles = PixelTest;

TEST_F(MeshProfiles, DrawVectorsAndBoundsOnlyInEditorMode) {
  stage::AddCamera()->sceneObject()->tag = "MainCamera";
  const auto square = stage::AddSquare({}, 100, Color::Black());
  square->mesh->normals = {{-1, 0, 0}};
  square->mesh->tangents = {{0, 0, -1, 1}};
  const auto profile = square->AddComponent<MeshProfile>();
  profile->Size = 0.5F;
  profile->DrawTangents = profile->DrawBounds = true;

  // The first vertex is the square's lower left corner, at (220, 430) on the screen.
  const Rect left_of_it{172, 429, 40, 2};
  EXPECT_EQ(CountPixels(CaptureFrame(), left_of_it, {0, 0, 255}), 0);
  Host::SetEditor(true);
  const Picture picture = CaptureFrame();
  EXPECT_EQ(CountPixels(picture, left_of_it, {0, 0, 255}), 80);
  EXPECT_EQ(CountPixels(picture, {219, 382, 2, 40}, {0, 255, 255}), 80);
  EXPECT_EQ(CountPixels(picture, {250, 529, 40, 2}, {255, 255, 255}), 80);
}

using GraphicsUtils = FrameTest;

TEST_F(GraphicsUtils, ReleasedTexturesAreReusedUntilTheyExpire) {
  const auto texture = RenderTextureUtils::Create("shot", 1025, 1500, true, 0.5F, true);
  EXPECT_EQ(texture->size(), Vector2(256, 512));
  RenderTextureCache::ReleaseTemporary(texture);
  EXPECT_EQ(RenderTextureCache::GetTemporary(256, 512, 0, RenderTextureFormat::ARGB32), texture);
  RenderTextureCache::ReleaseTemporary(texture);
  RunFor(3.1);
  RenderTextureCache::Update();
  EXPECT_TRUE(texture->IsRetired());
}

TEST_F(GraphicsUtils, TheResolutionIsCappedOnTheLongerSide) {
  ScreenUtils0::OptimizeResolution(480);
  EXPECT_EQ(Screen::Size(), Vector2(270, 480));
}

}  // namespace
}  // namespace dravik
