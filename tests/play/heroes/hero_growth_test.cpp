// A hero's growth in the college, as a player reaches it: from home, the roster, a card, its level-up and its
// breakthrough, against the sandbox's account.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/college/college_control.h"
#include "features/equip/item_get_panel.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_tupo_res_panel.h"
#include "features/hero/card/hero_up_star_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/utils/hero_utils.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/heroes/hero_play.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/light/light_graphic.h"
#include "ui/widgets/light/seed.h"

namespace dravik {
namespace {

using namespace PackHero;

constexpr int32_t kBrann = 1;    // Level 1 of quality 3, below his breakthrough.
constexpr int32_t kTamsin = 6;   // Quality 1, waiting at a breakthrough at level 10, with its seed.
constexpr int32_t kGarrick = 9;  // Quality 5 at level 62, 1000 of the level's 1340 experience gathered.
constexpr int32_t kGrowthFruit = 21010115;
constexpr int32_t kSeed = 21010344;
constexpr int32_t kStarFruit = 21010114;

/// The corners of the mesh that a graphic draws now.
std::vector<Vector3> Corners(Graphic& graphic) {
  std::vector<Vector3> corners;
  for (const Vertex& vertex : graphic.canvasRenderer().vertices()) corners.push_back(vertex.position);
  return corners;
}

/// A text of a light element's mesh: what its filler writes there now, and whether the mesh on the screen is the one
/// drawn from it. The element bakes a shared copy of its template, which keeps the texts of its last baking until the
/// next; empty where that copy's node is hidden.
struct DrawnText {
  DrawnText(LightGraphic& light, std::string_view path) {
    const std::vector<Vector3> shown = Corners(light);
    light.Rebuild(kGraphicDirty);
    const Weak<SeedRoot> seed = SeedCache::GetSeed(light.prefab);
    const ScopeExit release([&] { SeedCache::ReleaseSeed(seed); });
    SeedElement* const element = seed->FindElement(path);
    if (element && element->IsShown() && element->text()) text = element->text()->text();
    on_screen = Corners(light) == shown;
  }
  std::string text;
  bool on_screen = false;
};

/// Counts the hero updates that arrive.
struct UpdateCount : Object {
  void Hear(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> /*nowinfo*/) { ++count; }
  int count = 0;
};

class HeroGrowthTest : public HeroPlay {
 public:
  /// A node of the centred card: the pager holds its neighbours too.
  static void TapOnCard(const Ref<HeroInfoPanel>& card, std::string_view name) {
    WaitUntil("the centred card", [&] { return card->GetCurItem() != nullptr; });
    Tap(mygui_ext::FindChild(card->GetCurItem(), name));
  }

  /// The bag holds that many of the item, on the server and as the client last heard.
  void SetHeld(int32_t item, int64_t count) {
    Ref<PackChItemPackage::ItemPackage> entry;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      for (const auto& [slot, held] : sandbox::AccountOf(session).bag) {
        if (held->equip_id == item) {
          held->stack_num = count;
          entry = held;
        }
      }
    });
    ASSERT_NE(entry, nullptr);
    OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE::kOpcode),
                              Make<PackChItemPackage::M2C_CHITEM_PACKAGE_UPDATE>([&](auto& r) {
      r.items = Array<Ref<PackChItemPackage::ItemPackage>>{Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        e.order_by = entry->order_by;
        e.equip_id = item;
        e.ch_equip_id = entry->ch_equip_id;
        e.stack_num = count;
      })};
    }));
  }

  int Sent() const { return sandbox.game.Requests<C2M_HERO_UP_LEVEL>().size(); }
};

