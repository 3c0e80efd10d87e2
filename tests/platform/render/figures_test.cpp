/*
 * Builds a bundle of textures, sprites, a skeleton and particle templates in memory, spawns
 * figures from it, and checks how they move and what they draw. OpenArt writes and reopens the
 * bundle, Spawn instantiates one of its templates and returns the component under test, and the
 * tests then change that component and let frames run. Timing tests compare poses, tracks and
 * particle counts with values worked out from the descriptions. Drawing tests add the stage's
 * camera first and count coloured pixels or, in the last one, hash the recorded draw lists with
 * Fingerprint.
 */
#include "platform/bundle/bundle.h"
#include "platform/bundle/bundle_writer.h"
#include "platform/bundle/template.h"
#include "platform/json/json.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/device/draw_list.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "tests/platform/render/stage.h"
#include "tests/support/pixels.h"

namespace dravik {
namespace {

// An arm of 100 x 20 pixels with a hand at its end. A pixel of the sprites is a pixel of the screen.
constexpr std::string_view kArm = R"({
  "pixels_per_unit": 1,
  "bones": [{"name": "shoulder"}, {"name": "wrist", "parent": "shoulder", "position": [100, 0]}],
  "slots": [
    {"name": "arm", "bone": "shoulder", "color": "#ff0000",
     "attachments": {"arm": {"sprite": "block", "position": [50, 0], "scale": [5, 1]}}},
    {"name": "hand", "bone": "wrist", "color": "#00ff00", "attachment": "open",
     "attachments": {"open": {"sprite": "block"}, "fist": {"sprite": "block", "scale": [0.5, 0.5]}}}],
  "animations": {
    "idle": {"duration": 1},
    "raise": {"ease": "linear", "bones": {"shoulder": {"rotation": [[0, 0], [1, 90]]}},
              "slots": {"hand": {"attachment": [[0.5, "fist"]]}}}}})";

// Entries refer to one another by name, as "figure" names "arm" and "arm" names "block". The block
// is 20 x 20 pixels, so the arm's scale of [5, 1] makes it 100 x 20, and its position of 50 lets
// it reach from the shoulder to the wrist. The fist's scale of 0.5 gives 10 x 10. The textures are
// plain white, which leaves the colours to the slots and the particles.
Ref<Bundle> OpenArt() {
  BundleWriter writer;
  writer.Add("atlas", "ImageTexture", ImageTexture::Describe(Picture(32, 32, Color::White())));
  writer.Add("block", "Sprite", Json::Read(R"({"texture": "atlas", "rect": [4, 4, 20, 20]})"));
  writer.Add("arm", "SkeletonData", Json::Read(kArm));
  writer.Add("figure", "Template", Json::Read(R"({"components": [
    {"component": "SkeletonRenderer", "data": "arm", "first_animation": "idle"}]})"));
  // Ranges with equal ends, such as the speed of [200, 200], fix the value, so that a test can
  // work out where the ring of particles stands at a given time.
  writer.Add("sparks", "Template", Json::Read(R"({"components": [
    {"component": "ParticleEmitter", "materials": ["Additive"], "bursts": [{"count": 60}], "shape": "Ring",
     "speed": [200, 200], "size": [30, 30], "lifetime": [1, 1], "color": "#ff8000", "alpha_over_life": [1, 1, 0]}]})"));
  writer.Add("grain", "ImageTexture", ImageTexture::Describe(Picture(16, 16, Color::White())));
  writer.Add("speck", "Sprite", Json::Read(R"({"texture": "grain", "rect": [2, 2, 8, 8]})"));
  // Three emitters that use every way of drawing a particle: sprites of two textures in turn, the curves over life,
  // each facing, spin and stretch, in the emitter's space and staying behind.
  writer.Add("swirl", "Template", Json::Read(R"({"components": [
    {"component": "ParticleEmitter", "materials": ["Alpha"], "loop": true, "rate": 40, "bursts": [{"count": 12}],
     "shape": "Sphere", "radius": 40, "speed": [20, 90], "size": [10, 30], "stretch": 2, "rotation": [0, 90],
     "spin": [-90, 90], "gravity": [0, -40, 0], "drag": 0.5, "lifetime": [0.5, 1.5], "color": "#ffffff",
     "other_color": "#40c0ff80", "size_over_life": [0.5, 1, 0.2], "alpha_over_life": [1, 0.6, 0],
     "color_over_life": ["#ffffff", "#ff8000", "#ff000000"], "sprites": ["block", "speck", "block"]}],
    "children": [
     {"name": "flight", "position": [60, -30, 20], "components": [
      {"component": "ParticleEmitter", "materials": ["Additive"], "loop": true, "rate": 25, "shape": "Box",
       "box": [80, 20, 10], "spread": 30, "speed": [50, 120], "size": [6, 12], "stretch": 3, "facing": "Flight",
       "world_space": true, "lifetime": [0.4, 1], "sprites": ["speck"]}]},
     {"name": "flat", "position": [-50, 40, -10], "components": [
      {"component": "ParticleEmitter", "materials": ["Additive"], "loop": true, "rate": 30, "shape": "Ring",
       "radius": 30, "speed": [10, 40], "size": [8, 20], "spin": [30, 60], "facing": "Emitter",
       "lifetime": [0.6, 1.2], "alpha_over_life": [0, 1, 0]}]}]})"));
  const Ref<Bundle> bundle = Bundle::OpenMemory(writer.Finish());
  bundle->Verify();
  return bundle;
}

