// The home town's scene: its buildings, lots and camera, entered with the sandbox's fresh town.

#include "sandbox/server/town/town.h"

#include <tuple>

#include "battle/scenery/screen_handlers.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/alchemy/daxue/daxue_small_panels.h"
#include "features/arena/record/arena_record_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/empty/empty_cloud_effect.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_move_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/scenario_control.h"
#include "features/story/scenario_model.h"
#include "net/dispatch/opcode_map.h"
#include "platform/audio/sound_engine.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/materials/material.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/textures/sprite.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "tests/features/main_city/town_records.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/events/event_data.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

class Town : public PlayTest {
 public:
  Town() : PlayTest(DisplayForPictures()) {}

  void EnterTown() {
    EnterGame();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(21) != nullptr; });
    // The camera glides to the lot that can open.
    RunFor(1.5);
  }
  static Weak<SceneObject> Model(int position) {
    const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(position);
    return building && building->transform()->ChildCount() > 0 ? building->transform()->Child(0)->sceneObject()
                                                               : nullptr;
  }
  /// By the camera's object, which stays while a window over the town (the storehouse's bag) rests the camera.
  static LockViewCameraController& Rig() {
    return *CameraControl::Main->transform()->Parent()->sceneObject()->GetComponent<LockViewCameraController>();
  }
  static Vector3 Focus() { return Rig().target->Position(); }
  static entity::Character& Role() { return *PluginMM::character->model->Character; }
  /// A one-finger drag by that many pixels a frame, let go at once or after a pause.
  static void Drag(Vector2 delta, int frames, double pause = 0) {
    // The finger that the drag is by, held still where no window lies.
    InputQueue::MoveMouse({270, 500});
    InputQueue::SetButton(MouseButton::kLeft, true);
    Step();
    PointerEventData event;
    Rig().OnBeginDrag(event);
    event.delta = delta;
    for (int i = 0; i < frames; ++i) {
      Rig().OnDrag(event);
      Step();
    }
    if (pause > 0) RunFor(pause);
    Rig().OnEndDrag();
    InputQueue::SetButton(MouseButton::kLeft, false);
  }
};

TEST_F(Town, AFreshTownStandsOnItsAnchorsWithItsLotsUnderClouds) {
  EnterTown();
  EXPECT_EQ(PluginMM::scene->CurrentBehavior(), Weak<ISceneBehavior>(PluginMM::mainCity));
  // The main building at level 3, the market's plot, the empty plot's fence; a locked lot has no model.
  EXPECT_EQ(Model(1)->name, "building_1_610013");
  EXPECT_EQ(Model(12)->name, "building_12_610212");
  EXPECT_EQ(Model(16)->name, "building_16_602099");
  EXPECT_FALSE(Model(20));
  EXPECT_FALSE(PluginMM::mainCity->GetCityBuilding(4)) << "position 4 has no object";
  EXPECT_EQ(PluginMM::mainCity->GetCityBuilding(1)->transform()->Parent()->name(), "b_1");
  EXPECT_EQ(PluginMM::mainCity->GetCityBuilding(12)->transform()->Parent()->name(), "w_1");
  EXPECT_TRUE(Model(1)->GetComponent<BoxCollider>()) << "the template's own collider";
  // The buildings' light maps follow the scene's own, and each model reads its angle's part of them.
  const int light = PluginMM::mainCity->BuildingLightMapIndex();
  ASSERT_GE(light, 0);
  EXPECT_EQ(Renderer::lightmaps.size(), light + 1);
  EXPECT_EQ(Renderer::lightmapsMode, LightmapsMode::NonDirectional) << "the buildings' maps have no directions";
  for (const int position : {1, 12, 16})
    EXPECT_EQ(Model(position)->GetComponent<MeshRenderer>()->lightmap_index, light);

  // The first stage's lot is next, still locked for a new player; its cloud is the first; the camera is bounded by
  // the near spot.
  const Weak<CityEmpty> next = Scene::FindObject("empty_111010")->GetComponent<CityEmpty>();
  EXPECT_TRUE(next->IsNextOpen());
  EXPECT_EQ(next->GetStatus(), CityEmpty::Status::locked);
  EXPECT_EQ(next->Cloud->transform()->Parent()->name(), "empty1");
  EXPECT_EQ(Scene::FindObject("empty_111050")->GetComponent<CityEmpty>()->Cloud->transform()->Parent()->name(),
            "empty3");
  EXPECT_EQ(Rig().MaxXPostion, Scene::FindObject("EndSpot02")->transform()->Position().x);

  if (WantsPictures()) {
    // The default view, as a new player first sees it.
    Rig().target->SetPosition(Scene::FindObject("DefaultSpot")->transform()->Position());
    Step(2);
    const int64_t before = Graphics::DrawCallCount();
    Screenshot("Town");
    EXPECT_LE(Graphics::DrawCallCount() - before, 60);
  }
}

// The next lot's overlay floats above its lot, beneath the main screen: at the default view the first lot lies beyond
// the left edge, under the head bar and the task chests, and a drag toward it, as far as the camera goes, brings the
// stage to clear into the open at each shape of the screen, clear of the main screen's buttons.
TEST_F(Town, TheNextLotsStageIsReadWhereTheTownIsDraggedTowardIt) {
  EnterTown();
  const Ref<MyPanel2> overlay = UIManager::FindPanel("CityEmptyHeadPanel");
  ASSERT_TRUE(overlay);
  const Weak<SceneObject> text = overlay->FindChild("Text");
  const Weak<SceneObject> button = overlay->FindChild("btn_open");
  EXPECT_EQ(mygui_ext::GetText(text), "Clear Driftwood Landing to open");
  // The player arrives at the watch tower, which the sample's attack on the base brings the camera to.
  const Vector3 arrival = Rig().target->Position();
  Rig().target->SetPosition(Scene::FindObject("DefaultSpot")->transform()->Position());
  Step(2);
  EXPECT_FALSE(LiesWithin(ScreenRect(*text), WholeScreen())) << "the default view";
  Rig().target->SetPosition(arrival);
  Step(2);
  const Ref<MyPanel2> main_screen = UIManager::FindPanel("MainUIPanel");
  // Whether a button or picture of the main screen lies over any part of the line as drawn.
  const auto covered = [&] {
    const Rect drawn = DrawnRect(*text->GetComponent<Text>());
    for (const float x : {0.1F, 0.5F, 0.9F}) {
      for (const float y : {0.2F, 0.5F, 0.8F}) {
        const Weak<SceneObject> hit = UIManager::HitTest(drawn.min() + drawn.size() * Vector2(x, y));
        if (hit && hit->IsChildOf(main_screen->sceneObject())) return true;
      }
    }
    return false;
  };
  const Weak<SceneObject> head = UIManager::HitTest(ScreenRect(*main_screen->FindChild("top/head/head")).center());
  ASSERT_TRUE(head && head->IsChildOf(main_screen->sceneObject())) << "the hit test finds the main screen's head";
  Drag({300, -300}, 20);
  RunFor(1);
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    RunFor(0.5);
    EXPECT_TRUE(LiesWithin(DrawnRect(*text->GetComponent<Text>()), WholeScreen()));
    EXPECT_FALSE(covered());
    EXPECT_TRUE(UIManager::IsCanInput(button));
    if (WantsPictures()) Screenshot(Format("Town_NextLot_{0}x{1}", width, height));
  }
}

