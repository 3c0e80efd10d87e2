// The stamp card browser of a pool: the card that it opens at, the stamps that each card shows, its countdown to the
// pool's end, and a pool without cards.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/store/summon.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace SummonSamples;

constexpr int32_t kStarlit = 2;  ///< Its cards 1 and 2, of five stamps each.

class SummonStamps : public Panels {
 public:
  /// The browser of the Starlit pool's cards, and each card's "stamps/slots".
  static std::pair<Ref<HeroSummonStampPanel>, Array<std::string>> Browse() {
    const auto panel = HeroSummonStampPanel::ShowPanel(kStarlit, HeroPoolStampDefs::POOL_TYPE_HERO);
    WaitUntilShown(panel);
    Array<std::string> pages;
    const auto cards = panel->FindChild<List>("content");
    for (int i = 0; i < cards->ItemCount(); ++i) {
      pages.push_back(mygui_ext::GetText(mygui_ext::FindChild(cards->GetItem(i), "page_info/number")));
    }
    return {panel, pages};
  }
};

// It opens at the first card that is not full, or at the last when all are; without the server's stamps at the
// first, every card empty.
TEST_F(SummonStamps, TheBrowserOpensAtTheFirstCardNotFull) {
  summon_records::DeliverPools(TimeUtils::GetServerTimeSec());
  PluginMM::hero_summon->model->HeroPoolStampDict.clear();
  struct Case {
    std::initializer_list<std::pair<int32_t, int32_t>> held;
    int selected;
    Array<std::string> pages;
  };
  for (const auto& [held, selected, pages] : {
           Case{{}, 0, {"0/5", "0/5"}},
           Case{{{1, 3}}, 0, {"3/5", "0/5"}},
           Case{{{1, 5}, {2, 2}}, 1, {"5/5", "2/5"}},
           Case{{{1, 5}, {2, 5}}, 1, {"5/5", "5/5"}},
       }) {
    if (held.size() > 0) DeliverStamps(HeroPoolStampDefs::POOL_TYPE_HERO, kStarlit, held);
    const auto [panel, shown] = Browse();
    EXPECT_EQ(panel->SelectIndex(), selected) << held.size();
    EXPECT_EQ(shown, pages) << held.size();
    panel->Hide();
    Step(2);
  }
}

// A pool without an end shows no countdown, one that ends later counts down to it; a pool whose row has no cards
// closes the browser at once.
TEST_F(SummonStamps, TheBrowserCountsDownToThePoolsEndAndAPoolWithoutCardsCloses) {
  summon_records::DeliverPools(TimeUtils::GetServerTimeSec());
  auto [plain, pages] = Browse();
  EXPECT_FALSE(plain->FindChild("times")->IsActiveSelf());
  plain->Hide();
  Step(2);
  PluginMM::hero_summon->model->GetSummonPool(kStarlit)->end_time = TimeUtils::GetServerTimeSec() + 3600;
  auto [timed, timed_pages] = Browse();
  EXPECT_TRUE(timed->FindChild("times")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::GetText(timed->FindChild("times/Text")).empty());
  timed->Hide();
  Step(2);

  const auto none = HeroSummonStampPanel::ShowPanel(1, HeroPoolStampDefs::POOL_TYPE_HERO);
  RunFor(0.5);
  EXPECT_FALSE(none->IsShow());
}

// A card's reward reads its item and count as numbers, each 0 where the entry does not give it: an entry that is no
// list, a short list or a cell that is no number draws an empty slot, and the rest of the card is drawn.
TEST_F(SummonStamps, ARewardEntryThatIsNoPairReadsAsNothing) {
  summon_records::DeliverPools(TimeUtils::GetServerTimeSec());
  const auto card = DB::HeroPoolStampList.Find([](const auto& r) { return r->id == 1; });
  ASSERT_TRUE(card);
  const ValueList kept = card->rewards;
  card->rewards = Value::ListOf({Value(5), Value::ListOf({21010115}), Value::ListOf({Value(std::string("x")), 2}),
                                 Value::ListOf({21010115, 3})})
                      .AsList();
  const auto panel = Browse().first;
  card->rewards = kept;
  const auto slots = mygui_ext::FindChild<List>(panel->FindChild<List>("content")->GetItem(0), "signlist");
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->ItemCount(), 4);
  const std::pair<int32_t, int32_t> read[] = {{0, 0}, {21010115, 0}, {0, 2}, {21010115, 3}};
  for (int i = 0; i < 4; ++i) {
    const auto entry = mygui_ext::FindData<HeroSummonStampPanel::EquipItem>(slots->GetItem(i));
    ASSERT_TRUE(entry) << i;
    EXPECT_EQ(std::pair(entry->equip_id, entry->num), read[i]) << i;
  }
}

// A card whose hero or reward item the tables lack draws the rest and logs each: the picture stays empty, showing no
// other hero, where it kept the drawing that stood there before.
TEST_F(SummonStamps, ACardsHeroOrRewardThatTheTablesLackIsLoggedAndTheRestDrawn) {
  summon_records::DeliverPools(TimeUtils::GetServerTimeSec());
  const auto card = DB::HeroPoolStampList.Find([](const auto& r) { return r->id == 2; });
  ASSERT_TRUE(card);
  const int32_t kept_hero = card->img_hero_id;
  const ValueList kept_rewards = card->rewards;
  card->img_hero_id = 99999;
  card->rewards = Value::ListOf({Value::ListOf({21010344, 10}), Value::ListOf({88888, 2})}).AsList();
  DeliverStamps(HeroPoolStampDefs::POOL_TYPE_HERO, kStarlit, {{1, 5}});
  const ExpectedErrors errors;
  const auto panel = Browse().first;
  card->img_hero_id = kept_hero;
  card->rewards = kept_rewards;
  ASSERT_EQ(panel->SelectIndex(), 1);
  const Weak<RawImage> picture = panel->FindChild<RawImage>("bg/img");
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->texture()) << picture->texture()->name;
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("desc_text")), card->desc);
  const auto slots = mygui_ext::FindChild<List>(panel->FindChild<List>("content")->GetItem(1), "signlist");
  ASSERT_TRUE(slots);
  EXPECT_EQ(slots->ItemCount(), 2);
  EXPECT_TRUE(errors.Has("99999")) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("88888")) << Join(errors.Lines(), "\n");
}

}  // namespace
}  // namespace dravik
