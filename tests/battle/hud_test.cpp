/*
 * Checks what is drawn over the battlefield: head bars of enemies and bosses, buffer icons and
 * rising fight texts, along with the object cache and the choice of targets for item skills. The
 * Hud fixture shows a panel, puts it into the fight state and gives monsters to its nodes, after
 * which a test sets values on a node and reads the scene back. Buffer definitions, the list of
 * live texts, the list of caches and the camera focus event are static, so changes to them reach
 * beyond one panel.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fight_utils.h"
#include "battle/fighter/fighter_buffer.h"
#include "battle/fighter/monster_res.h"
#include "battle/hud/enemy_head_info_node.h"
#include "battle/hud/enemy_head_info_panel.h"
#include "battle/hud/fight_text_panel.h"
#include "battle/hud/scene_object_cache.h"
#include "battle/screen/bars/item_targets.h"
#include "battle/view/enemy_fighter_appear.h"
#include "battle/view/hero_fighter_appear.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/skill.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/obj_layer.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using mygui_ext::FindChild;

class Hud : public Panels {
 protected:
  template <class Panel>
  static Ref<Panel> ShowInFight() {
    const auto panel = ShowNew<Panel>();
    WaitUntilShown(panel);
    panel->SetInFight(true);
    return panel;
  }

  Ref<fight::Fighter> Serve(const Ref<EnemyHeadInfoNode>& node, int32_t monster_id) {
    // The fixture holds a reference to the fighter until the test ends, whatever the node itself
    // keeps.
    const auto enemy = _enemies.emplace_back(fight::FightUtils::FighterFormat(DB::MonsterBaseMap[monster_id]));
    node->SetFighter(enemy);
    return enemy;
  }

 private:
  Array<Ref<fight::Fighter>> _enemies;
};

TEST_F(Hud, AFlameStandsInForTheCountdownAndAReusedHeadStartsAfresh) {
  DB::BufferBaseMap[501]->buffer_sort_id = ToInt(fight::BufferKind::kLastRebound);
  const auto panel = ShowInFight<EnemyHeadInfoPanel>();
  Ref<EnemyHeadInfoNode> node;
  // Energy runs from -0.5 on the first node, where it is hidden, to 1.5 on the fifth. Nodes four
  // and five get buffers 502 and 501, so the fifth alone has both the rebound buffer and energy
  // above full.
  for (int i = 0; i < 5; ++i) {
    node = panel->GetNode();
    const auto enemy = Serve(node, 30101 + i);
    if (i > 2) enemy->AddBuffer(New<fight::FighterBuffer>(1, 505 - i, 3, 1));
    node->SetPostion(110.0F + 215.0F * static_cast<float>(i), 1400);
    node->SetMpVisable(i > 0);
    node->SetMp(0.5F * static_cast<float>(i - 1));
    node->SetLeftRound(3);
    node->SetVisible(true);
  }
  // All five nodes are in use, and the panel answers with null instead of making a sixth.
  EXPECT_FALSE(panel->GetNode());
  RunFor(2);
  if (WantsPictures()) Screenshot("enemy_heads");
  EXPECT_TRUE(FindNode("head_node5/fanshe"));
  // With full energy the round text is blank. At 0.9 the countdown of 3 set in the loop comes back
  // without being set again.
  EXPECT_EQ(TextOf("head_node5/bg_round/round"), "");
  node->SetMp(0.9F);
  EXPECT_EQ(TextOf("head_node5/bg_round/round"), "3");
  EXPECT_FALSE(FindNode("head_node5/bg_round/full_mp"));

  // The released node is the one free node, so GetNode has to return it. Its new monster has no
  // buffers, so a reflection or icon still on it would come from the previous one.
  panel->ReleaseNode(node);
  ASSERT_EQ(panel->GetNode(), node);
  Serve(node, 30101);
  node->SetVisible(true);
  EXPECT_FALSE(FindNode("head_node5/fanshe"));
  EXPECT_FALSE(FindNode("head_node5/buff/head_node5_buff"));
  panel->SetInFight(false);
}

TEST_F(Hud, ABossBarEmptiesLayerByLayer) {
  const auto node = ShowInFight<BossHeadInfoPanel>()->GetNode();
  Serve(node, 30201);
  node->BossHpNum = 4;
  node->SetMp(0.4F);
  node->SetMpVisable(true);
  node->SetVisible(true);
  // Health times four layers gives the label and the front bar. 0.375 * 4 is 1.5, so the label
  // rounds up to X2, the front bar is half full and the back bar is full for the layer beneath.
  // 0.25 is exactly one layer: X1, a full front and nothing behind it. The fractions are exact in
  // binary, so the bars can be compared with EXPECT_EQ.
  const struct {
    float hp;
    const char* layers;
    float front, back;
  } kCases[] = {{1, "X4", 1, 1}, {0.25F, "X1", 1, 0}, {0, "X0", 0, 0}, {0.375F, "X2", 0.5F, 1}};
  for (const auto& shown : kCases) {
    node->SetHp(shown.hp);
    EXPECT_EQ(TextOf("hp_num"), shown.layers);
    EXPECT_EQ(FindChild<ClipSlider>(node->go, "hp2")->GetValue(), shown.front) << shown.hp;
    EXPECT_EQ(FindChild<ClipSlider>(node->go, "hp")->GetValue(), shown.back) << shown.hp;
  }
  node->PlaySanTouLongBufferText(3, 17);
  RunFor(0.5);
  EXPECT_EQ(TextOf("buffer_text"), "3/17");
  if (WantsPictures()) Screenshot("boss_head");
  // The text is still up after half a second and gone after one and a half.
  RunFor(1);
  EXPECT_FALSE(FindNode("buffer_info"));
}

TEST_F(Hud, AnEnemysBarCountsItsRoundsFromItsLineAndAPartOfAnotherTakesNone) {
  const auto panel = ShowInFight<EnemyHeadInfoPanel>();
  // The text is the rounds left minus the attack line, but not below 1: 6 - 2 shows "4", while 3 -
  // 5 shows "1". A fighter with the first carriage's res_id shows "1" for the same 6 and 2.
  const struct {
    int left_round, attack_line;
    bool train;
    const char* shown;
  } kCases[] = {{3, 5, false, "1"}, {6, 2, false, "4"}, {6, 2, true, "1"}};  // The panel has five bars.
  // The nodes are not given back, so these three cases and the boss below take four of the five
  // bars.
  for (const auto& shown : kCases) {
    const auto node = panel->GetNode();
    const auto enemy = Serve(node, 30101);
    enemy->left_round = shown.left_round;
    enemy->attack_line = shown.attack_line;
    if (shown.train) enemy->res_id = fight::MonsterRes::kFirstCarriage;
    const auto view = New<fight::EnemyFighterAppear>(enemy);
    enemy->appear = view;
    view->InitHeadInfoNode(node);
    ASSERT_TRUE(view->HasHeadInfoNode());
    EXPECT_TRUE(node->Visible);
    EXPECT_EQ(mygui_ext::GetText(FindChild(node->go, "round")), shown.shown)
        << shown.left_round << " " << shown.attack_line;
    EXPECT_FALSE(FindChild(node->go, "mp", false, false)->IsActiveInHierarchy());  // No energy to show.
  }

  const auto boss_node = panel->GetNode();
  const auto boss = New<fight::EnemyFighterAppear>(Serve(boss_node, 30201));
  boss->fighter->appear = boss;
  boss->InitHeadInfoNode(boss_node);
  EXPECT_TRUE(FindChild(boss_node->go, "mp", false, false)->IsActiveInHierarchy());

  const auto part = fight::FightUtils::FighterFormat(DB::MonsterBaseMap[30101]);
  // A set noumenon_obj_id marks the fighter as a part of another one.
  part->noumenon_obj_id = 3;
  const auto view = New<fight::EnemyFighterAppear>(part);
  part->appear = view;
  // The bar that a battle hands a part goes back to the battle's own pool (a scripted battle shows that); this panel is
  // none of the battle's, so the part is handed no bar here.
  view->InitHeadInfoNode(nullptr);
  EXPECT_FALSE(view->HasHeadInfoNode());
  panel->SetInFight(false);
}

// A buffer's stack shows from two; a buffer kept off the head still decides the reflection and the curse.
TEST_F(Hud, AHeadCountsStacksFromTwoAndAHiddenBufferStillDecidesTheReflection) {
  struct Row {
    int32_t id, sort, shown;
  };
  // 501 is a rebound buffer that is kept off the head. 502 and 503 have icons but no special kind,
  // so the reflection checked below can come from 501 alone.
  const Row kRows[] = {{501, ToInt(fight::BufferKind::kFirstRebound) + 1, 0}, {502, 0, 1}, {503, 0, 1}};
  Array<Row> saved;
  for (const Row& row : kRows) {
    const auto base = DB::BufferBaseMap[row.id];
    // The definitions are shared with other tests, so the old values are saved here and written
    // back at the end.
    saved.push_back({row.id, base->buffer_sort_id, base->is_show_on_card});
    base->buffer_sort_id = row.sort;
    base->is_show_on_card = row.shown;
  }
  const auto panel = ShowInFight<EnemyHeadInfoPanel>();
  const auto node = panel->GetNode();
  const auto enemy = Serve(node, 30101);
  int32_t id = 0;
  // The two 502 buffers stack into one icon that reads "2", and the single 503 has a blank one.
  for (const int32_t base : {501, 502, 502, 503}) enemy->AddBuffer(New<fight::FighterBuffer>(++id, base, 3, 1));
  node->SetMpVisable(true);
  node->SetVisible(true);
  const auto list = FindChild<List>(node->go, "buff");
  Array<std::string> stacks;
  for (int i = 0; i < list->ItemCount(); ++i) stacks.push_back(mygui_ext::GetText(FindChild(list->GetItem(i), "Text")));
  // Sorted so that the check does not depend on the order of the icons.
  stacks.Sort();
  EXPECT_THAT(stacks, testing::ElementsAre("", "2")) << "the hidden buffer has no icon";
  const Weak<SceneObject> reflect = FindChild(node->go, "fanshe", false, false);
  EXPECT_TRUE(reflect->IsActiveSelf());
  // The sort id one above kFirstRebound selects the second sprite.
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(node->go, "fanshe")), "icon_fanshe2");

  // The flame gives the energy bar back in the colour that the enemy's state asks for.
  const auto fill = FindChild<Image>(node->go, "mp");
  enemy->forbidden = true;
  node->UpdateForrbiddenMP();
  EXPECT_EQ(fill->color(), fight::HeroFighterAppear::FOBIDDEN_MP_COLOR);
  node->SetLeftRound(2);
  // Full energy puts the flash colour over the forbidden one. When energy drops again the bar must
  // return to the forbidden colour, since the enemy is still forbidden, and not to the normal one.
  node->SetMp(1);
  RunFor(0.1);
  EXPECT_EQ(TextOf("head_node1/bg_round/round"), "");
  EXPECT_EQ(fill->color(), FightControl::MP_FLASH_COLOR);
  node->SetMp(0.5F);
  EXPECT_EQ(TextOf("head_node1/bg_round/round"), "2");
  EXPECT_EQ(fill->color(), fight::HeroFighterAppear::FOBIDDEN_MP_COLOR);
  enemy->forbidden = false;
  node->UpdateForrbiddenMP();
  EXPECT_EQ(fill->color(), fight::HeroFighterAppear::NORMAL_MP_COLOR);
  panel->SetInFight(false);
  for (const Row& row : saved) {
    DB::BufferBaseMap[row.id]->buffer_sort_id = row.sort;
    DB::BufferBaseMap[row.id]->is_show_on_card = row.shown;
  }
}

TEST_F(Hud, TheHeadsLeaveThePictureForASkillsCloseUpAndComeBackAfterIt) {
  const auto panel = ShowInFight<EnemyHeadInfoPanel>();
  const auto node = panel->GetNode();
  Serve(node, 30101);
  node->SetVisible(true);
  // The event is static and reaches the panel without a battle. The head is moved to another layer
  // and back.
  fight::Battle::EventSkillCameraFocus.Invoke(true);
  EXPECT_EQ(node->go->layer, ObjLayer::Hidden);
  fight::Battle::EventSkillCameraFocus.Invoke(false);
  EXPECT_EQ(node->go->layer, ObjLayer::UI_Fight);
  panel->SetInFight(false);
}

TEST_F(Hud, EveryKindOfTextRisesEndsAndIsReused) {
  const auto panel = ShowNew<FightTextPanel>();
  // A text requested before the panel is visible is dropped, not queued, so no cache has been
  // created for it.
  panel->PlayImage(0, 0, FightAnimType::MISS_IMG);
  WaitUntilShown(panel);
  EXPECT_TRUE(SceneObjectCache::GetAllCaches().empty()) << "it was not visible yet";

  // Kinds count up from 1, and ON_WEAK serves as the last one.
  constexpr int kKinds = ToInt(FightAnimType::ON_WEAK);
  for (int pass = 0; pass < 2; ++pass) {
    for (int kind = 1; kind <= kKinds; ++kind) {
      const auto type = static_cast<FightAnimType>(kind);
      const auto y = static_cast<float>(120 * kind);
      // The name decides the call: kinds ending in _IMG are pictures, and the others draw the
      // given number.
      ToText(type).ends_with("_IMG") ? panel->PlayImage(300, y, type) : panel->PlayArtText(700, y, type, "-1290");
    }
    RunFor(0.5);
    EXPECT_EQ(FightText::all_list.size(), kKinds);
    if (WantsPictures()) Screenshot("fight_texts");
    RunFor(1);
    EXPECT_TRUE(FightText::all_list.empty());
  }
  // The second pass adds no misses, so its texts all came from the cache. Without reuse the count
  // would be twice kKinds.
  EXPECT_EQ(SceneObjectCache::GetAllCaches().front()->MissCount(), kKinds);
}

TEST_F(FrameTest, TheObjectCacheKeepsTheNewestWithinItsLimits) {
  // The limits are three objects in all and two of one name. The third "a" goes first, which
  // leaves "old", "a" and "a". Adding "b" makes four, so "old" goes as well.
  const auto cache = New<SceneObjectCache>("test", 3, 2, true, false);
  Array<std::string> destroyed;
  const Ref<Object> owner = New<Object>();
  cache->OnDestroyEvent.Add(owner, [&](const Weak<SceneObject>& go) { destroyed.push_back(go->name); });
  Array<Weak<SceneObject>> objects;
  for (const char* name : {"old", "a", "a", "a", "b"})
    cache->Add(name, objects.emplace_back(SceneObject::Create(name)));
  // The weak references are checked after a frame, when the destroyed objects are gone.
  Step();
  EXPECT_FALSE(objects[0]) << "the oldest of four";
  EXPECT_FALSE(objects[3]) << "the third of its name";
  EXPECT_EQ(destroyed, (Array<std::string>{"a", "old"}));
  EXPECT_FALSE(objects[4]->IsActiveInHierarchy());
  // The newer of the two kept objects is handed out first.
  EXPECT_EQ(cache->Get("a"), objects[2]);
  EXPECT_FALSE(cache->Get("old"));
  EXPECT_EQ(cache->MissCount(), 1);
  EXPECT_EQ(cache->GetCount(), 2);

  const ExpectedErrors errors;
  // objects[0] was destroyed above, so this Add is refused with an error, and AddCount stays at 5.
  cache->Add("gone", objects[0]);
  EXPECT_TRUE(errors.Has("Add, go invalid!, name:gone"));
  EXPECT_EQ(cache->AddCount(), 5);
  EXPECT_EQ(cache->CurCount(), 2);

  cache->Destroy();
  Step();
  EXPECT_FALSE(objects[1]);
  EXPECT_TRUE(SceneObjectCache::GetAllCaches().empty());
}

TEST(ItemTargets, FollowTheSkillsConditions) {
  // Without conditions a living fighter is a target and a dead one is not. Condition 1 accepts
  // side 2 and refuses side 1, and still refuses the dead. The list {1, 7, 4} lets in a dead
  // fighter on side 1, while {4} alone refuses one with 5 of 9 health.
  const struct {
    Array<int32_t> conditions;
    int32_t side;
    int64_t hp;
    bool is_target;
  } kCases[] = {{{}, 1, 9, true},   {{}, 1, 0, false},  {{1}, 1, 9, false},      {{1}, 2, 9, true},
                {{1}, 2, 0, false}, {{3}, 1, 5, false}, {{1, 7, 4}, 1, 0, true}, {{4}, 1, 5, false}};
  for (const auto& row : kCases) {
    const auto skill = New<entity::SkillDetail>();
    skill->target_conds = row.conditions;
    skill->target_zhenying = row.side;
    const auto fighter = New<fight::Fighter>();
    fighter->max_hp = 9;
    fighter->hp = row.hp;
    // The pointer difference prints the index of the failing row.
    EXPECT_EQ(CanUseEquipSkill(*fighter, *skill).has_value(), row.is_target) << &row - kCases;
  }
}

}  // namespace
}  // namespace dravik