TEST_F(Town, OpeningTheClearedLotFadesItsCloudAndMovesTheOverlayOn) {
  EnterTown();
  const Weak<SceneObject> cloud = Scene::FindObject("empty1/cloud");
  ASSERT_TRUE(cloud);
  const Weak<CityEmpty> first = Scene::FindObject("empty_111010")->GetComponent<CityEmpty>();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::UnlockLots(session, 111010); });
  WaitUntil("the cleared lot", [&] { return first->GetStatus() == CityEmpty::Status::can_open; });
  ASSERT_TRUE(PluginMM::mainCity->MoveToNextOpen());
  RunFor(1.5);
  Tap("btn_open");
  WaitUntil("the cloud's fade", [&] { return !cloud->IsActiveSelf(); });
  const Weak<CityEmpty> next = Scene::FindObject("empty_111050")->GetComponent<CityEmpty>();
  WaitUntil("the next lot", [&] { return next->IsNextOpen(); });
  EXPECT_EQ(next->GetStatus(), CityEmpty::Status::locked);
  EXPECT_FALSE(Scene::FindObject("empty_111010")->GetComponent<CityEmpty>()->IsNextOpen());
  EXPECT_EQ(Rig().MaxXPostion, Scene::FindObject("EndSpot02")->transform()->Position().x);
}

TEST_F(Town, AHeldMarketLightsUpWithItsTargetsUntilTheMoveEnds) {
  EnterTown();
  const auto shader_of = [](int position) {
    return Model(position)->GetComponent<MeshRenderer>()->shared_material()->shader()->name;
  };
  ASSERT_TRUE(PluginMM::mainCity->HoldObject(Model(12)));
  WaitUntil("the move mode", [] { return !PluginMM::mainCity->NeedHandleHoldEvent(); });
  RunFor(0.5);
  EXPECT_EQ(shader_of(12), "Scene/SelfLit") << "the moving building";
  EXPECT_EQ(shader_of(13), "Scene/SelfLit") << "a target";
  EXPECT_EQ(shader_of(1), "Scene/Solid") << "a building that cannot move";
  PluginMM::mainCity->SetMoveTarget(0);
  RunFor(1);
  EXPECT_TRUE(PluginMM::mainCity->NeedHandleHoldEvent());
  EXPECT_EQ(shader_of(12), "Scene/Solid");
  EXPECT_EQ(shader_of(13), "Scene/Solid");
}

/// A held market, moved by a tap on the vault: the two trade places on the server, and each flashes where it lands.
TEST_F(Town, AHeldMarketMovesToTheTappedVaultAndBothFlash) {
  constexpr int kMarket = 12;
  constexpr int kVault = 13;
  constexpr int32_t kMoveEndEffect = 404107;
  EnterTown();
  sandbox.game.RecordRequests();
  HoldInTown(kMarket);
  WaitUntil("the move mode", [] { return !PluginMM::mainCity->NeedHandleHoldEvent(); });
  // The move panel lies over the town and hands its taps on: the tap goes through it, where the vault stands.
  PluginMM::mainCity->CameraMoveTo(kVault);
  RunFor(1.5);
  Click(Vector2(Camera::Main()->WorldToScreenPoint(Model(kVault)->GetComponent<BoxCollider>()->WorldBounds().center)));
  const MainCityModel& town = *PluginMM::mainCity->model;
  WaitUntil("the move", [&] { return town.BuildingDict.at(kVault)->buildings_base_id == 21; });
  EXPECT_EQ(town.BuildingDict.at(kMarket)->buildings_base_id, 22);
  const auto moves = sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_MOVE>();
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0]->from_position_id, kMarket);
  EXPECT_EQ(moves[0]->to_position_id, kVault);
  const auto flashes = [&] {
    int count = 0;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      count += effect->res_id == kMoveEndEffect && !effect->IsExpire();
    }
    return count;
  };
  WaitUntil("both flashes", [&] { return flashes() == 2; }, 5);
  for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
    if (effect->res_id != kMoveEndEffect || effect->IsExpire()) continue;
    EXPECT_TRUE(effect->HasAppear()) << "a flash without a look";
  }
  EXPECT_TRUE(PluginMM::mainCity->NeedHandleHoldEvent()) << "the move mode ends";
}

/// A move cancelled by its button or by the back key leaves the town's taps as they were: the empty plot opens its
/// build list, rather than taking the market.
TEST_F(Town, AfterACancelledMoveTheEmptyPlotOpensItsBuildList) {
  EnterTown();
  for (const bool by_back_key : {false, true}) {
    HoldInTown(12);
    const Ref<CityBuildingMovePanel> move = WaitForPanel<CityBuildingMovePanel>();
    by_back_key ? PressBack() : Tap("btn_canel");
    WaitUntil("the move's end", [&] { return !move->IsShow() && PluginMM::mainCity->NeedHandleHoldEvent(); });
    TapInTown(16);
    const Ref<CityBuildingListPanel> list = WaitForPanel<CityBuildingListPanel>();
    list->Hide();
    Step(5);
  }
}

/// At home the back key reaches the town's windows, not the campaign's map, which lies loaded but off.
TEST_F(Town, TheBackKeyClosesTheOverviewAndLeavesTheHiddenMapAlone) {
  EnterTown();
  PluginMM::mainCity->ShowBuildingTotalPanel();
  const Ref<CityBuildingTotalPanel> overview = WaitForPanel<CityBuildingTotalPanel>();
  PressBack();
  WaitUntil("the overview closed", [&] { return !overview->IsShow(); });
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
}

