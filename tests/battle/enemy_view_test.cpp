/*
 * Tests how enemies, boss parts and story figures look and what they give back when they go. Views
 * come from the battlefield fixture and are mostly driven by notices, as a fighter would send
 * them; the outcome is read from the model's material and animation track, the playing effects and
 * the holds on art bundles. Loading, fades and removals take frames, so tests run some before they
 * look. Where a test needs a special monster, it gives that id the imp's art row, so no further
 * model has to exist.
 */
#include <algorithm>
#include <tuple>

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter_buffer.h"
#include "battle/fighter/monster_res.h"
#include "battle/view/fake_obj_appear.h"
#include "core/app/app.h"
#include "core/task/task_runners.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/skill.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/materials/material.h"
#include "platform/scene/physics.h"
#include "platform/skeleton/animation_track.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/battle/battlefield.h"
#include "tests/support/pixels.h"
#include "ui/common/obj_layer.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::fight {
namespace {

using testing::IsEmpty;

// kImp and kKing are monster ids, while kImpArt is the id of the imp's art, which names its model
// and bundle.
constexpr int32_t kImp = 30101, kImpArt = 12101, kKing = 30201;

using EnemyView = BattlefieldTest;

// Empty when no skeleton was built, which several tests rely on.
Weak<SkeletonRenderer> Model(const Ref<EnemyFighterAppear>& view) {
  return view->GetAppearObject()->GetComponentInChildren<SkeletonRenderer>();
}

bool IsHeld(int32_t res_id) {
  // Asking for the bundle takes a hold of its own, so that hold is released before counting.
  const auto bundle = BaseMM::bundle->GetRoleBundle(ToText(res_id), "probe");
  bundle->Release("probe");
  return bundle->RefCount() > 1;  // One hold is the cache's.
}

TEST_F(EnemyView, FadesInFlashesAndKeepsItsWalkingPace) {
  const auto view = AddEnemy(kImp, {7, 2});
  ASSERT_TRUE(RunUntil([&] { return view->IsDone; }));
  const Ref<Material> material = Model(view)->material();
  // A loaded model stays invisible until it is told to appear.
  EXPECT_EQ(material->color.a, 0);
  view->PlayAppearEffect(0.5F, false);
  RunFor(0.25);
  // Half of the fade's 0.5 seconds has passed, so alpha is near 0.5.
  EXPECT_NEAR(material->color.a, 0.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !view->IsAppearing; }, 0.4));
  view->FlashWhite();
  // A flash starts at alpha 0.2 and is back at 1 within the 0.4 seconds run below.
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
  // The attack and the lag have to run out before the model rests, hence a wait of up to two
  // seconds.
  EXPECT_TRUE(RunUntil([&] { return Model(view)->track()->CurrentName() == "idle2"; }, 2));
}

TEST_F(EnemyView, GivesEverythingBackOnceWhenDestroyed) {
  const auto view = ShowEnemy(kImp, {7, 2});
  // Several steps are repeated on purpose: appearing a second time, stopping the animation twice.
  // The list below still holds each effect once.
  view->PlayAppearEffect(0, true);
  view->CheckSkelCreated();
  for (const FighterNotice notice :
       {FighterNotice::StopAnim, FighterNotice::StopAnim, FighterNotice::OnSetDefaultEnemy}) {
    view->Notice(notice);
  }
  view->Notice(FighterNotice::BufferMianYi, true);
  EXPECT_THAT(Effects(), testing::UnorderedElementsAre(405001, 405027, 405047, 405033, 409104));

  view->Destroy();
  // A second Destroy must not release the bundle again or fail on what is gone.
  view->Destroy();
  Step(2);
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_FALSE(Scene::FindObject("role_12101") || IsHeld(kImpArt));

  // What still reaches the view, from the fighter that keeps it or from a routine that holds it, shows nothing.
  view->Notice(FighterNotice::BufferMianYi, true);
  view->Notice(FighterNotice::OnSetDefaultEnemy);
  view->Notice(FighterNotice::LangWaiPo_day, 1);
  // Gives the weak point a place, so that a missing offset is not the reason for showing nothing.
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
  // Both must still be loading here, or the test would prove nothing about late models.
  ASSERT_FALSE(view->IsDone);
  view->CheckSkelCreated();
  view->Destroy();
  figure->Destroy();
  // The load ends after its owners are gone; the holds must then be given back, and neither may
  // report itself done.
  EXPECT_TRUE(RunUntil([] { return !IsHeld(kImpArt); }));
  EXPECT_FALSE(view->IsDone || figure->IsDone);
}