TEST_F(HeroGrowthTest, FeedingFromTheCardRaisesTheLevelAndRedrawsTheBoxAndTheFruit) {
  const Ref<HeroInfoPanel> card = OpenCard(kBrann);
  ASSERT_NE(PluginMM::college->model->buildinfo(), nullptr) << "the fresh town has a college";
  TapOnCard(card, "btn_switch_upgrade");
  WaitUntil("the level-up mode", [&] { return card->panel_type == HeroInfoPanel::Panel_type_up; });
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kBrann);
  const int64_t fruit = Held(kGrowthFruit);
  const int64_t health = brann->ch_info->attrs->max_hp;
  const int32_t power = brann->ch_info->fight_capacity;
  // A whole level at once is not offered at level 1.
  EXPECT_FALSE(mygui_ext::FindChild(card->GetCurItem(), "attri_up/up_info/btn_levelup")->IsActiveInHierarchy());
  TapOnCard(card, "btn_up");
  // Level 1 of quality 3 needs 120 experience, and a fruit of the college's first level gives 100.
  WaitUntil("the experience", [&] { return brann->ch_info->exp_own == 100; });
  EXPECT_EQ(brann->hero_level(), 1);
  RunFor(0.4);  // One pass of the button in 300 ms.
  TapOnCard(card, "btn_up");
  WaitUntil("the level", [&] { return brann->hero_level() == 2; });
  EXPECT_EQ(Held(kGrowthFruit), fruit - 2);
  WaitUntil("the redrawn level box", [&] {
    const auto box = mygui_ext::FindChild(card->GetCurItem(), "attri_up/up_info/lv_box/lv_info/value", false, false);
    return box && mygui_ext::GetText(box) == "2";
  });
  WaitUntil("the redrawn fruit count", [&] {
    const auto num = mygui_ext::FindChild(card->GetCurItem(), "upitem1/item/bottombox/bottom1/num", false, false);
    return num && mygui_ext::GetText(num).find(ToText(fruit - 2)) != std::string::npos;
  });
  // The level's attributes, at the step's gain for a level, which the level box previewed.
  EXPECT_EQ(brann->ch_info->attrs->max_hp, health + 30);
  WaitUntil("the health rolled up", [&] {
    const auto value = mygui_ext::FindChild(card->GetCurItem(), "attri_up/up_info/hp_info/value", false, false);
    return value && mygui_ext::GetText(value).starts_with(ToText(health + 30));
  });
  // The power rises with them, and the card's number rolls up to it.
  EXPECT_GT(brann->ch_info->fight_capacity, power);
  WaitUntil("the power rolled up", [&] {
    const auto value = mygui_ext::FindChild(card->GetCurItem(), "power_info/value", false, false);
    return value && mygui_ext::GetText(value) == ToText(brann->ch_info->fight_capacity);
  });
}

TEST_F(HeroGrowthTest, AHoldFeedsOnceAtOnceAndEveryQuarterSecondUntilTheFruitRunsShortThenOpensItsSources) {
  const Ref<HeroInfoPanel> card = OpenCard(kBrann);
  TapOnCard(card, "btn_switch_upgrade");
  // Fruit for three uses, and none of the others, to which the choice would move.
  SetHeld(kGrowthFruit, 3);
  SetHeld(21010346, 0);
  SetHeld(21010347, 0);
  Hold(CenterOf(mygui_ext::FindChild(card->GetCurItem(), "attri_up/up_info/btn_up")), 1.2);
  WaitForPanel<ItemGetPanel>();
  EXPECT_EQ(Sent(), 3);
  EXPECT_EQ(Held(kGrowthFruit), 0);
}

