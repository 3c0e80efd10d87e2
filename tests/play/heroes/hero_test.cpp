// The roster of a logged-in player, and its growth against the sandbox's account.

#include "data/db/tables/heroes/hero.h"

#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/equip_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/split/hero_split_panel.h"
#include "features/hero/utils/hero_lists.h"
#include "features/hero/utils/hero_utils.h"
#include "features/hero/utils/skill_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/gift_equip.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "tests/support/test.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace PackHero;

constexpr int32_t kHeroBrann = 1;    // In team 1, with a skill book in the bag.
constexpr int32_t kHeroTamsin = 6;   // Quality 1, in no team, waiting at a breakthrough at level 10.
constexpr int32_t kOren = 7;         // Quality 4 at level 42, one star sign activated.
constexpr int32_t kIsolde = 8;       // Only fragments.
constexpr int32_t kHeroGarrick = 9;  // Quality 5 at level 62, past his sixth breakthrough.
constexpr int32_t kHeroGrowthFruit = 21010115;

class HeroTest : public PlayTest {
 public:
  HeroTest() { sandbox.game.RecordRequests(); }

  static const Ref<HeroModel>& heroes() { return PluginMM::hero->model; }

  void EnterWithHeroes() {
    EnterGame();
    WaitUntil("the roster", [] { return !heroes()->heroList.empty(); });
  }

  /// Hands the client a hero reply, as if the server had sent it.
  static void Update(int32_t op_type, std::initializer_list<Ref<HeroDetail>> details) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_HERO_ATTR_UPGRADE::kOpcode), Make<M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
      r.data = Array<Ref<HeroDetail>>(details);
      r.op_type = op_type;
    }));
  }
  static Ref<HeroDetail> Detail(int32_t ch_hero_id, int32_t hero_id, int32_t level) {
    return Make<HeroDetail>([&](auto& d) {
      d.ch_hero_id = ch_hero_id;
      d.hero_id = hero_id;
      d.level = level;
      d.star_level = 1;
      d.skill_levels = Array<int32_t>{2};
    });
  }
};

TEST_F(HeroTest, TheLoginFillsTheRosterBeforeTheLineUpsTakeItsHeroes) {
  EnterWithHeroes();
  const auto& model = heroes();
  ASSERT_EQ(model->heroList.size(), 9);
  EXPECT_EQ(model->herodic.size(), 9u);
  EXPECT_EQ(model->HaveHeroNum, 8);
  EXPECT_EQ(model->total_star, 5 + 2 + 3 + 3);
  EXPECT_EQ(model->GetHeroinfo(kIsolde)->ch_info->star_level, 0);
  EXPECT_EQ(model->GetHeroNum(10203), 1);
  EXPECT_FALSE(model->HasHeroByheroid(10203));
  EXPECT_EQ(model->GetHeroinfoByHeroid(10101), model->GetHeroinfo(kHeroBrann));
  // A hero of the list without attributes would read them as zeros; the seed's all carry them.
  EXPECT_EQ(model->GetHeroinfo(kOren)->ch_info->attrs->attack, 350);
  // Level 42 is the second of the step that began at 41: the shown level starts again after each breakthrough.
  EXPECT_EQ(model->GetHeroinfo(kOren)->hero_client_level(), 2);

  WaitUntil("the line-ups", [] { return !PluginMM::zhenrong->model->zhenrongData->isEmpty(); });
  const auto& team = PluginMM::zhenrong->model->zhenrongData->zhenrongList[0];
  EXPECT_EQ(team->heroList[0]->ch_hero, model->GetHeroinfo(kHeroBrann));

  // A reconnection keeps the player's totals and claimed milestones until the list comes again; another player's
  // login starts from none.
  model->got_award_list = {10};
  BaseApp::restart_type = RestartType::Reconnect;
  model->OnRestart();
  EXPECT_TRUE(model->heroList.empty());
  EXPECT_EQ(model->total_star, 5 + 2 + 3 + 3);
  EXPECT_EQ(model->got_award_list.size(), 1);
  BaseApp::restart_type = RestartType::ChangeAccount;
  model->OnRestart();
  EXPECT_EQ(model->HaveHeroNum, 0);
  EXPECT_EQ(model->total_star, 0);
  EXPECT_TRUE(model->got_award_list.empty());
  BaseApp::restart_type = RestartType::None;
}

