/*
 * Builds guild-war records with fixed values for the windows to draw. Private helpers make
 * appearances, hero lists and guild scores, and the public builders nest them: KeepWar calls
 * EnterInfo and OccupyInfo, and the latter fills its sides through Side and Occupy. KeepWar alone
 * writes to the models; the other builders return a new record for the caller to show or store.
 * Times are read from the server clock as a record is built, so countdowns are relative to that
 * call.
 */
#include "tests/ui/panels/guild/gang_war_samples.h"

#include "core/module/plugin_mm.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "util/time/time_utils.h"

namespace dravik::GangWarSamples {

using namespace PackGangWar;

namespace {

constexpr std::array kNicks{"Corin", "Elsbeth", "Marrow", "Tilde", "Brask", "Yven", "Odra", "Pell", "Quill", "Rhea"};
// The length of this array sets the length of both Heros and HpList. Finish passes 5 as a dead
// count to mean a whole team, so a change of size must be carried over there.
constexpr std::array kHeroes{10101, 10102, 10103, 10104, 10105};

int32_t Now() { return TimeUtils::GetServerTimeSec(); }

// The unsigned cast keeps the index in range even for a negative id. Id 201 gives 201 % 10 = 1,
// Elsbeth, the name ViewOccupy writes out for that stronghold.
std::string NickOf(int32_t id) { return kNicks[static_cast<size_t>(id) % kNicks.size()]; }

Ref<PackCharacter::CharacterAppearBase> Appear(const std::string& nick, const std::string& uk, int32_t gang_id) {
  return Make<PackCharacter::CharacterAppearBase>([&](auto& a) {
    a.nick = nick;
    a.uk = uk;
    a.head_id = 11101;
    a.gender = 1;
    a.gang_id = gang_id;
    a.gang_title = gang_id == kOwnGang ? std::string("Salt Wardens") : std::string("Ember Court");
  });
}

Ref<GangWarScoreInfo> Score(int32_t gang_id, int32_t score) {
  return Make<GangWarScoreInfo>([&](auto& g) {
    g.gang_id = gang_id;
    g.gang_title = gang_id == kOwnGang ? std::string("Salt Wardens") : std::string("Ember Court");
    g.gang_score = score;
    g.badge_id = gang_id == kOwnGang ? 3 : 5;
    g.gang_point = 12;
  });
}

SharedArray<Ref<heroHp>> HpList(int32_t base, int dead) {
  SharedArray<Ref<heroHp>> list = SharedArray<Ref<heroHp>>::Make();
  for (int i = 0; i < static_cast<int>(kHeroes.size()); ++i) {
    list->push_back(Make<heroHp>([&](auto& h) {
      h.hero_id = kHeroes[i];
      // One team needs the same base here and in Heros, since base + i links a hero to its health:
      // base 500 gives 500 to 504 in both.
      h.ch_hero_id = base + i;
      h.total_hp = 1000;
      // The first `dead` heroes are at 0 and the rest step down by position: dead = 1 gives 0,
      // 850, 700, 550, 400.
      h.cur_hp = i < dead ? 0 : 1000 - 150 * i;
    }));
  }
  return list;
}

Ref<PackWorldBoss::Heros> Heros(int32_t base) {
  return Make<PackWorldBoss::Heros>([&](auto& h) {
    h.hero_ids = SharedArray<int32_t>::Make();
    h.hero_lvs = SharedArray<int32_t>::Make();
    h.ch_hero_ids = SharedArray<int32_t>::Make();
    for (int i = 0; i < static_cast<int>(kHeroes.size()); ++i) {
      h.hero_ids->push_back(kHeroes[i]);
      h.hero_lvs->push_back(30 + i);
      h.ch_hero_ids->push_back(base + i);
    }
  });
}

}  // namespace

Ref<PackGangWar::OccupyInfo> Occupy(const Stronghold& s) {
  return Make<PackGangWar::OccupyInfo>([&](auto& o) {
    o.id = s.id;
    o.gang_id = s.gang_id;
    o.occupy_name = NickOf(s.id);
    o.occupy_head_id = 11101;
    // A given key wins, which lets Side mark the player's own stronghold; otherwise both ids form
    // it, as in war-7002-201.
    o.occupy_uk = s.uk.empty() ? Format("war-{0}-{1}", s.gang_id, s.id) : s.uk;
    o.gang_job = s.job;
    o.type = s.type;
    // Type 3 ties three fields together: a cd 300 seconds ahead, a killer's name and, further
    // down, heroes at 0 health.
    o.cd = s.type == 3 ? Now() + 300 : 0;
    o.online = s.id % 2;
    o.fc = 12000 + 350 * s.id;
    if (s.type == 2) o.attack_name = std::string("Pell");
    if (s.type == 3) o.killer_name = std::string("Quill");
    if (s.locked) {
      o.pre_attack_status = uint8_t{1};
      o.pre_attack_name = std::string("Odra");
      o.pre_attack_uk = std::string("war-odra");
    }
    o.hero_hps = SharedArray<Ref<heroHpPer>>::Make();
    for (int i = 0; i < s.heroes; ++i) {
      o.hero_hps->push_back(Make<heroHpPer>([&](auto& h) {
        h.hero_id = kHeroes[static_cast<size_t>(i) % kHeroes.size()];
        // The default five heroes get 10000, 8000, 6000, 4000, 2000. A sixth would be at 0 and a
        // seventh below it, so keep the count at six or fewer.
        h.hp_per = s.type == 3 ? 0 : 10000 - 2000 * i;
        h.ch_hero_id = 100 * s.id + i;
      }));
    }
  });
}

SharedArray<Ref<PackGangWar::OccupyInfo>> Side(int32_t gang_id, int n) {
  SharedArray<Ref<PackGangWar::OccupyInfo>> side = SharedArray<Ref<PackGangWar::OccupyInfo>>::Make();
  const bool own = gang_id == kOwnGang;
  for (int i = 1; i <= n; ++i) {
    // Own ids start at 101 and enemy ids at 201, so the sides share no id while the own side has
    // at most 100 strongholds.
    Stronghold s{.id = (own ? 100 : 200) + i, .gang_id = gang_id, .job = i == 3 ? 4 : 1};
    // This key equals the unique_key that OwnGuildSample::Join gives the player, which ties the
    // first own stronghold to them.
    if (own && i == 1) s.uk = "own";
    // The enemy side needs five strongholds to show its fallen, attacked and locked ones; a
    // shorter side lacks the later of them.
    if (!own && i == 2) s.type = 3;
    if (!own && i == 4) s.type = 2;
    if (!own && i == 5) s.locked = true;
    side->push_back(Occupy(s));
  }
  return side;
}

Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO> EnterInfo(const War& war) {
  return Make<B2C_GANG_WAR_ENTER_INFO>([&](auto& e) {
    e.stage = war.stage;
    e.open = 1;
    e.own_gang = Score(kOwnGang, war.own_score);
    // A bye leaves enemy_gang unset instead of scoring it 0, and war_status below turns from 1 to
    // 2 with it.
    if (war.enemy) e.enemy_gang = Score(kEnemyGang, war.enemy_score);
    e.time = Now() + war.ends_in;
    e.apply_num = 4;
    e.effect = 0;
    e.is_apply = war.is_apply;
    e.is_auto_auto_apply = 0;
    e.buff_id = war.buff_id;
    e.own_ch_point = 6;
    e.attack_num = 2;
    e.prestige = 250;
    e.can_get_award = uint8_t{0};
    e.war_status = war.enemy ? 1 : 2;
    e.show_auto_apply = 1;
    e.own_ch_score = 500;
    e.cycle = war.cycle;
  });
}

Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> OccupyInfo(int own, int enemy) {
  return Make<B2C_GANG_WAR_OCCUPY_INFO>([&](auto& o) {
    o.own_occupy = Side(kOwnGang, own);
    if (enemy > 0) o.enemy_occupy = Side(kEnemyGang, enemy);
    o.attack_num = 2;
    o.fight_info = Array{Fight(1, true, 500), Fight(2, false, 500), Fight(3, true, 0), Fight(4, true, 500)};
  });
}

void KeepWar(const War& war, int own, int enemy) {
  OwnGuildSample::Join(4);
  const Ref<GangWarModel>& model = PluginMM::gangwar->model;
  model->enter_info = EnterInfo(war);
  // A bye forces the enemy count to 0 whatever the caller passed, so both records agree that there
  // is no enemy.
  model->occupy_info = OccupyInfo(own, war.enemy ? enemy : 0);
}

Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY> ViewOccupy(int32_t gang_id) {
  return Make<B2C_GANG_WAR_VIEW_OCCUPY>([&](auto& v) {
    v.occupy_data = Make<gangOccupyData>([&](auto& o) {
      // Id, name and default guild match the first enemy stronghold from Side, and both hero lists
      // share base 500.
      o.occupy_id = 201;
      o.appear = Appear("Elsbeth", "war-7002-201", gang_id);
      o.heros = Heros(500);
      o.fight_capacity = 14200;
      o.join_gang_time = Now() - 86400;
      o.hero_hp_list = HpList(500, 1);
      o.gang_job = uint8_t{1};
      o.online = 1;
      o.gang_id = gang_id;
      o.left_num = 2;
      o.left_attack_score = 1000;
      o.kill_score = 500;
    });
  });
}

Ref<PackGangWar::GangWarFightInfo> Fight(int32_t id, bool own_attack, int32_t score) {
  return Make<GangWarFightInfo>([&](auto& f) {
    f.id = id;
    f.attack_name = NickOf(id);
    f.be_attack_name = NickOf(id + 3);
    f.score = score;
    f.attack_gang_id = own_attack ? kOwnGang : kEnemyGang;
    f.be_attack_gang_id = own_attack ? kEnemyGang : kOwnGang;
    // The guild ids must be assigned before this line, as both appearances read them back.
    f.attacker_appear = Appear(NickOf(id), Format("war-a{0}", id), f.attack_gang_id);
    f.defender_appear = Appear(NickOf(id + 3), Format("war-d{0}", id), f.be_attack_gang_id);
    f.replay_id = Format("gangwar-{0}", id);
    if (score > 0) f.kill_order = id;
  });
}

Ref<PackGangWar::B2C_FIGHT_RECORD_INFOS> Records(int n) {
  return Make<B2C_FIGHT_RECORD_INFOS>([&](auto& r) {
    r.fight_info = SharedArray<Ref<GangWarFightInfo>>::Make();
    for (int i = 1; i <= n; ++i) {
      // Each third fight is an enemy attack and the even ones score: 3 is an enemy attack with 0,
      // 4 an own one with 500.
      const Ref<GangWarFightInfo> fight = Fight(i, i % 3 != 0, i % 2 == 0 ? 500 : 0);
      // The fifth wipes out the enemy; the seventh names no guild.
      if (i == 5) {
        fight->dead_gang_id = kEnemyGang;
        fight->dead_gang_title = std::string("Ember Court");
        fight->gang_dead_num = 10;
      }
      // Zero is set explicitly, unlike the fights that leave the id unset. It takes n of at least
      // 7 to hold both special cases.
      if (i == 7) fight->dead_gang_id = 0;
      r.fight_info->push_back(fight);
    }
  });
}

Ref<PackGangWar::B2C_GANG_SCORE_INFO_LIST> Scores() {
  return Make<B2C_GANG_SCORE_INFO_LIST>([&](auto& s) {
    s.score_list = SharedArray<Ref<memberScore>>::Make();
    // The list is unsorted, with a tie and a zero. Even positions are the own guild's, giving it
    // 500 + 0 + 500 = 1000 against 4500.
    const std::array scores{500, 1500, 0, 1000, 500, 2000};
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
      s.score_list->push_back(Make<memberScore>([&](auto& m) {
        m.gang_id = i % 2 == 0 ? kOwnGang : kEnemyGang;
        m.gang_title = m.gang_id == kOwnGang ? std::string("Salt Wardens") : std::string("Ember Court");
        m.appear = Appear(NickOf(i), Format("war-m{0}", i), m.gang_id);
        m.score = scores[static_cast<size_t>(i)];
      }));
    }
  });
}

