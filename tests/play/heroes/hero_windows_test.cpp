// A hero's skill points, star signs and split, and the collection book, as a player reaches them: from home, the
// roster, a card and its buttons, against the sandbox's account.

#include <set>

#include "base/objects/object.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/common_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/item.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/hero/book/hero_star_reward_logic.h"
#include "features/hero/book/hero_story_panel.h"
#include "features/hero/book/hero_tujian_panel.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/skill/hero_skill_up_panel.h"
#include "features/hero/split/hero_split_panel.h"
#include "features/hero/star_sign/hero_star_sign_panel.h"
#include "features/hero/star_sign/hero_star_sign_point_tip.h"
#include "features/hero/star_sign/hero_star_sign_reset_panel.h"
#include "features/hero/tujian_messages.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "resource/files/cache_manager.h"
#include "resource/lang/lang.h"
#include "resource/update/version_loader_control.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/heroes/hero_play.h"
#include "tests/play/play.h"
#include "tools/gm_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

using namespace PackHero;

constexpr int32_t kWindowBrann = 1;   // Quality 3 at level 1, in the attack line-up, three skill tomes in the bag.
constexpr int32_t kWindowTamsin = 6;  // Quality 1 at level 10, in no line-up.
constexpr int32_t kWindowOren = 7;    // Quality 4 at level 42, in no line-up, the root of his star signs activated.
constexpr int32_t kBrannTome = 21010401;
constexpr int32_t kWindowSeed = 21010344;
constexpr int32_t kStarChart = 21011739;

class HeroWindowsTest : public HeroPlay {
 public:
  static const Ref<entity::Character>& Role() { return PluginMM::character->model->Character; }

  template <class Panel>
  static Ref<Panel> WaitForShown() {
    const Ref<Panel> panel = WaitForPanel<Panel>();
    WaitUntil(TypeNameOf<Panel>(), [&] { return panel->Visible(); });
    RunFor(0.3);
    return panel;
  }

  /// The account's bag holds that many of the item: a stack that the account has, or a new one.
  void SetHeld(int32_t item, int64_t count) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      sandbox::AccountChange change(session, account);
      const int64_t held = CountOf(account, item);
      if (held < count) change.AddItem(item, count - held);
      else change.TakeItem(item, held - count);
      change.Send();
    });
    WaitUntil("the bag", [&] { return Held(item) == count; });
  }

  /// The account's diamonds, told to the client as the server tells them.
  void SetGold(int64_t gold) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      sandbox::AccountChange change(session, account);
      change.AddMoney("gold", gold - account.character->gold.value_or(0));
      change.Send();
    });
    WaitUntil("the diamonds", [&] { return Role()->gold == gold; });
  }
  /// Adds to an amount of the character's.
  void SetMoney(std::string_view field, int64_t amount) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      change.AddMoney(field, amount);
      change.Send();
    });
    RunFor(0.3);
  }

  Ref<HeroTujianPanel> OpenBook() {
    ReachHome();
    // The roster offers the book once its pictures are here, which come with the download after the start-up.
    WaitUntil("the book's pictures", [] {
      return !VersionLoaderControl::TujianDependList.Any(
          [](const std::string& name) { return !CacheManager::IsCached("atlas/" + name); });
    });
    Tap("friend");
    WaitForPanel<HeroPanel>();
    Tap("btn_reward");
    return WaitForShown<HeroTujianPanel>();
  }

  static bool Interactable(const Weak<SceneObject>& button) { return button->GetComponent<Button>()->interactable(); }
  static std::string IconOf(const Ref<HeroStarSignPanel>& panel, int32_t point) {
    return mygui_ext::GetSpriteName(panel->FindChild<Image>(Format("item{0}/icon", point)));
  }
};

/// The roster's cards, row by row, those of the grid's empty places with them.
Array<Weak<SceneObject>> RosterCards(const Ref<HeroPanel>& roster) {
  Array<Weak<SceneObject>> cards;
  for (const Ref<SceneObject>& row : roster->RowListGo()->sceneObject()->Children()) {
    for (const Ref<SceneObject>& card : mygui_ext::FindChild(row, "list")->Children()) cards.push_back(card);
  }
  return cards;
}