TEST_F(EnemyView, ARevivalCutsTheDeathShortAndRebuildsTheModel) {
  const auto view = ShowEnemy(kImp, {7, 2});
  const Weak<SkeletonRenderer> first = Model(view);
  view->PlayDieEffect();
  EXPECT_TRUE(view->PlayingDie);
  view->Notice(FighterNotice::OnRelive);
  // IsDone alone could still be the old model's. The weak reference turns empty when that model is
  // destroyed, so both together mean a new one stands.
  ASSERT_TRUE(RunUntil([&] { return view->IsDone && !first; }));
  EXPECT_TRUE(Model(view) && !view->PlayingDie);
}

TEST_F(EnemyView, AStoryFigureOutlivesAnInterruptedFadeOut) {
  const auto figure = New<FakeObjAppear>(1, kImpArt, 2, Vector3(), 1);
  figure->InitEnemyAppear(nullptr);
  ASSERT_TRUE(RunUntil([&] { return figure->IsDone; }));
  figure->PlayDisAppearEffect(0.5F, false);
  figure->PlayAppearEffect(0.5F, false);
  // Runs longer than the 0.5 seconds of the fade-out, which would have removed the figure by now
  // had appearing not cancelled it.
  RunFor(1);
  EXPECT_TRUE(Scene::FindObject("role_12101_1"));
  {
    const ExpectedErrors errors;
    figure->PlayAnim("dance");
    EXPECT_TRUE(errors.Has("play attack anim error dance"));
  }
  figure->PlayDisAppearEffect(0.5F, false);
  RunFor(0.7);
  // This fade-out is left to finish, so the object and its bundle are both gone.
  EXPECT_FALSE(figure->IsDisAppearing || Scene::FindObject("role_12101") || IsHeld(kImpArt));
}

TEST_F(EnemyView, StoryFiguresOnOneCellStandApartAndKeepTheirColumn) {
  const Weak<Battle> battle = SceneObject::Create()->AddComponent<Battle>();
  const auto place_of = [](int id) { return Scene::FindObject(Format("role_12101_{0}", id))->transform()->Position(); };
  for (const int id : {1, 2}) Finish(battle->AddFakeObj(id, kImpArt, 8, 3, 2, 1, 0));
  // Figures on one ground are set 0.1 apart so that they do not cover each other.
  EXPECT_NEAR(glm::distance(place_of(1), place_of(2)), 0.1, 1e-4);
  Finish(battle->FakeObjMove(1, 6, 0.2F, true));
  // The move goes to row 6 and keeps column 3. It asks for the third place on this ground, two
  // steps of 0.1 from the cell's own.
  EXPECT_NEAR(glm::distance(place_of(1), GroundInfo::AtSpot(1)->CellPosition({6, 3}, 2)), 0.2, 1e-4);

  const Ref<Task> never_loaded = Start(battle->AddFakeObj(3, 12102, 8, 3, 2, 1, 1));
  // Clearing while the third figure loads must still let its task end, and both arts must be given
  // back.
  battle->ClearFakeObj();
  EXPECT_TRUE(RunUntil([&] { return never_loaded->IsDone() && !IsHeld(kImpArt) && !IsHeld(12102); }));
}

