// The guild war's strongholds: a member's, built from the line-up set for the war's defence, the sample enemy's as the
// fight finds them, their fall and rise, their order, their views and the lock that keeps others off one.

#include "features/boss/world/world_boss_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/ch_equip.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/handlers/gang/gang_war.h"

namespace dravik::sandbox::guild_war {

// Builds and serves the strongholds that both sides of a war defend. StrongholdOf turns a member's
// defence heroes into a record with full health, which is then kept in the war's own or enemy
// list, and SeedEnemySide fills the enemy list with a scene already in progress when the fight
// starts. The handlers reach the war through OwnWar and find strongholds by id, since places in
// the list can be swapped. Fallen strongholds have no timer of their own: Revive raises those
// whose time is up when a handler calls it before showing them.
constexpr int32_t kSampleFallenSec = 300;
constexpr int32_t kHeroesPerStronghold = 5;
/// The roster's players who have felled, attack and hold the lock of the sample enemy's first strongholds.
constexpr std::string_view kSampleKiller = "sample-quill";
constexpr std::string_view kSampleAttacker = "sample-rowan";
constexpr std::string_view kSampleLocker = "sample-nessa";

const OtherPlayer* Sample(std::string_view key) { return FindOtherPlayer(key); }
// Falls back to the key itself when no player or character is found, so a fight record still has
// something to show as a name.
std::string NickOf(std::string_view key, Session& session) {
  const Account* player = FindPlayer(session, key);
  return player && player->character ? player->character->nick.value_or("") : std::string(key);
}

// A key without an account gets an appearance made from the key alone and completed by
// FillGuildAppear, so guild members who are not players can appear in fights and top lists.
Ref<PackCharacter::CharacterAppearBase> MemberAppear(Session& session, std::string_view key) {
  if (const Account* player = FindPlayer(session, key)) return AppearOf(*player);
  const auto appear = Make<PackCharacter::CharacterAppearBase>([&](auto& a) { a.uk = std::string(key); });
  FillGuildAppear(*appear, key);
  return appear;
}

// Starts from the line-up the player chose for the mode, or from the default set when none is
// chosen, then fills up with other heroes in account order. With three heroes in the line-up, the
// first two not among them join; an account with fewer than five in total yields what it has.
Array<Ref<PackHero::HeroDetail>> HeroesFor(const Account& account, int32_t mode) {
  const int32_t set = account.attack_zhenrong ? account.attack_zhenrong->Get(mode, 0) : 0;
  const auto lineup = FindLineup(account, set != 0 ? set : mode + 91);
  Array<Ref<PackHero::HeroDetail>> heroes = HeroesOf(account, lineup);
  for (const Ref<PackHero::HeroDetail>& hero : account.heroes) {
    if (heroes.size() >= kHeroesPerStronghold) break;
    // Heroes are compared by ch_hero_id, the id of the owned hero, so that one already in the
    // line-up is not added a second time.
    if (std::ranges::none_of(heroes, [&](const auto& taken) { return taken->ch_hero_id == hero->ch_hero_id; })) {
      heroes.push_back(hero);
    }
  }
  return heroes;
}

// Gives null for a key without a player or character, which callers must test before storing. The
// heroes and their power are taken once, at building, so a later change of line-up does not reach
// a stronghold that already stands.
Ref<OccupyInfo> StrongholdOf(Session& session, const Guild& guild, std::string_view key, int32_t id) {
  const Account* player = FindPlayer(session, key);
  if (!player || !player->character) return nullptr;
  const Array<Ref<PackHero::HeroDetail>> heroes = HeroesFor(*player, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE);
  return Make<OccupyInfo>([&](auto& o) {
    o.id = id;
    o.occupy_name = player->character->nick.value_or("");
    o.occupy_head_id = player->character->head_id.value_or(1);
    for (const auto& hero : heroes) {
      o.hero_hps.Ensure().push_back(Make<heroHpPer>([&](auto& h) {
        h.hero_id = hero->hero_id;
        h.hp_per = FULL_HP_PER;
        h.ch_hero_id = hero->ch_hero_id;
      }));
    }
    o.type = GANG_WAR_PK_STATUS_DEFAULT;
    o.cd = 0;
    o.online = Sample(key) ? 0 : 1;
    o.gang_id = guild.data->id;
    o.fc = PowerOf(heroes);
    o.gang_job = JobOf(guild, key);
    o.occupy_uk = std::string(key);
  });
}

// Uses up one id of the war's counter but neither stores the record nor adds its score to the war.
// The caller has to do both.
Ref<GangWarFightInfo> NewFight(Session& session, GuildWar& war, std::string_view attacker, int32_t attack_gang,
                               std::string_view defender, int32_t defend_gang, int32_t score) {
  return Make<GangWarFightInfo>([&](auto& f) {
    f.id = NextOf(war.next_fight_id);
    f.attack_name = NickOf(attacker, session);
    f.score = score;
    f.be_attack_name = NickOf(defender, session);
    f.attack_gang_id = attack_gang;
    f.be_attack_gang_id = defend_gang;
    f.attacker_appear = MemberAppear(session, attacker);
    f.defender_appear = MemberAppear(session, defender);
  });
}

void SeedEnemySide(Session& session, GuildWar& war, const Guild& own, const Guild& enemy) {
  const int32_t now = ServerTimeSec();
  Array<Ref<OccupyInfo>>& strongholds = war.enemy_occupy.Ensure();
  int32_t id = 100;
  for (const Ref<PackGang::GangMemberData>& member : enemy.data->arr_member) {
    // The id goes up for every member, even one who yields no stronghold, so the numbers start at
    // 101 and may have gaps. That keeps them apart from own strongholds, numbered from 1, as long
    // as a guild has at most 100 applicants.
    if (const auto stronghold = StrongholdOf(session, enemy, member->unique_key.value_or(""), ++id))
      strongholds.push_back(stronghold);
  }
  if (strongholds.size() >= 1) {
    OccupyInfo& fallen = *strongholds[0];
    fallen.type = GANG_WAR_PK_STATUS_BE_DEAD;
    // The end of the fall is a point in time, not a duration: seeded at 1000, the stronghold is
    // down until 1300, when the next Revive raises it.
    fallen.cd = now + kSampleFallenSec;
    fallen.killer_name = NickOf(kSampleKiller, session);
    // The health has to fall along with the status, because DetailOf works out the hits left from
    // the health and does not look at the status.
    for (const auto& hero : fallen.hero_hps) hero->hp_per = 0;
  }
  // The sizes are tested step by step, so a small enemy guild shows as much of the scene as it has
  // strongholds for.
  if (strongholds.size() >= 2) {
    strongholds[1]->type = GANG_WAR_PK_STATUS_BE_ATTACKED;
    strongholds[1]->attack_name = NickOf(kSampleAttacker, session);
  }
  if (strongholds.size() >= 3) {
    strongholds[2]->pre_attack_status = 1;
    strongholds[2]->pre_attack_name = NickOf(kSampleLocker, session);
    strongholds[2]->pre_attack_uk = std::string(kSampleLocker);
  }
  // What the sample's first day holds: a kill that wiped no guild out, a lost attack, and a guild wiped out before.
  const int32_t own_id = own.data->id;
  const int32_t enemy_id = enemy.data->id;
  Array<Ref<GangWarFightInfo>>& fights = war.fights.Ensure();
  if (!strongholds.empty()) {
    const auto kill =
        NewFight(session, war, kSampleKiller, own_id, strongholds[0]->occupy_uk.value(), enemy_id, kWinScore);
    kill->kill_order = 1;
    kill->dead_gang_id = 0;
    fights.push_back(kill);
  }
  // The attacker is the second member, hence the size of two. The test for null comes first
  // because a guild may have no member list.
  if (enemy.data->arr_member && enemy.data->arr_member.size() >= 2) {
    const std::string attacker = (*enemy.data->arr_member)[1]->unique_key.value_or("");
    // The lost attack scores 0 and the one that wiped the guild out scores kWinScore, so the same
    // attacker has one win's worth in ScoresOf.
    fights.push_back(NewFight(session, war, attacker, enemy_id, kSampleAttacker, own_id, 0));
    const auto wiped = NewFight(session, war, attacker, enemy_id, kSampleLocker, own_id, kWinScore);
    wiped->kill_order = 2;
    wiped->dead_gang_id = own_id;
    wiped->dead_gang_title = own.data->title.value_or("");
    wiped->gang_dead_num = 1;
    wiped->replay_id = "";
    fights.push_back(wiped);
    // Recording a fight does not touch the guild's total, so it is raised by hand to match the
    // fights listed. The own side's kill is matched in the same way below.
    war.enemy_score += kWinScore;
  }
  if (!strongholds.empty()) war.score += kWinScore;
}

// Works on both sides and can be called as often as needed: a stronghold that stands, or whose
// time has not come, is passed over.
void Revive(GuildWar& war) {
  const int32_t now = ServerTimeSec();
  for (auto* side : {&war.own_occupy, &war.enemy_occupy}) {
    for (const Ref<OccupyInfo>& stronghold : *side) {
      // The moment itself counts as over: with a cd of 1300 the stronghold is still down at 1299
      // and rises at 1300.
      if (stronghold->type != GANG_WAR_PK_STATUS_BE_DEAD || stronghold->cd > now) continue;
      stronghold->type = GANG_WAR_PK_STATUS_DEFAULT;
      stronghold->cd = 0;
      stronghold->killer_name = std::nullopt;
      for (const auto& hero : stronghold->hero_hps) hero->hp_per = FULL_HP_PER;
    }
  }
}

Ref<OccupyInfo> FindStronghold(const Repeated<OccupyInfo>& side, int32_t id) {
  for (const Ref<OccupyInfo>& stronghold : side) {
    if (stronghold->id == id) return stronghold;
  }
  return nullptr;
}

// Joins the stored stronghold with the owner's account as it is now: the health shares come from
// the war, the levels and maximum health from the heroes today. Without a player or hero, level 1
// and a total of 1000 stand in.
Ref<gangOccupyData> DetailOf(Session& session, const OccupyInfo& stronghold) {
  const Account* player = FindPlayer(session, stronghold.occupy_uk.value());
  return Make<gangOccupyData>([&](auto& d) {
    d.occupy_id = stronghold.id;
    d.appear = MemberAppear(session, stronghold.occupy_uk.value());
    d.heros = Make<PackWorldBoss::Heros>([&](auto& h) {
      for (const Ref<heroHpPer>& hp : stronghold.hero_hps) {
        const Ref<PackHero::HeroDetail> hero = player ? FindHero(*player, hp->ch_hero_id) : nullptr;
        h.hero_ids.Ensure().push_back(hp->hero_id);
        h.hero_lvs.Ensure().push_back(hero ? hero->level.value_or(1) : 1);
        h.ch_hero_ids.Ensure().push_back(hp->ch_hero_id);
      }
    });
    d.fight_capacity = stronghold.fc;
    d.join_gang_time = 0;
    for (const Ref<heroHpPer>& hp : stronghold.hero_hps) {
      const Ref<PackHero::HeroDetail> hero = player ? FindHero(*player, hp->ch_hero_id) : nullptr;
      const int32_t total = hero && hero->attrs ? static_cast<int32_t>(hero->attrs->max_hp.value_or(1000)) : 1000;
      d.hero_hp_list.Ensure().push_back(Make<heroHp>([&](auto& h) {
        h.hero_id = hp->hero_id;
        h.total_hp = total;
        // Multiplying before dividing keeps the fraction, and 64 bits keep the product from
        // overflowing. A total of 2000 at half of FULL_HP_PER gives 1000, where dividing first
        // would give 0.
        h.cur_hp = static_cast<int32_t>(int64_t{total} * hp->hp_per / FULL_HP_PER);
        h.ch_hero_id = hp->ch_hero_id;
      }));
    }
    d.gang_job = static_cast<uint8_t>(stronghold.gang_job.value());
    d.online = stronghold.online;
    d.gang_id = stronghold.gang_id;
    // The first hero's share stands for the whole stronghold, and one without heroes counts as
    // having none left.
    const int32_t hp = stronghold.hero_hps.empty() ? 0 : (*stronghold.hero_hps)[0]->hp_per.value();
    // Divides rounding up, so a remainder still costs a full hit: a health of kHitPer + 1 needs 2
    // hits, exactly kHitPer needs 1, and 0 needs none.
    const int32_t hits_left = (hp + kHitPer - 1) / kHitPer;
    d.left_num = hits_left;
    d.left_attack_score = hits_left * kWinScore;
    d.kill_score = GANG_WAR_OCCUPY_SCORE;
  });
}

// An empty side does not count as fallen. The test is needed because all_of is true for an empty
// range, and a side without strongholds would be reported as reborn.
bool AllFallen(const Repeated<OccupyInfo>& side) {
  return !side.empty() && std::ranges::all_of(side, [](const Ref<OccupyInfo>& stronghold) {
    return stronghold->type == GANG_WAR_PK_STATUS_BE_DEAD;
  });
}

// Raises the whole side at once without waiting for the cd of each stronghold, which is where it
// differs from Revive. The guild's id is noted so that the next stronghold list can announce it.
void RebornIfFallen(GuildWar& war, Repeated<OccupyInfo>& side, int32_t gang_id) {
  if (!AllFallen(side)) return;
  for (const Ref<OccupyInfo>& stronghold : side) {
    stronghold->type = GANG_WAR_PK_STATUS_DEFAULT;
    stronghold->cd = 0;
    stronghold->killer_name = std::nullopt;
    for (const auto& hero : stronghold->hero_hps) hero->hp_per = FULL_HP_PER;
  }
  war.reborn_gang_id = gang_id;
}

HANDLE(C2B_GANG_WAR_OCCUPY_INFO) {
  const Ref<GuildWar> war = OwnWar(session);
  if (war) Revive(*war);
  session.Send(Make<B2C_GANG_WAR_OCCUPY_INFO>([&](auto& r) {
    r.attack_num = war ? StandingIn(session, *war).attacks.value() : 0;
    if (!war) return;
    r.own_occupy = war->own_occupy;
    // While applications run, the enemy's strongholds are left out of the answer, just as StateOf
    // leaves out the enemy guild.
    if (war->stage != GANG_WAR_STAGE_FOR_APPLY) r.enemy_occupy = war->enemy_occupy;
    r.fight_info = war->fights;
    if (war->reborn_gang_id != 0) r.reborn_gang_id = war->reborn_gang_id;
  }));
  // The rebirth is announced once: the mark is cleared after the answer that carried it. The mark
  // sits on the shared war, so it is gone for the other members too.
  if (war) war->reborn_gang_id = 0;
}

HANDLE(C2B_GANG_WAR_CHANGE_OCCUPY) {
  const Ref<GuildWar> war = OwnWar(session);
  // The two own strongholds trade places in the guild's order.
  const auto at = [&](int32_t id) {
    // A missing war and an unknown id both give -1, so the single test below covers every case
    // before the list is dereferenced.
    if (!war || !war->own_occupy) return -1;
    for (int place = 0; place < war->own_occupy->size(); ++place) {
      if ((*war->own_occupy)[place]->id == id) return place;
    }
    return -1;
  };
  const int own = at(request->own_id);
  const int target = at(request->target_id);
  const auto ids = [&](auto& r) {
    r.own_id = request->own_id;
    r.target_id = request->target_id;
  };
  if (own < 0 || target < 0) {
    return Refuse<B2C_GANG_WAR_CHANGE_OCCUPY>(
        session, ErrorRow::NotOwnStrongholds,
        Format("a swap of strongholds {0} and {1}", request->own_id, request->target_id), ids);
  }
  Array<Ref<OccupyInfo>>& side = *war->own_occupy;
  // The reference is held in a local because the next line overwrites its place. The strongholds
  // keep their ids and change just their order; naming the same one twice leaves the list as it
  // was.
  const Ref<OccupyInfo> moved = side[own];
  side[own] = side[target];
  side[target] = moved;
  session.Send(Make<B2C_GANG_WAR_CHANGE_OCCUPY>([&](auto& r) {
    r.error_id = 0;
    ids(r);
  }));
}

HANDLE(C2B_GANG_WAR_VIEW_OCCUPY) {
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return Refuse(session, Format("a view of stronghold {0} outside a war", request->occupy_id));
  Revive(*war);
  // Whatever guild id is not the player's own is taken to mean the enemy side.
  const Ref<OccupyInfo> stronghold = request->gang_id == war->gang_id
                                         ? FindStronghold(war->own_occupy, request->occupy_id)
                                         : FindStronghold(war->enemy_occupy, request->occupy_id);
  if (!stronghold) return Refuse(session, Format("a view of stronghold {0}, which the war lacks", request->occupy_id));
  session.Send(Make<B2C_GANG_WAR_VIEW_OCCUPY>([&](auto& r) { r.occupy_data = DetailOf(session, *stronghold); }));
}

HANDLE(C2B_GET_MY_GANG_OCCUPY_LIST) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<B2C_GET_OWN_GANG_OCCUPY_LIST>([&](auto& r) {
    // Without a war the player still gets an answer, with no strongholds in it.
    if (!war) return;
    for (const Ref<OccupyInfo>& stronghold : war->own_occupy) {
      r.occupy_datas.Ensure().push_back(DetailOf(session, *stronghold));
    }
  }));
}

