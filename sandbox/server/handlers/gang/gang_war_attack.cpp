// The guild war's attacks: their entry and their result, and what they bring, the scores, the fights' records and the
// chest of the guild's points.

#include <charconv>

#include "battle/protocol/fight_messages.h"
#include "data/entity/mode.h"
#include "features/boss/world/world_boss_messages.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/handlers/gang/gang_war.h"

namespace dravik::sandbox::guild_war {

// Runs one attack on an enemy stronghold from start to result and answers the requests that read
// or spend what it left behind. The start checks the war, the target and the player's counts,
// marks the stronghold as under attack and keeps its id in the standing. The finish takes that id
// back, so it depends on a start having run before it. It then writes the outcome to the shared
// GuildWar and to the player's own standing, from which the chest, score, record and used-hero
// answers are built.
constexpr int32_t kWarScene = 20003;
constexpr int32_t kWinPoints = 5;
constexpr int32_t kFallenSec = 600;
constexpr int32_t kChestRow = 18;

namespace {

// Builds one side of the result screen. A null stronghold means that no wounds are known, so the
// heroes show full health; otherwise each hero's share is looked up by ch_hero_id, and a hero
// without an entry also counts as full. A hero without attributes or max_hp is given 1000 health.
Ref<fightResultMemberInfo> SideOf(Session& session, const OccupyInfo* stronghold,
                                  const Array<Ref<PackHero::HeroDetail>>& heroes, std::string_view key) {
  return Make<fightResultMemberInfo>([&](auto& s) {
    s.appear = MemberAppear(session, key);
    s.heros = Make<PackWorldBoss::Heros>([&](auto& h) {
      for (const auto& hero : heroes) {
        h.hero_ids.Ensure().push_back(hero->hero_id);
        h.hero_lvs.Ensure().push_back(hero->level.value_or(1));
        h.ch_hero_ids.Ensure().push_back(hero->ch_hero_id);
      }
    });
    s.fight_capacity = PowerOf(heroes);
    for (const auto& hero : heroes) {
      const int32_t total = hero->attrs ? static_cast<int32_t>(hero->attrs->max_hp.value_or(1000)) : 1000;
      int32_t per = FULL_HP_PER;
      if (stronghold) {
        for (const Ref<heroHpPer>& hp : stronghold->hero_hps) {
          if (hp->ch_hero_id == hero->ch_hero_id) per = hp->hp_per;
        }
      }
      s.hero_hp_list.Ensure().push_back(Make<heroHp>([&](auto& h) {
        h.hero_id = hero->hero_id;
        h.total_hp = total;
        // Widened to 64 bits before multiplying, since total times a share in 1/10000 passes the
        // 32-bit range once total exceeds about 214,000. With total 1000 and a share of 6666 the
        // hero shows 666.
        h.cur_hp = static_cast<int32_t>(int64_t{total} * per / FULL_HP_PER);
        h.ch_hero_id = hero->ch_hero_id;
      }));
    }
  });
}

// The whole text must be a number that fits int32_t: "12" gives 12, while "12a", an empty text or
// an overflowing number gives nullopt, and the caller skips that entry.
Optional<int32_t> ItemIdOf(const Value& entry) {
  const std::string text = entry.ToString();
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

}  // namespace

HANDLE(C2B_GET_GANG_WAR_POINT_BOX_AWARD) {
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return Refuse(session, "the point chest outside a war");
  GuildWarStanding& standing = StandingIn(session, *war);
  // The points belong to the guild and the taken mark to the player, so members open the chest
  // independently of one another. Opening it does not lower war->points; chest_taken alone stops a
  // second opening in the cycle.
  if (war->points < GET_BOX_AWARD_MIN_POINT || standing.chest_taken) {
    return Refuse(session, Format("the point chest at {0} points", war->points.value()));
  }
  const auto row = FindSampleRow<entity::OneInfoBase>("OneInfoBase", [](const auto& r) { return r->id == kChestRow; });
  AccountChange change(session, AccountOf(session));
  if (row) {
    for (const Value& entry : row->values) {
      if (const Optional<int32_t> item = ItemIdOf(entry)) change.AddItem(*item, 1);
    }
  }
  standing.chest_taken = true;
  change.Send();
  session.Send(Make<B2C_GET_GANG_WAR_POINT_BOX_AWARD>([&](auto& r) { r.left_point = war->points; }));
  SendState(session);
}

HANDLE(C2B_GANG_SCORE_INFO_LIST) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<B2C_GANG_SCORE_INFO_LIST>([&](auto& r) {
    if (!war) return;
    // The player's own guild comes first, then the enemy. An id with no guild behind it is
    // skipped, so the list may hold one side only, and without a war it goes out empty.
    for (const int32_t gang_id : {war->gang_id.value(), war->enemy_id.value()}) {
      const Ref<Guild> guild = FindGuild(gang_id);
      if (!guild) continue;
      for (const auto& [key, score] : ScoresOf(*war, gang_id)) {
        r.score_list.Ensure().push_back(Make<memberScore>([&](auto& m) {
          m.appear = MemberAppear(session, key);
          m.score = score;
          m.gang_id = gang_id;
          m.gang_title = guild->data->title.value_or("");
        }));
      }
    }
  }));
}