TEST_F(Town, TwoCloudsGoToTheFirstTwoLotsWithoutTrading) {
  EnterTown();
  const Weak<SceneObject> root = SceneObject::Create("two_clouds");
  for (const std::string name : {"empty1", "empty2"}) {
    SceneObject::Create("cloud", SceneObject::Create(name, root))->AddComponent<EmptyCloudEffect>();
  }
  PluginMM::mainCity->ClearAppear();
  PluginMM::mainCity->SetEmptyRoot(root);
  PluginMM::mainCity->InitEmptyInfo();
  const auto cloud_of = [](std::string_view lot) {
    const Weak<EmptyCloudEffect> cloud = Scene::FindObject(lot)->GetComponent<CityEmpty>()->Cloud;
    return cloud ? cloud->transform()->Parent()->name() : std::string("none");
  };
  EXPECT_EQ(cloud_of("empty_111010"), "empty1");
  EXPECT_EQ(cloud_of("empty_111050"), "empty2");
  EXPECT_EQ(cloud_of("empty_111080"), "none");
}

TEST_F(Town, ALotTakesTheStateOfItsFirstKnownPosition) {
  EnterTown();
  auto& dict = PluginMM::mainCity->model->BuildingDict;
  constexpr int kNoStatus = -100;  ///< A record that the server sent without a status.
  const auto at = [](int position, int status) {
    return Make<PackBuildings::BuildingsPositionDetail>([&](auto& detail) {
      detail.position_id = position;
      if (status != kNoStatus) detail.status = status;
    });
  };
  struct Case {
    Optional<int> first, second;
    CityEmpty::Status status;
  };
  const Case cases[] = {
      {-1, 0, CityEmpty::Status::locked},
      {std::nullopt, 0, CityEmpty::Status::can_open},
      {1, 0, CityEmpty::Status::opened},
      {3, std::nullopt, CityEmpty::Status::opened},
      {std::nullopt, std::nullopt, CityEmpty::Status::locked},
      {kNoStatus, 0, CityEmpty::Status::opened},
  };
  const Weak<CityEmpty> lot = CityEmpty::CreateCityEmpty(999);
  lot->AddPostion(901);
  lot->AddPostion(902);
  for (const Case& test : cases) {
    dict.erase(901);
    dict.erase(902);
    if (test.first) dict[901] = at(901, *test.first);
    if (test.second) dict[902] = at(902, *test.second);
    lot->UpdateStatus();
    EXPECT_EQ(lot->GetStatus(), test.status) << test.first.value_or(-9) << " " << test.second.value_or(-9);
  }
}

TEST_F(Town, TheAmbienceStartsAgainAfterItsSpotsWentMissing) {
  EnterTown();
  Scene::FindObject("sound1")->DestroyNow();
  PluginMM::mainCity->StopMainCitySound();
  PluginMM::mainCity->PlayMainCitySound();
  EXPECT_TRUE(Scene::FindObject("sound1")) << "played again, making its spot anew";
}

TEST_F(Town, TheAmbienceEndsWhenDimmedAndPlaysOnceWhateverTheMapsComingsAndGoings) {
  EnterTown();
  const auto playing = [](std::string_view name) { return std::ranges::count(SoundEngine::PlayingEvents(), name); };
  const char* ambience[] = {"amb_city", "water_big", "water_big2", "water_little_01"};
  for (const char* name : ambience) EXPECT_EQ(playing(name), 1) << name;
  MainCityControl& town = *PluginMM::mainCity;
  town.StopMainCitySound();
  Step();
  for (const char* name : ambience) EXPECT_EQ(playing(name), 0) << name << " after the dimmer";
  EXPECT_EQ(playing("music_2001"), 1) << "the music goes on";
  for (int i = 0; i < 4; ++i) {
    town.HideTollgatePanel(false);
    Step();
    town.ShowTollgatePanelForScene();
    Step();
  }
  town.HideTollgatePanel(false);
  Step();
  for (const char* name : ambience) EXPECT_EQ(playing(name), 1) << name << " after the map came and went";
}

TEST_F(Town, AMissingTemplateTakesTheOneEndingInSeven) {
  EnterTown();
  const Weak<CityBuilding> building = CityBuilding::CreateBuilding(99, nullptr);
  const ExpectedErrors errors;
  building->UpdateBuildingInfo(Make<PackBuildings::BuildingsPositionDetail>([](auto& detail) {
    detail.position_id = 99;
    detail.status = 3;
    detail.buildings_base_id = 1;
    detail.buildings_level = 5;
  }));
  EXPECT_TRUE(errors.Has("610015"));
  EXPECT_EQ(building->transform()->Child(0)->name(), "building_99_610017");
  building->sceneObject()->DestroyNow();
}

// A position or a kind and level that the tables lack leaves the model as it stands, and a town without the
// decoration's anchor goes without it; each says what is missing.
TEST_F(Town, APositionOrLevelTheTablesLackAndAMissingDecorationAnchorAreLogged) {
  EnterTown();
  const std::tuple<int, int, const char*> cases[] = {
      {-1, 1, "BuildingsPosition has no row for the position 99"},
      {3, 999, "BuildingsUpgrade has no row for the kind 1 at level 999"},
  };
  for (const auto& [status, level, logged] : cases) {
    const Weak<CityBuilding> building = CityBuilding::CreateBuilding(99, nullptr);
    const ExpectedErrors errors;
    building->UpdateBuildingInfo(Make<PackBuildings::BuildingsPositionDetail>([&](auto& detail) {
      detail.position_id = 99;
      detail.status = status;
      detail.buildings_base_id = 1;
      detail.buildings_level = level;
    }));
    EXPECT_TRUE(errors.Has(logged)) << logged;
    building->sceneObject()->DestroyNow();
  }
  ASSERT_TRUE(Scene::FindObject("617001"));
  Scene::FindObject("b_17")->DestroyNow();
  const ExpectedErrors errors;
  PluginMM::mainCity->CreateTmpBuilding();
  EXPECT_TRUE(errors.Has("the town has no anchor b_17 for the decoration 617001"));
  EXPECT_FALSE(Scene::FindObject("617001"));
}

/// The market's bubble, once it holds more than a tenth of its store: its tap collects, and the silver that flies
/// from it counts the bar up to what the server gave.
TEST_F(Town, TheMarketsBubbleCollectsItsSilverAndTheBarCountsUpToIt) {
  constexpr int kMarket = 12;
  EnterTown();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto market = sandbox::BuildingAt(session, kMarket);
    market->data_res->cd_info->collected = 800;
    sandbox::SendBuildings(session, {market});
  });
  ShowInTown(kMarket);
  const std::string bubble = "node_pos12_base21/head/node/collect";
  WaitUntil("the bubble", [&] {
    const Weak<SceneObject> node = FindNode(bubble);
    return node && node->IsActiveInHierarchy();
  });
  const int64_t silver = Role().silver;
  sandbox.game.RecordRequests();
  Tap(bubble);
  WaitUntil("the silver", [&] { return Role().silver >= silver + 800; });
  EXPECT_EQ(sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_AWARD>().size(), 1);
  const Weak<SceneObject> label =
      PluginMM::mainUI->moneybar->GetTypePosObj(MoneyType::Silver)->transform()->Parent()->sceneObject();
  WaitUntil("the bar's count", [&] {
    return mygui_ext::GetText(mygui_ext::FindChild(label, "Text")) == LangUtils::GetNumStr(Role().silver);
  });
  WaitUntil("the bubble gone", [&] {
    const Weak<SceneObject> node = FindNode(bubble);
    return !node || !node->IsActiveInHierarchy();
  });
}

