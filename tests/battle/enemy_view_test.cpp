#include "battle/director/battle.h"
#include "battle/view/fake_obj_appear.h"
#include "core/app/app.h"
#include "platform/animation/clip_player.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "tests/battle/battlefield.h"
#include "tests/support/pixels.h"

namespace dravik::fight {
namespace {

using testing::IsEmpty;

constexpr int32_t kImp = 30101, kImpArt = 12101, kKing = 30201;

using EnemyView = BattlefieldTest;

Weak<SkeletonRenderer> Model(const Ref<EnemyFighterAppear>& view) {
  return view->GetAppearObject()->GetComponentInChildren<SkeletonRenderer>();
}

bool IsHeld(int32_t res_id) {
  const auto bundle = BaseMM::bundle->GetRoleBundle(ToText(res_id), "probe");
  bundle->Release("probe");
  return bundle->RefCount() > 1;  // One hold is the cache's.
}

TEST_F(EnemyView, FadesInFlashesAndKeepsItsWalkingPace) {
  const auto view = AddEnemy(kImp, {7, 2});
  ASSERT_TRUE(RunUntil([&] { return view->IsDone; }));
  const Ref<Material> material = Model(view)->material();
  EXPECT_EQ(material->color.a, 0);
  view->PlayAppearEffect(0.5F, false);
  RunFor(0.25);
  EXPECT_NEAR(material->color.a, 0.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !view->IsAppearing; }, 0.4));
  view->FlashWhite();
  EXPECT_FLOAT_EQ(material->color.a, 0.2F);

  view->Notice(FighterNotice::StartMove);
  RunFor(0.4);
  EXPECT_EQ(material->color.a, 1);
  EXPECT_EQ(Model(view)->track()->CurrentName(), "walk");
  EXPECT_FLOAT_EQ(Model(view)->time_scale, 1.2F);

  view->fighter->third_skill_cnt = 0;
  view->Notice(FighterNotice::StopMove);
  view->Notice(FighterNotice::OnAttack, "attack");
  view->Notice(FighterNotice::LagAnim);
  EXPECT_TRUE(RunUntil([&] { return Model(view)->track()->CurrentName() == "idle2"; }, 2));
}

TEST_F(EnemyView, GivesEverythingBackOnceWhenDestroyed) {
  const auto view = ShowEnemy(kImp, {7, 2});
  view->PlayAppearEffect(0, true);
  view->CheckSkelCreated();
  for (const FighterNotice notice :
       {FighterNotice::StopAnim, FighterNotice::StopAnim, FighterNotice::OnSetDefaultEnemy}) {
    view->Notice(notice);
  }
  view->Notice(FighterNotice::BufferMianYi, true);
  EXPECT_THAT(Effects(), testing::UnorderedElementsAre(405001, 405027, 405047, 405033, 409104));

  view->Destroy();
  view->Destroy();
  Step(2);
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_FALSE(Scene::FindObject("role_12101") || IsHeld(kImpArt));

  // What still reaches the view, from the fighter that keeps it or from a routine that holds it, shows nothing.
  view->Notice(FighterNotice::BufferMianYi, true);
  view->Notice(FighterNotice::OnSetDefaultEnemy);
  view->Notice(FighterNotice::LangWaiPo_day, 1);
  view->fighter->weak_offset = Vector3();
  view->SetWeakPoint();
  view->PlayAppearEffect(0, true);
  view->PlayDieEffect();
  view->CheckSkelCreated();
  Step(2);
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_FALSE(Scene::FindObject("role_12101") || IsHeld(kImpArt));
}

TEST_F(EnemyView, AModelThatArrivesTooLateIsGivenBack) {
  const auto view = AddEnemy(kImp, {7, 2});
  const auto figure = New<FakeObjAppear>(1, kImpArt, 0, Vector3(), 1);
  figure->InitEnemyAppear(nullptr);
  ASSERT_FALSE(view->IsDone);
  view->CheckSkelCreated();
  view->Destroy();
  figure->Destroy();
  EXPECT_TRUE(RunUntil([] { return !IsHeld(kImpArt); }));
  EXPECT_FALSE(view->IsDone || figure->IsDone);
}