// A fruit of which the bag holds none is not chosen: the card says so by its name and keeps the fruit it had.
TEST_F(HeroGrowthTest, TouchingAFruitThatTheBagLacksSaysSoAndKeepsTheChoice) {
  const Ref<HeroInfoPanel> card = OpenCard(kBrann);
  TapOnCard(card, "btn_switch_upgrade");
  WaitUntil("the level-up mode", [&] { return card->panel_type == HeroInfoPanel::Panel_type_up; });
  const auto chosen = [&](int type) {
    return mygui_ext::FindChild<Toggle>(card->GetCurItem(), Format("upitem{0}", type))->isOn();
  };
  WaitUntil("the first fruit chosen", [&] { return chosen(1); });
  SetHeld(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A, 0);
  WaitUntil("the second fruit gone", [] { return Held(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A) == 0; });
  TapOnCard(card, "upitem2");
  RunFor(0.3);
  EXPECT_EQ(BaseMM::notice->LastTip(),
            Format(Lang::GetString("heroup_tip8"), DB::EquipBaseDic[EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A]->title));
  EXPECT_TRUE(chosen(1));
  EXPECT_FALSE(chosen(2));

  // Held again, it is chosen; touched once more, it keeps the choice.
  SetHeld(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A, 40);
  WaitUntil("the second fruit back", [] { return Held(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A) == 40; });
  TapOnCard(card, "upitem2");
  WaitUntil("the second fruit chosen", [&] { return chosen(2) && !chosen(1); });
  TapOnCard(card, "btn_up");
  WaitUntil("the use", [&] { return Sent() == 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_HERO_UP_LEVEL>()[0]->use_equip_id, EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A);
  RunFor(1.5);
  TapOnCard(card, "upitem2");
  RunFor(0.3);
  EXPECT_TRUE(chosen(2));
}

// A fruit that the item table lacks shows a blank box and the rest of the area draws, its prices and buttons too;
// touched at a count of 0 it is named by nothing. Its box stopped the drawing at its row.
TEST_F(HeroGrowthTest, AFruitThatTheTablesLackShowsABlankBoxAndTheRestOfTheAreaDraws) {
  const Ref<HeroInfoPanel> card = OpenCard(kBrann);
  TapOnCard(card, "btn_switch_upgrade");
  WaitUntil("the level-up mode", [&] { return card->panel_type == HeroInfoPanel::Panel_type_up; });
  DB::EquipBaseDic.Set(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A, nullptr);
  heroes()->GetHeroinfo(kBrann)->level_upinfo()->need_silver = 77;
  card->updateview();
  const auto node = [&](std::string_view path) { return mygui_ext::FindChild(card->GetCurItem(), path); };
  WaitUntil("the price",
            [&] { return mygui_ext::GetText(node("up_info/btn_up/price")).find(">77<") != std::string::npos; });
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(node("upitem2/item"), "bg")), "bg_item_bag0");
  EXPECT_TRUE(node("up_info/btn_up")->GetComponent<Button>()->interactable());
  SetHeld(EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A, 0);
  TapOnCard(card, "upitem2");
  RunFor(0.3);
  EXPECT_EQ(BaseMM::notice->LastTip(), Format(Lang::GetString("heroup_tip8"), ""));
}

TEST_F(HeroGrowthTest, ShortSilverAsksToPayWithGoldAndTheAnswerSendsIt) {
  const Ref<HeroInfoPanel> card = OpenCard(kBrann);
  TapOnCard(card, "btn_switch_upgrade");
  // A level that costs more silver than the player holds; the sandbox keeps its own price.
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kBrann);
  brann->level_upinfo()->need_silver = 1'000'000;
  const int64_t silver = PluginMM::character->model->Character->silver;
  TapOnCard(card, "btn_up");
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(Sent(), 0);
  Tap(ask->FindChild("btn2"));
  WaitUntil("the request", [&] { return Sent() == 1; });
  // The missing silver at 625 a diamond, rounded up.
  EXPECT_EQ(sandbox.game.Requests<C2M_HERO_UP_LEVEL>()[0]->use_gold, (1'000'000 - silver + 624) / 625);
}

// Past level 60 the card offers the uses that finish the level at once: four fruits of 100 for the 340 missing, and
// four times the level's silver. Without them it says so and opens the fruit's sources.
TEST_F(HeroGrowthTest, AWholeLevelPaysTheUsesThatFinishTheLevel) {
  const Ref<HeroInfoPanel> card = OpenCard(kGarrick);
  TapOnCard(card, "btn_switch_upgrade");
  const Weak<SceneObject> button = mygui_ext::FindChild(card->GetCurItem(), "attri_up/up_info/btn_levelup");
  WaitUntil("the whole level's button", [&] { return button->IsActiveInHierarchy(); });
  const Ref<HeroInfo> garrick = heroes()->GetHeroinfo(kGarrick);
  const int32_t need_silver = garrick->level_upinfo()->need_silver;
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(button, "price")),
            Format("#571<color=white2>{0}</color>", 4 * need_silver));
  const int64_t fruit = Held(kGrowthFruit);
  const int32_t silver = PluginMM::character->model->Character->silver;
  Tap(button);
  WaitUntil("the level", [&] { return garrick->hero_level() == 63; });
  EXPECT_EQ(Sent(), 0);
  ASSERT_EQ(sandbox.game.Requests<C2M_HERO_UP_SINGLE_LEVEL>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_HERO_UP_SINGLE_LEVEL>()[0]->use_gold, 0);
  EXPECT_EQ(garrick->ch_info->exp_own, 1'000 + 400 - 1'340);
  WaitUntil("the bag", [&] { return Held(kGrowthFruit) == fruit - 4; });
  EXPECT_EQ(PluginMM::character->model->Character->silver, silver - 4 * need_silver);
  WaitUntil("the redrawn level box", [&] {
    const auto box = mygui_ext::FindChild(card->GetCurItem(), "attri_up/up_info/lv_box/lv_info/value", false, false);
    return box && mygui_ext::GetText(box) == "3";
  });

  SetHeld(kGrowthFruit, 3);
  SetHeld(21010346, 0);
  SetHeld(21010347, 0);
  RunFor(0.4);  // One pass of the button in 300 ms.
  Tap(button);
  EXPECT_EQ(WaitForPanel<ItemGetPanel>()->need_item(), kGrowthFruit);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("heros_tip11"));
  EXPECT_EQ(sandbox.game.Requests<C2M_HERO_UP_SINGLE_LEVEL>().size(), 1);
}

