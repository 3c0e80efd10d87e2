/*
 * Tests curves first, then the clip player that uses them to move transforms, set component
 * fields, switch objects on and off and send timed events. The fixture puts a Lamp and a
 * ClipPlayer on one root object; clips are built from JSON, and Step advances frames. The Lamp
 * records what reaches it, in repaints and in the heard text.
 */
#include "platform/animation/clip_player.h"
#include "platform/bundle/bundle.h"
#include "platform/json/json.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"
#include "tests/support/near.h"

namespace dravik {
namespace {

TEST(Curve, InterpolatesAndWraps) {
  const Value keys = Json::Read("[[1, 0], [3, 4], [4, 0]]");
  Curve curve = Curve::FromValue(keys);
  // A quarter of the way from 0 to 4 gives 1 in a straight line. The smooth form weighs 0.25 as 3
  // * 0.0625 - 2 * 0.015625 = 0.15625, which gives 0.625. Past the last key the curve holds its
  // value.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5F), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(4.5F), 0);
  EXPECT_FLOAT_EQ(Curve::FromValue(keys, "smooth").Evaluate(1.5F), 0.625F);
  EXPECT_FLOAT_EQ(Curve::FromValue(keys, "step").Evaluate(3.9F), 4);
  curve.post_wrap = WrapMode::Loop;
  curve.pre_wrap = WrapMode::PingPong;
  // The keys span 1 to 4, so looping takes 4.5 back by 3 to 1.5. Going back and forth, -1 lies 2
  // before the first key and is mirrored to 3, where the value is 4.
  EXPECT_FLOAT_EQ(curve.Evaluate(4.5F), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 4);
  EXPECT_EQ(Curve().Evaluate(1), 0);
  EXPECT_THROW(Curve::FromValue(Json::Read("[[2, 0], [1, 0]]")), FormatError);
}

struct Lamp : Component {
  RECORD(Lamp, Component);
  MEMBER(Color, color);

  void OnAnimated() override { ++repaints; }
  bool OnMessage(std::string_view method, const Value& argument) override {
    heard += argument.ToString();
    if (method == "Vanish") sceneObject()->DestroyNow();
    return true;
  }

  int repaints = 0;
  // The text is static because it is read after the lamp has been destroyed; the fixture clears it
  // for each test.
  static inline std::string heard;
};

struct ClipTest : FrameTest {
  ClipTest() { Lamp::heard.clear(); }

  void Add(std::string_view name, std::string_view json) {
    player->AddClip(BuildAsset<AnimationClip>(name, Json::Read(json)));
  }

  Weak<SceneObject> root = SceneObject::Create("root");
  Weak<Lamp> lamp = root->AddComponent<Lamp>();
  Weak<ClipPlayer> player = root->AddComponent<ClipPlayer>();
};

TEST_F(ClipTest, DrivesTransformsFieldsAndActivityAndEndsOnTheLastPose) {
  const auto arm = SceneObject::Create("arm", root);
  Add("wave", R"({"tracks": [
    {"path": "arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.2, [240, 0, 0]]]},
    {"path": "arm", "property": "active", "ease": "step", "keys": [[0, true], [0.15, false]]},
    {"path": "late", "property": "position.x", "keys": [[0, 0], [0.2, 8]]},
    {"component": "Lamp", "property": "color.a", "keys": [[0, 0], [0.2, 1]]}]})");
  EXPECT_FALSE(player->Play("missing") || player->IsPlaying("missing"));
  ASSERT_TRUE(player->Play("wave"));
  // Five steps reach the middle of the 0.2-second clip, so a step is 0.02 seconds. The angles
  // themselves are interpolated: halfway to 240 degrees is 120, while the shorter arc would be at
  // -60 and face the other way.
  Step(5);
  EXPECT_THAT(arm->transform()->Forward(), IsNear(0, -0.866, -0.5));
  EXPECT_NEAR(lamp->color.a, 0.5, 1e-4);
  EXPECT_EQ(lamp->repaints, 5);
  EXPECT_TRUE(arm->IsActiveSelf());