template <class T>
Weak<T> Spawn(std::string_view name) {
  // Opens a new bundle at each call and lets go of its own reference to it when the statement
  // ends, so two spawned figures share no assets through this function. The result is a weak
  // reference: it does not keep the figure alive.
  return OpenArt()->Load<Template>(name)->Instantiate()->GetComponent<T>();
}

using Skeletons = FrameTest;
using Particles = FrameTest;
using FigureDrawing = PixelTest;

TEST_F(Skeletons, QueuedAnimationsFollowAndBothTimeScalesCount) {
  const auto figure = Spawn<SkeletonRenderer>("figure");
  const Ref<AnimationTrack> track = figure->track();
  track->SetAnimation("raise", false);
  track->AddAnimation("idle", true);
  // The name is unknown, so the call throws, and it must do so before it touches the track: the
  // checks below still expect "raise" to play and "idle" to follow it.
  EXPECT_THROW(track->SetAnimation("dance", true), KeyError);

  // The two scales multiply to 4 * 0.5 = 2, so 0.4 seconds of frames are 0.8 seconds of animation,
  // and the linear turn to 90 degrees has come to 0.8 * 90 = 72.
  figure->time_scale = 4;
  track->time_scale = 0.5F;
  RunFor(0.4);
  EXPECT_EQ(track->CurrentName(), "raise");
  EXPECT_NEAR(figure->skeleton()->FindBone("shoulder")->pose.rotation, 72, 0.01);

  // In all 0.52 * 2 = 1.04 seconds have been played, which is past the one second of "raise". The
  // shoulder does not jump to the pose of "idle" but blends: 86.4 is 0.96 * 90, a pose from just
  // before the end, and 0.6 is the share it still has.
  RunFor(0.12);
  EXPECT_EQ(track->CurrentName(), "idle");
  EXPECT_NEAR(figure->skeleton()->FindBone("shoulder")->pose.rotation, 0.6 * 86.4, 3) << "still easing out";
  RunFor(0.6);
  // The looping "idle" has run for 0.04 + 0.6 * 2 = 1.24 seconds and lasts one, which leaves 0.24.
  EXPECT_NEAR(track->Time(), 0.24, 0.001);
}

TEST_F(Skeletons, DamagedDescriptionsAreRefused) {
  // In order: a bone that is its own parent, a slot on a bone that is not there, a slot that
  // starts with an attachment it does not have, and an animation of an unknown bone.
  for (const char* description : {
           R"({"bones": [{"name": "a", "parent": "a"}]})",
           R"({"slots": [{"name": "s", "bone": "none"}]})",
           R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "none"}]})",
           R"({"animations": {"idle": {"bones": {"none": {"x": [[0, 1]]}}}}})",
       }) {
    EXPECT_THROW(BuildAsset<SkeletonData>("bad", Json::Read(description)), FormatError) << description;
  }
  // The triangle's last index is 1, but the mesh has a single position, whose index is 0.
  EXPECT_THROW(BuildAsset<Mesh>("bad", Json::Read(R"({"positions": [[0, 0, 0]], "sub_meshes": [[0, 0, 1]]})")),
               FormatError);
}