TEST_F(HeroGrowthTest, TwoShortMaterialsOpenTheSourcesOfTheLaterOne) {
  const Ref<HeroInfoPanel> card = OpenCard(kTamsin);
  TapOnCard(card, "btn_switch_tupo");
  const Ref<entity::HeroTuPoBase> step = HeroUtils::GetCurTupoInfo(heroes()->GetHeroinfo(kTamsin));
  // A second material that the bag lacks, after the seed that it lacks too.
  step->need_equips =
      ValueList(Array<Value>{ValueList(Array<Value>{kSeed, 99}), ValueList(Array<Value>{kGrowthFruit, 999})});
  card->updateview();
  WaitUntil("the centred card", [&] { return card->GetCurItem() != nullptr; });
  TapOnCard(card, "btn_tupo");
  const Ref<ItemGetPanel> sources = WaitForPanel<ItemGetPanel>();
  EXPECT_EQ(sources->need_item(), kGrowthFruit);
  EXPECT_TRUE(sandbox.game.Requests<C2M_HERO_TUPO>().empty());
}

// A breakthrough whose reward or material the item table lacks draws the rest of its area: no reward mark, a blank box
// for the material, counted short and asked for by its id, and the caps, the price and the button. The first such
// item stopped the area's drawing there.
TEST_F(HeroGrowthTest, ABreakthroughOfItemsTheTablesLackDrawsTheRestOfItsArea) {
  const Ref<HeroInfoPanel> card = OpenCard(kTamsin);
  TapOnCard(card, "btn_switch_tupo");
  const auto node = [&](std::string_view path) { return mygui_ext::FindChild(card->GetCurItem(), path); };
  WaitUntil("the breakthrough area",
            [&] { return mygui_ext::GetText(node("tupo_info/lv_info/info1/value")) == "10/10"; });
  const ExpectedErrors errors;
  constexpr int32_t kUnknown = 999'999;
  const Ref<entity::HeroTuPoBase> step = HeroUtils::GetCurTupoInfo(heroes()->GetHeroinfo(kTamsin));
  step->tupo_rewards = ValueList(Array<Value>{ValueList(Array<Value>{kUnknown, 1})});
  step->need_equips = ValueList(Array<Value>{ValueList(Array<Value>{kUnknown, 2}), ValueList(Array<Value>{kSeed, 1})});
  step->need_silver = 77;
  card->updateview();
  WaitUntil("the price",
            [&] { return mygui_ext::GetText(node("tupo_info/btn_tupo/price")).find(">77<") != std::string::npos; });
  EXPECT_EQ(mygui_ext::GetText(node("tupo_info/lv_info/info1/value")), "10/10");
  EXPECT_FALSE(node("tupo_info/skill_point")->IsActiveSelf());
  const Weak<SceneObject> list = node("tupo_info/itemlist");
  Weak<SceneObject> blank;
  for (int index = list->ChildCount() - 1; index >= 0; --index) {
    if (list->Child(index)->IsActiveSelf()) blank = list->Child(index);
  }
  ASSERT_TRUE(blank);
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(blank, "bg")), "bg_item_bag0");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(blank, "bottombox/bottom1/num")), "<color=red1>0</color>/2");
  EXPECT_TRUE(node("tupo_info/btn_tupo")->GetComponent<Button>()->interactable());
  TapOnCard(card, "btn_tupo");
  EXPECT_EQ(WaitForPanel<ItemGetPanel>()->need_item(), kUnknown);
  EXPECT_TRUE(sandbox.game.Requests<C2M_HERO_TUPO>().empty());
  EXPECT_TRUE(errors.Has(Format("key:{0}", kUnknown)));
}