TEST_F(HeroWindowsTest, TheRosterShownAgainDrawsTheCardsItKeptAndAMarkFollowsItsHeroToAnotherCard) {
  ReachHome();
  Tap("friend");
  const Ref<HeroPanel> roster = WaitForPanel<HeroPanel>();
  const Array<Weak<SceneObject>> first = RosterCards(roster);
  ASSERT_FALSE(first.empty());
  Tap("btn_exit");
  WaitUntil("the roster closed", [&] { return !roster->IsShow(); });
  RunFor(0.5);
  Tap("friend");
  WaitForPanel<HeroPanel>();
  const Array<Weak<SceneObject>> again = RosterCards(roster);
  EXPECT_EQ(again.size(), first.size());
  EXPECT_FALSE(again.Any([&](const Weak<SceneObject>& card) { return !first.Contains(card); })) << "a card built anew";
  for (const Ref<HeroInfo>& hero : roster->HeroDataList()) {
    if (!hero->ch_info) continue;
    const Weak<SceneObject> card = roster->FindChild(Format("heroitem{0}", hero->ch_heroid()));
    EXPECT_EQ(mygui_ext::FindData<HeroInfo>(card), hero) << card->Path();
  }

  // Brann can raise a skill, so his card wears a mark; the strongest in the line-up, he moves to the first card.
  const auto marked = [&](const Weak<SceneObject>& card) { return card->Find("flag") != nullptr; };
  const Weak<SceneObject> before = roster->FindChild(Format("heroitem{0}", kWindowBrann));
  ASSERT_TRUE(marked(before));
  ASSERT_NE(before, again[0]);
  heroes()->GetHeroinfo(kWindowBrann)->ch_info->fight_capacity = 1'000'000;
  heroes()->OnHeroUpdate.Invoke(0, nullptr, nullptr);
  ASSERT_EQ(again[0]->name, Format("heroitem{0}", kWindowBrann));
  EXPECT_TRUE(marked(again[0]));
  EXPECT_NE(before->name, again[0]->name);
  EXPECT_EQ(marked(before), heroes()->HaveUpSkillRedFlag(mygui_ext::FindData<HeroInfo>(before)));
}

TEST_F(HeroWindowsTest, SkillPointsPlacedAndConfirmedRaiseTheSkillAndLeaveTheBag) {
  const Ref<HeroInfoPanel> card = OpenCard(kWindowBrann);
  const int64_t tomes = Held(kBrannTome);
  ASSERT_GE(tomes, 2);
  Tap("btn_skill");
  const Ref<HeroSkillUpPanel> panel = WaitForShown<HeroSkillUpPanel>();
  EXPECT_FALSE(Interactable(panel->FindChild("skillitem1/btn_del")));
  Tap(panel->FindChild("skillitem1/btn_add"));
  Tap(panel->FindChild("skillitem1/btn_add"));
  EXPECT_EQ(panel->GetText("skill_point/Text"), ToText(tomes - 2));
  EXPECT_TRUE(Interactable(panel->FindChild("skillitem1/btn_del")));
  Tap(panel->FindChild("btn_sure"));
  WaitUntil("the panel closed", [&] { return !panel->IsShow(); });
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kWindowBrann);
  EXPECT_EQ(brann->ch_info->skill_levels[0], 3);
  EXPECT_EQ(Held(kBrannTome), tomes - 2);
  EXPECT_EQ(sandbox.game.Requests<C2M_HERO_SKILL_LEVEL_UP>().back()->skill_levels_add.Copy(), Array<int32_t>{2});
  WaitUntil("the card's skill at level 3", [&] {
    for (const auto& text : card->GetCurItem()->GetComponentsInChildren<Text>()) {
      if (text->text().find("(Lv.3)") != std::string::npos) return true;
    }
    return false;
  });

  // Without the reset item the reset says what it needs, and sends nothing.
  Tap("btn_skill");
  const Ref<HeroSkillUpPanel> again = WaitForShown<HeroSkillUpPanel>();
  Tap(again->FindChild("btn_reset"));
  EXPECT_EQ(BaseMM::notice->LastTip(), Format(Lang::GetString("hero_skill_reset3"), "Skill Reset Scroll"));
  EXPECT_TRUE(sandbox.game.Requests<C2M_HERO_SKILL_LEVEL_RESET>().empty());
}