TEST_F(HeroTest, AReplyKeepsTheHeroAndGivesItANewRecordWhileAListMakesNewHeroes) {
  EnterWithHeroes();
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kHeroBrann);
  const Ref<ChHerodata> before = brann->ch_info;
  const std::string first_desc = brann->SkillDesc();
  Ref<HeroInfo> old_hero;
  Ref<HeroInfo> new_hero;
  int32_t op = -1;
  const Ref<Object> listener = New<Object>();
  heroes()->OnHeroUpdate.AddLisenter({listener, [&](int32_t type, Ref<HeroInfo> was, Ref<HeroInfo> now) {
    op = type;
    old_hero = was;
    new_hero = now;
  }});

  Update(HeroDefs::HERO_OP_TYPE_UP_LEVEL_SUCC, {Detail(kHeroBrann, 10101, 2), Detail(40, 10102, 1)});
  EXPECT_EQ(op, HeroDefs::HERO_OP_TYPE_UP_LEVEL_SUCC);
  EXPECT_EQ(heroes()->GetHeroinfo(kHeroBrann), brann);
  EXPECT_NE(brann->ch_info, before);
  EXPECT_EQ(brann->hero_level(), 2);
  // The record came without attributes: they read as zeros.
  ASSERT_TRUE(brann->ch_info->attrs);
  EXPECT_EQ(brann->ch_info->attrs->attack, 0);
  // The old hero is the snapshot of the known one; the new one is the last record's, which joined as new.
  ASSERT_TRUE(old_hero && new_hero);
  EXPECT_EQ(old_hero->ch_info->level, 1);
  EXPECT_NE(old_hero, brann);
  EXPECT_EQ(new_hero->ch_heroid(), 40);
  EXPECT_TRUE(new_hero->is_new);
  EXPECT_EQ(heroes()->heroList.size(), 10);
  // The description follows the new skill level.
  EXPECT_NE(brann->SkillDesc(), first_desc);
  EXPECT_NE(brann->SkillDesc().find("Lv.2"), std::string::npos);

  const Ref<HeroInfo> copy = HeroModel::CopyInfo(brann);
  EXPECT_NE(copy->ch_info, brann->ch_info);
  EXPECT_EQ(copy->ch_info->skill_levels, brann->ch_info->skill_levels);

  heroes()->SendGetHerolist();
  WaitUntil("a new list", [&] { return heroes()->GetHeroinfo(kHeroBrann) != brann; });
  EXPECT_EQ(heroes()->heroList.size(), 9);
}