// An overlay's node goes from building to building as the view moves: the college's hides the bubble's icon, and the
// mailbox's unread mail shows its own on it all the same.
TEST_F(Town, TheMailboxsBubbleShowsItsIconOnANodeThatTheCollegeLeft) {
  constexpr int kMailbox = 2;
  EnterTown();
  ASSERT_TRUE(PluginMM::mailbox->HasUnReadMail()) << "the welcome mail";
  ShowInTown(kMailbox);
  const std::string icon = "node_pos2_base2/head/node/collect/icon";
  WaitUntil("the bubble", [&] {
    const Weak<SceneObject> node = FindNode(icon);
    return node && node->IsActiveInHierarchy();
  });
  const Weak<SceneObject> picture = FindNode(icon);
  picture->SetActive(false);
  PluginMM::mailbox->EventMailReadFlagUpdate.Invoke();
  EXPECT_TRUE(picture->IsActiveInHierarchy());
  EXPECT_EQ(picture->GetComponent<Image>()->sprite()->name, "icon-586");
}

/// The watch tower's button leads to the arena's record, which has no window yet: it says so, rather than showing a
/// window without a layout.
TEST_F(Town, TheWatchTowersButtonOpensItsRecord) {
  EnterTown();
  TapInTown(8);
  Tap("btn_func");
  const Ref<ArenaRecordPanel> record = WaitForPanel<ArenaRecordPanel>();
  WaitUntil("the record", [&] { return record->Visible(); });
  EXPECT_EQ(TextOf("title/Text"), "Watch Tower");
}

/// The buttons that take the sprite of their building's kind, in its overlay and in the overview, are drawn at that
/// sprite's proportions: a round badge stretched to a label's width showed as a smeared oval.
TEST_F(Town, TheButtonsOfABuildingsKindKeepTheirSpritesProportions) {
  constexpr int kMarket = 12;
  const auto keeps_proportions = [](const Weak<SceneObject>& button) {
    const Ref<Sprite>& sprite = button->GetComponent<Image>()->sprite();
    const Rect drawn = ScreenRect(*button);
    const float wanted = sprite->rect.width / sprite->rect.height;
    return std::abs(drawn.width / drawn.height - wanted) < wanted * 0.05F;
  };
  EnterTown();
  TapInTown(kMarket);
  RunFor(1.5);
  const Weak<SceneObject> head = PluginMM::mainCity->GetCityBuilding(kMarket)->GetHeadObj();
  for (const char* name : {"btn_func", "btn_addres"}) {
    const Weak<SceneObject> button = mygui_ext::FindChild(head, name);
    ASSERT_TRUE(button && button->IsActiveInHierarchy()) << name;
    EXPECT_TRUE(keeps_proportions(button)) << name << " of the market";
  }
  PluginMM::mainCity->ShowBuildingTotalPanel();
  const Ref<CityBuildingTotalPanel> overview = WaitForPanel<CityBuildingTotalPanel>();
  // The first boost shown, the market's.
  WaitUntil("the market's boost", [&] { return overview->FindChild("btn_addres", true, false) != nullptr; });
  EXPECT_TRUE(keeps_proportions(overview->FindChild("btn_addres", true, false))) << "the overview's boost";
}

TEST_F(Town, ATapSelectsABuildingAndGlidesToItAndADragLetsGo) {
  EnterTown();
  PluginMM::mainCity->CameraMoveTo(7);
  RunFor(1.5);
  const Weak<CityBuilding> storehouse = PluginMM::mainCity->GetCityBuilding(3);
  const Bounds box = Model(3)->GetComponent<BoxCollider>()->WorldBounds();
  const Vector2 point(Camera::Main()->WorldToScreenPoint(box.center));
  Click(point);
  EXPECT_TRUE(storehouse->IsSelect);
  EXPECT_EQ(PluginMM::mainCity->GetCurrentSelectBuildingBaseID(), 3);
  RunFor(1.5);
  EXPECT_NEAR(Focus().x, storehouse->transform()->Position().x, 0.01F);
  EXPECT_NEAR(Focus().z, storehouse->transform()->Position().z, 0.01F);
  if (WantsPictures()) Screenshot("Town_Selected");

  PointerEventData event;
  TouchScreenHandler::EventOnBeginDrag.Invoke(event);
  EXPECT_FALSE(storehouse->IsSelect);
  EXPECT_EQ(PluginMM::mainCity->GetCurrentSelectBuildingBaseID(), 0);
}

/// Built from the town's buildings, as its sources say.
constexpr int32_t kBuildingMaterial = 21011506;

TEST_F(Town, TheFeaturesRoadsLeadToTheirBuildingsPlotsWindowsAndStages) {
  using namespace OpenFuncDefs;
  EnterTown();
  FuncOpenControl& unlock = *PluginMM::funopen;
  MainCityControl& town = *PluginMM::mainCity;
  // A road to a building selects it, by its position: the fixed buildings' own, the college's and the alchemy house's
  // plots.
  const std::pair<int32_t, int> buildings[] = {{ID_TEMPLE_UP_LEVEL, 1},
                                               {ID_HERO_DIAOXIANG_UP_LEVEL, 7},
                                               {ID_SHANGYEGANG_UP_LEVEL, 8},
                                               {ID_GONGYEGANG_UP_LEVEL, 9},
                                               {ID_XUEYUAN, 17},
                                               {ID_LIANJINGONGFANG, 11}};
  for (const auto& [road, position] : buildings) {
    unlock.GotoFunction(road);
    Step();
    EXPECT_EQ(town.GetCurrentSelectBuildingBaseID(), position) << "road " << road;
  }

  // The university's roads open its windows.
  unlock.GotoFunction(ID_UNIVERSITY_BUILD);
  const Ref<DaxueMainPanel> university = WaitForPanel<DaxueMainPanel>();
  unlock.GotoFunction(ID_COLL_UPGRADE);
  const Ref<DaxueUpgradePanel> upgrade = WaitForPanel<DaxueUpgradePanel>();
  RunFor(0.5);

  // A source of items that names the town's buildings leads to the empty plot, and puts the windows away.
  PluginMM::equip->ShowItemGet(kBuildingMaterial);
  WaitForPanel<ItemGetPanel>();
  Tap("btn_goto");
  WaitUntil("the windows put away", [&] { return !upgrade->IsShow() && !university->IsShow(); });
  RunFor(1.5);
  EXPECT_NEAR(Focus().x, town.GetCityBuilding(16)->transform()->Position().x, 0.01F);
  EXPECT_NEAR(Focus().z, town.GetCityBuilding(16)->transform()->Position().z, 0.01F);

  // A building's road is followed while its feature is locked; another road is not.
  const auto locked = New<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE>();
  for (const int32_t road : {ID_GONGYEGANG_UP_LEVEL, ID_XUEYUAN}) {
    const auto& entry = locked->character_open_func.Ensure().emplace_back(New<PackOpenFunc::CharacterOpenFunc>());
    entry->open_func_id = road;
    entry->is_open = 0;
  }
  OpcodeMap::DispatchProbuf(ToInt(PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE::kOpcode), locked);
  unlock.GotoFunction(ID_GONGYEGANG_UP_LEVEL);
  Step();
  EXPECT_EQ(town.GetCurrentSelectBuildingBaseID(), 9);
  unlock.GotoFunction(ID_XUEYUAN);
  Step();
  EXPECT_EQ(town.GetCurrentSelectBuildingBaseID(), 9);

  // The campaign's roads: its map over the town, and a stage's entry.
  unlock.GotoFunction(ID_TOLLGATE);
  WaitUntil("the map", [&] { return town.IsTollgatePanelVisable(); });
  town.HideTollgatePanel(false);
  unlock.GotoFunction(ID_TOLLGATE2, 111010);
  EXPECT_EQ(WaitForPanel<TollgateEnterPanel>()->tollgate_id, 111010);
}