TEST_F(HeroGrowthTest, ABreakthroughPlaysItsResultAndTheCardReadsTheFirstLevelOfTheNextStep) {
  const Ref<HeroInfoPanel> card = OpenCard(kTamsin);
  const auto scale = [&] { return mygui_ext::FindChild(card->GetCurItem(), "kuang")->transform()->LocalScale().x; };
  const auto shown = [&](const char* path) {
    const auto node = mygui_ext::FindChild(card->GetCurItem(), path, false, false);
    return node && node->IsActiveInHierarchy();
  };
  const auto text = [&](const char* path) {
    return mygui_ext::GetText(mygui_ext::FindChild(card->GetCurItem(), path));
  };
  EXPECT_FLOAT_EQ(scale(), 1);
  TapOnCard(card, "btn_switch_tupo");
  // The picture steps back for the growth mode's area.
  WaitUntil("the card's growth pose", [&] { return std::abs(scale() - 0.94F) < 0.001F; });
  // The shown level starts again at 1 after a breakthrough: the top of this step, then the first of the next.
  EXPECT_EQ(text("tupo_info/lv_info/info1/value"), "10/10");
  EXPECT_EQ(text("tupo_info/lv_info/info2/value"), "1/10");
  const int64_t seeds = Held(kSeed);
  const Ref<HeroInfo> tamsin = heroes()->GetHeroinfo(kTamsin);
  const int32_t attack = tamsin->ch_info->attrs->attack;
  const int32_t power = tamsin->ch_info->fight_capacity;
  const int32_t gain = HeroUtils::GetCurTupoInfo(tamsin)->upgrade_attr["attack"].To<int32_t>();
  TapOnCard(card, "btn_tupo");
  const Ref<HeroTupoResPanel> result = WaitForPanel<HeroTupoResPanel>();
  EXPECT_EQ(Held(kSeed), seeds - 1);
  WaitUntil("the end of the sequence", [&] { return result->FindChild("tupo_result")->IsActiveSelf(); }, 10);
  // The result ends on the power that the card then reads.
  const std::string result_power = mygui_ext::GetText(result->FindChild("power_info/value"));
  Tap(result->FindChild("btn_exit"));
  WaitUntil("the result closed", [&] { return !result->IsShow(); });
  EXPECT_EQ(tamsin->hero_level(), 11);
  EXPECT_EQ(tamsin->hero_client_level(), 1);
  // The step's gain, which the area showed, and the power with it.
  EXPECT_EQ(tamsin->ch_info->attrs->attack, attack + gain);
  EXPECT_GT(tamsin->ch_info->fight_capacity, power);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(card->GetCurItem(), "power_info/value")),
            ToText(tamsin->ch_info->fight_capacity));
  EXPECT_EQ(result_power, ToText(tamsin->ch_info->fight_capacity));
  // The step reached is the last of the hero's quality, which leads to no other breakthrough: the card leaves the
  // breakthrough for the level-up, rather than show a cap beyond the quality's last level.
  WaitUntil("the level-up area", [&] { return shown("attri_up/up_info") && !shown("attri_up/tupo_info"); });
  // The roster below reads the same level.
  const Ref<HeroPanel> roster = UIManager::FindPanel<HeroPanel>();
  const Weak<SceneObject> cell = roster->FindChild(Format("heroitem{0}", kTamsin));
  const Weak<LightGraphic> light = mygui_ext::FindChild<LightGraphic>(cell, "hero_box_light");
  EXPECT_TRUE(light->IsActiveAndEnabled());
  const DrawnText level(*light, "level");
  EXPECT_EQ(level.text, Lang::GetString("common_lv", 1));
  EXPECT_TRUE(level.on_screen) << "the card shows a drawing from before, the level before the breakthrough";
}