TEST_F(HeroWindowsTest, AGoldResetAtExactlyItsCostClearsTheTreeAndARootActivatedOpensItsChildren) {
  OpenCard(kWindowOren);
  SetHeld(kWindowSeed, 30);
  SetMoney("iron", 10);
  Tap("btn_talent");
  Ref<HeroStarSignPanel> tree = WaitForShown<HeroStarSignPanel>();
  EXPECT_EQ(IconOf(tree, 1), "point_attack_on");
  // The value drawn on a point drops its first character, a mark of several bytes; the last has none.
  EXPECT_EQ(tree->GetText("item1/Text"), "+120");
  EXPECT_EQ(tree->GetText("item7/Text"), "");

  // One activated point, twenty diamonds to reset it: exactly the player's.
  SetGold(20);
  Tap(tree->FindChild("btn_star_reset"));
  Ref<HeroStarSignResetPanel> reset = WaitForShown<HeroStarSignResetPanel>();
  Tap(reset->FindChild("condition2"));
  WaitUntil("the price in diamonds", [&] { return reset->GetText("btn_reset/Text").find("20") != std::string::npos; });
  EXPECT_TRUE(Interactable(reset->FindChild("btn_reset")));
  const int64_t seeds = Held(kWindowSeed);
  Tap(reset->FindChild("btn_reset"));
  WaitUntil("the reset", [&] { return heroes()->GetHeroinfo(kWindowOren)->GetStarSignEffect().empty(); });
  EXPECT_EQ(Role()->gold, 0);
  // 95% of the root's ten seeds, half to even.
  EXPECT_EQ(Held(kWindowSeed), seeds + 10);
  WaitUntil("the reset panel closed", [&] { return !reset->IsShow(); });
  WaitUntil("the plain count", [&] { return tree->GetText("star_info/active_tip").find("0/7") != std::string::npos; });
  EXPECT_EQ(IconOf(tree, 1), "point_attack");
  EXPECT_EQ(IconOf(tree, 2), "point_health_gray");
  EXPECT_FALSE(Interactable(tree->FindChild("btn_star_reset")));

  Tap(tree->FindChild("item1"));
  const Ref<HeroStarSignPointTip> tip = WaitForShown<HeroStarSignPointTip>();
  Tap(tip->FindChild("btn_activate"));
  WaitUntil("the activation", [&] { return IconOf(tree, 1) == "point_attack_on"; });
  EXPECT_EQ(sandbox.game.Requests<C2M_ACTIVE_STAR_SIGN_POINT>().back()->point_id, 1);
  EXPECT_NE(tree->GetText("star_info/active_tip").find("<color=#FFE723>1</color>"), std::string::npos);
  EXPECT_EQ(IconOf(tree, 2), "point_health");
  EXPECT_EQ(IconOf(tree, 3), "point_defence");
  EXPECT_EQ(Held(kWindowSeed), seeds);

  // With one reset item the reset by item is allowed: it costs one.
  SetHeld(kStarChart, 1);
  Tap(tree->FindChild("btn_star_reset"));
  reset = WaitForShown<HeroStarSignResetPanel>();
  EXPECT_TRUE(Interactable(reset->FindChild("btn_reset")));
}

// A reset with diamonds gives back what its window lists: each point's share rounded on its own, half to even. The
// root's ten seeds give 10 (9.5) and the next point's two give 2 (1.9), twelve; the sum's 11.4 gave eleven.
TEST_F(HeroWindowsTest, AGoldResetGivesBackWhatItsWindowListsEachPointRoundedOnItsOwn) {
  OpenCard(kWindowOren);
  SetHeld(kWindowSeed, 30);
  SetMoney("silver", 1000);
  Tap("btn_talent");
  const Ref<HeroStarSignPanel> tree = WaitForShown<HeroStarSignPanel>();
  Tap(tree->FindChild("item2"));
  const Ref<HeroStarSignPointTip> tip = WaitForShown<HeroStarSignPointTip>();
  Tap(tip->FindChild("btn_activate"));
  const Ref<HeroInfo> oren = heroes()->GetHeroinfo(kWindowOren);
  WaitUntil("the second point", [&] { return oren->GetStarSignEffect().size() == 2; });

  SetGold(40);
  Tap(tree->FindChild("btn_star_reset"));
  const Ref<HeroStarSignResetPanel> reset = WaitForShown<HeroStarSignResetPanel>();
  Tap(reset->FindChild("condition2"));
  WaitUntil("the price in diamonds", [&] { return reset->GetText("btn_reset/Text").find("40") != std::string::npos; });
  int64_t listed = 0;
  for (const auto& item : oren->GetRestXingzuoItemList(HeroDefs::STAR_SIGN_RESET_TYPE_USE_GLOD)) {
    if (item->baseinfo->id == kWindowSeed) listed += item->num;
  }
  EXPECT_EQ(listed, 12);
  const int64_t seeds = Held(kWindowSeed);
  Tap(reset->FindChild("btn_reset"));
  WaitUntil("the reset", [&] { return oren->GetStarSignEffect().empty(); });
  EXPECT_EQ(Held(kWindowSeed), seeds + listed);
}

