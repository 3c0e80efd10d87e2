#pragma once

// The new guild boss's state as the server would send it, for the windows' rows, the tests and the benchmarks, which
// share no other support code.

#include <array>
#include <optional>

#include "features/boss/world/world_boss_messages.h"
#include "features/gang/gang_boss_new_messages.h"
#include "net/records/character.h"
#include "util/time/time_utils.h"

namespace dravik::GangBossSamples {

/// The player's own character id, which the rankings mark.
inline constexpr int32_t kOwnId = 900001;

/// The players of a ranking: the own player ranks second, as "Ada".
inline int32_t IdAt(int rank) { return rank == 2 ? kOwnId : 800000 + rank; }
inline std::string NickAt(int rank) {
  constexpr std::array kNicks{"Corin", "Elsbeth", "Marrow", "Tilde", "Brask", "Yven", "Odra", "Pell", "Quill", "Rhea"};
  return rank == 2 ? std::string("Ada") : std::string(kNicks[(rank - 1) % kNicks.size()]);
}

struct NewState {
  int32_t star = 3;
  int32_t color = 3;
  int32_t is_rare = 0;
  int32_t boss_id = 30311;
  int64_t hp = 1'200'000;
  int32_t ends_in = 3600;           ///< From now; negative once past.
  int32_t next_in = 5400;           ///< From now.
  std::optional<int32_t> is_first;  ///< Absent unless given, as the server leaves it.
  int32_t evaluate = 2;
  int rows = 3;
};

/// A ranking of `rows` players of five heroes.
inline Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_TOPLIST> NewToplist(int rows) {
  using namespace PackGangBossNew;
  return Make<B2C_GANG_BOSS_NEW_TOPLIST>([&](auto& r) {
    auto& list = r.toplist.Ensure();
    for (int rank = 1; rank <= rows; ++rank) {
      list.push_back(Make<gangBossToplistItem>([&](auto& row) {
        row.id = IdAt(rank);
        row.harm = int64_t{2'400'000} / rank;
        row.rank = rank;
        row.times = 1 + rank % 3;
        row.nick = NickAt(rank);
        row.uk = rank == 2 ? std::string("own") : Format("player{0}", rank);
        row.heros = Make<PackWorldBoss::Heros>([&](auto& h) {
          h.hero_ids = Array<int32_t>{10101, 10102, 10103, 10104, 10105};
          h.hero_lvs = Array<int32_t>{30, 28, 25, 25, 22};
          h.ch_hero_ids = Array<int32_t>{};
        });
        row.appear = Make<PackCharacter::CharacterAppearBreif>([&](auto& a) { a.gender = 1; });
      }));
    }
  });
}

/// The boss of 20 stars at `state`, of 2,000,000 hit points, with its ranking.
inline Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_INFO> NewBoss(const NewState& state = {}) {
  using namespace PackGangBossNew;
  const int32_t now = TimeUtils::GetServerTimeSec();
  return Make<B2C_GANG_BOSS_NEW_INFO>([&](auto& r) {
    r.boss_base = Make<GangBossBase>([&](auto& b) {
      b.max_star = 20;
      b.star = state.star;
      b.next_star = state.star + 1;
      b.end_time = now + state.ends_in;
      b.star_up_end_time = now + state.ends_in;
      b.next_time = now + state.next_in;
      if (state.is_first) b.is_first = *state.is_first;
      b.hp = state.hp;
      b.max_hp = 2'000'000;
      b.boss_id = state.boss_id;
      b.color = state.color;
      b.is_rare = state.is_rare;
    });
    r.evaluate = state.evaluate;
    r.toplist = NewToplist(state.rows)->toplist;
  });
}

}  // namespace dravik::GangBossSamples