TEST_F(EnemyView, OnlyAnEnemyBesideTheBoardHasAModelAndAMissingArtRowTakesTheStandardOne) {
  // The third column plus the offset: 12 is too far, -2 and 11 are close enough.
  for (const auto& [offset, built] : {std::pair{10, false}, {-4, true}, {9, true}}) {
    // The offset is set through adjust because it has to be there when the view is made.
    const auto view = AddEnemy(kImp, {7, 2}, 1, [&](Fighter& enemy) { enemy.column_offset = offset; });
    if (!built) {
      // An enemy too far away counts as done at once, so nothing waits for a model that will not
      // come.
      EXPECT_TRUE(view->IsDone && !Model(view)) << offset;
      continue;
    }
    EXPECT_TRUE(RunUntil([&] { return view->IsDone; })) << offset;
    EXPECT_TRUE(Model(view)) << offset;
  }

  // An empty row stands for missing art: the error is logged, and height and walking pace come
  // from row 11403.
  DB::ArtConfigMap.Set(kImpArt, nullptr);
  const ExpectedErrors errors;
  const auto view = ShowEnemy(kImp, {7, 2});
  EXPECT_TRUE(errors.Has("ArtConfig缺少配置资源，id为12101"));
  EXPECT_FLOAT_EQ(view->Height(), DB::ArtConfigMap[11403]->GetZoomHeight(2));
  view->Notice(FighterNotice::StartMove);
  EXPECT_FLOAT_EQ(Model(view)->time_scale, DB::ArtConfigMap[11403]->walk_anim_speed);

  // The wave preview's swap to a monster without a row keeps what it shows.
  view->Test_ResID(99999);
  EXPECT_FLOAT_EQ(view->Height(), DB::ArtConfigMap[11403]->GetZoomHeight(2));
  EXPECT_TRUE(errors.Has("99999"));
}

TEST_F(EnemyView, AnotherPlayersHeroIsSizedByItsAttackLine) {
  const float zoom = DB::ArtConfigMap[kImpArt]->GetZoomScale(2);
  // Per attack line: the full height, a factor on the art's own scale and a factor on the hit
  // box's width.
  const struct {
    int line;
    float height, zoom, hit_box;
  } lines[] = {{0, 4, 1, 0.5F}, {1, 4.5F, 0.9F, 0.75F}, {2, 5, 0.9F, 1.5F}};
  for (const auto& line : lines) {
    const auto view = ShowEnemy(kImp, {7, 2}, 1, [&](Fighter& enemy) {
      enemy.is_pvp = true;
      enemy.attack_line = line.line;
    });
    EXPECT_FLOAT_EQ(view->Height(), line.height) << line.line;
    const Weak<SceneObject> model = Model(view)->sceneObject();
    EXPECT_FLOAT_EQ(model->transform()->LocalScale().x, zoom * line.zoom) << line.line;
    const float width = static_cast<float>(view->fighter->body_size) * 1.125F / (zoom * line.zoom) * 0.7F;
    EXPECT_FLOAT_EQ(model->GetComponent<BoxCollider>()->size.x, width * line.hit_box) << line.line;
  }
}

TEST_F(EnemyView, AHeadAboveTheScreenKeepsItsBarOnItWhileTextsStandBetweenFootAndHead) {
  const auto view = ShowEnemy(kImp, {7, 2});
  view->fighter->postion.y += 40;
  // The view follows a changed place when it gets this notice.
  view->Notice(FighterNotice::UpdatePostion);
  const Weak<Camera> camera = PluginMM::camera->ObjCamera();
  // The head is held at 94.5 percent of the camera's part of the screen.
  const float top = camera->viewport.y + 0.945F * camera->viewport.height;
  const Vector2 head = view->GetHeadUIPostion() / App::ScreenSize;
  EXPECT_FLOAT_EQ(head.y, top);
  const float foot =
      camera->viewport.y + camera->WorldToViewportPoint(view->fighter->postion).y * camera->viewport.height;
  ASSERT_GT(foot, top);  // The foot is not held down.
  // Texts stand at 0.4 or 0.6 of the way from foot to head. With the foot above the held head the
  // way leads down: foot 1.5 and top 0.9 would give 1.26 and 1.14.
  EXPECT_FLOAT_EQ(view->GetCenterUIPostion(true).y / App::ScreenSize.y, foot + 0.4F * (top - foot));
  EXPECT_FLOAT_EQ(view->GetCenterUIPostion(false).y / App::ScreenSize.y, foot + 0.6F * (top - foot));
}