TEST_F(HeroWindowsTest, ASplitShowsItsReturnAndTheHeroLeavesTheRosterForIt) {
  OpenCard(kWindowTamsin);
  const int64_t seeds = Held(kWindowSeed);
  const int32_t silver = Role()->silver;
  Tap("btn_split");
  const Ref<HeroSplitPanel> panel = WaitForShown<HeroSplitPanel>();
  // A seed for each ten levels, and a hundred silver a level.
  WaitUntil("the return", [&] { return panel->FindChild<List>("item_info/list")->ItemCount() == 2; });
  Tap(panel->FindChild("btn_disband"));
  WaitForPanel<CommonRewardPanel>();
  EXPECT_EQ(heroes()->GetHeroinfo(kWindowTamsin), nullptr);
  EXPECT_EQ(Held(kWindowSeed), seeds + 1);
  EXPECT_EQ(Role()->silver, silver + 1000);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(HeroWindowsTest, AHeroOfQualityThreeAsksBeforeItsSplit) {
  ReachHome();
  // Rowan, of quality 3 at level 1, leaves his line-up on the server, which alone checks it.
  constexpr int32_t kRowan = 3;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    for (const auto& lineup : sandbox::AccountOf(session).lineups) {
      for (const auto& position : lineup->hero_info) {
        if (position->ch_hero_id == kRowan) position->ch_hero_id = 0;
      }
    }
  });
  OpenCard(kRowan);
  Tap("btn_split");
  const Ref<HeroSplitPanel> panel = WaitForShown<HeroSplitPanel>();
  Tap(panel->FindChild("btn_disband"));
  const Ref<CommonMessagePanel> ask = WaitForShown<CommonMessagePanel>();
  EXPECT_NE(ask->GetText("content").find("Rowan"), std::string::npos);
  EXPECT_TRUE(sandbox.game.Requests<C2M_HERO_DECOMPOSE>().empty());
}

TEST_F(HeroWindowsTest, AHeroOfALineUpIsRefusedWithTheServersText) {
  OpenCard(kWindowBrann);
  Tap("btn_split");
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == NoticeControl::GetServerString(3005); });
  RunFor(0.3);
  EXPECT_EQ(UIManager::FindPanel<HeroSplitPanel>(), nullptr);
}

// A colour's tab leaves the roster with the heroes of that colour; the first tab shows them all again.
TEST_F(HeroWindowsTest, TheRostersColourTabsKeepTheHeroesOfTheirColour) {
  ReachHome();
  Tap("friend");
  const Ref<HeroPanel> roster = WaitForShown<HeroPanel>();
  const auto colours = [&] {
    std::set<int32_t> seen;
    for (const auto& hero : roster->HeroDataList()) {
      if (hero->ch_info) seen.insert(hero->base_info()->color_sort_id);
    }
    return seen;
  };
  const std::set<int32_t> all = colours();
  ASSERT_GT(all.size(), 1);
  Tap(roster->FindChild("selecttab/tap_3"));
  WaitUntil("the colour's heroes", [&] { return colours() == std::set<int32_t>{3}; });
  Tap(roster->FindChild("selecttab/tap_0"));
  WaitUntil("every hero", [&] { return colours() == all; });
}

TEST_F(HeroWindowsTest, AClaimedPictureStopsItsPulseAndGivesItsReward) {
  const Ref<HeroTujianPanel> book = OpenBook();
  // Brann's place in the first picture waits for its claim, and pulses.
  const Weak<Graphic> img = book->FindChild<Graphic>("item_1/10101/img");
  WaitUntil("the pulse", [&] { return img->color().a < 0.9F; });
  Tap(book->FindChild("item_1/10101"));
  const Ref<CommonRewardPanel> reward = WaitForShown<CommonRewardPanel>();
  Tap(reward->FindChild("btn_ok"));
  WaitUntil("the reward closed", [&] { return !reward->IsShow(); });
  RunFor(1.0);
  EXPECT_EQ(img->color().a, 1.0F);
  EXPECT_TRUE(img->sceneObject()->IsActiveSelf());
  EXPECT_EQ(sandbox.game.Requests<PackCollectPicture::C2M_COLLECTPICTURE_GET_REWARD>().back()->hero_id, 10101);
}