TEST_F(HeroGrowthTest, ModeSwitchesAndRedrawsKeepTheCardViewsAndTheLiveEffects) {
  const Ref<HeroInfoPanel> card = OpenCard(kTamsin);
  LiveObjects::StartCounting();
  const auto counts = [&] {
    const auto alive = LiveObjects::CountByClass();
    const auto effects = alive.find("dravik::ParticalInstance");
    return std::pair{card->CardViewCount(), effects == alive.end() ? 0 : effects->second};
  };
  TapOnCard(card, "btn_switch_tupo");
  RunFor(1);  // Both passes of the switch, 400 ms apart.
  const auto first = counts();
  EXPECT_LE(first.first, 3) << "the centred card and a neighbour on each side";
  // The switch's two passes, between the growth modes and back, as the college's cards switch.
  for (int i = 0; i < 10; ++i) {
    card->panel_type = i % 2 ? HeroInfoPanel::Panel_type_tupo : HeroInfoPanel::Panel_type_up;
    card->updateview();
    card->updateview();
    Step();
  }
  RunFor(0.5);
  EXPECT_EQ(counts(), first) << "after the switches";
  for (int i = 0; i < 20; ++i) card->GetCurLogic()->updateview(false);
  RunFor(0.5);
  EXPECT_EQ(counts(), first);
}

// No window of the roster sends a star-up; the model's request still reaches its result window.
TEST_F(HeroGrowthTest, AStarUpPaysItsFruitAndPlaysItsResultOnTheHeroBeforeAndAfter) {
  ReachHome();
  WaitUntil("the roster", [] { return heroes()->GetHeroinfo(kBrann) != nullptr; });
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kBrann);
  const int32_t star = brann->ch_info->star_level;
  const int64_t fruit = Held(kStarFruit);
  heroes()->SendUpStar(brann);
  const Ref<HeroUpStarPanel> result = WaitForPanel<HeroUpStarPanel>();
  EXPECT_EQ(brann->ch_info->star_level, star + 1);
  EXPECT_LT(Held(kStarFruit), fruit);
  EXPECT_EQ(result->now_info->ch_info->star_level, star + 1);
  EXPECT_EQ(result->old_info->ch_info->star_level, star);
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    EXPECT_EQ(sandbox::CountOf(AccountOf(session), kStarFruit), Held(kStarFruit));
  });
}

TEST_F(HeroGrowthTest, AnUpdateOfNoHeroRedrawsTheShownCardAndAHeroWithoutAttributesReadsZeros) {
  const Ref<HeroInfoPanel> card = OpenCard(kBrann);
  const auto text = [&](std::string_view path) {
    return mygui_ext::GetText(mygui_ext::FindChild(card->GetCurItem(), path));
  };
  // A split names no hero; the card redraws on it all the same.
  heroes()->GetHeroinfo(kBrann)->ch_info->level = 5;
  heroes()->OnHeroUpdate.Invoke(0, nullptr, nullptr);
  EXPECT_EQ(text("attribox/lv_box/lv_info/value"), "5");
  // A record without attributes, as the server may send one.
  OpcodeMap::DispatchProbuf(ToInt(M2C_HERO_ATTR_UPGRADE::kOpcode), Make<M2C_HERO_ATTR_UPGRADE>([](auto& r) {
    r.data = Array<Ref<HeroDetail>>{Make<HeroDetail>([](auto& d) {
      d.ch_hero_id = kBrann;
      d.hero_id = 10101;
      d.level = 5;
      d.star_level = 1;
      d.skill_levels = Array<int32_t>{1};
    })};
    r.op_type = 0;
  }));
  WaitUntil("the redraw", [&] { return text("attribox/act_info/value") == "0"; });
  EXPECT_EQ(text("attribox/hp_info/value"), "0");
}

