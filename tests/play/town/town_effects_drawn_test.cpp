// The town's effects as the screen shows them: the guide's pointer over a building and the flash of a move.

#include "core/module/plugin_mm.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/server/town/town.h"
#include "tests/play/play.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

// Each test starts in the sandbox's town with the camera moved to the market. It takes a picture,
// starts one effect, takes another and compares the two inside a rectangle worked out beforehand,
// so the camera must be at rest by then.
class TownDrawn : public DrawnPlayTest {
 public:
  static constexpr int kMarket = 12;
  void SetUp() override {
    EnterGame();
    sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendTown(session); });
    // The model's data is awaited first, then a building object; the camera is moved only after
    // both.
    WaitUntil("the town", [] { return !PluginMM::mainCity->model->BuildingDict.empty(); });
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(17) != nullptr; });
    RunFor(1.5);
    PluginMM::mainCity->CameraMoveTo(kMarket);
    RunFor(1.5);
  }
  // Expired instances are left out, so a count taken too long after the start can miss an effect
  // that did play.
  static Array<Weak<ParticalInstance>> Playing(int32_t id) {
    Array<Weak<ParticalInstance>> found;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      if (effect->res_id == id && !effect->IsExpire()) found.push_back(effect);
    }
    return found;
  }
  /// The rectangle, grown by `margin` pixels on every side.
  static Rect Around(const Rect& area, float margin) {
    // The margin counts twice in the size: 100 by 40 at (300, 200) with margin 150 becomes 400 by
    // 340 at (150, 50).
    return Rect{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
  }
};

// The guide's pointer over a building's overlay shows around the overlay.
TEST_F(TownDrawn, TheGuideArrowOverAnOverlayIsDrawn) {
  const Weak<CityBuilding> market = PluginMM::mainCity->GetCityBuilding(kMarket);
  ASSERT_TRUE(market->IsHeadVisable());
  const Weak<SceneObject> head = mygui_ext::FindChild(market->GetHeadObj(), "head", false, false);
  ASSERT_TRUE(head);
  const Rect area = Around(ScreenRect(*head), 150);
  // Taken before the pointer starts, or the comparison would have no unlit frame to measure
  // against.
  const Picture before = CaptureFrame();
  market->PlayGuideEffect(true);
  RunFor(0.4);
  ASSERT_EQ(Playing(404102).size(), 1);
  const Picture after = CaptureFrame();
  if (WantsPictures()) SavePicture(after, "TownGuideArrow");
  EXPECT_GT(ShareChanged(before, after, area), 0.01) << "the arrow changes nothing around the overlay";
  market->PlayGuideEffect(false);
}

// A move's end flashes both buildings where they stand.
TEST_F(TownDrawn, AMoveFlashesBothBuildings) {
  const Weak<CityBuilding> market = PluginMM::mainCity->GetCityBuilding(kMarket);
  const Vector2 middle(Camera::Main()->WorldToScreenPoint(market->transform()->Position()));
  // Not centred in height: a middle at (400, 300) gives x from 320 to 480 and y from 260 to 380.
  const Rect area{middle.x - 80, middle.y - 40, 160, 120};
  const Picture before = CaptureFrame();
  PluginMM::mainCity->PlayMoveEndEffect(kMarket, 13);
  // Kept short so that the flashes are still live when they are counted.
  RunFor(0.15);
  const auto flashes = Playing(404107);
  // The pictures cover only the market, so this count is what checks the flash on building 13.
  ASSERT_EQ(flashes.size(), 2);
  for (const auto& flash : flashes) EXPECT_TRUE(flash->HasAppear()) << "the flash has no look";
  const Picture after = CaptureFrame();
  if (WantsPictures()) SavePicture(after, "TownMoveFlash");
  EXPECT_GT(ShareChanged(before, after, area), 0.05) << "the flash changes nothing about the market";
}

}  // namespace
}  // namespace dravik