// Each hero of a picture has its place, named by the look it wears; the heroes of the roster are collected, and
// show there.
TEST_F(HeroWindowsTest, EveryHeroOfTheBooksPicturesHasItsPlaceAndTheRostersShow) {
  const Ref<HeroTujianPanel> book = OpenBook();
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const sandbox::Account& account = sandbox::AccountOf(session);
    const auto status_of = [&](int32_t picture_id, int32_t hero_id) -> int32_t {
      for (const auto& picture : account.book) {
        if (picture->picture_id != picture_id) continue;
        for (const auto& hero : picture->hero_list) {
          if (hero->hero_id == hero_id) return hero->status;
        }
      }
      return 0;
    };
    for (const auto& row : DB::CollectPictureList) {
      for (const Value& entry : row->hero_list) {
        const int32_t hero_id = entry.To<int32_t>();
        const std::string where = Format("picture {0}, hero {1}", row->id, hero_id);
        const int32_t status = status_of(row->id, hero_id);
        if (account.heroes->Any([&](const auto& owned) { return owned->hero_id == hero_id; })) {
          EXPECT_NE(status, 0) << where << " is in the roster";
        }
        const Weak<SceneObject> img =
            book->FindChild(Format("item_{0}/{1}/img", row->id, DB::HeroBaseMap[hero_id]->res_id), false, false);
        ASSERT_NE(img, nullptr) << where;
        EXPECT_EQ(img->IsActiveSelf(), status != 0) << where;
      }
    }
  });
}

// A hero new to the roster takes its place in the book by the server's partial refresh: its picture, now whole,
// brings its bonus into the book's total, and its place waits for the claim.
TEST_F(HeroWindowsTest, AHeroThatJoinsTheRosterTakesItsPlaceInTheBookAndItsWholePicturesBonus) {
  constexpr int32_t kPieceOnly = 10203;  // Only fragments of hers are held; the third of picture 3.
  sandbox.grant_gm = true;
  ReachHome();
  // The book as the server had it before she was ever collected, with no picture's bonus in force.
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    for (const auto& picture : sandbox::AccountOf(session).book) {
      picture->add_attrs = 0;
      for (const auto& hero : picture->hero_list) {
        if (hero->hero_id == kPieceOnly) hero->status = 0;
      }
    }
  });
  PluginMM::tujian->model->GetInfo();
  const auto status = [] {
    for (const auto& picture : PluginMM::tujian->model->TujianInfo->pictures) {
      for (const auto& hero : picture->hero_list) {
        if (hero->hero_id == kPieceOnly) return std::pair<int32_t, int32_t>(hero->status, picture->add_attrs);
      }
    }
    return std::pair<int32_t, int32_t>(-1, -1);
  };
  WaitUntil("the book without her", [&] { return status().first == 0; });
  const Ref<HeroTujianPanel> book = OpenBook();
  const std::string place = Format("item_3/{0}/img", DB::HeroBaseMap[kPieceOnly]->res_id);
  EXPECT_FALSE(book->FindChild(place)->IsActiveSelf());
  const auto total_tip = [&] {
    Tap(book->FindChild("btn_total_attrib"));
    const Ref<CommonTipPanel> tip = WaitForShown<CommonTipPanel>();
    const std::string text = tip->text;
    tip->Hide();
    RunFor(0.5);
    return text;
  };
  const std::string head = Lang::GetString("heros_tip4") + "\n\n" + Lang::GetString("tujian_attrib") + "\n";
  EXPECT_EQ(total_tip(), head + Lang::GetString("mcity_zanwu"));

  const std::string line = Format("./hero_add {0} 1 1", kPieceOnly);
  PluginMM::gm->RunLocalGM(line);
  WaitUntil("her place in the book", [&] { return status().first == 1; });
  EXPECT_EQ(status().second, 1) << "picture 3 is whole";
  EXPECT_TRUE(PluginMM::tujian->HasTujianReddot());
  RunFor(0.5);
  const Weak<Graphic> img = book->FindChild<Graphic>(place);
  EXPECT_TRUE(img->sceneObject()->IsActiveSelf());
  WaitUntil("her pulse", [&] { return img->color().a < 0.9F; });
  const auto defence = New<entity::Effects>();
  defence->defence = 8;  // Picture 3's bonus, the only one in force.
  EXPECT_EQ(total_tip(), head + AttribUtils::GetEffectString(Value(defence), "\n"));
}