Ref<PackGangWar::B2C_GANG_WAR_RANK> Rank(int32_t own_score, Optional<int32_t> enemy_score) {
  const auto top = [](int32_t gang_id, int32_t score) {
    return Make<GangTopRankInfo>([&](auto& t) {
      t.gang_id = gang_id;
      t.gang_title = gang_id == kOwnGang ? std::string("Salt Wardens") : std::string("Ember Court");
      t.gang_score = score;
      t.badge_id = gang_id == kOwnGang ? 3 : 5;
      t.top_list = SharedArray<Ref<ChTopRankInfo>>::Make();
      for (int i = 1; i <= 4; ++i) {
        t.top_list->push_back(Make<ChTopRankInfo>([&](auto& r) {
          r.rank_id = i;
          // Names overlap between the guilds, as 7001 + 2 and 7002 + 1 both give Tilde; the key
          // stays distinct through guild id and rank.
          r.appear = Appear(NickOf(gang_id + i), Format("war-r{0}-{1}", gang_id, i), gang_id);
          // Gives 1500, 750, 500, 0, whatever guild score was passed in.
          r.score = i == 4 ? 0 : 1500 / i;
        }));
      }
    });
  };
  return Make<B2C_GANG_WAR_RANK>([&](auto& r) {
    r.my_top_list = top(kOwnGang, own_score);
    // Tests whether a value is present, so an enemy score of 0 still gets a list; an empty one
    // leaves it unset, as for a bye.
    if (enemy_score) r.enemy_top_list = top(kEnemyGang, *enemy_score);
  });
}