HANDLE(C2B_FIGHT_RECORD_INFOS) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<B2C_FIGHT_RECORD_INFOS>([&](auto& r) {
    if (war) r.fight_info = war->fights;
  }));
}

HANDLE(C2M_GET_USED_HERO_LIST) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<M2C_GET_USED_HERO_LIST>([&](auto& r) {
    if (war) r.ch_hero_ids = StandingIn(session, *war).used_heroes;
  }));
}

HANDLE(C2M_GANG_WAR_START_PK) {
  const Ref<GuildWar> war = OwnWar(session);
  const int32_t id = request->occupy_id;
  if (!war || war->open == 0 || war->stage != GANG_WAR_STAGE_FOR_FIGHT) {
    return Refuse(session, Format("an attack on stronghold {0} outside the fight", id));
  }
  // Must come before the stronghold's type is tested, or one whose time down has already passed
  // would still be refused as fallen.
  Revive(*war);
  GuildWarStanding& standing = StandingIn(session, *war);
  const Ref<OccupyInfo> stronghold = FindStronghold(war->enemy_occupy, id);
  const std::string key = OwnKey(session);
  if (!stronghold) return Refuse(session, Format("an attack on stronghold {0}, no enemy's", id));
  if (standing.attacks <= 0) return Refuse(session, Format("an attack on stronghold {0} with no attack left", id));
  if (stronghold->type != GANG_WAR_PK_STATUS_DEFAULT) {
    return Refuse(session, Format("an attack on stronghold {0}, fallen or under attack", id));
  }
  // A lock holds back everyone but the player who set it, whose key matches pre_attack_uk.
  if (stronghold->pre_attack_status.value_or(0) == 1 && stronghold->pre_attack_uk != key) {
    return Refuse(session, Format("an attack on stronghold {0}, which another has locked", id));
  }
  // The only link between this start and its result: the finish finds the stronghold by this id.
  // No attack is spent yet.
  standing.attacking = id;
  stronghold->type = GANG_WAR_PK_STATUS_BE_ATTACKED;
  stronghold->attack_name = NickOf(key, session);
  const Account& account = AccountOf(session);
  StartModeFight(session, {.scene = kWarScene,
                           .mode = "GuildWar",
                           .line_up = HeroesFor(account, WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK),
                           .seed = TakeFightSeed(),
                           .send = [](Session& player, const FightSetUp& set_up) {
    // The entry first: leaving the town forgets a set-up that came before it, and the new scene's loading waits for
    // the set-up among the packets it holds back.
    SendEntry(player, kWarScene);
    player.Send(Make<M2C_GANG_WAR_FIGHT_INFO>([&](auto& r) { r.fight_info = set_up; }));
  }});
}