// The sample's store steps: one item to 1100 places, two more to 1200, three more to 1400. An extension takes the
// steps that the held items pay for and the one they no longer cover; short of items, it is bought.
TEST_F(HeroWindowsTest, AFruitStoreExtensionTakesTheStepsTheHeldItemsPayForAndBuysWhatTheyLack) {
  constexpr int32_t kPlaces = 21011737;
  ReachHome();
  sandbox.game.On(C2S::C2M_ADD_GROW_FRUIT_CAPACITY, [](auto&...) {});
  SetGold(100'000);
  const struct {
    int32_t capacity;
    int64_t held;
    bool can_extend;
    int32_t target, is_buy, use;
  } cases[] = {
      {1000, 0, false, 1100, 1, 0},  //
      {1000, 2, true, 1200, 1, 0},   // the first step paid, the second not wholly
      {1000, 6, true, 1400, 0, 6},   // every step paid
      {1100, 5, true, 1400, 0, 5},   // the step reached is passed over
      {1100, 1, false, 1200, 1, 0},
  };
  for (const auto& c : cases) {
    const std::string where = Format("{0} places, {1} items held", c.capacity, c.held);
    SetHeld(kPlaces, c.held);
    Role()->fruit_capacity = c.capacity;
    EXPECT_EQ(HeroUtils::CanFruitExtend(), c.can_extend) << where;
    const int sent = sandbox.game.Requests<C2M_ADD_GROW_FRUIT_CAPACITY>().size();
    HeroUtils::FruitMaxExtend();
    const Ref<CommonMessagePanel> ask = WaitForShown<CommonMessagePanel>();
    EXPECT_NE(ask->GetText("content").find(Format(" {0}?", c.target)), std::string::npos)
        << where << ": " << ask->GetText("content");
    Tap(ask->FindChild("btn1"));
    WaitUntil(where, [&] { return sandbox.game.Requests<C2M_ADD_GROW_FRUIT_CAPACITY>().size() == sent + 1; });
    const auto request = sandbox.game.Requests<C2M_ADD_GROW_FRUIT_CAPACITY>().back();
    EXPECT_EQ(request->is_buy, c.is_buy) << where;
    EXPECT_EQ(request->use_equip_num, c.use) << where;
    WaitUntil("the box closed", [&] { return !ask->IsShow(); });
  }
  // At the last step there is nothing to extend, whatever is held.
  SetHeld(kPlaces, 10);
  Role()->fruit_capacity = 1400;
  EXPECT_FALSE(HeroUtils::CanFruitExtend());
  HeroUtils::FruitMaxExtend();
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fruit_extent_tip2"));
  RunFor(0.3);
  const Ref<CommonMessagePanel> box = UIManager::FindPanel<CommonMessagePanel>();
  EXPECT_TRUE(!box || !box->IsShow());
}

// Before a mode, only the campaign's auto-fight warns of full stores, the fruit's first; its cancel goes on into the
// mode. Any other mode goes on at once.
TEST_F(HeroWindowsTest, OnlyTheAutoFightWarnsOfFullStoresTheFruitsFirstAndItsCancelGoesOn) {
  ReachHome();
  const Ref<entity::Character>& role = Role();
  role->fruit_capacity = 0;  // Full of fruit, and of silver.
  role->max_silver = 1;
  role->silver = 1;
  int went_on = 0;
  const Action<> go_on = Unowned([&] { ++went_on; });
  EXPECT_EQ(HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_ARENA, go_on), nullptr);
  EXPECT_EQ(went_on, 1);

  const Ref<CommonMessagePanel> box = HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_TOLLGATE_RAID, go_on);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->intro, Lang::GetString("fruit_extent_tip8"));
  EXPECT_EQ(box->btn1_title, Lang::GetString("fruit_extent_tip5"));
  EXPECT_EQ(went_on, 1);
  WaitForShown<CommonMessagePanel>();
  Tap(box->FindChild("btn_no"));
  WaitUntil("the mode", [&] { return went_on == 2; });

  // With room everywhere the auto-fight goes on at once too.
  role->fruit_capacity = 1'000'000;
  role->max_silver = 1'000'000'000;
  role->course_capacity = 1'000'000;
  role->max_iron = 1'000'000'000;
  EXPECT_EQ(HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_TOLLGATE_RAID, go_on), nullptr);
  EXPECT_EQ(went_on, 3);
}

