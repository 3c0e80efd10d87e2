#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "tests/support/pixels.h"
#include "ui/common/obj_layer.h"

namespace dravik {
namespace {

/// The sample content's effects.
class EffectLooks : public PixelTest {
 protected:
  static Ref<Bundle> Open(std::string_view name) {
    return Bundle::OpenFile(Files::ProgramFolder() / "content_server/share_assetbundles/android/partical" / name);
  }

  const Array<Ref<Bundle>> shared = {Open("partical_common.ab"), Open("partical_skill.ab")};
  const Ref<Bundle> effects = Open("partical.ab");
};

TEST_F(EffectLooks, HaveTheChildrenThatTheBattleLooksUp) {
  const auto root = [&](int id) { return effects->Load<Template>(ToText(id))->root(); };
  for (const auto& [id, last] : {std::pair(405002, 8),
                                 {405038, 8},
                                 {401072, 3},
                                 {401076, 3},
                                 {405039, 6},
                                 {405040, 3},
                                 {405042, 6},
                                 {405043, 3}}) {
    for (int child = 1; child <= last; ++child) EXPECT_TRUE(root(id)->Find(ToText(child))) << id << "/" << child;
  }
  for (const int id : {405002, 405038}) EXPECT_TRUE(root(id)->Find("parent"));
  for (const int id : {405026, 405027}) EXPECT_TRUE(root(id)->Find("Plane")->GetComponent<MeshRenderer>());
}

// An effect missing from the package plays as nothing, silently: the daily tasks' box and bar, the days to sign, the
// building teams' slots, the main screen's other icons and the town's buildings at work showed no effect at all.
TEST_F(EffectLooks, IncludeThoseTheTasksAndTheSignInsPlay) {
  for (const int id :
       {404112, 404090, 404138, 404139, 404152, 404251, 404133, 404321, 404325, 404351, 404352, 404353, 404218, 404219,
        404232, 404280, 404079, 404096, 404097, 404113, 404115, 404159, 404230, 404227, 404228, 404229, 404231}) {
    EXPECT_TRUE(effects->Load<Template>(ToText(id))) << id;
  }
}

TEST_F(EffectLooks, AllDrawSomething) {
  constexpr int kColumns = 16;
  constexpr float kTile = 80;
  constexpr Color32 kBackground(44, 48, 70);
  // Particles take their sizes, places and colours at random, and the smallest effects, such as the plus card's
  // twinkle, come to a handful of pixels at this scale, five at the least: the sheet is drawn from one seed, so that it
  // is the same every run.
  Random::Seed(7);
  const Array<Ref<Template>> all = effects->LoadAll<Template>();
  const int rows = (all.size() + kColumns - 1) / kColumns;
  Screen::SetResolution(kColumns * TruncToInt(kTile), rows * TruncToInt(kTile));
  const Weak<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographic_size = Screen::Size().y / 2;
  camera->background_color = kBackground.ToColor();
  camera->transform()->SetPosition({Screen::Size() / 2.0F, -700});

  const auto tile = [&](int i) {
    return Rect{kTile * (i % kColumns), kTile * (rows - 1 - i / kColumns), kTile, kTile};
  };
  for (int i = 0; i < all.size(); ++i) {
    const Weak<SceneObject> effect = all[i]->Instantiate();
    const bool is_flat = effect->layer == ObjLayer::SceneEffect1;
    effect->transform()->SetPosition({tile(i).center(), 0});
    const float scale = is_flat                                   ? 7
                        : effect->layer == ObjLayer::FightEffect1 ? 17
                        : effect->layer == ObjLayer::Object       ? 3  // The town's, in world units.
                                                                  : 0.24F;
    effect->transform()->SetLocalScale(Vector3(scale));
    if (is_flat) effect->transform()->SetEulerAngles({0, 90, 45});
  }

  // A few frames apart, since a sparse twinkle can stand between particles in any one frame, and the draws of each
  // effect shift whenever an effect is added before it.
  Graphics::SetRasterising(false);
  Array<int> blank(all.size(), TruncToInt(kTile * kTile));
  for (int frame = 0; frame < 8; ++frame) {
    RunFor(frame == 0 ? 0.16 : 0.1);
    const Picture sheet = CaptureFrame();
    if (frame == 0) SavePicture(sheet, "effects");
    for (int i = 0; i < all.size(); ++i) blank[i] = std::min(blank[i], CountPixels(sheet, tile(i), kBackground));
  }
  for (int i = 0; i < all.size(); ++i) EXPECT_LE(blank[i], kTile * kTile - 5) << all[i]->name;
}

}  // namespace
}  // namespace dravik