TEST_F(EnemyView, APartOfABossHasOnlyAHitBoxAndLeavesItsMovesToTheBody) {
  PluginMM::fight = New<FightControl>();
  const auto body = ShowEnemy(kImp, {7, 2});
  // The row must be marked before the view is made, since it decides whether a skeleton is built.
  DB::ArtConfigMap[12102]->is_boss_part = 1;
  const auto part = ShowEnemy(30102, {7, 5});
  const Weak<SceneObject> box = Scene::FindObject(Format("role_12102_{0}", part->fighter->id));
  ASSERT_TRUE(box && box->GetComponent<BoxCollider>());
  EXPECT_FALSE(Model(part));

  // Without its body the part's attack goes nowhere; with it, the body attacks.
  part->Notice(FighterNotice::OnAttack, "attack");
  EXPECT_EQ(Model(body)->track()->CurrentName(), "idle");
  part->fighter->VirtualPartParentFighter = body->fighter;
  part->Notice(FighterNotice::StartMove);
  // A move of the part is not passed on, unlike the attack below.
  EXPECT_EQ(Model(body)->track()->CurrentName(), "idle");
  part->Notice(FighterNotice::OnAttack, "attack");
  EXPECT_EQ(Model(body)->track()->CurrentName(), "attack");
}

TEST_F(EnemyView, AFlashStartsAgainOnEachHitGoesToTheBodyOfAPartAndNotIntoADeath) {
  const auto body = ShowEnemy(kImp, {7, 2});
  const Ref<Material> material = Model(body)->material();
  body->FlashWhite();
  RunFor(0.1);
  // Alpha is already on its way back to 1, so the 0.2 after the next hit shows that the flash
  // started over.
  ASSERT_GT(material->color.a, 0.3);
  body->FlashWhite();
  EXPECT_FLOAT_EQ(material->color.a, 0.2F);
  RunFor(0.4);

  const auto part = ShowEnemy(kImp, {7, 5});
  part->fighter->VirtualPartParentFighter = body->fighter;
  part->FlashWhite();
  EXPECT_FLOAT_EQ(material->color.a, 0.2F);
  // The part has a model of its own here, which must not flash in place of the body's.
  EXPECT_EQ(Model(part)->material()->color.a, 1);
  // Lets the flash end, so that the alpha checked below cannot be left over from it.
  RunFor(0.4);

  body->PlayDieEffect();
  body->FlashWhite();
  // While the body dies a flash is ignored, so alpha stays at 1.
  EXPECT_EQ(material->color.a, 1);
}

TEST_F(EnemyView, AStunShowsOneMarkUntilItEndsAndAnEnemyBesideTheBoardAppearsHalfSeen) {
  const auto view = ShowEnemy(kImp, {7, 2});
  view->Notice(FighterNotice::StopAnim);
  view->Notice(FighterNotice::StopAnim);
  // Two stops, one mark: the second must not start another effect.
  EXPECT_EQ(std::ranges::count(Effects(), 405047), 1);
  view->Notice(FighterNotice::ContinueAnim);
  Step(2);
  EXPECT_EQ(std::ranges::count(Effects(), 405047), 0);
  // The animation runs at its normal pace again.
  EXPECT_EQ(Model(view)->track()->time_scale, 1);

  // The ninth column lies past the board's eight but near enough to be built.
  const auto aside = ShowEnemy(kImp, {7, 2}, 1, [](Fighter& enemy) { enemy.column_offset = 7; });
  const Ref<Material> material = Model(aside)->material();
  EXPECT_FLOAT_EQ(material->color.a, 0.5F);
  EXPECT_TRUE(material->IsKeywordEnabled(kTransparentKeyword));
}

