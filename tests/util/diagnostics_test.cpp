/*
 * Exercises the frame rate meter, the section profilers, the mesh overlay, and the texture, shader
 * and screen helpers under a controlled clock. Tests move time forward with Step, RunFor or
 * HostClock::Advance and then call Update themselves, because the meter and the texture cache
 * change state there. Overlay results are read back by counting coloured pixels in a captured
 * frame, and reported mistakes are read from the collected error lines.
 */
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/host/screen.h"
#include "tests/platform/render/stage.h"
#include "tests/support/frames.h"
#include "tests/support/pixels.h"
#include "util/diagnostics/fps_ex.h"
#include "util/diagnostics/mesh_profile.h"
#include "util/diagnostics/profilers.h"
#include "util/diagnostics/system_info_utils.h"
#include "util/graphics/gl_utils.h"
#include "util/graphics/render_texture_utils.h"
#include "util/graphics/shader_manager.h"

namespace dravik {
namespace {

using Diagnostics = FrameTest;

TEST_F(Diagnostics, TheMeterCountsTheFramesOfASecond) {
  FpsEx meter(10);
  // At about 20 ms a frame, 120 frames last 2.4 seconds, enough for a full second to be counted.
  for (int i = 0; i < 120; ++i) {
    Step();
    meter.Update();
  }
  EXPECT_NEAR(meter.Fps(), 50, 1);
  EXPECT_NEAR(meter.AvgTime(), 20, 1);
}

// Frame times are whole milliseconds, rounded up; slots not yet filled count as 0 frames of 0 ms.
TEST(FrameRateMeter, CountsEmptySlotsUntilItsWindowIsFull) {
  HostClock::Advance(0);
  FpsEx meter(3);
  HostClock::Advance(0.0162);
  meter.Update();
  // 16.2 ms is rounded up to 17, and the average over three slots is 17 / 3, cut to 5. The
  // shortest time is still the 0 of an empty slot, for which MaxFps gives 0.
  EXPECT_EQ(Vector4(meter.MinTime(), meter.MaxTime(), meter.AvgTime(), meter.MaxFps()), Vector4(0, 17, 5, 0));
  for (int i = 0; i < 2; ++i) {
    HostClock::Advance(0.0195);
    meter.Update();
  }
  // The window now holds 17, 20 and 20. The rates come from the extreme times and are cut to whole
  // numbers: 1000 / 17 gives 58 and 1000 / 20 gives 50.
  EXPECT_EQ(Vector4(meter.MinTime(), meter.MaxTime(), meter.MaxFps(), meter.MinFps()), Vector4(17, 20, 58, 50));
}

TEST_F(Diagnostics, UnbalancedSectionsAreReported) {
  const ExpectedErrors errors;
  MyProfiler::BeginSample("outer");
  // A wrong name closes nothing: the count stays at 1, and "outer" still has to be ended by its
  // own name.
  MyProfiler::EndSample("other");
  EXPECT_EQ(MyProfiler::GetSample(), 1);
  MyProfiler::EndSample("outer");
  MyProfiler::EndSample();
  TimeProfiler::End(0, "never begun");
  // Of the three ends without a matching begin, only two leave a line.
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::EndsWith("  outer\n"), testing::EndsWith("Begin")));
}

using MeshProfiles = PixelTest;

TEST_F(MeshProfiles, DrawVectorsAndBoundsOnlyInEditorMode) {
  stage::AddCamera()->sceneObject()->tag = "MainCamera";
  const auto square = stage::AddSquare({}, 100, Color::Black());
  // The normal points left and the tangent along the line of sight, where it cannot be seen. Their
  // cross product, (-1,0,0) x (0,0,-1) = (0,-1,0), points down, which is where the second strip is
  // checked.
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
  // Full coverage of the strip: 40 * 2 = 80 pixels. The same strip held none before editor mode
  // was on.
  EXPECT_EQ(CountPixels(picture, left_of_it, {0, 0, 255}), 80);
  EXPECT_EQ(CountPixels(picture, {219, 382, 2, 40}, {0, 255, 255}), 80);
  EXPECT_EQ(CountPixels(picture, {250, 529, 40, 2}, {255, 255, 255}), 80);
}