FIGHT_FINISH(GuildWar) {
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return;
  GuildWarStanding& standing = StandingIn(session, *war);
  const Ref<OccupyInfo> stronghold = FindStronghold(war->enemy_occupy, standing.attacking);
  // Cleared before the lookup's outcome is tested, so the id does not linger when the stronghold
  // is not found.
  standing.attacking = 0;
  if (!stronghold) return;
  const bool is_win = request->is_win;
  const std::string key = OwnKey(session);
  const Account& account = AccountOf(session);
  const Array<Ref<PackHero::HeroDetail>> heroes = HeroesFor(account, WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK);
  const Account* defender = FindPlayer(session, stronghold->occupy_uk.value());
  // A defender whom the server does not know has no account to read a line-up from, so that side
  // of the result lists no heroes.
  const Array<Ref<PackHero::HeroDetail>> defenders =
      defender ? HeroesFor(*defender, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE) : Array<Ref<PackHero::HeroDetail>>{};

  // The attack is spent here, won or lost; the start only checks that one is left.
  standing.attacks = standing.attacks - 1;
  for (const auto& hero : heroes) standing.used_heroes.Ensure().push_back(hero->ch_hero_id);
  // Opens the stronghold to attacks again, which is how a loss or a win that does not fell it
  // ends. A felling win overwrites this below.
  stronghold->type = GANG_WAR_PK_STATUS_DEFAULT;
  stronghold->attack_name = std::nullopt;
  // Only the attacker's own lock is released; one held under another key stays.
  if (stronghold->pre_attack_uk == key) {
    stronghold->pre_attack_status = 0;
    stronghold->pre_attack_name = std::nullopt;
    stronghold->pre_attack_uk = std::nullopt;
  }
  const int32_t score = is_win ? kWinScore : 0;
  const auto fight = NewFight(session, *war, key, war->gang_id, stronghold->occupy_uk.value(), war->enemy_id, score);
  fight->replay_id = SubjectOf<Fight>(session).replay_id;
  if (is_win) {
    war->score = war->score + score;
    war->points = war->points + kWinPoints;
    standing.score = standing.score + score;
    standing.points = standing.points + kWinPoints;
    // From 10000 the share goes to 6666, then 3332, and the third win would give -2, which the
    // clamp turns into the exact 0 that the test below looks for.
    for (const auto& hero : stronghold->hero_hps) hero->hp_per = std::max(0, hero->hp_per - kHitPer);
    // The first hero can speak for all, since each win takes the same share from every hero and
    // they start at full health together.
    if (!stronghold->hero_hps.empty() && (*stronghold->hero_hps)[0]->hp_per == 0) {
      stronghold->type = GANG_WAR_PK_STATUS_BE_DEAD;
      // A point in server time, not a length.
      stronghold->cd = ServerTimeSec() + kFallenSec;
      stronghold->killer_name = NickOf(key, session);
      // The current fight is not in war->fights yet, so the count covers earlier fellings only:
      // after two of them, this one gets 3.
      fight->kill_order = static_cast<int32_t>(std::ranges::count_if(war->fights, [](const Ref<GangWarFightInfo>& f) {
        return f->kill_order.has_value();
      })) + 1;
      // Tested after this stronghold is marked dead, so that it counts too. The fight records the
      // fallen guild before the side rises again.
      if (AllFallen(war->enemy_occupy)) {
        const Ref<Guild> enemy = FindGuild(war->enemy_id);
        fight->dead_gang_id = war->enemy_id;
        fight->dead_gang_title = enemy ? enemy->data->title.value_or("") : "";
        fight->gang_dead_num = 1;
        RebornIfFallen(*war, war->enemy_occupy, war->enemy_id);
      }
    }
  }
  // Added last, with its replay, kill order and fallen guild filled in, and for lost attacks as
  // well.
  war->fights.Ensure().push_back(fight);
  session.Send(Make<B2C_GANG_WAR_FIGHT_RESULT>([&](auto& r) {
    r.is_win = is_win;
    r.own_result = SideOf(session, nullptr, heroes, key);
    r.enemy_result = SideOf(session, stronghold.get(), defenders, stronghold->occupy_uk.value());
    r.get_score = score;
  }));
  SendState(session);
  session.Send(Make<M2C_GET_USED_HERO_LIST>([&](auto& r) { r.ch_hero_ids = standing.used_heroes; }));
}

}  // namespace dravik::sandbox::guild_war
