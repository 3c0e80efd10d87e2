// The hero summon's result list of a logged-in player: the store rating that its get button leads to, by the best hero
// given, the pool and the rare heroes owned, and a college study's results.

#include <functional>

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_messages.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_lists.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "tests/support/test.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace SummonSamples;

class SummonResultsPlay : public PlayTest {
 public:
  /// The list of a ten-draw of these heroes from that pool, shown.
  static Ref<HeroSummonResultListPanel> Show(const Array<Ref<GetOneHero>>& heroes, int32_t pool_id,
                                             bool is_study = false) {
    HeroSummonResultListPanel::OnSummonTenHero(SharedArray<Ref<GetOneHero>>(heroes), nullptr, is_study, 0, 0, pool_id);
    const auto list = FindOne<HeroSummonResultListPanel>();
    WaitUntil("the list", [&] { return list->Visible(); });
    return list;
  }
};

// A hero above quality 4 rates 2, one of quality 4 from the first pool 3, and from another pool 1 only when the draw
// gave as many heroes above quality 3 as the player now owns; a hero turned into its fragments counts for nothing.
TEST_F(SummonResultsPlay, TheRatingFollowsTheBestHeroGivenThePoolAndTheRareHeroesOwned) {
  EnterGame();
  WaitUntil("the roster", [] { return !HeroUtils::GetMyHeroList().empty(); });
  int owned = 0;
  for (const auto& hero : HeroUtils::GetMyHeroList()) owned += hero->base_info() && hero->base_info()->quality > 3;
  ASSERT_GE(owned, 2) << "the fresh roster's rare heroes";
  const auto given = [](int32_t hero_id, int times) {
    Array<Ref<GetOneHero>> heroes{Hero(kCommonHero, 1, 0)};
    for (int i = 0; i < times; ++i) heroes.push_back(Hero(hero_id, 1, 0));
    return heroes;
  };
  struct Case {
    Array<Ref<GetOneHero>> heroes;
    int32_t pool;
    int32_t rating;
  };
  for (const auto& [heroes, pool, rating] : {
           Case{given(kRareHero, 1), 2, 2},
           Case{given(kDuplicateHero, 1), 1, 3},
           Case{given(kDuplicateHero, owned), 2, 1},
           Case{given(kDuplicateHero, owned - 1), 2, -1},
           Case{given(kCommonHero, 1), 2, -1},
           Case{{Hero(kCommonHero, 1, 0), Hero(kRareHero, 0, 5)}, 1, -1},
       }) {
    const auto list = Show(heroes, pool);
    EXPECT_EQ(list->CheckShowPingFenPanel(), rating) << heroes.size() << " heroes from pool " << pool;
    list->Hide();
    RunFor(0.1);
  }
}

// A study's heroes are titled as the college's; once revealed, the list offers its get button, and only that button
// leaves it: the back key does nothing.
TEST_F(SummonResultsPlay, AStudysResultsAreTitledAsTheCollegesAndOnlyTheGetButtonLeavesThem) {
  EnterGame();
  const auto list = Show({Hero(kCommonHero, 1, 0), Hero(kDuplicateHero, 0, 0)}, 0, true);
  EXPECT_EQ(mygui_ext::GetText(list->FindChild("title/Text")), Lang::GetString("summon_result2"));
  WaitUntil("the get button", [&] { return list->FindChild("btn_get")->IsActiveSelf(); });
  PressBack();
  RunFor(0.5);
  EXPECT_TRUE(list->IsShow());
  Tap("btn_get");
  WaitUntil("the list's end", [&] { return !list->IsShow(); });
}