TEST_F(FigureDrawing, ASkeletonMovesAndSwapsItsAttachments) {
  stage::AddCamera();
  const auto figure = Spawn<SkeletonRenderer>("figure");
  const Rect screen{0, 0, 540, 960};
  Picture picture = CaptureFrame();
  EXPECT_THAT(picture.At(320, 480), IsColor(Color::Red()));
  // The screen's centre is at (270, 480) and the wrist is 100 to its right, so the open hand
  // covers x from 360 to 380 and y from 470 to 490. All 400 pixels of that square have to be
  // green.
  EXPECT_EQ(CountPixels(picture, {360, 470, 20, 20}, Color::Green()), 400);

  figure->track()->SetAnimation("raise", false);
  // This runs past the end of "raise", which does not loop and so holds its last pose. The arm now
  // points up, with its middle at (270, 530), and the fist, keyed at 0.5 seconds, covers 10 x 10 =
  // 100 pixels.
  RunFor(1.2);
  picture = CaptureFrame();
  EXPECT_THAT(picture.At(270, 530), IsColor(Color::Red()));
  EXPECT_EQ(CountPixels(picture, screen, Color::Green()), 100);
  const Vector3 wrist = figure->skeleton()->FindBone("wrist")->WorldPosition(*figure->transform());
  EXPECT_LT(glm::distance(wrist, Vector3(0, 100, 0)), 0.01F);

  // "idle" has no keys at all, so the open hand comes back because an attachment that the new
  // animation does not set returns to the one its slot started with.
  figure->track()->SetAnimation("idle", true);
  RunFor(0.2);
  EXPECT_EQ(CountPixels(CaptureFrame(), screen, Color::Green()), 400);
  EXPECT_FALSE(figure->skeleton()->SetAttachment("hand", "claw"));
  EXPECT_TRUE(figure->skeleton()->SetAttachment("hand", ""));
  EXPECT_EQ(CountPixels(CaptureFrame(), screen, Color::Green()), 0);
}

TEST_F(Particles, EmitsByBurstAndRateAndStartsAfreshWhenEnabled) {
  const auto emitter = Spawn<ParticleEmitter>("sparks");
  emitter->bursts[0] = New<ParticleBurst>(0, 7);
  emitter->rate = 10;
  RunFor(0.56);
  // The burst gives 7 at time 0, and a rate of 10 a second gives 5 whole particles in 0.56
  // seconds. None has reached its lifetime of one second yet.
  EXPECT_EQ(emitter->ParticleCount(), 7 + 5);
  RunFor(1.5);
  EXPECT_FALSE(emitter->IsAlive());

  emitter->loop = true;
  emitter->rate = 0;
  // With five seconds to live, no particle dies in the 3.5 seconds that follow, so the count is
  // the number emitted.
  emitter->lifetime = {5, 5};
  // Switching the object off and on restarts the emitter, which had run out. Three bursts of 7 in
  // 2.5 seconds fit a cycle of about one second: at 0, 1 and 2.
  emitter->sceneObject()->SetActive(false);
  emitter->sceneObject()->SetActive(true);
  RunFor(2.5);
  EXPECT_EQ(emitter->ParticleCount(), 3 * 7);
  // This stops new particles but leaves the living ones alone: the burst due at 3 seconds does not
  // come, and the 21 stay.
  emitter->emission_enabled = false;
  RunFor(1);
  EXPECT_EQ(emitter->ParticleCount(), 3 * 7);
}