/// The first line of a step's error, without the screen's tree that follows it.
std::string FirstLineOf(const std::exception& error) {
  const std::string_view what = error.what();
  return std::string(what.substr(0, what.find('\n')));
}

/// Moves the camera's focus until the middle of that node lies over the middle of the screen.
void CoverTheMiddleWith(LockViewCameraController& rig, std::string_view node) {
  const Vector2 middle = dravik::Screen::Size() * 0.5F;
  const auto seen_from = [&](Vector3 focus) {
    rig.target->SetPosition(focus);
    PlayTest::Step(2);
    return PlayTest::CenterOf(PlayTest::WaitForNode(node));
  };
  for (int round = 0; round < 3; ++round) {
    const Vector3 focus = rig.target->Position();
    const Vector2 here = seen_from(focus);
    const Vector2 along_x = seen_from(focus + Vector3(1, 0, 0)) - here;
    const Vector2 along_z = seen_from(focus + Vector3(0, 0, 1)) - here;
    const Vector2 move = glm::inverse(glm::mat2(along_x, along_z)) * (middle - here);
    seen_from(focus + Vector3(move.x, 0, move.y));
  }
}

// Wherever within its bounds the camera rests, the driver's drags bring each building clear of the bars, on every
// screen; so they do while the airship's advert lies over the middle of the screen, where a press would take the
// advert rather than the town. A building beyond the bounds is said to be.
TEST_F(Town, EachBuildingComesClearOfTheBarsFromAnywhereWithinTheCamerasBounds) {
  constexpr int kAirship = 6;
  const std::string advert = "ads_head_panel/node1/btn";
  EnterTown();
  LockViewCameraController& rig = Rig();
  const float height = Focus().y;
  const std::array<Vector3, 4> corners{
      Vector3{rig.MinXPostion, height, rig.MinZPostion}, Vector3{rig.MinXPostion, height, rig.MaxZPostion},
      Vector3{rig.MaxXPostion, height, rig.MinZPostion}, Vector3{rig.MaxXPostion, height, rig.MaxZPostion}};
  Array<int> positions;
  for (const auto& [position, detail] : PluginMM::mainCity->model->BuildingDict) {
    if (Model(position)) positions.push_back(position);
  }
  ASSERT_GE(positions.size(), 10);
  for (const auto& [width, tall] : kScreenShapes) {
    dravik::Screen::SetResolution(width, tall);
    RunFor(1);
    ShowInTown(kAirship);
    CoverTheMiddleWith(rig, advert);
    ASSERT_EQ(UIManager::HitTest(dravik::Screen::Size() * 0.5F), FindNode(advert)) << width << "x" << tall;
    const Vector3 covered = Focus();
    for (const Vector3& start : {corners[0], corners[1], corners[2], corners[3], covered}) {
      for (const int position : positions) {
        rig.target->SetPosition(start);
        Step(2);
        try {
          // The airship's own advert lies over its middle, where a tap would go; its step taps the advert.
          if (position == kAirship) ShowInTown(position);
          else ReachInTown(position);
        } catch (const std::exception& error) {
          ADD_FAILURE() << width << "x" << tall << " from " << start.x << ", " << start.z << ": " << FirstLineOf(error);
        }
      }
    }
  }

  rig.MaxXPostion = rig.MinXPostion;
  rig.MinZPostion = rig.MaxZPostion;
  rig.target->SetPosition(corners[1]);
  Step(2);
  try {
    ReachInTown(kAirship);
    ADD_FAILURE() << "the airship, beyond the bounds, was reached";
  } catch (const std::exception& error) {
    EXPECT_THAT(FirstLineOf(error), testing::HasSubstr("a drag no longer brings it nearer"));
  }
}

TEST_F(Town, TheCameraStaysInBoundsCoastsBouncesAndZooms) {
  EnterTown();
  LockViewCameraController& rig = Rig();
  const Vector3 lot = Scene::FindObject("empty_111010")->transform()->Position();
  rig.SetMovingTargetPostion(lot.x, lot.z);
  RunFor(1.5);
  const Vector3 start = Focus();

  // Dragged far left and held: no further than the overshoot, then sent back towards the bound on release.
  Drag({400, 0}, 30, 0.2);
  const float overshot = Focus().x;
  EXPECT_NEAR(overshot, rig.MinXPostion - rig.MoreDistance, 0.01F);
  RunFor(3);
  EXPECT_GT(Focus().x, overshot + 5);
  EXPECT_LT(Focus().x, rig.MinXPostion);

  // A quick release coasts on; a late one stops dead.
  rig.target->SetPosition(start);
  Drag({-4, 0}, 3);
  const float released = Focus().x;
  RunFor(0.3);
  EXPECT_GT(Focus().x, released + 0.5F);
  rig.target->SetPosition(start);
  Drag({-4, 0}, 3, 0.3);
  const float stopped = Focus().x;
  RunFor(0.3);
  EXPECT_EQ(Focus().x, stopped);

  // A drag whose end never comes ends with the last finger, and glides run again.
  PointerEventData event;
  rig.OnBeginDrag(event);
  Step(2);
  rig.SetMovingTargetPostion(start.x, start.z);
  RunFor(1.5);
  EXPECT_NEAR(Focus().x, start.x, 0.01F);

  // With the clock stopped a drag moves the ground but leaves no speed, and a zero axis moves nothing.
  HostClock::SetTimeScale(0);
  Step(2);
  Drag({-4, 0}, 2);
  HostClock::SetTimeScale(1);
  Step(2);
  EXPECT_FALSE(std::isnan(Focus().x));
  EXPECT_FALSE(std::isnan(rig.transform()->Position().x));

  // The wheel's pinch keeps the distance within its bounds.
  for (const float pinch : {10.0F, -10.0F}) {
    rig.OnScaleScreen(pinch);
    EXPECT_GE(rig.distance, 160);
    EXPECT_LE(rig.distance, 300);
  }
  EXPECT_EQ(rig.distance, 300);
}

