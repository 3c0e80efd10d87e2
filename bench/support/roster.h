#pragma once

#include "net/codec/ipb_data.h"

// The roster that the codec's benchmarks encode and decode: 500 heroes of ten fields, a text and a list among them.
namespace dravik::bench {

struct Hero : IPBData {
  RECORD(Hero);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, base_id);
  FIELD(3, Required<int32_t>, level);
  FIELD(4, Required<int32_t>, star);
  FIELD(5, Required<int64_t>, exp);
  FIELD(6, Optional<int32_t>, attack);
  FIELD(7, Optional<int32_t>, defence);
  FIELD(8, Optional<int32_t>, hp);
  FIELD(9, Required<std::string>, nick);
  FIELD(10, Repeated<int32_t>, skills);
};

struct Roster : IPBData {
  RECORD(Roster);
  FIELD(1, Repeated<Hero>, heroes);
};

inline Ref<Roster> NewRoster() {
  auto roster = New<Roster>();
  for (int i = 0; i < 500; ++i) {
    auto hero = New<Hero>();
    hero->id = i;
    hero->base_id = 10'000 + i;
    hero->level = i % 80;
    hero->star = i % 6;
    hero->exp = i * 100'003;
    hero->attack = 900 + i;
    hero->defence = 400 + i;
    hero->hp = 20'000 + i;
    hero->nick = Format("hero {0}", i);
    hero->skills = Array<int32_t>{i, 101, 2002, 30'003};
    roster->heroes.Ensure().push_back(hero);
  }
  return roster;
}

}  // namespace dravik::bench