TEST_F(HeroGrowthTest, TheTutorialsPathsReachTheCentredCardsButtons) {
  const Ref<HeroInfoPanel> panel = OpenCard(kTamsin);
  const std::string item = Format("herocontent/herolist/{0}", panel->GetCurItem()->name);
  EXPECT_EQ(panel->GetCurItem()->name, Format("hero_item{0}", kTamsin));
  for (const char* path : {"/attribox/btn_group/btn_switch_tupo", "/attri_up/tupo_info/btn_box/btn_tupo",
                           "/attri_up/up_info/btn_up", "/kuang/btn_exit"}) {
    EXPECT_NE(panel->FindChild(item + path, false, false), nullptr) << path;
  }
}

TEST_F(HeroGrowthTest, ASkillUpPlaysAParticleForEachItemUsed) {
  const Ref<HeroInfoPanel> panel = OpenCard(kBrann);
  heroes()->OnSkillUpSuccess.Invoke(5);
  // The effect's "icon" is the one under the panel's root that carries an emitter.
  Weak<ParticleEmitter> emitter;
  WaitUntil("the effect", [&] {
    const std::function<void(const Weak<SceneObject>&)> search = [&](const Weak<SceneObject>& go) {
      if (go->name == "icon" && go->GetComponentInChildren<ParticleEmitter>()) {
        emitter = go->GetComponentInChildren<ParticleEmitter>();
      }
      for (const auto& child : go->Children()) search(child);
    };
    search(panel->sceneObject());
    return emitter != nullptr;
  });
  ASSERT_FALSE(emitter->bursts.empty());
  EXPECT_EQ(emitter->bursts[0]->count, 5);
  EXPECT_EQ(emitter->bursts[0]->time, 0);
}

TEST_F(HeroGrowthTest, AGrowthTheAccountCannotPayGetsNoReplyAndTakesNothing) {
  OpenCard(kTamsin);
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->silver = 10; });
  const auto replies = New<UpdateCount>();
  heroes()->OnHeroUpdate.AddLisenter(replies.get(), &UpdateCount::Hear);
  const Ref<HeroInfo> tamsin = heroes()->GetHeroinfo(kTamsin);
  const int64_t seeds = Held(kSeed);
  heroes()->Sendtupo(tamsin, {}, 0);
  heroes()->SendUpdate(heroes()->GetHeroinfo(kBrann), 0, kGrowthFruit);
  WaitUntil("both requests", [&] {
    return sandbox.game.Requests<C2M_HERO_TUPO>().size() == 1 && sandbox.game.Requests<C2M_HERO_UP_LEVEL>().size() == 1;
  });
  RunFor(0.5);
  EXPECT_EQ(replies->count, 0);
  EXPECT_EQ(tamsin->hero_level(), 10);
  EXPECT_EQ(Held(kSeed), seeds);
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    EXPECT_EQ(sandbox::CountOf(AccountOf(session), kSeed), seeds);
    EXPECT_EQ(sandbox::AccountOf(session).character->silver, 10);
  });
}

TEST_F(HeroGrowthTest, TheLastStepOfAQualityAtItsTopLevelBreaksThroughToNothing) {
  OpenCard(kTamsin);
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { sandbox::FindHero(AccountOf(session), kTamsin)->level = 20; });
  SetHeld(kSeed, 5);  // Whatever the step would cost.
  const auto replies = New<UpdateCount>();
  heroes()->OnHeroUpdate.AddLisenter(replies.get(), &UpdateCount::Hear);
  heroes()->Sendtupo(heroes()->GetHeroinfo(kTamsin), {}, 0);
  WaitUntil("the request", [&] { return sandbox.game.Requests<C2M_HERO_TUPO>().size() == 1; });
  RunFor(0.5);
  EXPECT_EQ(replies->count, 0);
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    EXPECT_EQ(sandbox::FindHero(AccountOf(session), kTamsin)->level.value_or(0), 20);
  });
}