// The camera's bound follows the place of the next lot among the lots by stage; once every lot is open none is next,
// and the overlay goes. A place of scenery and position 4 get no building; a lot of a stage does, without a model.
TEST_F(Town, TheNextLotBoundsTheCameraByItsPlaceAmongTheLots) {
  EnterTown();
  const auto add_row = [](int id, int sort, int32_t stage) {
    const auto row = New<entity::BuildingsPosition>();
    row->id = id;
    row->sort_id = sort;
    row->tollgate_id = stage;
    DB::BuildingsPositionList.push_back(row);
    DB::BuildingsPositionMap.Set(id, row);
  };
  add_row(4, 1, 0);
  add_row(901, 2, 111100);
  add_row(902, 2, 111110);
  add_row(903, 2, 111120);
  add_row(904, 3, 0);
  MainCityControl& town = *PluginMM::mainCity;
  town.ClearAppear();
  SceneTask::Run(town.InitBuildingList());
  WaitUntil("the pass", [&] { return town.GetCityBuilding(903) != nullptr; });
  Step(3);
  EXPECT_FALSE(town.GetCityBuilding(4));
  EXPECT_FALSE(town.GetCityBuilding(904));
  EXPECT_FALSE(Model(903));

  // The first position of each lot, in the order of their stages.
  const int firsts[] = {18, 20, 10, 901, 902, 903};
  const int32_t stages[] = {111010, 111050, 111080, 111100, 111110, 111120};
  auto& dict = town.model->BuildingDict;
  struct Case {
    int next;
    std::string_view spot;
  };
  for (const Case& test :
       {Case{0, "EndSpot02"}, {2, "EndSpot02"}, {3, "EndSpot03"}, {5, "EndSpot04"}, {6, "EndSpot04"}}) {
    SCOPED_TRACE(Format("the lot at {0}", test.next));
    for (int i = 0; i < 6; ++i) dict[firsts[i]] = town_records::Plot(firsts[i], i < test.next ? 1 : 0);
    town.UpdateEmptyNextOpenAnim();
    EXPECT_EQ(Rig().MaxXPostion, Scene::FindObject(test.spot)->transform()->Position().x);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Scene::FindObject(Format("empty_{0}", stages[i]))->GetComponent<CityEmpty>()->IsNextOpen(),
                i == test.next);
    }
  }
  RunFor(1);
  const Ref<MyPanel2> overlay = UIManager::FindPanel("CityEmptyHeadPanel");
  EXPECT_TRUE(!overlay || !overlay->IsShow());
}

// A lot whose stage is still to clear names it and brings the camera; once cleared it only brings the camera. A plot
// of no stage is not open yet and stays where it is. Without an empty plot the search for one says so.
TEST_F(Town, SelectingALotTellsWhatOpensItAndTheSearchForAPlotSaysWhenThereIsNone) {
  constexpr int kHillPlot = 18;
  constexpr int kEmptyPlot = 16;
  EnterTown();
  MainCityControl& town = *PluginMM::mainCity;
  const auto tip = [] { return BaseMM::notice->LastTip(); };
  const auto at = [&](int position) {
    const Vector3 place = town.GetCityBuilding(position)->transform()->Position();
    return std::abs(Focus().x - place.x) < 0.01F && std::abs(Focus().z - place.z) < 0.01F;
  };
  town.SelectBuilding(kHillPlot, false);
  EXPECT_EQ(tip(), Lang::GetString("mcity_open_tips", DB::TollgateBaseMap[111010]->title));
  RunFor(2);
  EXPECT_TRUE(at(kHillPlot));

  town.SelectBuilding(kEmptyPlot, false);
  EXPECT_EQ(tip(), Lang::GetString("mcity_gjzswkq"));
  RunFor(2);
  EXPECT_TRUE(at(kHillPlot));

  PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = 111010;
  BaseMM::notice->ShowTip("-");
  town.CameraMoveTo(kEmptyPlot);
  RunFor(2);
  town.SelectBuilding(kHillPlot, false);
  EXPECT_EQ(tip(), "-");
  RunFor(2);
  EXPECT_TRUE(at(kHillPlot));

  town.MoveToNextEmpty();
  RunFor(2);
  EXPECT_TRUE(at(kEmptyPlot));
  for (int position = 12; position <= 51; ++position) {
    const Weak<CityBuilding> building = town.GetCityBuilding(position);
    if (building && building->GetBuildingInfo()->status == 1) {
      building->UpdateBuildingInfo(town_records::Building(position, 22, 1));
    }
  }
  town.MoveToNextEmpty();
  EXPECT_EQ(tip(), Lang::GetString("mcity_mywjzdkd"));
}

// While a building is moved, a tap on one that cannot move says so and ends the move unasked; a hold on a building
// under construction is taken and starts nothing.
TEST_F(Town, AMoveOntoABuildingThatCannotMoveEndsWithoutARequest) {
  EnterTown();
  sandbox.game.RecordRequests();
  MainCityControl& town = *PluginMM::mainCity;
  ASSERT_TRUE(town.HoldObject(Model(12)));
  WaitUntil("the move mode", [&] { return !town.NeedHandleHoldEvent(); });
  EXPECT_TRUE(town.TouchObject(town.GetCityBuilding(1)->sceneObject()));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_canot_to_this_pos"));
  EXPECT_TRUE(town.NeedHandleHoldEvent());
  RunFor(1);
  EXPECT_TRUE(sandbox.game.Requests(C2S::C2M_BUILDINGS_POSITION_MOVE).empty());

  const town_records::Detail building = town_records::Building(13, 22, 1);
  building->status = 2;
  building->cd_info = Make<PackBuildings::BuildingsCdInfo>([](auto& cd) {
    cd.cd_id = 1;
    cd.begin_time = TimeUtils::GetServerTimeSec() - 10;
    cd.end_time = TimeUtils::GetServerTimeSec() + 1000;
  });
  town.GetCityBuilding(13)->UpdateBuildingInfo(building);
  EXPECT_TRUE(town.HoldObject(Model(13)));
  RunFor(0.5);
  EXPECT_TRUE(town.NeedHandleHoldEvent());
}

