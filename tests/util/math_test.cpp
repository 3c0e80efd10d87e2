/*
 * Checks easing curves, colour parsing, hexagon cells, angles, ranges, random draws and hit areas
 * against numbers worked out by hand. Many tests pass pairs of actual and expected values to
 * ExpectAllNear, while exact results use plain equality. The edge cases matter most: zero
 * durations, wrapped ranges, equal bounds and texts that do not parse. Several functions that look
 * alike differ just there, so they are not interchangeable.
 */
#include "platform/scene/physics.h"
#include "tests/support/test.h"
#include "util/math/color_utils.h"
#include "util/math/easing.h"
#include "util/math/hexagon_utils.h"
#include "util/math/math_utils2.h"
#include "util/math/vector_utils.h"

namespace dravik {
namespace {

using Answers = std::vector<std::pair<double, double>>;

// Takes pairs of actual and expected value. The row number is printed because every failure is
// reported from this same line, and a failing row does not stop the later ones.
void ExpectAllNear(const Answers& answers) {
  for (size_t i = 0; i < answers.size(); ++i) EXPECT_NEAR(answers[i].first, answers[i].second, 1e-4) << "row " << i;
}

TEST(Easing, EveryCurveHasItsEndsAndShape) {
  using enum easing::EaseType;
  // Takes a fraction of the way and applies it to a duration of 2, so a curve that mistakes time
  // for fraction is caught.
  const auto at = [](float p, easing::EaseType type) { return easing::EaseUtils::GetRate(p * 2, 2, type); };
  // Relies on Strong_InOut being the last type; one added after it would go untested.
  for (int kind = 0; kind <= ToInt(Strong_InOut); ++kind) {
    const auto type = static_cast<easing::EaseType>(kind);
    // Times before the start and after the end are held at the ends. Expo_In stops at 0.999, so a
    // caller cannot wait for exactly 1.
    ExpectAllNear({{at(-1, type), 0}, {at(2, type), type == Expo_In ? 0.999 : 1}});
  }
  // The Back curves dip below 0, so rates are not confined to 0..1. The last row takes time,
  // start, change and duration: 10 + 8 * (1/2)^2 = 12.
  ExpectAllNear({{at(0.5, Back_In), -0.0876975},
                 {at(0.25, Back_InOut), -0.0996818},
                 {at(0.5, Bounce_Out), 0.765625},
                 {at(0.75, Bounce_InOut), 0.8828125},
                 {at(0.5, Circ_Out), 0.866025},
                 {at(0.75, Cubic_InOut), 0.9375},
                 {at(0.25, Expo_InOut), 0.015625},
                 {at(0.5, Quad_Out), 0.75},
                 {at(0.5, Quart_In), 0.0625},
                 {at(0.25, Sine_InOut), 0.146447},
                 {at(0.5, Strong_Out), 0.96875},
                 {easing::Quad::easeIn(1, 10, 8, 2), 12}});
  EXPECT_THROW(at(0, static_cast<easing::EaseType>(34)), RangeError);
}

TEST(Easing, NoDurationIsDoneAndNoneIsLinear) {
  using enum easing::EaseType;
  for (int kind = 0; kind <= ToInt(Strong_InOut); ++kind) {
    // With no duration the rate is 1 for every curve; there is no division by zero.
    EXPECT_EQ(easing::EaseUtils::GetRate(0.3F, 0, static_cast<easing::EaseType>(kind)), 1) << kind;
  }
  EXPECT_EQ(easing::EaseUtils::GetRate(0.5F, 2, None), 0.25F);
  EXPECT_EQ(easing::EaseUtils::GetRate(3, 2, None), 1);
  EXPECT_EQ(easing::Expo::easeIn(0, 7, 3, 1), 7);
  for (const float t : {0.1F, 0.5F, 0.9F}) {
    EXPECT_EQ(easing::EaseUtils::GetRate(t, 1, Strong_Out), easing::EaseUtils::GetRate(t, 1, Quint_Out)) << t;
  }
}

TEST(ColorUtils, ParsesOrSaysNo) {
  Color color;
  // The second text has ten digits; those after the eighth do not spoil the result.
  for (const char* text : {"#ff8000", "#FF8000ff00", "255, 128,0"}) {
    EXPECT_TRUE(ColorUtils::TryParseColor(text, color));
    EXPECT_EQ(Color32(color), Color32(255, 128, 0)) << text;
  }
  for (const char* text : {"", "#12", "#ff80zz", "1,2", "1,2,256"}) {
    EXPECT_FALSE(ColorUtils::TryParseColor(text, color)) << text;
    // A failed parse overwrites the caller's colour with white instead of leaving the previous
    // one.
    EXPECT_EQ(color, Color::White());
  }
  // Channels are first held within 0..1, then cut and not rounded: 127.5 becomes 127, or 7f. Alpha
  // is not written.
  EXPECT_EQ(ColorUtils::ColorToHex({1.1F, 0.5F, -1}), "ff7f00");
}

TEST(ColorUtils, HexTextsAndValues) {
  EXPECT_EQ(Color32(ColorUtils::HexToColor("ff8000")), Color32(255, 128, 0, 255));
  // Reading stops after eight digits, so the zz is harmless here; within the first six, as below,
  // it throws.
  EXPECT_EQ(Color32(ColorUtils::HexToColor("ff800080zz")), Color32(255, 128, 0, 128));
  EXPECT_EQ(ColorUtils::HexToColor("fff"), Color::White());
  // Red is in the highest byte and alpha in the lowest.
  EXPECT_EQ(Color32(ColorUtils::HexToColor(0xFF000080U)), Color32(255, 0, 0, 128));
  EXPECT_THROW(ColorUtils::HexToColor("ff80zz"), FormatError);
}

TEST(MathUtils, FastRootsAndHexagonCentres) {
  // The fast root is an estimate, exact for powers of four and too high between them: 2 gives 1.5,
  // and 100 gives 10.25. For the hexagons, rows 1 and -1 are both shifted half a cell to the
  // right.
  ExpectAllNear({{FastSqrt::Sqrt(4), 2},
                 {FastSqrt::Sqrt(0), 0},
                 {FastSqrt::Sqrt(0.25F), 0.5},
                 {FastSqrt::Sqrt(2), 1.5},
                 {FastSqrt::Sqrt(100), 10.25},
                 {HexagonUtils::GetCenterPos(1, 0, 1).x, 0.8660254},
                 {HexagonUtils::GetCenterPos(1, 0, 1).y, 1.5},
                 {HexagonUtils::GetCenterPos(-1, 0, 1).x, 0.8660254},
                 {HexagonUtils::GetCenterPos(-1, 0, 1).y, -1.5}});
  EXPECT_EQ(HexagonUtils::CubeRound({0.4F, -0.2F, -0.2F}), glm::ivec3(0, 0, 0));
}

// Both half-circle functions turn 190 into -170 or the like but disagree at the seam:
// RoundAngle180 maps 180 to -180, CircleRoundHalf keeps 180. Adding 360 to a tiny negative float
// would give 360 itself, so RoundAngle must return 0 there. Four angle steps are centred on their
// directions, so 350 is still step 0 and 46 is already step 1.
TEST(MathUtils, EdgesOfRatesAndAngles) {
  using namespace MathUtils;
  // ModTo goes towards zero, so -7 gives -5, not -10. Distance is an estimate, 3.125 for a true 3.
  // The segment distance ignores height: from (2, 9, 3) it is 3 squared. The inner box spans -9 to
  // -7 and needs 4 to get inside -5 to 5.
  ExpectAllNear({{GetRate(0, 0), 0},
                 {GetRate(5, 0), 1},
                 {ModTo(-7, 5), -5},
                 {GetPrefix(1099), 10},
                 {GetPrefix(110), 1},
                 {RoundAngle(-1e-9F), 0},
                 {RoundAngle180(180), -180},
                 {RoundAngle180(-190), 170},
                 {GetAngleStep(350, 4), 0},
                 {GetAngleStep(46, 4), 1},
                 {Distance({0, 0}, {3, 0}), 3.125},
                 {PointToSegDistSqr({0, 0, 0}, {4, 0, 0}, {2, 9, 3}), 9},
                 {PointToSegDistSqr({}, {}, {1, 0, 1}), 2},
                 {CalcMoveOffset({{}, Vector3(10)}, {{-8, 0, 0}, Vector3(2)}).x, 4},
                 {MathUtils2::CircleRoundHalf(190, 360), -170},
                 {MathUtils2::CircleRoundHalf(180, 360), 180}});
  const Array<float> square{0, 0, 2, 0, 2, 2, 0, 2};
  EXPECT_TRUE(IsPointInPolygon({1, 1.5}, square));
  EXPECT_FALSE(IsPointInPolygon({3, 1}, square));

  // Both bounds can be drawn, so this takes nine of ten numbers. Sorting puts any repeat side by
  // side for adjacent_find.
  Array<int32_t> drawn = *RandomNums(0, 9, 9);
  drawn.Sort();
  EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
  // Four different numbers do not exist in 1..3, so the result is null.
  EXPECT_FALSE(RandomNums(1, 3, 4));
}

TEST(MathUtils, TextsWeightsAndFullDraws) {
  using namespace MathUtils;
  // A wrong number of parts gives the zero vector, while a single unreadable part becomes 0 on its
  // own.
  EXPECT_EQ(ParseVector3("1,2"), Vector3());
  EXPECT_EQ(ParseVector3("1,x,3"), Vector3(1, 0, 3));
  EXPECT_EQ(ParseVector3("1.5,-2,3"), Vector3(1.5F, -2, 3));
  EXPECT_THAT(*RandomNums(1, 3, 3), testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(GetRate(-1, 10), 0);
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(GetRandomIndex({}), -1);
    EXPECT_EQ(GetRandomIndex({0, 100}), 1);
    EXPECT_EQ(GetRandomIndex({0, 0}), -1);
  }
  int missed = 0;
  // Weights are shares of 100, not of their sum: 30 + 30 leaves 40 in 100 draws without an index,
  // about 400 of 1000. The tolerance of 80 is roughly five standard deviations.
  for (int draw = 0; draw < 1000; ++draw) missed += GetRandomIndex({30, 30}) == -1;
  EXPECT_NEAR(missed, 400, 80);
}

TEST(MathUtils2, CyclesRangesAndWinds) {
  using namespace MathUtils2;
  ExpectAllNear({{CircleRound(-30, 360), 330},
                 {CircleRound(720, 360), 0},
                 {Near(0, 10, 3), 3},
                 {Near(0, 2, 3), 2},
                 {Near(0, -1, 3), -1}});
  // A start above the end makes the range wrap, so 23 is inside 22 to 2. Equal bounds make an
  // empty range.
  EXPECT_TRUE(IsInRange(23, 22, 2));
  EXPECT_FALSE(IsInRange(5, 22, 2));
  EXPECT_FALSE(IsInRange(5, 5, 5));
  // One matching element is enough: 1 is in the range, 5 is not.
  EXPECT_TRUE(IsInRangeArray(22, 2, {5, 1}));
  float angle = 0;
  float speed = 0;
  // Winds add up as vectors: equal ones at 0 and 90 give 45 and the root of 2, while opposite ones
  // of 1 and 2 leave 1 in the stronger direction.
  CalcWindAngle(0, 1, 90, 1, angle, speed);
  ExpectAllNear({{angle, 45}, {speed, std::sqrt(2.0)}});
  CalcWindAngle(0, 1, 180, 2, angle, speed);
  ExpectAllNear({{angle, 180}, {speed, 1}});
}

TEST(MathUtils, SmoothDampArrivesWithinItsSpeedLimit) {
  float position = 0;
  float speed = 0;
  for (int step = 0; step < 200; ++step) {
    const float next = MathUtils::SmoothDamp(position, 10, speed, 0.2F, 5, 0.05F);
    // exchange stores next in position and returns the old value, so this is the length of the
    // step, at most 5 * 0.05 plus a little rounding.
    ASSERT_LE(next - std::exchange(position, next), 5 * 0.05F + 0.001F);
  }
  // Exact on purpose: the motion has to land on the target and stop, not just come ever closer.
  EXPECT_EQ(position, 10);
  EXPECT_EQ(speed, 0);
}

TEST(HexagonUtils, PixelsLeadBackToTheirCell) {
  // Moves off the centre but stays within the cell. Pixel2Axial takes y before x.
  const Vector2 pixel = HexagonUtils::Axial2Pixel({-2, 3}, 4) + 1.5F;
  EXPECT_EQ(HexagonUtils::Pixel2Axial(pixel.y, pixel.x, 4), glm::ivec2(-2, 3));
  // Rounding each part alone would give (1, 1). The third coordinate, -1.2, rounds to -1, and the
  // three must add up to 0, so the second becomes 0.
  EXPECT_EQ(HexagonUtils::AxialRound({0.6F, 0.6F}), glm::ivec2(1, 0));
}

TEST(MathUtils2, WalksAndHitsInLocalSpace) {
  using namespace MathUtils2;
  const Ref<SceneObject> object = SceneObject::CreateDetached("area");
  Transform& space = object->OwnTransform();
  space.SetLocalPosition({10, 0, 0});
  // Turned by 90 degrees, the box's length of 6 lies along world x, from 7 to 13, which is why the
  // first walk ends at 13.
  space.SetLocalEulerAngles({0, 90, 0});
  const Bounds box{{}, {2, 2, 6}};

  EXPECT_NEAR(GetFarestPassable({0, 0}, 90.0F, false, space, box).x, 13, 1e-3);
  // World (11, 0) is one unit from the centre along the box's length; with true the answer is in
  // local space, so its y is 1.
  EXPECT_NEAR(GetFarestPassable({0, 0}, Vector2(11, 0), true, space, box).y, 1, 1e-3);
  EXPECT_FALSE(GetFarestPassable_out_of_bounds);
  // A start outside the box is returned unchanged and raises the shared flag, which has to be read
  // before the next call.
  EXPECT_EQ(GetFarestPassable({0, 5}, 90.0F, false, space, box), Vector2(0, 5));
  EXPECT_TRUE(GetFarestPassable_out_of_bounds);

  const Weak<SphereCollider> sphere = object->AddComponent<SphereCollider>();
  EXPECT_TRUE(TestHit(sphere, {10.4F, 0, 0}));
  // The distance is the root of 0.32, about 0.57, against 0.4 for the hit above.
  EXPECT_FALSE(TestHit(sphere, {10.4F, 0.4F, 0}));

  const Matrix4 ahead = BuildMatrix2D_tr({}, {1, 0, 0});
  // The point is 5 ahead and 1.5 to the side. The last argument alone decides whether a width of 2
  // reaches it.
  EXPECT_TRUE(IsPosInMatrix2D_tr(ahead, 2, 10, {5, 0, 1.5F}, 0, false));
  EXPECT_FALSE(IsPosInMatrix2D_tr(ahead, 2, 10, {5, 0, 1.5F}, 0, true));
  EXPECT_TRUE(IsPosInMatrix2D_trs(BuildMatrix2D_trs({}, {10, 0}, 1), {9, 0, 1.9F}));
}

}  // namespace
}  // namespace dravik