// The last step's level is its quality's cap: the hero waits there at a step that leads nowhere, and no screen that
// asks whether it needs a breakthrough offers one, nor greys a button for it.
TEST_F(HeroGrowthTest, AHeroAtTheCapOfItsLastStepIsOfferedNoBreakthroughAnywhere) {
  const Ref<HeroInfoPanel> card = OpenCard(kTamsin);
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const Ref<HeroDetail> hero = sandbox::FindHero(AccountOf(session), kTamsin);
    hero->level = 20;
    hero->exp_own = 0;
    session.Send(Make<M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
      r.data = Array<Ref<HeroDetail>>{hero};
      r.op_type = 0;
    }));
  });
  const Ref<HeroInfo> tamsin = heroes()->GetHeroinfo(kTamsin);
  WaitUntil("the hero at its cap", [&] { return tamsin->hero_level() == 20; });
  ASSERT_TRUE(HeroUtils::IsMaxLevel(tamsin));
  ASSERT_LT(HeroUtils::GetCurTupoInfo(tamsin)->next_tupo_level, 0) << "the last step";
  const auto shown = [&](std::string_view path) {
    const auto node = mygui_ext::FindChild(card->GetCurItem(), path, false, false);
    return node && node->IsActiveInHierarchy();
  };
  // The card: neither growth mode to switch to.
  WaitUntil("the redrawn card", [&] { return !shown("attribox/btn_group/btn_switch_tupo"); });
  EXPECT_FALSE(shown("attribox/btn_group/btn_switch_upgrade"));
  // The roster's buttons over the hero: no level-up, grey or not, and no breakthrough.
  const Ref<HeroPanel> roster = UIManager::FindPanel<HeroPanel>();
  roster->updateSelectInfo(roster->FindChild(Format("heroitem{0}", kTamsin)), "", tamsin);
  const Weak<SceneObject> buttons = roster->FindChild("content/herobox/hero_oper_root/hero_oper/buttonlist");
  EXPECT_FALSE(mygui_ext::FindChild(buttons, "btn_up")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(buttons, "btn_tupo")->IsActiveSelf());
  // The line-up's raise button and the college's list leave it out; the picker's warning reads the cap.
  EXPECT_FALSE(heroes()->CanUp(tamsin));
  EXPECT_EQ(CollegeControl::GetSelectWarnText(tamsin), Lang::GetString("college_tip4"));
  // The college's training, as the stage result's head opens it: the level-up area, full.
  card->Hide();
  PluginMM::college->TrainHero(tamsin);
  const Ref<HeroInfoPanel> training = WaitForPanel<HeroInfoPanel>();
  WaitUntil("the training card", [&] {
    const auto view = training->GetCurLogic();
    return view && view->m_heroinfo == tamsin && training->GetCurItem();
  });
  const auto trained = [&](std::string_view path) {
    const auto node = mygui_ext::FindChild(training->GetCurItem(), path, false, false);
    return node && node->IsActiveInHierarchy();
  };
  WaitUntil("the level-up area", [&] { return trained("attri_up/up_info"); });
  EXPECT_FALSE(trained("attri_up/tupo_info"));
  EXPECT_TRUE(trained("attri_up/up_info/full"));
}

TEST_F(HeroGrowthTest, AHeroMissingFromTheListShowsTheFirstOfIt) {
  OpenCard(kBrann);
  const Array<Ref<HeroInfo>> others = {heroes()->GetHeroinfo(kTamsin), heroes()->GetHeroinfo(7)};
  PluginMM::hero->ShowInfoPanel(heroes()->GetHeroinfo(kBrann), others, nullptr, HeroInfoPanel::Panel_type_Info);
  const Ref<HeroInfoPanel> panel = WaitForPanel<HeroInfoPanel>();
  WaitUntil("the first hero in the middle", [&] {
    const auto view = panel->GetCurLogic();
    return view && view->m_heroinfo->ch_heroid() == kTamsin;
  });
  EXPECT_EQ(panel->select_index, 0);
}

TEST_F(HeroGrowthTest, RedrawingTheBreakthroughAreaKeepsOneGlowOnTheNextStep) {
  const Ref<HeroInfoPanel> card = OpenCard(kTamsin);
  TapOnCard(card, "btn_switch_tupo");
  const auto glow = [&] {
    return mygui_ext::FindChild(card->GetCurItem(), "tupo_info/tupolevelbox/icon_tupo1/item2_glow", false, false);
  };
  WaitUntil("the glow", [&] { return glow() && glow()->IsActiveSelf(); });
  for (int redraw = 0; redraw < 20; ++redraw) card->GetCurLogic()->updateview(false);
  EXPECT_EQ(glow()->transform()->ChildCount(), 1);
}

}  // namespace
}  // namespace dravik