// A glide asked for while the town coasts waits for the coast to end, then lands on its point and says so once.
TEST_F(Town, AGlideWaitsForTheCoastAndEndsOnceOnItsPoint) {
  EnterTown();
  LockViewCameraController& rig = Rig();
  const Vector3 lot = Scene::FindObject("empty_111010")->transform()->Position();
  rig.SetMovingTargetPostion(lot.x, lot.z);
  RunFor(1.5);
  int ends = 0;
  LockViewCameraController::OnMoveTargetEnd.Add(Unowned([&] { ++ends; }));
  const Vector3 start = Focus();
  Drag({-4, 0}, 3);
  const float released = Focus().x;
  rig.SetMovingTargetPostion(start.x - 20, start.z);
  Step(3);
  EXPECT_GT(Focus().x, released) << "still coasting away from the point";
  RunFor(3);
  EXPECT_EQ(Focus().x, start.x - 20);
  EXPECT_EQ(Focus().z, start.z);
  RunFor(0.5);
  EXPECT_EQ(ends, 1);
}

// The tutorial's highlight goes to an idle building of the kind, and none is found while the only one upgrades; an
// empty plot is found by its position or as the first.
TEST_F(Town, TheTutorialsHighlightFindsOnlyAnIdleBuildingOrAnEmptyPlot) {
  EnterTown();
  MainCityControl& town = *PluginMM::mainCity;
  EXPECT_EQ(town.PlayGuideEffect(21), town.GetCityBuilding(12));
  {
    const ExpectedErrors errors;
    EXPECT_FALSE(town.PlayGuideEffect(23)) << "the mine upgrades";
    EXPECT_TRUE(errors.Has("没有空闲的建筑 23"));
  }
  EXPECT_EQ(town.PlayGuideEffectOnEmepty(0), town.GetCityBuilding(16));
  EXPECT_EQ(town.PlayGuideEffectOnEmepty(16), town.GetCityBuilding(16));
  EXPECT_FALSE(town.PlayGuideEffectOnEmepty(12));
}

// Gives the test's building 99 (kind 1) that status and level, with a timer begun ten seconds ago.
void ApplyStatus(CityBuilding& building, int status, int level) {
  const town_records::Detail detail = town_records::Building(99, 1, level);
  detail->status = status;
  detail->cd_info = Make<PackBuildings::BuildingsCdInfo>([](auto& cd) {
    cd.cd_id = 1;
    cd.begin_time = TimeUtils::GetServerTimeSec() - 10;
    cd.end_time = TimeUtils::GetServerTimeSec() + 1000;
  });
  building.UpdateBuildingInfo(detail);
}

// A building's model follows a change of status or kind, not of level alone; an upgrade that ends plays its finish,
// and the town hall's first brings the camera to the next empty plot.
TEST_F(Town, AModelChangesWithItsStatusAndAnEndedUpgradeFinishes) {
  EnterTown();
  const Weak<CityBuilding> building = CityBuilding::CreateBuilding(99, nullptr);
  const auto apply = [&](int status, int level) {
    ApplyStatus(*building, status, level);
    for (int i = 0; i < building->transform()->ChildCount(); ++i) {
      const std::string name = building->transform()->Child(i)->name();
      if (name.starts_with("building_99_")) return name;
    }
    return std::string("none");
  };
  const auto finishes = [] {
    int count = 0;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      count += effect->res_id == 404113 && !effect->IsExpire();
    }
    return count;
  };
  EXPECT_EQ(apply(3, 1), "building_99_610011");
  EXPECT_EQ(apply(3, 2), "building_99_610011") << "a level alone changes nothing";
  EXPECT_EQ(apply(4, 1), "building_99_610011");
  EXPECT_EQ(finishes(), 0);
  EXPECT_EQ(apply(3, 2), "building_99_610012");
  EXPECT_EQ(finishes(), 1);
  RunFor(2.5);
  const Vector3 plot = PluginMM::mainCity->GetCityBuilding(16)->transform()->Position();
  EXPECT_NEAR(Focus().x, plot.x, 0.01F);
  EXPECT_NEAR(Focus().z, plot.z, 0.01F);
  building->sceneObject()->DestroyNow();
  if (WantsPictures()) {
    // The fresh town's mine, whose upgrade has just begun: its bar barely filled.
    PluginMM::mainCity->CameraMoveTo(14);
    RunFor(1.5);
    Screenshot("Town_UpgradeBar");
  }
}

// The town hall's upgrade and its end are seen and heard: the particles of the upgrade's loop and of the finishing
// burst live on a layer that the town's camera draws, in the sprites of the effects' atlas, and the finish sounds.
TEST_F(Town, AnUpgradeAndItsEndDrawParticlesThatTheTownsCameraSeesAndTheEndSounds) {
  EnterTown();
  const Weak<CityBuilding> building = CityBuilding::CreateBuilding(99, nullptr);
  const auto apply = [&](int status, int level) { ApplyStatus(*building, status, level); };
  const auto drawn = [&](int32_t id) {
    int particles = 0;
    for (const auto& effect : building->transform()->GetComponentsInChildren<ParticalInstance>()) {
      if (effect->res_id != id || effect->IsExpire()) continue;
      for (const auto& emitter : effect->transform()->GetComponentsInChildren<ParticleEmitter>()) {
        const bool textured = !emitter->sprites.empty() && emitter->sprites[0] && emitter->sprites[0]->texture;
        if (textured && Camera::Main()->Sees(emitter->sceneObject()->layer)) particles += emitter->ParticleCount();
      }
    }
    return particles;
  };
  const auto sounding = [] { return std::ranges::count(SoundEngine::PlayingEvents(), "build_comp"); };
  apply(4, 1);
  RunFor(0.5);
  EXPECT_GT(drawn(404115), 0);
  EXPECT_EQ(sounding(), 0);
  apply(3, 2);
  EXPECT_EQ(sounding(), 1);
  RunFor(0.3);
  EXPECT_GT(drawn(404113), 0);
  EXPECT_EQ(drawn(404115), 0) << "the loop ended with the upgrade";
  building->sceneObject()->DestroyNow();
}

