#pragma once

// Draws of the sample tables, as the server answers them, for the summon's windows and their tests.

#include "data/defs/hero_defs.h"
#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "sandbox/player/frame_driver.h"
#include "tests/features/summon/summon_records.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik::SummonSamples {

using PackGetEquip::GetOneEquip;
using PackGetHero::GetOneHero;

inline constexpr int32_t kRareHero = 10203;       ///< Quality 5.
inline constexpr int32_t kDuplicateHero = 10202;  ///< Quality 4.
inline constexpr int32_t kCommonHero = 10101;     ///< Quality 3.
inline constexpr int32_t kFragment = 21010601;
inline constexpr int32_t kLegendaryPiece = 22010105;
inline constexpr int32_t kForgeCard = 3;  ///< The stamp card of equipment pool 1.
inline constexpr int32_t kHeroCard = 1;

using summon_records::Deliver;

/// A hero: new (`is_get_hero` 2), given (1) or turned into its fragments (0) with `seeds`.
inline Ref<GetOneHero> Hero(int32_t hero_id, int32_t is_get_hero, int32_t seeds, int32_t ch_hero_id = 0) {
  return Make<GetOneHero>([&](auto& h) {
    h.hero_id = hero_id;
    h.hero_star_level = 1;
    h.is_get_hero = is_get_hero;
    h.add_piece_num = 0;
    h.ch_hero_id = ch_hero_id;
    h.fight_capacity = 1200;
    if (is_get_hero == 0) {
      h.add_equip_id = kFragment;
      h.add_equip_num = 20;
      h.add_hero_seed = seeds;
    }
  });
}

inline Ref<PackGetHero::M2C_GET_HERO_ONE_HERO> HeroOne(int32_t hero_id, int32_t is_get_hero) {
  return Make<PackGetHero::M2C_GET_HERO_ONE_HERO>([&](auto& r) {
    r.result = Hero(hero_id, is_get_hero, is_get_hero == 0 ? 5 : 0);
    r.pool_id = 1;
  });
}

/// Ten heroes: a new one of quality 5, a duplicate with seeds and one without, and commons given.
inline Ref<PackGetHero::M2C_GET_HERO_TEN_HERO> HeroTen() {
  return Make<PackGetHero::M2C_GET_HERO_TEN_HERO>([&](auto& r) {
    auto& heros = r.result.Ensure();
    heros.push_back(Hero(kCommonHero, 1, 0, 1));
    heros.push_back(Hero(kRareHero, 2, 0, 90));
    heros.push_back(Hero(kDuplicateHero, 0, 5));
    for (int i = 0; i < 6; ++i) heros.push_back(Hero(10102 + i % 3, 1, 0, 2 + i % 3));
    heros.push_back(Hero(kCommonHero, 0, 0));
    r.pool_id = 2;
  });
}

inline Ref<GetOneEquip> Equip(int32_t equip_id, int32_t instance) {
  return Make<GetOneEquip>([&](auto& e) {
    e.equip_id = equip_id;
    e.ch_equip_id = instance;
  });
}

inline Ref<PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP> EquipOne(int32_t equip_id) {
  return Make<PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP>([&](auto& r) {
    r.result = Equip(equip_id, 900);
    r.pool_id = 1;
  });
}

/// Ten pieces of pool 1, two of them of an id that the fresh bag lacks.
inline Ref<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP> EquipTen() {
  static constexpr std::array<int32_t, 10> kPieces{22010402, 22010301, 22010302,        22010302, 22010201,
                                                   22010101, 22010401, kLegendaryPiece, 22010501, 22010101};
  return Make<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>([&](auto& r) {
    auto& result = r.result.Ensure();
    for (int i = 0; i < kPieces.size(); ++i) result.push_back(Equip(kPieces[i], 900 + i));
    r.pool_id = 1;
  });
}

/// The sandbox's two equipment pools: 1 with tickets and diamonds, 2 with diamonds alone.
inline void DeliverEquipPools() {
  const auto pool = [](int32_t id, int32_t ticket, int32_t t1, int32_t t10, int32_t g1, int32_t g10) {
    return Make<PackGetEquip::EquipPool>([&](auto& p) {
      p.id = id;
      p.equip_id = ticket;
      p.equip_num_for_1 = t1;
      p.equip_num_for_10 = t10;
      p.is_use_gold = 1;
      p.gold_num_for_1 = g1;
      p.gold_num_for_10 = g10;
    });
  };
  Deliver(Make<PackGetEquip::M2C_GET_EQUIP_POOL_LIST>(
      [&](auto& r) { r.equip_pool_list = Array{pool(1, 21010041, 1, 10, 200, 1800), pool(2, 0, 0, 0, 300, 2700)}; }));
}

/// The stamps that a pool's cards hold.
inline void DeliverStamps(int32_t pool_type, int32_t pool_id, const Array<std::pair<int32_t, int32_t>>& held) {
  Deliver(Make<PackHeroPoolStamp::M2C_HERO_POOL_STAMP>([&](auto& r) {
    r.pool_type = pool_type;
    r.pool_id = pool_id;
    auto& cards = r.cards.Ensure();
    for (const auto& [card, count] : held) {
      cards.push_back(Make<PackHeroPoolStamp::stampCard>([&](auto& c) {
        c.stamp_suite_id = card;
        c.stamp_suite_index = count;
      }));
    }
  }));
}

/// The control's queries for the frame rate's mode, from its shown summon screen on: hidden, the screen no longer
/// counts; the background screen shown counts as the summon, with its card flip; hidden, as neither. `Control` is the
/// hero's or the equipment's summon control.
template <class Control, class Screen>
void ExpectTheControlTellsWhatIsShown(const Ref<Control>& control, const Ref<Screen>& shown_screen) {
  EXPECT_TRUE(control->IsSummmonPanelVisable());
  EXPECT_FALSE(control->IsInSummon());
  shown_screen->Hide();
  sandbox::FrameDriver::Step(2);
  EXPECT_FALSE(control->IsSummmonPanelVisable());
  control->ShowBgPanel(true);
  Panels::WaitUntilShown(control->_summon_bg_panel);
  EXPECT_TRUE(control->IsInSummon());
  EXPECT_TRUE(control->IsShowFanpaiEffect());
  EXPECT_TRUE(control->IsSummmonPanelVisable());
  control->ShowBgPanel(false);
  sandbox::FrameDriver::Step(2);
  EXPECT_FALSE(control->IsInSummon());
  EXPECT_FALSE(control->IsSummmonPanelVisable());
}

}  // namespace dravik::SummonSamples