// Before the auto-fight, only the course's box has a close button, which goes on into the mode as its back key does;
// the fruit's, silver's and iron's go on by their cancel alone.
TEST_F(HeroWindowsTest, BeforeTheAutoFightOnlyTheCoursesBoxHasACloseButtonAndItGoesOn) {
  ReachHome();
  const Ref<entity::Character>& role = Role();
  const struct {
    std::string_view store, text;
    bool close;
  } cases[] = {{"fruit", "fruit_extent_tip8", false},
               {"course", "fruit_extent_tip7", true},
               {"silver", "package_silveriron_full1", false},
               {"iron", "package_silveriron_full2", false}};
  for (const auto& c : cases) {
    role->fruit_capacity = c.store == "fruit" ? 0 : 1'000'000;
    role->course_capacity = c.store == "course" ? 0 : 1'000'000;
    role->max_silver = c.store == "silver" ? 1 : 1'000'000'000;
    role->silver = 1;
    role->max_iron = c.store == "iron" ? 1 : 1'000'000'000;
    role->iron = 1;
    int went_on = 0;
    const Action<> go_on = Unowned([&] { ++went_on; });
    const Ref<CommonMessagePanel> box =
        HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_TOLLGATE_RAID, go_on);
    ASSERT_NE(box, nullptr) << c.store;
    EXPECT_EQ(box->intro, Lang::GetString(c.text)) << c.store;
    WaitForShown<CommonMessagePanel>();
    const Weak<SceneObject> close = box->FindChild("btn_exit");
    EXPECT_EQ(close->IsActiveSelf(), c.close) << c.store;
    Tap(c.close ? close : box->FindChild("btn_no"));
    WaitUntil(std::string(c.store), [&] { return went_on == 1; });
    WaitUntil("the box closed", [&] { return !box->IsShow(); });
  }
}

TEST_F(HeroWindowsTest, AClaimedMilestoneShowsItIsGot) {
  const Ref<HeroTujianPanel> book = OpenBook();
  // The roster's ten stars reach the milestone of eight.
  Tap(book->FindChild("tap_list/item_star"));
  WaitUntil("the milestones", [&] { return book->FindChild("rewarditem4", false, false) != nullptr; });
  Tap(book->FindChild("rewarditem4/itembox"));
  WaitUntil("the claim", [&] { return book->FindChild("rewarditem4/got")->IsActiveSelf(); });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("heros_tip5"));
  EXPECT_EQ(heroes()->got_award_list, Array<int32_t>{8});
}

// The roster's thirteen stars: the milestones of eight and ten are reached, twenty is ahead. Only a reached one is
// claimed by its tap; one ahead, or one already got, sends nothing.
TEST_F(HeroWindowsTest, OnlyAReachedMilestoneIsClaimedByItsTapAndItsStarsReadAsItsNeed) {
  const Ref<HeroTujianPanel> book = OpenBook();
  Tap(book->FindChild("tap_list/item_star"));
  WaitUntil("the milestones", [&] { return book->FindChild("rewarditem4", false, false) != nullptr; });
  EXPECT_EQ(book->GetText("rewarditem4/starbox/Text"), "8");
  EXPECT_EQ(book->GetText("rewarditem2/starbox/Text"), "13/20");
  const auto claims = [&] { return sandbox.game.Requests<C2M_HERO_STAR_TUJIAN_AWARD>().size(); };
  Tap(book->FindChild("rewarditem2/itembox"));
  RunFor(0.5);
  EXPECT_EQ(claims(), 0) << "ahead";
  const auto tip_shown = [] {
    const Ref<DaojuTipsPanel> tip = UIManager::FindPanel<DaojuTipsPanel>();
    return tip && tip->IsShow();
  };
  WaitUntil("the reward's tip", tip_shown);
  UIManager::HidePanel<DaojuTipsPanel>();
  WaitUntil("the tip closed", [&] { return !tip_shown(); });
  Tap(book->FindChild("rewarditem4/itembox"));
  WaitUntil("the claim", [&] { return book->FindChild("rewarditem4/got")->IsActiveSelf(); });
  EXPECT_EQ(claims(), 1);
  Tap(book->FindChild("rewarditem4/itembox"));
  WaitUntil("the got reward's tip", tip_shown);
  EXPECT_EQ(claims(), 1) << "already got";
}