// What a hero's card offers: its star signs from level 40, a split while own and not yet grown past level 1 for
// quality 4 and up, the multi-level button past level 60 from quality 2, the skill book only for an owned hero with
// stars and a book item; each behind its feature.
// A hero whose configuration the tables lack still reaches the screens: a line-up hero's red dot asked of it read its
// skill book from the missing row, and the list and the reply stopped there, their event never fired.
TEST_F(HeroTest, AHeroWithoutItsTableRowStillReachesTheScreens) {
  EnterWithHeroes();
  WaitUntil("the line-ups", [] { return !PluginMM::zhenrong->model->zhenrongData->isEmpty(); });
  ASSERT_GE(PluginMM::zhenrong->model->GetHeroInZhenRongPos(kHeroBrann), 1);
  constexpr int32_t kUnknown = 99999;
  ASSERT_FALSE(DB::HeroBaseMap.HasKey(kUnknown));
  Array<int32_t> told;
  const Ref<Object> listener = New<Object>();
  heroes()->OnHeroUpdate.AddLisenter(
      {listener, [&](int32_t type, Ref<HeroInfo>, Ref<HeroInfo>) { told.push_back(type); }});
  const ExpectedErrors errors;
  OpcodeMap::DispatchProbuf(ToInt(M2C_HERO_LIST::kOpcode), Make<M2C_HERO_LIST>([&](auto& r) {
    r.data = Array<Ref<HeroDetail>>{Detail(kHeroBrann, kUnknown, 2), Detail(kHeroTamsin, 10201, 10)};
  }));
  EXPECT_EQ(told, Array<int32_t>{0});
  EXPECT_EQ(heroes()->heroList.size(), 2);
  ASSERT_GE(PluginMM::zhenrong->model->GetHeroInZhenRongPos(kHeroBrann), 1);
  EXPECT_FALSE(heroes()->HaveUpSkillRedFlag(heroes()->GetHeroinfo(kHeroBrann)));

  Update(HeroDefs::HERO_OP_TYPE_UP_LEVEL_SUCC, {Detail(kHeroBrann, kUnknown, 3)});
  EXPECT_EQ(told, (Array<int32_t>{0, HeroDefs::HERO_OP_TYPE_UP_LEVEL_SUCC}));
  EXPECT_EQ(heroes()->GetHeroinfo(kHeroBrann)->hero_level(), 3);
  // The missing row is logged, and nothing else goes wrong.
  EXPECT_TRUE(errors.Has(Format("key:{0}", kUnknown)));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// At most one information panel: a second opening before the first has loaded, which the panel stack does not hold
// yet, hides it too.
TEST_F(HeroTest, TwoOpeningsOfTheInformationPanelInOneFrameLeaveOne) {
  EnterWithHeroes();
  const Ref<HeroInfo> tamsin = heroes()->GetHeroinfo(kHeroTamsin);
  PluginMM::hero->ShowInfoPanel(heroes()->GetHeroinfo(kHeroBrann));
  PluginMM::hero->ShowInfoPanel(tamsin);
  WaitForPanel<HeroInfoPanel>();
  RunFor(1);
  const auto shown = UIManager::PanelList().Where(
      [](const auto& info) { return info->panel.object()->TypeName() == TypeNameOf<HeroInfoPanel>(); });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(UIManager::FindPanel<HeroInfoPanel>()->Herolist, Array<Ref<HeroInfo>>{tamsin});
}

TEST_F(HeroTest, TheCardsOffersFollowLevelQualityOwnerAndFeature) {
  EnterWithHeroes();
  const struct {
    int32_t hero_id, level, star;
    bool other, signs_open, split_open;
    bool star_sign, split, multi_level, skill_book;
  } cases[] = {
      {10101, 39, 1, false, true, true, false, true, false, true},     // quality 3 with a book item
      {10101, 40, 1, false, true, true, true, true, false, true},      //
      {10101, 40, 1, false, false, false, false, false, false, true},  // both features closed
      {10101, 60, 0, false, true, true, true, true, false, false},     // fragments only
      {10101, 61, 1, true, true, true, true, false, true, false},      // another player's
      {10202, 1, 1, false, true, true, false, true, false, false},     // quality 4, no book item
      {10202, 2, 1, false, true, true, false, false, false, false},    //
      {10201, 61, 1, false, true, true, true, true, false, false},     // quality 1 never levels by many
  };
  const auto& features = PluginMM::funopen->model;
  for (const auto& c : cases) {
    const std::string where =
        Format("hero {0} at level {1}, {2} stars{3}", c.hero_id, c.level, c.star, c.other ? ", another player's" : "");
    features->GetInfo(OpenFuncDefs::ID_HERO_SIGN)->is_open = c.signs_open;
    features->GetInfo(OpenFuncDefs::ID_HERO_FENJIE)->is_open = c.split_open;
    const auto hero = New<HeroInfo>();
    hero->ch_info = New<ChHerodata>();
    hero->ch_info->hero_id = c.hero_id;
    hero->ch_info->level = c.level;
    hero->ch_info->star_level = c.star;
    hero->is_other = c.other;
    EXPECT_EQ(hero->heroStarOpen(), c.star_sign) << where;
    EXPECT_EQ(hero->heroSplitOpen(), c.split) << where;
    EXPECT_EQ(hero->canuplevel(), c.multi_level) << where;
    EXPECT_EQ(hero->canUpSkillLevel(), c.skill_book) << where;
  }
}

TEST_F(HeroTest, AMergeWhileItsFeatureIsClosedSendsNothingAndSaysSo) {
  EnterWithHeroes();
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_HERO_COMBINE)->is_open = false;
  heroes()->SendMerge(heroes()->GetHeroinfo(kIsolde));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("func_open_not_open"));
  RunFor(0.5);
  EXPECT_TRUE(sandbox.game.Requests<C2M_HERO_MERGE>().empty());
}

