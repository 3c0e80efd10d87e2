// The hero summon's result list of a logged-in player: the store rating that its get button leads to, by the best hero
// given, the pool and the rare heroes owned, and a college study's results.

#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_messages.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_lists.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "ui/framework/helpers/mygui_ext.h"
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