// A one-draw that brought the month's hero lists both, the month's hero marked and under its own title; a ten-draw
// without one hides that part. A card that turned into its fragments shows the pool's power over its quality's
// divisor, and once revealed the list says that growth items came.
TEST_F(SummonResultsPlay, TheMonthsHeroHasItsOwnListAndATurnedCardShowsAnEstimateAndTheGrowthTip) {
  EnterGame();
  const auto month = Hero(kRareHero, 2, 0);
  month->is_month_hero = 1;
  HeroSummonResultListPanel::OnSummonOneHero(Hero(kCommonHero, 1, 0), month, 2);
  auto list = FindOne<HeroSummonResultListPanel>();
  WaitUntil("the list", [&] { return list->Visible(); });
  EXPECT_TRUE(list->FindChild("ten_heros")->IsActiveSelf());
  EXPECT_FALSE(list->FindChild("one_hero")->IsActiveSelf());
  EXPECT_TRUE(list->FindChild("ten_heros/title")->IsActiveSelf());
  ASSERT_EQ(list->FindChild<List>("herolist")->ItemCount(), 1);
  const auto months = list->FindChild<List>("herolist2");
  ASSERT_EQ(months->ItemCount(), 1);
  EXPECT_TRUE(mygui_ext::FindChild(months->GetItem(0), "icon_yuedu")->IsActiveSelf());
  WaitUntil("the get button", [&] { return list->FindChild("btn_get")->IsActiveSelf(); });
  EXPECT_FALSE(list->FindChild("tips")->IsActiveSelf()) << "no growth items";
  list->Hide();
  RunFor(0.3);

  list = Show({Hero(kCommonHero, 1, 0), Hero(kDuplicateHero, 0, 0)}, 2);
  EXPECT_FALSE(list->FindChild("ten_heros/title")->IsActiveSelf());
  EXPECT_FALSE(list->FindChild("ten_heros/herolist2")->IsActiveSelf());
  const auto cards = list->FindChild<List>("herolist");
  const auto power = [&](int card) {
    return mygui_ext::GetText(mygui_ext::FindChild(cards->GetItem(card), "hero_box/item/arrtri_info/power"));
  };
  EXPECT_EQ(power(0), "1200") << "the given hero's own";
  EXPECT_EQ(power(1), "901") << "3200 over quality 4's 3.55";
  WaitUntil("the get button", [&] { return list->FindChild("btn_get")->IsActiveSelf(); });
  EXPECT_TRUE(list->FindChild("tips")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(list->FindChild("tips/Text")), Lang::GetString("summon_guoshi_tips1"));
}

// The list shown again with one result keeps the pool of the draw before, and that result is no study's: one hero of
// quality 4 after a study's ten of the first pool rates 3, under the summon's title.
TEST_F(SummonResultsPlay, AResultShownAgainKeepsThePoolAndIsNoStudy) {
  EnterGame();
  const auto list = Show({Hero(kCommonHero, 1, 0)}, 1, true);
  ASSERT_TRUE(list->IsFromStudy());
  list->ShowResult(Hero(kDuplicateHero, 1, 0), nullptr);
  WaitUntil("the one hero", [&] { return list->Visible() && list->FindChild("one_hero")->IsActiveSelf(); });
  EXPECT_FALSE(list->FindChild("ten_heros")->IsActiveSelf());
  EXPECT_FALSE(list->IsFromStudy());
  EXPECT_EQ(mygui_ext::GetText(list->FindChild("title/Text")), Lang::GetString("summon_result"));
  EXPECT_EQ(list->CheckShowPingFenPanel(), 3);
}