TEST_F(EnemyView, ARevivalCutsTheDeathShortAndRebuildsTheModel) {
  const auto view = ShowEnemy(kImp, {7, 2});
  const Weak<SkeletonRenderer> first = Model(view);
  view->PlayDieEffect();
  EXPECT_TRUE(view->PlayingDie);
  view->Notice(FighterNotice::OnRelive);
  ASSERT_TRUE(RunUntil([&] { return view->IsDone && !first; }));
  EXPECT_TRUE(Model(view) && !view->PlayingDie);
}

TEST_F(EnemyView, AStoryFigureOutlivesAnInterruptedFadeOut) {
  const auto figure = New<FakeObjAppear>(1, kImpArt, 2, Vector3(), 1);
  figure->InitEnemyAppear(nullptr);
  ASSERT_TRUE(RunUntil([&] { return figure->IsDone; }));
  figure->PlayDisAppearEffect(0.5F, false);
  figure->PlayAppearEffect(0.5F, false);
  RunFor(1);
  EXPECT_TRUE(Scene::FindObject("role_12101_1"));
  {
    const ExpectedErrors errors;
    figure->PlayAnim("dance");
    EXPECT_TRUE(errors.Has("play attack anim error dance"));
  }
  figure->PlayDisAppearEffect(0.5F, false);
  RunFor(0.7);
  EXPECT_FALSE(figure->IsDisAppearing || Scene::FindObject("role_12101") || IsHeld(kImpArt));
}

TEST_F(EnemyView, StoryFiguresOnOneCellStandApartAndKeepTheirColumn) {
  const Weak<Battle> battle = SceneObject::Create()->AddComponent<Battle>();
  const auto place_of = [](int id) { return Scene::FindObject(Format("role_12101_{0}", id))->transform()->Position(); };
  for (const int id : {1, 2}) Finish(battle->AddFakeObj(id, kImpArt, 8, 3, 2, 1, 0));
  EXPECT_NEAR(glm::distance(place_of(1), place_of(2)), 0.1, 1e-4);
  Finish(battle->FakeObjMove(1, 6, 0.2F, true));
  EXPECT_NEAR(glm::distance(place_of(1), GroundInfo::AtSpot(1)->CellPosition({6, 3}, 2)), 0.2, 1e-4);

  const Ref<Task> never_loaded = Start(battle->AddFakeObj(3, 12102, 8, 3, 2, 1, 1));
  battle->ClearFakeObj();
  EXPECT_TRUE(RunUntil([&] { return never_loaded->IsDone() && !IsHeld(kImpArt) && !IsHeld(12102); }));
}

class SampleScene : public BattlefieldTest {
 protected:
  SampleScene() : BattlefieldTest(HostOptions::Display::kOffscreen) {}
};

TEST_F(SampleScene, EveryWaveStandsInViewAboveTheBoard) {
  const Array<Array<std::pair<int32_t, FieldPosition>>> waves{
      {{30101, {6, 1}}, {30102, {8, 4}}, {30103, {6, 7}}},
      {{30104, {7, 2}}, {30105, {7, 6}}},
      {{30105, {7, 1}}, {kKing, {8, 3}}, {30102, {6, 7}}},
  };
  for (int wave = 0; wave < waves.size(); ++wave) {
    const auto camera = PluginMM::camera->CameraRoot->GetComponent<ClipPlayer>();
    ASSERT_TRUE(camera->Play(Format("scene_61001_camera0{0}", wave)));
    ASSERT_TRUE(RunUntil([&] { return !camera->IsPlaying(); }));
    for (const auto& [monster, pos] : waves[wave]) {
      const Vector2 head = ShowEnemy(monster, pos, wave + 1)->GetHeadUIPostion() / App::ScreenSize;
      EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0.6), testing::Lt(0.95))) << monster;
      EXPECT_NEAR(head.x, (pos.column() + (monster == kKing ? 1 : 0)) / 8.0, 0.06) << monster;
    }
    const Picture picture = CaptureFrame();
    SavePicture(picture, Format("battle_scene_{0}", wave + 1));
    EXPECT_LT(CountPixels(picture, {0, 470, 540, 490}, Color32(0, 0, 0)), 100);
  }
}

}  // namespace
}  // namespace dravik::fight