TEST_F(EnemyView, ABodyClipWaitsASecondAfterTheItemDropsSoThatTheDropIsSeen) {
  const auto view = ShowEnemy(kImp, {7, 2});
  const Weak<ClipPlayer> body = Model(view)->sceneObject()->GetComponent<ClipPlayer>();
  ASSERT_TRUE(body);
  const auto clip = New<AnimationClip>();
  clip->AddEvent({1, "Nothing", {}});
  body->AddClip(clip, "shake");
  view->fighter->third_skill_cnt = 0;
  view->Notice(FighterNotice::UpdateDropableItem);
  view->Notice(FighterNotice::BodyAnim, "shake");
  // The notice that comes during the wait is dropped. After 1.1 seconds it has to be sent again to
  // start the clip.
  EXPECT_FALSE(body->IsPlaying());
  RunFor(1.1);
  view->Notice(FighterNotice::BodyAnim, "shake");
  EXPECT_TRUE(body->IsPlaying("shake"));
}

TEST_F(EnemyView, AnItemMonsterBurstsInItsOwnColourWhenItsItemDrops) {
  // The imp's model stands in for the monsters that carry an item.
  for (const auto& [res_id, burst] : {std::pair{14218, 410173}, {14203, 0}}) {
    DB::ArtConfigMap.Set(res_id, DB::ArtConfigMap[kImpArt]);
    const auto view = ShowEnemy(kImp, {7, 2});
    view->Test_ResID(res_id);
    view->fighter->third_skill_cnt = 0;
    view->Notice(FighterNotice::UpdateDropableItem);
    EXPECT_EQ(Model(view)->track()->CurrentName(), "hurt") << res_id;
    EXPECT_EQ(std::ranges::count(Effects(), 410173), burst ? 1 : 0) << res_id;
    EXPECT_FALSE(view->HasDropableItem);
    view->Destroy();
    // Lets the first monster's effects leave the scene before the second is counted.
    Step(2);
  }
}

/// The one effect of that id that plays.
Weak<SceneObject> Playing(int32_t effect_id) {
  for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
    if (!effect->IsExpire() && effect->res_id == effect_id) return effect->sceneObject();
  }
  return nullptr;
}

TEST_F(EnemyView, ItsMarkAndBodyEffectsFitItsBodyAndAHiddenMonsterShowsNoMark) {
  constexpr int32_t kMark = 405033;
  const auto mark_of = [] {
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      if (!effect->IsExpire() && effect->res_id == kMark) return effect->sceneObject()->transform();
    }
    return Weak<Transform>();
  };
  const auto view = ShowEnemy(kImp, {7, 2});
  view->Notice(FighterNotice::OnSetDefaultEnemy);
  ASSERT_TRUE(mark_of());
  // The mark is made anew on each notice and takes its size from the monster shown then. The wide
  // monster's is twice as wide and moved 1.65 to the side.
  EXPECT_EQ(mark_of()->LocalScale(), Vector3(1, 1, 2));
  view->Notice(FighterNotice::OnClearDefaultEnemy);
  Step(2);
  EXPECT_FALSE(mark_of());

  DB::ArtConfigMap.Set(MonsterRes::kWide, DB::ArtConfigMap[kImpArt]);
  view->Test_ResID(MonsterRes::kWide);
  view->Notice(FighterNotice::OnSetDefaultEnemy);
  ASSERT_TRUE(mark_of());
  EXPECT_EQ(mark_of()->LocalScale(), Vector3(2, 1, 2));
  EXPECT_EQ(mark_of()->LocalPosition(), Vector3(1.65F, 0, 0));
  view->Notice(FighterNotice::OnClearDefaultEnemy);
  view->fighter->is_hide_monster = true;
  view->Notice(FighterNotice::OnSetDefaultEnemy);
  Step(2);
  EXPECT_FALSE(mark_of());

  view->PlayBodyEffect(412002);
  const Weak<SceneObject> burst = Playing(412002);
  ASSERT_TRUE(burst);
  // The effect sits at half the body's height, and its scale for this body of two columns is 2/3.
  const Vector3 expected = view->GetAppearObject()->transform()->Position() + Vector3(0, view->Height() / 2, 0);
  EXPECT_LT(glm::distance(burst->transform()->Position(), expected), 1e-3);
  EXPECT_FLOAT_EQ(burst->transform()->LocalScale().x, 2.0F / 3);
}