HANDLE(C2B_SET_PRE_ATTACK_LOCK) {
  const Ref<GuildWar> war = OwnWar(session);
  const Ref<OccupyInfo> stronghold = war ? FindStronghold(war->enemy_occupy, request->occupy_id) : nullptr;
  if (!stronghold)
    return Refuse(session, Format("the lock of stronghold {0}, which the war lacks", request->occupy_id));
  const std::string key = OwnKey(session);
  // The holder is told by key and not by name. A player who already holds the lock is not counted
  // as another, so taking it again succeeds and writes the same values.
  const bool held_by_other = stronghold->pre_attack_status.value_or(0) == 1 && stronghold->pre_attack_uk != key;
  if (request->oper_type == PRE_ATTACK_LOCK_ADD) {
    if (held_by_other)
      return Refuse(session, Format("the lock of stronghold {0}, which another holds", request->occupy_id));
    stronghold->pre_attack_status = 1;
    stronghold->pre_attack_name = NickOf(key, session);
    stronghold->pre_attack_uk = key;
  } else if (!held_by_other) {
    stronghold->pre_attack_status = 0;
    stronghold->pre_attack_name = std::nullopt;
    stronghold->pre_attack_uk = std::nullopt;
  }
  session.Send(Echo<B2C_SET_PRE_ATTACK_LOCK>(request));
}

}  // namespace dravik::sandbox::guild_war