// A cloud told to fade quicker than a tenth of a second fades over half a second instead.
TEST_F(Town, ACloudFadesOverHalfASecondWhenItsOwnTimeIsTooShort) {
  EnterTown();
  const Weak<EmptyCloudEffect> cloud = SceneObject::Create("quick_cloud")->AddComponent<EmptyCloudEffect>();
  cloud->wait_time = 0.05F;
  cloud->PlayOpenEffect();
  EXPECT_EQ(cloud->wait_time, 0.5F);
  RunFor(0.35);
  EXPECT_TRUE(cloud->sceneObject()->IsActiveSelf());
  RunFor(0.3);
  EXPECT_FALSE(cloud->sceneObject()->IsActiveSelf());
}

// The overlays are drawn from the farthest building to the nearest, and the selected building's above them all.
TEST_F(Town, TheSelectedBuildingsOverlayIsDrawnAboveTheOthers) {
  EnterTown();
  MainCityControl& town = *PluginMM::mainCity;
  town.CameraMoveTo(12);
  RunFor(1.5);
  // The farthest building shown, which is drawn first unless selected.
  Weak<CityBuilding> farthest;
  for (int position = 1; position <= 30; ++position) {
    const Weak<CityBuilding> building = town.GetCityBuilding(position);
    if (!building || !building->IsHeadVisable()) continue;
    if (!farthest || building->transform()->Position().z > farthest->transform()->Position().z) farthest = building;
  }
  ASSERT_TRUE(farthest);
  farthest->SetSelected(true);
  town.NeedSortHeadPanel = true;
  Step(2);
  const Weak<SceneObject> selected = farthest->GetHeadObj();
  Array<std::pair<float, int>> others;  // Each other overlay shown: its building's depth and its place in the drawing.
  for (int position = 1; position <= 30; ++position) {
    const Weak<CityBuilding> building = town.GetCityBuilding(position);
    if (!building || building == farthest || !building->IsHeadVisable()) continue;
    const int index = building->GetHeadObj()->transform()->SiblingIndex();
    EXPECT_LT(index, selected->transform()->SiblingIndex()) << position;
    others.push_back({building->transform()->Position().z, index});
  }
  ASSERT_GE(others.size(), 2);
  for (const auto& [z, index] : others) {
    for (const auto& [other_z, other_index] : others) {
      if (z > other_z) EXPECT_LT(index, other_index) << z << " before " << other_z;
    }
  }
  farthest->SetSelected(false);
}

// A coast that would carry the focus past the far bound in x turns back there instead.
TEST_F(Town, ACoastTurnsBackAtTheBound) {
  EnterTown();
  LockViewCameraController& rig = Rig();
  const Vector3 lot = Scene::FindObject("empty_111010")->transform()->Position();
  rig.SetMovingTargetPostion(lot.x, lot.z);
  RunFor(1.5);
  // How far the quick drag carries the focus, so that it can be let go just short of the bound.
  const Vector3 start = Focus();
  Drag({-4, 0}, 3);
  const float carried = Focus().x - start.x;
  ASSERT_GT(carried, 0);
  RunFor(2);
  rig.target->SetPosition({rig.MaxXPostion - carried - 0.5F, start.y, start.z});
  Drag({-4, 0}, 3);
  const float released = Focus().x;
  ASSERT_LE(released, rig.MaxXPostion);
  float farthest = released;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    farthest = std::max(farthest, Focus().x);
  }
  EXPECT_LE(farthest, rig.MaxXPostion + 0.5F);
  EXPECT_LT(Focus().x, released);
}

// The story of a stage cleared is told once, at the town's next entry: the buildings' overlays give way to it while it
// plays and come back after it. Told already, it starts nothing and leaves the overlays as they are.
TEST_F(Town, AClearedStagesStoryIsToldOnceWithTheOverlaysGivingWayToIt) {
  constexpr int32_t kFirstIslandsBoss = 101050;
  EnterTown();
  MainCityControl& town = *PluginMM::mainCity;
  ScenarioModel& stories = *PluginMM::scenario->model;
  const Ref<CityBuildingHeadPanel> overlays = UIManager::FindPanel<CityBuildingHeadPanel>();
  ASSERT_TRUE(overlays);
  ASSERT_TRUE(PluginMM::scenario->HasPassTollgateScenario(kFirstIslandsBoss));
  if (stories.TriggedScenario) stories.TriggedScenario->Remove(kFirstIslandsBoss);
  PluginMM::tollgate->model->tollgote_info->pass_tollgate_id = kFirstIslandsBoss;
  const auto told = [] {
    const Ref<ScenarioDialogPanel> dialog = PluginMM::scenario->GetDialogPanel();
    return dialog && dialog->IsPanelActive();
  };
  SceneTask::Run(town.CheckScenario());
  WaitUntil("the story", told);
  EXPECT_FALSE(overlays->ignore_hide_ui());
  sandbox::TapStoriesOnUntil("the story told", [&] { return !told() && overlays->ignore_hide_ui(); });
  EXPECT_TRUE(stories.HasTriggeredPassScenario(kFirstIslandsBoss));

  SceneTask::Run(town.CheckScenario());
  RunFor(1);
  EXPECT_FALSE(told());
  EXPECT_TRUE(overlays->ignore_hide_ui());
}

TEST_F(Town, TheOverlayMovedOnToTheNextClearedLotOpensIt) {
  EnterTown();
  const Weak<CityEmpty> first = Scene::FindObject("empty_111010")->GetComponent<CityEmpty>();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::UnlockLots(session, 111010);
    sandbox::UnlockLots(session, 111050);
  });
  WaitUntil("the cleared lot", [&] { return first->GetStatus() == CityEmpty::Status::can_open; });
  ASSERT_TRUE(PluginMM::mainCity->MoveToNextOpen());
  RunFor(1.5);
  Tap("btn_open");
  const Weak<CityEmpty> next = Scene::FindObject("empty_111050")->GetComponent<CityEmpty>();
  WaitUntil("the next lot", [&] { return next->IsNextOpen(); });
  RunFor(1.0);
  ASSERT_EQ(next->GetStatus(), CityEmpty::Status::can_open);
  const Ref<MyPanel2> overlay = UIManager::FindPanel("CityEmptyHeadPanel");
  ASSERT_TRUE(overlay);
  EXPECT_EQ(mygui_ext::GetText(overlay->FindChild("Text")), "") << "the overlay still reads as locked";
  ASSERT_TRUE(PluginMM::mainCity->MoveToNextOpen());
  RunFor(1.5);
  sandbox.game.RecordRequests();
  Tap("btn_open");
  WaitUntil("the lot's open request",
            [&] { return !sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_OPEN>().empty(); });
  RunFor(0.5);
  const auto opens = sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_OPEN>();
  ASSERT_EQ(opens.size(), 1);
  EXPECT_EQ(opens[0]->tollgate_id, 111050);
}

}  // namespace
}  // namespace dravik