TEST_F(EnemyView, ABombKeepsItsModelThroughADeathOnlyWhileItHasChargesLeft) {
  DB::ArtConfigMap.Set(13205, DB::ArtConfigMap[kImpArt]);
  for (const int charges : {2, 0}) {
    const auto view = ShowEnemy(kImp, {7, 2});
    view->Test_ResID(13205);  // The imp's model stands in for the bomb's.
    // The charges must be set before the death, which decides by them whether the model stays.
    view->fighter->third_skill_cnt = charges;
    view->PlayDieEffect();
    ASSERT_TRUE(RunUntil([&] { return !view->PlayingDie; }, 1)) << charges;
    if (charges > 0) {
      ASSERT_TRUE(Model(view));
      EXPECT_EQ(Model(view)->track()->CurrentName(), "hurt");
      EXPECT_FALSE(view->HasDropableItem);
    } else {
      // Without charges the model is taken away and the view no longer counts as done.
      EXPECT_FALSE(Model(view) || view->IsDone);
    }
    EXPECT_EQ(std::ranges::count(Effects(), 412002), 0) << charges;  // A bomb does not burst when it dies.
  }
}

TEST_F(EnemyView, AMonsterWithoutShadowIsNeverHighlightedAndANewBodySizeResizesTheModel) {
  const auto view = ShowEnemy(kImp, {7, 2});
  // The highlight looks at the fighter's res_id at the moment of the call, so the model shown can
  // stay the imp's.
  view->fighter->res_id = 21040;  // The lava monster has no shadow.
  view->SetHighLight(true);
  EXPECT_FALSE(view->IsHightLight);
  EXPECT_EQ(Model(view)->sceneObject()->layer, ObjLayer::Object);
  view->fighter->res_id = kImpArt;
  view->SetHighLight(true);
  EXPECT_TRUE(view->IsHightLight);
  EXPECT_EQ(Model(view)->sceneObject()->layer, ObjLayer::FightHighLight);

  view->fighter->body_size = 4;
  // A new body size takes effect with this notice: height and scale are both read again from the
  // art row.
  view->Notice(FighterNotice::UpdateBodySize);
  const Ref<entity::ArtConfig> art = DB::ArtConfigMap[kImpArt];
  EXPECT_FLOAT_EQ(view->Height(), art->GetZoomHeight(4));
  EXPECT_FLOAT_EQ(Model(view)->sceneObject()->transform()->LocalScale().x, art->GetZoomScale(4));
}