using GraphicsUtils = FrameTest;

TEST_F(GraphicsUtils, ReleasedTexturesAreReusedUntilTheyExpire) {
  const auto texture = RenderTextureUtils::Create("shot", 1025, 1500, true, 0.5F, true);
  EXPECT_EQ(texture->size(), Vector2(256, 512));
  RenderTextureCache::ReleaseTemporary(texture);
  // The lookup has to ask for the resulting size, 256 by 512, not for the size passed to Create.
  EXPECT_EQ(RenderTextureCache::GetTemporary(256, 512, 0, RenderTextureFormat::ARGB32), texture);
  // Handed out again, the texture is in use and has to be released once more before it can expire.
  RenderTextureCache::ReleaseTemporary(texture);
  RunFor(3.1);
  RenderTextureCache::Update();
  EXPECT_TRUE(texture->IsRetired());

  // A sweep before a texture's three seconds are up keeps it; the sweep after them, at most a second late, ends it.
  const auto later = RenderTextureUtils::Create("later", 64, 64, true, 1, false);
  RenderTextureCache::ReleaseTemporary(later);
  RunFor(2.5);
  RenderTextureCache::Update();
  EXPECT_FALSE(later->IsRetired());
  // 2.5 + 1.5 = 4 seconds since the release: the three of waiting and the one of possible delay.
  RunFor(1.5);
  RenderTextureCache::Update();
  EXPECT_TRUE(later->IsRetired());
}

TEST_F(GraphicsUtils, AMissingShaderIsReportedOnlyWhenAskedFor) {
  const ExpectedErrors errors;
  EXPECT_FALSE(ShaderManager::Find("nowhere", false));
  EXPECT_TRUE(errors.Lines().empty());
  // One failed call leaves two lines, the lookup's first and the material's after it.
  EXPECT_FALSE(ShaderManager::CreateMaterial("nowhere"));
  EXPECT_THAT(errors.Lines(), testing::ElementsAre("Lost shader name:nowhere", "find shader failed! name:nowhere"));
}

TEST_F(GraphicsUtils, TexturesJoinSideBySideFromTheirFirstRow) {
  const Color32 red(255, 0, 0, 255);
  const Color32 blue(0, 0, 255, 255);
  const Ref<ImageTexture> line =
      TextureTools::PackTexturesOneLine({New<ImageTexture>(4, 2, red), New<ImageTexture>(3, 5, blue)});
  const Picture& joined = line->picture();
  ASSERT_EQ(Vector2(joined.width(), joined.height()), Vector2(7, 5));
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 5; ++y) {
      // The result is 4 + 3 wide and as high as the taller texture. Below the red one's two rows
      // nothing is drawn, so (0, 1) is red and (0, 2) stays blank.
      const Color32 expected = x >= 4 ? blue : y < 2 ? red : Color32();
      EXPECT_EQ(joined.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(GraphicsUtils, TheSystemReportIsWrittenOnce) {
  // Has to come before the report is saved, since this decides the folder it is written to.
  Folders::SetData(TestFolder());
  SystemInfoUtils::Save2File();
  const Files::Path path = TestFolder() / "sysinfo.txt";
  EXPECT_TRUE(Files::ReadText(path).starts_with("\xEF\xBB\xBF"));
  // Other text in the file makes a second write visible: "kept" survives only if an existing
  // report is left alone.
  Files::Write(path, "kept");
  SystemInfoUtils::Save2File();
  EXPECT_EQ(Files::ReadText(path), "kept");
}

TEST_F(GraphicsUtils, TheResolutionIsCappedOnTheLongerSide) {
  // The longer side becomes 480 and the shorter one follows in proportion, to 270.
  ScreenUtils0::OptimizeResolution(480);
  EXPECT_EQ(Screen::Size(), Vector2(270, 480));
}

}  // namespace
}  // namespace dravik
