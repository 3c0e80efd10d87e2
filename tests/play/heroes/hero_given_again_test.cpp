// A hero the player already holds, given again by the console, a banner of the seed shop or the hero offer's payment,
// keeps the stars and level it has grown to, stays one hero, and comes as its fragments as a summon's would.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/store/shop.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/role/character_control.h"
#include "features/shop/shop_messages.h"
#include "net/dispatch/network.h"
#include "platform/http/http_request.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "tests/play/play.h"
#include "tools/gm_control.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

// Checks what a second gift of a held hero does, on the client's model and in the sandbox account.
// Grow first brings the hero to fixed stars and a fixed level on both sides and returns the
// server's fragment count. One of three roads then gives the same hero through its own entrance: a
// console line, a shop request or a payment form. The test runs the roads in turn in one game, so
// the state left by one road is what the next starts from.
constexpr int32_t kStars = 3;
constexpr int32_t kLevel = 20;
constexpr int32_t kBannerEntry = 501;  // The seed shop's banner of Kael.
constexpr int32_t kKael = 11301;
constexpr int32_t kOfferHero = 10105;  // The hero offer's last, which a new player owns.

// Every road takes a hero id and returns nothing, so that the test can hold them in one table of
// member pointers. Each waits for its own sign that the gift was handled.
class HeroGivenAgain : public PlayTest {
 public:
  void SetUp() override {
    // The console's road runs a GM command, so the grant is set before home is reached.
    sandbox.grant_gm = true;
    ReachHome();
  }

  /// The hero held at its grown stars and level, on both sides; its fragments on the server's side.
  int64_t Grow(int32_t hero_id) {
    int64_t fragments = 0;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      const auto base =
          sandbox::FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == hero_id; });
      Ref<PackHero::HeroDetail> hero = account.heroes->Find([&](const auto& h) { return h->hero_id == hero_id; });
      // A hero that the account lacks joins it here, so that the road's gift is a second one.
      if (!hero) hero = sandbox::JoinHero(account, hero_id, base);
      hero->star_level = kStars;
      hero->level = kLevel;
      // Read after the joining and before the road, so that the difference counts only what comes
      // later.
      fragments = Fragments(session, hero_id);
      session.Send(Make<PackHero::M2C_HERO_ATTR_UPGRADE>([&](auto& r) {
        r.data = Array{hero};
        r.op_type = 0;
      }));
    });
    // The server's record is changed directly; the client learns of it from the message, so the
    // road must not start before the model shows the stars.
    WaitUntil("the grown hero", [&] {
      const Ref<HeroInfo> held = PluginMM::hero->model->GetHeroinfoByHeroid(hero_id);
      return held && held->ch_info->star_level == kStars;
    });
    return fragments;
  }

  /// The count of the hero's fragments that the server's bag holds.
  static int64_t Fragments(sandbox::Session& session, int32_t hero_id) {
    // The fragment is found by its sort and by the hero id in its function value. Where the table
    // has no such item the result is -1, which tells it from a bag that holds 0.
    const auto fragment = sandbox::FindSampleRow<entity::EquipDJBase>("EquipDJBase", [&](const auto& item) {
      return item->equip_sort_id == EquipDefs::EQIIP_SORT_ID_HERO && item->function_value1 == hero_id;
    });
    return fragment ? sandbox::CountOf(sandbox::AccountOf(session), fragment->id) : -1;
  }

  void ByTheConsole(int32_t hero_id) {
    const std::string line = Format("./hero_add {0} 1 1", hero_id);
    PluginMM::gm->RunLocalGM(line);
    // The tip repeats the whole line: for Kael it is "done: ./hero_add 11301 1 1".
    WaitUntil(line, [&] { return BaseMM::notice->LastTip() == "done: " + line; });
  }

  void ByTheBanner(int32_t /*hero_id*/) {
    // The banner's entry settles which hero comes, so the id passed in goes unused.
    const auto row =
        sandbox::FindSampleRow<entity::ShopSeed>("ShopSeed", [](const auto& r) { return r->id == kBannerEntry; });
    const int64_t seeds = PluginMM::package->model->seed_num;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      // Exactly the price is added, so the count returns to where it began once the purchase is
      // paid: with 5 seeds and a price of 10 it goes 5, 15, 5.
      change.AddItem(EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED, row->equip_price);
      change.Send();
    });
    WaitUntil("the seeds", [&] { return PluginMM::package->model->seed_num == seeds + row->equip_price; });
    Network::SendProbuf(Make<PackShop::C2M_SHOP_BUY>([&](auto& r) {
      r.shop_type = static_cast<uint32_t>(row->shop_type);
      r.id = static_cast<uint32_t>(row->id);
      r.equip_id = static_cast<uint32_t>(row->equip_id);
      r.total_price = static_cast<uint32_t>(row->equip_price);
      r.buy_num = 1;
      r.use_num = 1;
    }));
    WaitUntil("the seeds paid", [&] { return PluginMM::package->model->seed_num == seeds; });
  }

  void ByTheOffer(int32_t hero_id) {
    HttpForm form;
    // The order names the player by the character's unique key and the hero by param2, which is
    // 10105 on this road.
    form.Add("order", Format("sort_id:6|param:50|unique_key:{0}|param2:{1}",
                             PluginMM::character->model->Character->unique_key, hero_id));
    form.Add("amount", "999");
    form.Add("history_id", "again");
    const Ref<HttpRequest> request = HttpRequest::Post(sandbox.web.Url() + "sdk_pay.php", std::move(form));
    request->Send();
    // Waits for the web server's answer only, not for the client's model.
    request->Wait();
    EXPECT_EQ(request->Text(), "ok");
  }
};

TEST_F(HeroGivenAgain, KeepsItsStarsAndLevelAndComesAsFragments) {
  const struct {
    const char* road;
    int32_t hero_id;
    void (HeroGivenAgain::*give)(int32_t);
  } roads[] = {
      {"the console", kKael, &HeroGivenAgain::ByTheConsole},
      {"the banner", kKael, &HeroGivenAgain::ByTheBanner},
      {"the offer", kOfferHero, &HeroGivenAgain::ByTheOffer},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    // Kael serves two roads, so stars, level and the starting fragment count are taken afresh for
    // each.
    const int64_t fragments = Grow(road.hero_id);
    ASSERT_GE(fragments, 0) << "the hero has fragments";
    (this->*road.give)(road.hero_id);
    // Leaves time for messages still on their way; an update that reset the hero would otherwise
    // arrive after the checks.
    RunFor(0.5);
    const Ref<HeroInfo> held = PluginMM::hero->model->GetHeroinfoByHeroid(road.hero_id);
    EXPECT_EQ(held->ch_info->star_level, kStars);
    EXPECT_EQ(held->ch_info->level, kLevel);
    // A second copy beside the grown hero would leave its stars and level intact, so the count is
    // checked too.
    EXPECT_EQ(PluginMM::hero->model->GetHeroNum(road.hero_id), 1);
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      const auto hero =
          sandbox::AccountOf(session).heroes->Find([&](const auto& h) { return h->hero_id == road.hero_id; });
      EXPECT_EQ(*hero->star_level, kStars);
      EXPECT_EQ(*hero->level, kLevel);
      // Asks only for more than before, as the number of fragments is not fixed here.
      EXPECT_GT(Fragments(session, road.hero_id), fragments);
    });
  }
}

}  // namespace
}  // namespace dravik