TEST_F(EnemyView, ASeedNightsAndImmunityShowTheirMarksOnceAndOnlyTheirRound) {
  constexpr int32_t kSeed = 409058;
  // Turns an ordinary buffer row into a seed, so that the buffer added below is taken for one.
  DB::BufferBaseMap[501]->buffer_sort_id = ToInt(BufferKind::kSeed);
  DB::ArtConfigMap.Set(MonsterRes::kSeedBearer, DB::ArtConfigMap[kImpArt]);
  const auto view = ShowEnemy(kImp, {7, 2});
  view->Test_ResID(MonsterRes::kSeedBearer);
  view->fighter->AddBuffer(New<FighterBuffer>(1, 501, 3, 1));
  view->Notice(FighterNotice::UpdateBuffer);
  ASSERT_TRUE(Playing(kSeed));

  // A removed seed stays until the bearer is looked at again, then shrinks away.
  view->fighter->RemoveBuffer(1);
  Step(2);
  EXPECT_TRUE(Playing(kSeed));
  view->Notice(FighterNotice::UpdateAoDing);
  EXPECT_TRUE(RunUntil([] {
    // The shrinking runs as a scene task, so the loop drives those tasks itself while it waits.
    SceneTask::Update();
    return !Playing(kSeed);
  }, 1));

  // The same notice twice leaves one mark, and a single false takes it away.
  for (const bool on : {true, true}) view->Notice(FighterNotice::BufferMianYi, on);
  EXPECT_EQ(std::ranges::count(Effects(), 409104), 1);
  view->Notice(FighterNotice::BufferMianYi, false);
  Step(2);
  EXPECT_EQ(std::ranges::count(Effects(), 409104), 0);

  // Only the round's own number shows, and none past the last.
  for (const int round : {3, 7}) {
    view->Notice(FighterNotice::LangWaiPo_night, round);
    const Weak<SceneObject> night = Playing(405039);
    ASSERT_TRUE(night);
    for (int number = 1; number <= 6; ++number) {
      const Weak<SceneObject> shown = mygui_ext::FindChild(night, ToText(number));
      ASSERT_TRUE(shown) << number;
      // The effect has children named 1 to 6. Round 3 shows child 3; round 7 matches none, so all
      // six are off.
      EXPECT_EQ(shown->IsActiveSelf(), number == round) << round << " " << number;
    }
    // Lets this round's effect run out, so that the next search finds the new one.
    Step(200);
  }
}

TEST_F(EnemyView, AStoryFigureStandsInForThePlayerByGenderAndTakesThreeColumnsForNone) {
  PluginMM::character = New<CharacterControl>();
  // The ids 0 and 1 stand for the player: id 1 gives 12101 for gender 1 and 12102 for gender 2,
  // and id 0 gives 11102 for gender 2.
  for (const auto& [gender, res_id, model] : {std::tuple{2, 0, 11102}, {1, 1, 12101}, {2, 1, 12102}}) {
    PluginMM::character->model->Character = Make<entity::Character>([&](auto& role) { role.gender = gender; });
    EXPECT_EQ(New<FakeObjAppear>(1, res_id, 2, Vector3(), 1)->ResID(), model) << gender << " " << res_id;
  }

  const auto figure = New<FakeObjAppear>(1, kImpArt, 0, Vector3(), 1);
  figure->SetAnimSpeed(2);  // Before its model: nothing to speed up.
  figure->InitEnemyAppear(nullptr);
  ASSERT_TRUE(RunUntil([&] { return figure->IsDone; }));
  const Ref<entity::ArtConfig> art = DB::ArtConfigMap[kImpArt];
  // The body size was passed as 0, which is taken as three columns; height and scale follow from
  // that.
  EXPECT_EQ(figure->BodySize(), 3);
  EXPECT_FLOAT_EQ(figure->Height(), art->GetZoomHeight(3));
  const Weak<SkeletonRenderer> skeleton = Scene::FindObject("role_12101_1")->GetComponent<SkeletonRenderer>();
  EXPECT_FLOAT_EQ(skeleton->sceneObject()->transform()->LocalScale().x, art->GetZoomScale(3));
  // The speed asked for before the model was there is not kept for later.
  EXPECT_EQ(skeleton->track()->time_scale, 1);

  figure->PlayAnim("attack");
  EXPECT_EQ(skeleton->track()->CurrentName(), "attack");
  // The attack plays once and returns to idle without being told.
  EXPECT_TRUE(RunUntil([&] { return skeleton->track()->CurrentName() == "idle"; }, 3));
  figure->SetAnimSpeed(2);
  EXPECT_EQ(skeleton->track()->time_scale, 2);
  figure->Destroy();
}