// The return a split would give: its items, and its silver as the silver item when there is any; none before the
// answer, and an answer for a hero not in the roster keeps nobody's.
TEST_F(HeroTest, ASplitsReturnListsItsItemsAndItsSilverAsTheSilverItem) {
  EnterWithHeroes();
  const Ref<HeroInfo> brann = heroes()->GetHeroinfo(kHeroBrann);
  EXPECT_TRUE(brann->GetSplitItemList().empty());
  Array<int32_t> told;
  heroes()->OnHeroSplitReturnUpdate.AddLisenter(Unowned([&](int32_t ch_hero_id) { told.push_back(ch_hero_id); }));
  const auto answer = [](int32_t ch_hero_id, int32_t silver) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_HERO_DECOMPOSE_GET_RETURN::kOpcode),
                              Make<M2C_HERO_DECOMPOSE_GET_RETURN>([&](auto& r) {
      r.hero_id = 10101;
      r.ch_hero_id = ch_hero_id;
      r.return_equips = Array{Make<PackChEquip::gift_equip>([](auto& e) {
        e.equip_id = kHeroGrowthFruit;
        e.equip_num = 3;
      })};
      r.return_silver = silver;
    }));
  };
  const auto listed = [&] {
    Array<std::pair<int32_t, int64_t>> items;
    for (const auto& item : brann->GetSplitItemList()) items.push_back({item->baseinfo->id, item->num});
    return items;
  };
  answer(kHeroBrann, 0);
  EXPECT_EQ(listed(), (Array<std::pair<int32_t, int64_t>>{{kHeroGrowthFruit, 3}}));
  answer(kHeroBrann, 500);
  EXPECT_EQ(listed(), (Array<std::pair<int32_t, int64_t>>{{kHeroGrowthFruit, 3},
                                                          {EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW, 500}}));
  answer(99, 500);
  EXPECT_EQ(told, (Array<int32_t>{kHeroBrann, kHeroBrann}));
}

TEST_F(HeroTest, TheSplitCheckOfATeamHeroShowsTheServerTextAndOpensNothing) {
  EnterWithHeroes();
  heroes()->ChekHeroCanSplit(heroes()->GetHeroinfo(kHeroBrann));
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::FindError(3005); });
  EXPECT_EQ(UIManager::FindPanel<HeroSplitPanel>(), nullptr);

  // The reason is a text's number as a whole: one with more than digits counts as 0, not as its leading digits.
  ASSERT_NE(NoticeControl::GetServerString(0), NoticeControl::GetServerString(3005));
  const struct {
    std::string lang_id;
    int32_t shown;
  } reasons[] = {{"3005x", 0}, {"3005", 3005}, {"x3005", 0}, {" 3005 ", 3005}, {"30.05", 0}};
  for (const auto& c : reasons) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_CHECK_HERO_CAN_DECOMPOSE::kOpcode),
                              Make<M2C_CHECK_HERO_CAN_DECOMPOSE>([&](auto& r) {
      r.hero_id = 10101;
      r.ch_hero_id = kHeroBrann;
      r.lang_id = c.lang_id;
    }));
    EXPECT_EQ(BaseMM::notice->LastTip(), NoticeControl::GetServerString(c.shown)) << c.lang_id;
  }
  EXPECT_EQ(UIManager::FindPanel<HeroSplitPanel>(), nullptr);

  // A check for a hero that is no longer in the roster opens nothing.
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHECK_HERO_CAN_DECOMPOSE::kOpcode),
                            Make<M2C_CHECK_HERO_CAN_DECOMPOSE>([](auto& r) {
    r.hero_id = 10101;
    r.ch_hero_id = 99;
  }));
  RunFor(0.3);
  EXPECT_EQ(UIManager::FindPanel<HeroSplitPanel>(), nullptr);

  heroes()->ChekHeroCanSplit(heroes()->GetHeroinfo(kHeroTamsin));
  EXPECT_EQ(WaitForPanel<HeroSplitPanel>()->heroinfo, heroes()->GetHeroinfo(kHeroTamsin));
}

TEST_F(HeroTest, ASplitRemovesTheHeroAndRecountsTheRoster) {
  EnterWithHeroes();
  heroes()->SendSpitHero(heroes()->GetHeroinfo(kHeroTamsin));
  WaitUntil("the split", [] { return heroes()->GetHeroinfo(kHeroTamsin) == nullptr; });
  EXPECT_EQ(heroes()->heroList.size(), 8);
  EXPECT_EQ(heroes()->HaveHeroNum, 7);
  EXPECT_EQ(heroes()->total_star, 5 + 3 + 3);
}