  // The track's target did not exist when the clip began. It is still found while the clip plays,
  // and is left on the final pose.
  const auto late = SceneObject::Create("late", root);
  Step(6);
  EXPECT_FALSE(player->IsPlaying() || arm->IsActiveSelf());
  EXPECT_EQ(late->transform()->LocalPosition().x, 8);

  player->GetClip("wave")->Sample(root, 0.05F);
  EXPECT_NEAR(lamp->color.a, 0.25, 1e-4);
  EXPECT_THROW(Add("typo", R"({"tracks": [{"property": "scael.x", "keys": [[0, 1]]}]})"), FormatError);
}

TEST_F(ClipTest, SendsEachEventOncePerPass) {
  Add("beat",
      R"({"events": [{"time": 0, "argument": "a"}, {"time": 0.05, "argument": "b"}, {"time": 0.1, "argument": "c"}]})");
  // Thirteen steps are 0.26 seconds over a clip of 0.1. Looping makes two full passes and reaches
  // b at 0.25. Back and forth, the turning points at 0.1 and 0.2 send c and a once each, not
  // twice.
  const struct {
    WrapMode wrap;
    float start;
    float speed;
    std::string_view heard;
  } cases[] = {
      {WrapMode::Once, 0, 1, "abc"},
      {WrapMode::Once, 0.1F, -1, "cba"},
      {WrapMode::Loop, 0, 1, "abcabcab"},
      {WrapMode::PingPong, 0, 1, "abcbab"},
  };
  for (const auto& [wrap, start, speed, heard] : cases) {
    const Ref<ClipState> state = player->State("beat");
    state->wrap = wrap;
    state->time = start;
    state->speed = speed;
    player->Play("beat");
    Step(13);
    player->Stop();
    // Taking the text also empties it for the next case.
    EXPECT_EQ(std::exchange(Lamp::heard, ""), heard);
  }
}

TEST_F(ClipTest, NeverKeepsAWaiterWaiting) {
  Add("end", R"({"events": [{"time": 0.01, "method": "Vanish", "argument": 1}, {"time": 0.015, "argument": 2}]})");
  player->Play("end");
  root->SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
  player->Play("end");
  EXPECT_FALSE(player->IsPlaying());

  player->default_clip = player->GetClip("end");
  root->SetActive(true);
  // Both events fall within the first step. The first destroys the object, so the second must not
  // be sent and only "1" is heard. Activating the root was enough to start the default clip.
  Step(2);
  EXPECT_FALSE(player);
  EXPECT_EQ(Lamp::heard, "1");
}

TEST_F(ClipTest, PlayingToTheEndWaitsForTheLastPoseOnly) {
  Add("fade", R"({"tracks": [{"component": "Lamp", "property": "color.a", "keys": [[0, 0], [0.2, 1]]}]})");
  // The frames that a routine waits.
  const auto frames = [](Routine routine) {
    int count = 0;
    // Counts one frame for each time the routine asks to go on, so a routine that ends at once
    // counts 0.
    for (; routine.Advance(); ++count) Step();
    return count;
  };
  EXPECT_GE(frames(PlayClipToEnd(player, "fade")), 10);
  EXPECT_EQ(lamp->color.a, 1);
  EXPECT_FALSE(player->IsPlaying());

  EXPECT_EQ(frames(PlayClipToEnd(player, "missing")), 0);
  EXPECT_EQ(frames(PlayClipToEnd(nullptr, "fade")), 0);
  Routine gone = PlayClipToEnd(player, "fade");
  ASSERT_TRUE(gone.Advance());
  Step(2);
  root->DestroyNow();
  // With its player destroyed in mid-clip the routine must end, or whoever waits on it would wait
  // forever.
  EXPECT_FALSE(gone.Advance());
}

}  // namespace
}  // namespace dravik