// The seventh place worked out on a ground stands where the first did. A second figure of one id, and a row move of a
// figure placed by position, are refused and told; a move of no duration jumps, and a removal without a fade is whole
// at once.
TEST_F(EnemyView, StoryFiguresRefuseASecondOfOneIdAndARowMoveOfOnePlacedByPosition) {
  const Weak<Battle> battle = SceneObject::Create()->AddComponent<Battle>();
  Array<Vector3> places;
  for (int i = 0; i < 7; ++i) places.push_back(battle->GetGroundPostionFake({8, 3}, 2, 1));
  EXPECT_NEAR(glm::distance(places[0], places[5]), 0.5, 1e-4);
  // Steps of 0.1 give six different places, the sixth 0.5 from the first, and then the count
  // starts over.
  EXPECT_NEAR(glm::distance(places[0], places[6]), 0, 1e-4);

  const auto place = [] { return Scene::FindObject("role_12101_1")->transform()->Position(); };
  const Vector3 spot = places[0] + Vector3(1, 0, 0);
  // The field position of -1 says that the figure stands on no cell, which is why a move by row is
  // refused below.
  Finish(battle->AddFakeObj(1, kImpArt, spot, 2, 1, 0, FieldPosition(-1)));
  {
    const ExpectedErrors errors;
    Finish(battle->AddFakeObj(1, kImpArt, 8, 3, 2, 1, 0));
    Finish(battle->FakeObjMove(1, 6, 0.2F, false));
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("已经存在剧情对象，id1"),
                                                     testing::HasSubstr("剧情对象不是通过行列添加，不可移动，id1")));
  }
  // Neither refused call may have moved the figure.
  EXPECT_NEAR(glm::distance(place(), spot), 0, 1e-4);
  const Ref<Task> jump = Start(battle->FakeObjMove(1, places[0], 0, true));
  EXPECT_TRUE(jump->IsDone());
  EXPECT_NEAR(glm::distance(place(), places[0]), 0, 1e-4);

  // Removed without a fade, it is gone at once.
  EXPECT_TRUE(Start(battle->FakeObjDel(1, 0))->IsDone());
  Step(1);
  EXPECT_FALSE(Scene::FindObject("role_12101_1"));
  // The figure is already gone, so the removal ends at once although it asks for a fade of one
  // second.
  EXPECT_TRUE(Start(battle->FakeObjDel(1, 1))->IsDone());
}

// Renders offscreen, because the test below takes pictures; the other tests go without a display.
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
    // The wave's camera clip must have ended, as the screen positions below hold for its last
    // view.
    ASSERT_TRUE(RunUntil([&] { return !camera->IsPlaying(); }));
    for (const auto& [monster, pos] : waves[wave]) {
      const Vector2 head = ShowEnemy(monster, pos, wave + 1)->GetHeadUIPostion() / App::ScreenSize;
      EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0.6), testing::Lt(0.95))) << monster;
      // A body two columns wide has its middle at its column's number: from column 6 it covers 6
      // and 7, so 6 / 8 of the way across. The king's middle lies one column further, at (3 + 1) /
      // 8 = 0.5.
      EXPECT_NEAR(head.x, (pos.column() + (monster == kKing ? 1 : 0)) / 8.0, 0.06) << monster;
    }
    const Picture picture = CaptureFrame();
    SavePicture(picture, Format("battle_scene_{0}", wave + 1));
    // Allows a few black pixels in this strip of the picture, but no black band.
    EXPECT_LT(CountPixels(picture, {0, 470, 540, 490}, Color32(0, 0, 0)), 100);
  }
}

}  // namespace
}  // namespace dravik::fight