TEST_F(HeroTest, ALevelUpPaysTheCourseAndTheSilverThatTheClientCounts) {
  EnterWithHeroes();
  WaitUntil("the bag", [] { return PluginMM::package->model->GetEquipNumberByID(kHeroGrowthFruit) > 0; });
  const Ref<HeroInfo> tamsin = heroes()->GetHeroinfo(kOren);
  const int64_t fruit = PluginMM::package->model->GetEquipNumberByID(kHeroGrowthFruit);
  const int32_t silver = PluginMM::character->model->Character->silver;
  const int32_t need_silver = tamsin->level_upinfo()->need_silver;
  heroes()->SendUpdateOne(tamsin, 0, kHeroGrowthFruit);
  WaitUntil("the level", [&] { return tamsin->hero_level() == 43; });
  // Level 42 of quality 4 needs 940 experience, 100 a fruit: ten uses of one course of one fruit, each paying the
  // level's silver.
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(kHeroGrowthFruit), fruit - 10);
  EXPECT_EQ(PluginMM::character->model->Character->silver, silver - 10 * need_silver);
}

// A skill raised reads as its first level does, in the same words with no figure below the level before's: the second
// level of a heal said that it dealt damage, and Searing Cleave fell from 450% to 160%.
TEST_F(HeroTest, EachLevelOfASkillReadsAsItsFirstWithFiguresThatDoNotFall) {
  EnterWithHeroes();
  const auto words = [](std::string text) {
    std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return text;
  };
  const auto figures = [](const std::string& text) {
    std::vector<int> found;
    for (size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string::npos;) {
      size_t end = 0;
      found.push_back(std::stoi(text.substr(at), &end));
      at += end;
    }
    return found;
  };
  std::map<std::pair<int32_t, int32_t>, Ref<entity::SkillUpgrade>> levels;
  for (const auto& row : DB::SkillUpgradeList) levels[{row->skill_id, row->level}] = row;
  for (const auto& [key, row] : levels) {
    const auto before = levels.find({key.first, key.second - 1});
    if (before == levels.end()) continue;
    const std::string was = SkillUtils::GetSkillDesc(before->second), now = SkillUtils::GetSkillDesc(row);
    EXPECT_EQ(words(now), words(was)) << row->id;
    const std::vector<int> was_figures = figures(was), now_figures = figures(now);
    ASSERT_EQ(now_figures.size(), was_figures.size()) << row->id;
    for (size_t i = 0; i < now_figures.size(); ++i) EXPECT_GE(now_figures[i], was_figures[i]) << row->id << ": " << now;
  }
}

