#include "features/boss/boss_room.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "resource/files/cache_manager.h"
#include "resource/managers/gui_room_image.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/widget_stage.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

class BossRooms : public Panels {
 public:
  /// The sample's models come with the download that follows the start-up.
  static void WaitForModels() { Panels::WaitForModels({12201, 12101, 21052, 21062}); }

  /// The room's nodes under `path` that carry a model, by name.
  Array<std::string> Placed(std::string_view path) const { return PlacedIn(room, path); }
  static Array<std::string> PlacedIn(const BossRoom& in, std::string_view path) {
    Array<std::string> names;
    const Weak<SceneObject> node = in.Room()->Find(path);
    if (!node) return names;
    const auto visit = [&](const Weak<SceneObject>& object) {
      if (object->GetComponent<GuiRoomImage_Obj>()) names.push_back(object->name);
    };
    visit(node);
    for (int i = 0; i < node->ChildCount(); ++i) visit(node->Child(i));
    return names;
  }

  /// Whether the node carries a model.
  static bool Holds(const BossRoom& in, std::string_view path) {
    const Weak<SceneObject> node = in.Room()->Find(path);
    return node && node->GetComponent<GuiRoomImage_Obj>();
  }

  const Weak<RawImage> image =
      widget_stage::AddWidget<RawImage>(widget_stage::AddCanvas(), "raw_img", {0, 0, 300, 300});
  BossRoom room{BossRoom::Models::kGroupsOfThree};
};

TEST_F(BossRooms, GroupsOfThreeModelsTakeThePlaceOfASingleBossAndStayForTheirOtherIds) {
  for (const auto& [res_id, group] :
       {std::pair(21050, 21050), {21052, 21050}, {21061, 21060}, {21063, 21063}, {12201, 12201}}) {
    EXPECT_EQ(BossRoom::GroupOf(res_id), group) << res_id;
  }

  WaitForModels();
  image->sceneObject()->SetActive(false);
  room.UpdateRoom(image, 12201);
  ASSERT_TRUE(room.HasRoom());
  EXPECT_TRUE(image->sceneObject()->IsActiveSelf());
  EXPECT_EQ(image->texture(), room.Room()->GetComponentInChildren<Camera>()->target_texture);
  ASSERT_TRUE(
      sandbox::FrameDriver::RunUntil([&] { return static_cast<bool>(room.Room()->Find("12201/12201(Clone)")); }));

  room.UpdateRoom(image, 21061);
  EXPECT_EQ(room.res_id(), 21060);
  EXPECT_FALSE(room.Room()->Find("12201/12201(Clone)")) << "the boss before";
  EXPECT_EQ(Placed("21060"), (Array<std::string>{"21060", "21061", "21062"}));
  room.UpdateRoom(image, 21062);
  EXPECT_EQ(room.res_id(), 21060) << "the same group";
  room.UpdateRoom(image, 21051);
  EXPECT_EQ(room.res_id(), 21050);
  EXPECT_EQ(Placed("21050"), (Array<std::string>{"21050", "21051", "21052"}));
  room.UpdateRoom(image, 12201);
  EXPECT_EQ(Placed("12201"), Array<std::string>{"12201"});

  room.ClearRoomImg();
  sandbox::FrameDriver::RunFor(0.1);
  EXPECT_EQ(room.res_id(), 0);
  EXPECT_TRUE(Scene::FindComponents<GuiRoomImage>().empty());
  room.UpdateRoom(image, 12201);
  EXPECT_EQ(Placed("12201"), Array<std::string>{"12201"}) << "a new room after the clearing";
}

// The activity boss's room: each id stands under its own node, the ids of the groups too.
TEST_F(BossRooms, OnePerIdPlacesEachModelUnderItsOwnId) {
  WaitForModels();
  BossRoom single;
  single.UpdateRoom(image, 21051);
  EXPECT_EQ(single.res_id(), 21051);
  EXPECT_TRUE(PlacedIn(single, "21050").empty()) << "no group of three";
  single.UpdateRoom(image, 21050);
  EXPECT_EQ(single.res_id(), 21050);
  EXPECT_TRUE(Holds(single, "21050"));
  EXPECT_EQ(PlacedIn(single, "21050"), Array<std::string>{"21050"}) << "the node itself, none of its children";
  single.UpdateRoom(image, 21052);
  EXPECT_EQ(single.res_id(), 21052) << "another id, though of the same group";
}

// A model that the download has not brought when the window opens takes its place once it is in, and one whose boss
// has gone meanwhile does not.
TEST_F(BossRooms, AModelStillOnItsWayAppearsOnceItIsIn) {
  if (CacheManager::IsCached("role/12201.ab") || CacheManager::IsCached("role/12101.ab")) {
    GTEST_SKIP() << "the models came with the start-up";
  }
  room.UpdateRoom(image, 12201);
  room.UpdateRoom(image, 12101);
  EXPECT_FALSE(Holds(room, "12101"));
  Panels::WaitForModels({12201, 12101});
  EXPECT_TRUE(sandbox::FrameDriver::RunUntil([&] { return Holds(room, "12101"); }));
  sandbox::FrameDriver::RunFor(1);
  EXPECT_FALSE(Holds(room, "12201")) << "the boss before";
}

TEST_F(BossRooms, MonstersStandInThePlacesOfTheirCountOnceAShowing) {
  WaitForModels();
  room.ShowMonsters(image, {12201, 12101});
  ASSERT_TRUE(room.HasRoom());
  EXPECT_EQ(Placed("two"), (Array<std::string>{"node1", "node2"}));
  EXPECT_TRUE(Placed("one").empty() && Placed("three").empty());
  room.ShowMonsters(image, {12101});
  EXPECT_TRUE(Placed("one").empty()) << "kept until the room is cleared";

  room.ClearRoomImg();
  room.ShowMonsters(image, {12101, 12201, 12101, 12201});
  EXPECT_EQ(Placed("three"), (Array<std::string>{"node1", "node2", "node3"}));
}

// A monster that the tables lack comes as model 0, which no download brings: its place stays empty and nothing waits
// for it, where a model the download has not brought yet is waited for.
TEST_F(BossRooms, AMonsterWithoutItsModelLeavesItsPlaceEmptyAndWaitsForNothing) {
  WaitForModels();
  room.ShowMonsters(image, {12201, 0});
  EXPECT_EQ(Placed("two"), Array<std::string>{"node1"});
  EXPECT_EQ(room.Awaited(), 0);

  room.ClearRoomImg();
  room.ShowMonsters(image, {12201, 99999});
  EXPECT_EQ(room.Awaited(), 1) << "a model still on its way";
  room.ClearRoomImg();
  EXPECT_EQ(room.Awaited(), 0);
}

}  // namespace
}  // namespace dravik