// A card that fails to draw, here a hero's fragments whose next star the tables price in words, is logged, and the
// cards after it are drawn all the same.
TEST_F(SummonResultsPlay, AnEquipmentCardThatFailsToDrawIsLoggedAndTheCardsAfterItAreDrawn) {
  EnterGame();
  WaitUntil("the roster", [] { return !HeroUtils::GetMyHeroList().empty(); });
  const Ref<HeroInfo> hero = HeroUtils::GetMyHeroList().Find([](const Ref<HeroInfo>& h) {
    const auto quality = h->qualityinfo();
    return quality && h->ch_info && h->ch_info->star_level >= 1 && h->ch_info->star_level < quality->max_star;
  });
  ASSERT_TRUE(hero);
  const auto ten = EquipTen();
  const Ref<entity::EquipBase> first = DB::EquipBaseDic[(*ten->result)[0]->equip_id];
  const Ref<entity::EquipBase> second = DB::EquipBaseDic[(*ten->result)[1]->equip_id];
  ASSERT_TRUE(first && second);
  const Ref<entity::HeroQualityBase> quality = hero->qualityinfo();
  const ValueList prices = quality->need_item_num;
  const int32_t sort = first->equip_sort_id;
  const int32_t owner = first->function_value1;
  struct Restore {
    std::function<void()> undo;
    ~Restore() { undo(); }
  } restore{[&] {
    quality->need_item_num = prices;
    first->equip_sort_id = sort;
    first->function_value1 = owner;
  }};
  quality->need_item_num = ValueList::Make();
  for (int i = 0; i <= quality->max_star; ++i) quality->need_item_num->push_back(Value("a star"));
  first->equip_sort_id = EquipDefs::EQIIP_SORT_ID_HERO;
  first->function_value1 = hero->ch_info->hero_id;

  const ExpectedErrors errors;
  EquipSummonResultListPanel::OnSummonTenHero(ten->result, 1, 0, 0);
  const auto list = FindOne<EquipSummonResultListPanel>();
  WaitUntil("the list", [&] { return list->Visible(); });
  const auto cards = list->FindChild<List>("herolist");
  ASSERT_EQ(cards->ItemCount(), 10);
  // Its own background, which the sprite names without its atlas.
  const Weak<Image> bg = mygui_ext::FindChild<Image>(cards->GetItem(1), "bg");
  ASSERT_TRUE(bg);
  EXPECT_EQ("common/" + mygui_ext::GetSpriteName(bg), AtlasNameUtils::GetItemBgb(second->color_sort_id))
      << "the card after the one that failed";
  EXPECT_TRUE(errors.Has(ToText(first->id))) << "the card that failed, silently";
}

// A stamp whose reward opens at once is used whole from the bag once its stamp has landed; until then a tap does not
// close the window, and afterwards it does.
TEST_F(SummonResultsPlay, AStampsPackIsOpenedWholeOnceItsStampHasLanded) {
  constexpr int32_t kForgeCard = 3;
  constexpr int32_t kPackSlot = 3;  // The Summoner's Pack, which opens at once.
  constexpr int32_t kPack = 21010506;
  sandbox.game.RecordRequests();
  EnterGame();
  WaitUntil("the bag", [] { return PluginMM::package->model->HasBag(); });
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::AccountChange change(session, account);
    change.AddItem(kPack, 2);
    change.Send();
  });
  WaitUntil("the packs", [] { return PluginMM::package->model->GetEquipNumberByID(kPack) >= 2; });
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(kPack);
  const auto stamp = HeroSummonStampResultPanel::ShowPanel(true, kForgeCard, kPackSlot);
  WaitUntil("the stamp window", [&] { return stamp->Visible(); });
  EXPECT_FALSE(stamp->CanClose());
  stamp->Debug_OnClick("bg");
  EXPECT_TRUE(stamp->IsShow()) << "before its stamp has landed";
  const auto uses = [&] { return sandbox.game.Requests<PackChEquip::C2M_CH_EQUIP_USE_EQUIP>(); };
  WaitUntil("the use", [&] { return !uses().empty(); });
  EXPECT_EQ(uses().back()->equip_id, kPack);
  EXPECT_EQ(uses().back()->use_num.value_or(0), held);
  WaitUntil("its end", [&] { return stamp->CanClose(); });
  stamp->Debug_OnClick("bg");
  WaitUntil("the window's end", [&] { return !stamp->IsShow(); });
}

}  // namespace
}  // namespace dravik