TEST_F(HeroWindowsTest, AReachedMilestoneRaisesTheRedFlagOnlyWhileTheStarRewardsAreOpen) {
  ReachHome();
  heroes()->SendGetTujianinfo();
  WaitUntil("the claimed milestones", [] { return heroes()->total_star == 13; });
  EXPECT_TRUE(HeroStarRewardLogic::HaveGetRewardRedFlag());
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_REWARD_JIXING)->is_open = false;
  EXPECT_FALSE(HeroStarRewardLogic::HaveGetRewardRedFlag());
}

TEST_F(HeroWindowsTest, TwentyStarSignRefreshesKeepTheLiveEffectsAndLines) {
  OpenCard(kWindowOren);
  // The root and its left child activated: one lit line.
  IntHash<int32_t> points;
  points.Ensure().Set(1, 2);
  points->Set(2, 2);
  heroes()->GetHeroinfo(kWindowOren)->ch_info->star_sign_list = points;
  Tap("btn_talent");
  const Ref<HeroStarSignPanel> tree = WaitForShown<HeroStarSignPanel>();
  const auto counts = [&] {
    const auto alive = LiveObjects::CountByClass();
    const auto count = [&](const char* type) { return alive.contains(type) ? alive.at(type) : 0; };
    return std::pair{count("dravik::ParticalInstance"), tree->FindChild("linelist")->ChildCount()};
  };
  LiveObjects::StartCounting();
  heroes()->OnHeroUpdate.Invoke(0, nullptr, nullptr);
  Step();
  const auto first = counts();
  for (int i = 0; i < 20; ++i) {
    heroes()->OnHeroUpdate.Invoke(0, nullptr, nullptr);
    Step();
  }
  EXPECT_EQ(counts(), first);
}

TEST_F(HeroWindowsTest, AStoryOpenedOnALaterHeroShowsThatHerosPage) {
  ReachHome();
  WaitUntil("the roster", [] { return heroes()->GetHeroinfo(kWindowOren) != nullptr; });
  const Ref<HeroInfo> tamsin = heroes()->GetHeroinfo(kWindowTamsin);
  PluginMM::hero->ShowStoryInfoPanel(tamsin,
                                     {heroes()->GetHeroinfo(kWindowBrann), tamsin, heroes()->GetHeroinfo(kWindowOren)});
  const Ref<HeroStoryPanel> story = WaitForShown<HeroStoryPanel>();
  const Weak<ScrollRect> pager = story->FindChild<ScrollRect>("herocontent");
  const auto shown = [&] {
    const Weak<RectTransform> page = pager->GetNearestSnapItem();
    return page ? mygui_ext::FindData<HeroInfo>(page->sceneObject()) : nullptr;
  };
  RunFor(1);
  EXPECT_EQ(shown(), tamsin);
  EXPECT_EQ(story->selected(), 1);
  EXPECT_TRUE(story->FindChild("btn_left")->IsActiveSelf());

  // The pager reaches the last page too.
  Tap("btn_right");
  RunFor(1.5);
  EXPECT_EQ(shown(), heroes()->GetHeroinfo(kWindowOren));
  EXPECT_FALSE(story->FindChild("btn_right")->IsActiveSelf());
}

TEST_F(HeroWindowsTest, AStoryOfAHeroMissingFromItsListOpensOnTheFirstPage) {
  ReachHome();
  WaitUntil("the roster", [] { return heroes()->GetHeroinfo(kWindowOren) != nullptr; });
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kWindowBrann);
  PluginMM::hero->ShowStoryInfoPanel(brann, {heroes()->GetHeroinfo(kWindowTamsin), heroes()->GetHeroinfo(kWindowOren)});
  const Ref<HeroStoryPanel> story = WaitForShown<HeroStoryPanel>();
  EXPECT_EQ(story->selected(), 0);
  EXPECT_FALSE(story->FindChild("btn_left")->IsActiveSelf());
  EXPECT_TRUE(story->FindChild("btn_right")->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