TEST_F(HeroTest, GrowthChecksReadTheTablesByKey) {
  EnterWithHeroes();
  const auto& model = heroes();
  EXPECT_EQ(model->GetSkillUpgradeInfo(2001, 3, 1)->id, 200103);
  {
    ExpectedErrors errors;
    EXPECT_EQ(model->GetSkillUpgradeInfo(2001, 3, 2), nullptr);
    EXPECT_TRUE(errors.Has("skillid 2001 level:3 index:2"));
  }
  const Ref<HeroInfo> tamsin = model->GetHeroinfo(kHeroTamsin);
  EXPECT_TRUE(HeroUtils::NeedTupo(tamsin));
  EXPECT_FALSE(HeroUtils::NeedTupo(model->GetHeroinfo(kOren)));
  EXPECT_EQ(HeroUtils::GetHechengNeed(model->GetHeroinfo(kIsolde)), 20);
  // Twelve fragments of the twenty: no merge yet.
  EXPECT_FALSE(model->CanUpStar(model->GetHeroinfo(kIsolde)));
  EXPECT_FALSE(model->GetHeroinfo(kIsolde)->canUpSkillLevel());
  // Quality 1 stops at level 20, whose row the table still has: no level-up is possible there.
  EXPECT_EQ(HeroUtils::GetUpNeedExp(19, tamsin), 480);
  EXPECT_EQ(HeroUtils::GetUpNeedExp(20, tamsin), 1'999'999'999);

  // A whole level at once is offered past level 60, and never to the lowest quality.
  const struct {
    int32_t ch_hero_id, level;
    bool many_levels;
  } levels[] = {
      {kHeroGarrick, 62, true}, {kHeroGarrick, 61, true}, {kHeroGarrick, 60, false}, {kHeroTamsin, 61, false}};
  for (const auto& c : levels) {
    const Ref<HeroInfo> hero = HeroModel::CopyInfo(model->GetHeroinfo(c.ch_hero_id));
    hero->ch_info->level = c.level;
    EXPECT_EQ(hero->canuplevel(), c.many_levels) << c.ch_hero_id << " at " << c.level;
  }

  // A preview at level 1 carries its row's attributes only, and its power in single precision.
  const Ref<HeroInfo> preview = model->CreateHeroInfoByHeroBase(10202);
  EXPECT_FALSE(preview->get);
  EXPECT_EQ(preview->ch_info->star_level, 3);
  EXPECT_EQ(preview->ch_info->attrs->max_hp, 1300);
  const float hp = 1300, attack = 150, defence = 60;
  EXPECT_EQ(preview->ch_info->fight_capacity,
            RoundToInt(std::sqrt(hp * attack / (1.0F - defence / ((1 + 35.0F) * 16.0F + defence)))));
  const Ref<HeroInfo> full = model->CreateHeroInfoMax(DB::HeroBaseMap[10202]);
  EXPECT_EQ(full->ch_info->attrs->attack, 150 + 5 * 49);
}

TEST_F(HeroTest, ReturnsRoundHalvesToEven) {
  EnterWithHeroes();
  // Oren's activated point costs ten seeds, 25 silver and 10 iron.
  const Ref<HeroInfo> oren = heroes()->GetHeroinfo(kOren);
  const auto with_item = oren->GetRestXingzuoItemList(HeroDefs::STAR_SIGN_RESET_TYPE_USE_EQUIP);
  ASSERT_EQ(with_item.size(), 3);
  EXPECT_EQ(with_item[0]->num, 10);
  EXPECT_EQ(with_item[1]->baseinfo->id, EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW);
  EXPECT_EQ(with_item[1]->num, 5);
  EXPECT_EQ(with_item[2]->num, 2);
  const auto with_gold = oren->GetRestXingzuoItemList(HeroDefs::STAR_SIGN_RESET_TYPE_USE_GLOD);
  ASSERT_EQ(with_gold.size(), 1);
  EXPECT_EQ(with_gold[0]->num, 10);  // 9.5

  const std::pair<int, int64_t> cases[] = {{3, 4}, {5, 8}, {30, 45}};
  for (const auto& [count, expected] : cases) {
    HeroUtils::ItemSum sum;
    HeroUtils::addSpiltItem(sum, ValueList(Array<Value>{Value::ListOf({21010344, count})}), 1.5);
    EXPECT_EQ(sum.in_order[0]->num, expected) << count;
  }
  HeroUtils::ItemSum twice;
  HeroUtils::addSpiltItem(twice, ValueList(Array<Value>{Value::ListOf({21010344, 30}), Value::ListOf({21010344, 30})}),
                          0.95);
  ASSERT_EQ(twice.in_order.size(), 1);
  EXPECT_EQ(twice.in_order[0]->num, 56);  // 28.5 twice
}

TEST_F(HeroTest, OwnedHeroesRankFirstAndTiesFallToTheRowId) {
  EnterWithHeroes();
  const auto& model = heroes();
  const Ref<HeroInfo> fragments = model->GetHeroinfo(kIsolde);
  const Ref<HeroInfo> weak = model->GetHeroinfo(kHeroTamsin);
  fragments->ch_info->fight_capacity = 900;
  for (const int rankset : {1, 2, 3, 4}) {
    EXPECT_LT(HeroUtils::sortHero(weak, fragments, rankset), 0) << rankset;
    EXPECT_GT(HeroUtils::sortHero(fragments, weak, rankset), 0) << rankset;
  }
  // Powers far apart compare without overflowing.
  const Ref<HeroInfo> strong = model->GetHeroinfo(kOren);
  strong->ch_info->fight_capacity = std::numeric_limits<int32_t>::max();
  weak->ch_info->fight_capacity = std::numeric_limits<int32_t>::min();
  EXPECT_LT(HeroUtils::sortHero(strong, weak, 1), 0);
  // Quality first puts the quality 4 hero before Brann's 3; the same hero ties, and falls to its id.
  EXPECT_LT(HeroUtils::sortHero(strong, model->GetHeroinfo(kHeroBrann), 2), 0);
  EXPECT_EQ(HeroUtils::sortHero(strong, strong, 3), 0);

  const Array<Ref<HeroInfo>> mine = HeroUtils::GetMyHeroList();
  EXPECT_EQ(mine.size(), 8);
  EXPECT_FALSE(mine.Contains(fragments));
  Array<Ref<HeroInfo>> colour;
  HeroUtils::GetValidHerolist(model->heroList, colour, 3);
  EXPECT_EQ(colour.size(), 2);  // Rowan and Oren.
}

}  // namespace
}  // namespace dravik