TEST_F(FigureDrawing, ParticlesScaleWithTheirEmitterAndMayStayBehind) {
  stage::AddCamera();
  Random::Seed(1);
  const auto emitter = Spawn<ParticleEmitter>("sparks");
  // In world space the particles have to stay where they are when the emitter jumps to x = 1000
  // below. Were they carried along, they would be far off the screen.
  emitter->world_space = true;
  emitter->transform()->SetLocalScale(Vector3(2));
  RunFor(0.5);
  emitter->transform()->SetPosition({1000, 0, 0});

  const Picture picture = CaptureFrame();
  SavePicture(picture, "sparks");
  const auto lit = [&](const Rect& area) {
    return area.width * area.height - CountPixels(picture, area, Color::Black());
  };
  // The scale of 2 applies to speed and size, so after half a second the particles are 200 from
  // the centre and 60 wide. On a diagonal the centre of one is 141 away along both axes and its
  // edge 111, just outside this empty square, which reaches 110. Outwards they end at about 230,
  // within the 235 of the next two areas.
  EXPECT_EQ(lit({160, 370, 220, 220}), 0);
  EXPECT_GT(lit({35, 245, 470, 470}), 20'000);
  EXPECT_EQ(lit({0, 715, 540, 245}), 0);
}

/// Every bit of what the frames drew: the calls' counts of indices, their textures by order of first use, and the
/// vertices as projected.
uint64_t Fingerprint(const std::vector<DrawList::Drawn>& views) {
  // This is 64-bit FNV-1a over the bytes of the values in turn, so order counts as well as
  // content. Floats go in as bytes too: even 0 turning into -0 gives another hash.
  uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&](const auto& value) {
    for (const std::byte byte : std::as_bytes(std::span(&value, 1)))
      hash = (hash ^ std::to_integer<uint8_t>(byte)) * 1099511628211ULL;
  };
  std::vector<const Texture*> textures;
  for (const DrawList::Drawn& view : views) {
    mix(view.states.size());
    for (size_t call = 0; call < view.states.size(); ++call) {
      auto known = std::ranges::find(textures, view.states[call].texture);
      // Addresses differ from run to run, so a texture is mixed in as its place in this list: the
      // first one met is 0, the next new one 1. The iterator is taken anew because the insertion
      // may move the list's storage.
      if (known == textures.end()) known = textures.insert(known, view.states[call].texture);
      mix(known - textures.begin());
      mix(view.index_counts[call]);
    }
    for (const Gpu::ClipVertex& vertex : view.vertices) {
      // The members go in one by one, which keeps any padding of the vertex out of the hash.
      mix(vertex.position);
      mix(vertex.color);
      mix(vertex.uv);
    }
  }
  return hash;
}

TEST_F(FigureDrawing, ParticlesDrawTheSameQuadsForTheSameSeed) {
  const auto camera = stage::AddCamera();
  camera->orthographic = false;
  camera->transform()->SetEulerAngles({8, -6, 0});
  // The seed has to be set before the emitter draws its first random number, and nothing else that
  // draws from it may come in between, or the hash at the end changes.
  Random::Seed(7);
  const auto swirl = Spawn<ParticleEmitter>("swirl");
  swirl->transform()->SetEulerAngles({0, 0, 30});
  swirl->transform()->Find("flat")->SetLocalEulerAngles({45, 0, 0});
  RunFor(0.6);
  std::vector<DrawList::Drawn> drawn;
  DrawList::Record(&drawn);
  for (int frame = 0; frame < 20; ++frame) {
    swirl->transform()->SetPosition({frame * 3.0F, 0, 0});
    Step();
  }
  // The recorder holds a pointer to a local vector, so it has to be detached before the test
  // returns.
  DrawList::Record(nullptr);
  ASSERT_EQ(drawn.size(), 2 * 20) << "the camera's view and the overlays', each frame";
  size_t vertices = 0;
  for (const DrawList::Drawn& view : drawn) vertices += view.vertices.size();
  // Guards against a hash of nearly empty frames: more than 6000 vertices in 20 frames is over 300
  // a frame on average.
  EXPECT_GT(vertices, 20 * 6 * 50);
  // Taken from the drawing as it stood when this test was written: whatever makes it faster must not change a bit.
  EXPECT_EQ(Fingerprint(drawn), 6987052992273800450U);
}

}  // namespace
}  // namespace dravik