Ref<PackGangWar::B2C_GANG_WAR_FIGHT_RESULT> Finish(bool win) {
  const auto member = [](const std::string& nick, const std::string& uk, int32_t gang_id, int32_t base, int dead) {
    return Make<fightResultMemberInfo>([&](auto& m) {
      m.appear = Appear(nick, uk, gang_id);
      m.heros = Heros(base);
      m.fight_capacity = 13800;
      m.hero_hp_list = HpList(base, dead);
    });
  };
  return Make<B2C_GANG_WAR_FIGHT_RESULT>([&](auto& f) {
    f.is_win = win;
    // The losing side has all five heroes at 0. Bases 300 and 500 keep the two teams' ch_hero_ids
    // apart.
    f.own_result = member("Rowan", "own", kOwnGang, 300, win ? 1 : 5);
    f.enemy_result = member("Elsbeth", "war-7002-201", kEnemyGang, 500, win ? 5 : 2);
    f.get_score = win ? 500 : 0;
  });
}

Ref<PackReward::Reward> EndReward() {
  return Make<PackReward::Reward>([](auto& r) {
    r.sort_id = 3U;
    r.id = 41U;
    r.title_id = 100129U;
    r.intro_id = 100432U;
    r.module_id = 37U;
    r.status = 0U;
    r.timestamp = static_cast<uint32_t>(Now());
    r.expire = 0U;
    r.incomes = Make<PackReward::RewardContent>([](auto& c) {
      // The cycle is text and fixed: it equals War's default of 3 and doesn't follow a War given
      // another cycle.
      c.var1 = std::string("3");
      c.var2 = ToText(kOwnGang);
      c.equips = SharedArray<Ref<PackReward::RewardEquipItem>>::Make();
      for (const auto& [id, num] :
           std::array<std::pair<uint32_t, uint32_t>, 3>{{{21010119U, 2U}, {21010114U, 1U}, {21010021U, 50U}}}) {
        c.equips->push_back(Make<PackReward::RewardEquipItem>([&](auto& e) {
          e.equip_id = id;
          e.num = num;
        }));
      }
    });
  });
}

}  // namespace dravik::GangWarSamples
