// The guild's island expeditions: the player's islands and teams, the heroes the player lends and the log of their
// uses, the heroes that the roster lends, and the board of lent heroes. A team set out finishes at its task's time; a
// lent hero on the team makes the result perfect. The lent heroes' log and counts are the sample's stand-ins.

#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/hero.h"
#include "features/hero/hero_messages.h"
#include "features/island/island_messages.h"
#include "features/island/island_task_tally.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackIslandExplore;
using namespace IslandExploreDefs;

namespace {

// A team's state runs from locked to idle by the unlock, to exploring when it sets out, to
// finished once its time is past, and back to idle when the reward is fetched.
constexpr int32_t kLocked = 0;
constexpr int32_t kIdle = 1;
constexpr int32_t kExploring = 2;
constexpr int32_t kFinished = 3;
constexpr int32_t kMaxLent = 5;
// Places 0 to 2 hold the player's own heroes and place 3 the lent one. An expedition with more
// than three members therefore has a lent hero, and the handlers test for it that way.
constexpr int32_t kOwnPlaces = 3;
constexpr int32_t kPointsPerReward = 30;
/// The roster's heroes on offer, from each sample player.
constexpr int kOfferedEach = 2;
// Seconds of rest, counted from the seeding, for the one sample hero that starts out resting.
constexpr int32_t kBusyOffered = 3700;

/// A team's expedition while it is out and until its reward is fetched.
struct Expedition : IPBData {
  RECORD(Expedition);
  FIELD(1, Required<int32_t>, team_id);
  FIELD(2, Required<int32_t>, island_id);
  FIELD(3, Required<int32_t>, task_id);
  // Kept in the order of the request: own heroes first, the lent one last.
  FIELD(4, Repeated<TeamMember>, members);
  // Worked out once when the team sets out and only shown afterwards. The size of the team decides
  // whether the result is perfect, not this number.
  FIELD(5, Required<int32_t>, perfect_percent);
  FIELD(6, Required<int32_t>, like);
};

/// A hero of the roster taken on an expedition, resting until `until`.
struct Borrowed : IPBData {
  RECORD(Borrowed);
  FIELD(1, Required<std::string>, unique_key);
  FIELD(2, Required<int32_t>, ch_hero_id);
  // Server time in seconds. An entry may stay here after its time has passed, so a reader has to
  // compare it with the present time.
  FIELD(3, Required<int32_t>, until);
};

// The island state of one session. The handlers reach it through SubjectOf and change its rows in
// place, so the lists sent to the client show the change without being copied back.
struct Expeditions : IPBData {
  RECORD(Expeditions);
  FIELD(1, Repeated<IslandList>, islands);
  FIELD(2, Repeated<TeamList>, teams);
  // Grows by 30 with each fetched reward. Unlocking a team compares against it and takes nothing
  // away.
  FIELD(3, Required<int32_t>, explore_point);
  FIELD(4, Repeated<Expedition>, expeditions);
  // Holds ch_hero_id values. The handler that replaces the list keeps it to five at most, each
  // held by the player and none twice.
  FIELD(5, Repeated<int32_t>, lent);  ///< The player's heroes lent to others.
  FIELD(6, Repeated<HelpLog>, log);   ///< Oldest first.
  FIELD(7, Repeated<Borrowed>, borrowed);
  FIELD(8, Required<int32_t>, next_log_id);

  static void Seed(Session& session, Expeditions& expeditions);
};

// A team_id of 0 means that no team is on the island, and an unlock of 1 means that it is open.
Ref<IslandList> IslandOf(int32_t island_id, int32_t unlock, int32_t team_id, int32_t task_id) {
  return Make<IslandList>([&](auto& i) {
    i.island_id = island_id;
    i.unlock = unlock;
    i.team_id = team_id;
    i.task_id = task_id;
  });
}

Ref<TeamList> TeamOf(int32_t team_id, int32_t state) {
  return Make<TeamList>([&](auto& t) {
    t.team_id = team_id;
    t.state = state;
    t.hero_id = 0;
    t.explore_expire_time = 0;
    // The list has to exist even when empty, since the seeding appends heroes to it directly.
    t.ch_hero_id_list = Array<int32_t>();
  });
}

Ref<entity::HeroBase> HeroRow(int32_t hero_id) {
  return FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == hero_id; });
}

Ref<entity::IslandExploreTask> TaskRow(int32_t task_id) {
  return FindSampleRow<entity::IslandExploreTask>("IslandExploreTask",
                                                  [&](const auto& row) { return row->id == task_id; });
}

/// The island's first task, or the one after `task_id` in the table, round again.
int32_t NextTask(int32_t island_id, int32_t task_id = 0) {
  // The order of the rows in the table is the order in which an island's tasks come up. With three
  // tasks, the one at index 2 leads to (2 + 1) % 3 = 0, the first again.
  const auto tasks = SampleRows<entity::IslandExploreTask>("IslandExploreTask").Where([&](const auto& row) {
    return row->island_id == island_id;
  });
  // Guards the tasks[0] below. An island left with task 0 can take no team unless the table has a
  // row of that id, because setting out needs the task's row.
  if (tasks.empty()) return 0;
  for (int i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->id == task_id) return tasks[(i + 1) % tasks.size()]->id;
  }
  // Reached for the default of 0 and for an id that is not among this island's tasks.
  return tasks[0]->id;
}

void SeedExpeditions(Session& session, Expeditions& e) {
  const int32_t now = ServerTimeSec();
  e.islands = Repeated<IslandList>::Make();
  for (const auto& base : SampleRows<entity::IslandExploreBase>("IslandExploreBase")) {
    // An island without a stage to pass is open from the start. The others stay shut until MoveOn
    // finds their stage passed.
    e.islands->push_back(IslandOf(base->island_id, base->tollgate_id == 0 ? 1 : 0, 0, NextTask(base->island_id)));
  }
  e.teams = Repeated<TeamList>::Make();
  e.teams->push_back(TeamOf(1, kIdle));
  // Team 2 is made locked like the rest and is turned into a finished team further down, without
  // passing through the unlock.
  for (int32_t id = 2; id <= 5; ++id) e.teams->push_back(TeamOf(id, kLocked));
  e.explore_point = 80;
  e.expeditions = Repeated<Expedition>::Make();
  e.borrowed = Repeated<Borrowed>::Make();
  e.lent = Array<int32_t>{1, 7};
  e.log = Repeated<HelpLog>::Make();
  const auto use = [&](int32_t ch_hero_id, const char* by, int32_t ago, int32_t award) {
    const auto hero = FindHero(AccountOf(session), ch_hero_id);
    e.log->push_back(Make<HelpLog>([&](auto& l) {
      l.hero_id = hero ? *hero->hero_id : 0;
      l.help_name = by;
      l.award = award;
      // The size is read before the entry is appended, so the first entry gets 1 and the second 2.
      l.log_id = e.log->size() + 1;
      l.help_time = now - ago;
    }));
  };
  // Six hours are 21600 s. This entry's award counts as fetched, while the next one is still to be
  // fetched through C2B_GET_HELP_LOG_AWARD.
  use(1, "Aldric Fenn", 6 * 3600, ISLAND_EXPLOR_GET_HELP_AWARD);
  // A use of 10200 s ago leaves its hero resting for another 600.
  use(7, "Brisa Vale", ISLAND_EXPLORE_HERO_CD_TIME - 600, ISLAND_EXPLOR_NOT_HELP_AWARD);
  e.next_log_id = e.log->size() + 1;
  // Team 2 came back from 10111 with a lent hero of the roster.
  const OtherPlayer& lender = OtherPlayers()[0];
  const auto& own = *AccountOf(session).heroes;
  const auto& theirs = *lender.account.heroes;
  auto members = Repeated<TeamMember>::Make();
  // Counts on the sample account holding at least three heroes, and on the lender holding at least
  // two for the rows below.
  for (int i = 0; i < kOwnPlaces; ++i) {
    members->push_back(Make<TeamMember>([&](auto& m) {
      m.hero_id = own[i]->hero_id;
      m.ch_hero_id = own[i]->ch_hero_id;
      m.is_help = ISLAND_EXPLOR_HERO_NOT_HELP;
    }));
  }
  // The fourth member makes four against kOwnPlaces of three, so this expedition ends in the
  // perfect award.
  members->push_back(Make<TeamMember>([&](auto& m) {
    m.hero_id = theirs[1]->hero_id;
    m.ch_hero_id = theirs[1]->ch_hero_id;
    m.is_help = ISLAND_EXPLOR_HERO_SET_HELP;
    m.unique_key = lender.Key();
  }));
  // Teams were appended in order of id, so index 1 is team 2.
  const Ref<TeamList> back = e.teams[1];
  back->state = kFinished;
  back->hero_id = own[0]->hero_id;
  back->explore_expire_time = now;
  // Only the player's own heroes go on the team's list. The lent hero is found in the expedition's
  // members alone.
  for (int i = 0; i < kOwnPlaces; ++i) back->ch_hero_id_list->push_back(own[i]->ch_hero_id);
  // The island stays taken until the reward is fetched, so no other team can be sent there
  // meanwhile.
  e.islands[0]->team_id = back->team_id;
  e.expeditions->push_back(Make<Expedition>([&](auto& x) {
    x.team_id = back->team_id;
    x.island_id = e.islands[0]->island_id;
    x.task_id = e.islands[0]->task_id;
    x.members = members;
    x.perfect_percent = 86;
    x.like = 0;
  }));
  // One hero of the roster rests from an expedition of another player.
  e.borrowed->push_back(Make<Borrowed>([&](auto& b) {
    // This is the lender's first hero, while team 2 took the second. The second gets no entry
    // here, so it can be borrowed again at once.
    b.unique_key = lender.Key();
    b.ch_hero_id = theirs[0]->ch_hero_id;
    b.until = now + kBusyOffered;
  }));
}

void Expeditions::Seed(Session& session, Expeditions& expeditions) { SeedExpeditions(session, expeditions); }

// Gives the row held in the list, or null for an unknown id. Handlers write the team's new state
// through the result.
Ref<TeamList> FindTeam(Expeditions& e, int32_t team_id) {
  return e.teams->Find([&](const auto& t) { return t->team_id == team_id; });
}

Ref<IslandList> FindIsland(Expeditions& e, int32_t island_id) {
  return e.islands->Find([&](const auto& i) { return i->island_id == island_id; });
}

// A team has one expedition at most: it must be idle to set out, and it turns idle again in the
// same handler that removes the expedition.
Ref<Expedition> ExpeditionOf(Expeditions& e, int32_t team_id) {
  return e.expeditions->Find([&](const auto& x) { return x->team_id == team_id; });
}

// The owner's key and the ch_hero_id are matched together, as the id alone does not tell whose
// hero it is. The result is 0 without an entry, and it may also be a time already past.
int32_t BusyUntil(const Expeditions& e, std::string_view key, int32_t ch_hero_id) {
  const auto found =
      e.borrowed->Find([&](const auto& b) { return *b->unique_key == key && b->ch_hero_id == ch_hero_id; });
  return found ? *found->until : 0;
}

/// Opens the islands whose stage is passed, and brings back the teams past their time.
void MoveOn(Session& session, Expeditions& e) {
  const int32_t passed = SubjectOf<Campaign>(session).pass_tollgate_id;
  for (const auto& base : SampleRows<entity::IslandExploreBase>("IslandExploreBase")) {
    const auto island = FindIsland(e, base->island_id);
    // Stages are compared by id, so a pass of a later stage opens the islands of all lower ids
    // too. An open island is not shut again here.
    if (island && island->unlock == 0 && base->tollgate_id <= passed) island->unlock = 1;
  }
  for (const auto& team : e.teams) {
    // No timer ends an expedition. The state changes only when a request comes through here, so
    // handlers that depend on a finished team or an opened island call MoveOn first. A team due
    // exactly now counts as finished.
    if (team->state == kExploring && team->explore_expire_time <= ServerTimeSec()) team->state = kFinished;
  }
}

void SendIslands(Session& session) {
  Expeditions& e = SubjectOf<Expeditions>(session);
  // Comes before the lists are sent, or the client could be shown a team still out after its time.
  MoveOn(session, e);
  session.Send(Make<M2C_GET_ISLAND_LIST_INFO>([&](auto& r) {
    r.island_list = e.islands;
    r.team_list = e.teams;
    r.explore_point = e.explore_point;
  }));
}

/// A hero with its owner, as the lists of heroes on offer and of a team show it.
Ref<HelpHeroDetail> DetailOf(const Account& owner, const Ref<PackHero::HeroDetail>& hero, int32_t is_help) {
  return Make<HelpHeroDetail>([&](auto& d) {
    // The detail's next_use_time is left for the caller, as only the list of heroes on offer sets
    // it.
    d.datail_base = hero;
    d.name = owner.character ? owner.character->nick.value_or("") : "";
    d.unique_key = owner.character ? owner.character->unique_key.value_or("") : "";
    d.is_help = is_help;
  });
}

/// The team's chance of a perfect result, counted as the task window counts it.
int32_t PerfectPercent(Session& session, const entity::IslandExploreTask& task, const Repeated<TeamMember>& members) {
  // Places without a member keep their default value, and members beyond the fourth are not
  // counted.
  std::array<IslandPlace, 4> places;
  for (int i = 0; i < members.size() && i < 4; ++i) {
    const auto& m = members[i];
    // A lent member's hero is looked up in its owner's account and an own one in the session's.
    // Where neither lookup finds the hero, its level counts as 0.
    const Account* owner = m->is_help == 1 ? FindPlayer(session, m->unique_key.value_or("")) : &AccountOf(session);
    const auto hero = owner ? FindHero(*owner, m->ch_hero_id) : nullptr;
    places[i] = {.base = HeroRow(m->hero_id), .level = hero ? hero->level.value_or(0) : 0};
  }
  return TallyIslandTask(task, places).percent;
}

}  // namespace

HANDLE(C2M_GET_ISLAND_LIST_INFO) { SendIslands(session); }

HANDLE(C2M_UNLOCK_ISLAND_TEAM) {
  const auto of_team = [&](auto& r) { r.team_id = request->team_id; };  // The client reads the error with the team.
  Expeditions& e = SubjectOf<Expeditions>(session);
  const auto team = FindTeam(e, request->team_id);
  const auto row = FindSampleRow<entity::IslandExploreTeam>("IslandExploreTeam",
                                                            [&](const auto& t) { return t->id == request->team_id; });
  if (!team || !row || team->state != kLocked) {
    return Refuse<M2C_UNLOCK_ISLAND_TEAM>(session, ErrorRow::IslandTeamNotLocked, "the unlock of an open team",
                                          of_team);
  }
  // The row's type picks the condition: a card for one kind, points for another. A team of any
  // other type opens without one.
  if (row->type == ISLAND_TEAM_ID_FOR_PLUS && !HoldsPlusCard(StoreOf(session))) {
    return Refuse<M2C_UNLOCK_ISLAND_TEAM>(session, ErrorRow::PlusCardOnly, "a month card's team without the card",
                                          of_team);
  }
  if (row->type == ISLAND_TEAM_ID_FOR_POINT && e.explore_point < row->points) {
    return Refuse<M2C_UNLOCK_ISLAND_TEAM>(session, ErrorRow::TooFewExplorePoints, "a team beyond the points", of_team);
  }
  team->state = kIdle;
  session.Send(Make<M2C_UNLOCK_ISLAND_TEAM>([&](auto& r) {
    r.error_id = 0;
    r.team_id = team->team_id;
  }));
}

HANDLE(C2B_HELP_HERO_LIST) {
  const Expeditions& e = SubjectOf<Expeditions>(session);
  auto offered = Repeated<HelpHeroDetail>::Make();
  for (const OtherPlayer& player : OtherPlayers()) {
    int taken = 0;
    for (const auto& hero : player.account.heroes) {
      // The count is compared before it is raised, so the heroes at 0 and 1 pass and the third
      // ends the loop for this player.
      if (taken++ == kOfferedEach) break;
      const auto detail = DetailOf(player.account, hero, ISLAND_EXPLOR_HERO_SET_HELP);
      // Set only for a hero with an entry. The time may already be past, which means that the hero
      // is free again.
      if (const int32_t until = BusyUntil(e, player.Key(), hero->ch_hero_id); until > 0) detail->next_use_time = until;
      offered->push_back(detail);
    }
  }
  session.Send(Make<B2C_HELP_HERO_LIST>([&](auto& r) { r.data = offered; }));
}

HANDLE(C2M_SET_TEAM_ZHENGRONG) {
  Expeditions& e = SubjectOf<Expeditions>(session);
  // Lets an island whose stage was just passed count as open in the checks below. All of those
  // checks come before the first change, so a refusal leaves teams, islands and borrowed heroes as
  // MoveOn left them.
  MoveOn(session, e);
  const Account& account = AccountOf(session);
  const auto team = FindTeam(e, request->team_id);
  const auto island = FindIsland(e, request->island_id);
  const auto task = island ? TaskRow(island->task_id) : nullptr;
  if (!team || team->state != kIdle) {
    return Refuse<M2C_SET_TEAM_ZHENGRONG>(session, ErrorRow::IslandTeamNotIdle, "a team that is not idle");
  }
  if (!island || island->unlock != 1 || island->team_id != 0 || !task) {
    return Refuse<M2C_SET_TEAM_ZHENGRONG>(session, ErrorRow::IslandNotFree, "an island that is not free");
  }
  const auto& members = request->team_member;
  Array<int32_t> busy;
  for (const auto& other : e.teams) {
    // Heroes of a finished team remain busy until its reward is fetched, because that is when the
    // team's list is emptied.
    if (other->state == kExploring || other->state == kFinished) busy.Append(other->ch_hero_id_list.Copy());
  }
  Array<int32_t> own;
  for (int i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    if (i < kOwnPlaces) {
      // An own place takes a hero that the player holds, that is on no other team still out or
      // unfetched, and that was not named in an earlier place of this request.
      if (m->is_help != 0 || !FindHero(account, m->ch_hero_id) || busy.Contains(m->ch_hero_id) ||
          own.Contains(m->ch_hero_id)) {
        return Refuse<M2C_SET_TEAM_ZHENGRONG>(session, ErrorRow::IslandHeroNotFree, "a hero that cannot go");
      }
      own.push_back(m->ch_hero_id);
      continue;
    }
    const std::string key = m->unique_key.value_or("");
    const OtherPlayer* lender = FindOtherPlayer(key);
    // Only index 3 can hold a lent hero. A fifth member, at index 4, is refused whatever it is.
    if (i > kOwnPlaces || m->is_help != 1 || !lender || !FindHero(lender->account, m->ch_hero_id)) {
      return Refuse<M2C_SET_TEAM_ZHENGRONG>(session, ErrorRow::IslandHeroNotFree, "a lent hero not on offer");
    }
    // An entry whose time equals the present one no longer blocks the hero.
    if (BusyUntil(e, key, m->ch_hero_id) > ServerTimeSec()) {
      return Refuse<M2C_SET_TEAM_ZHENGRONG>(session, ErrorRow::LentHeroResting, "a lent hero that rests");
    }
  }
  // The loop accepts a short or empty request, so the count is checked here. It also ensures that
  // members[0] exists below.
  if (own.size() < kOwnPlaces) {
    return Refuse<M2C_SET_TEAM_ZHENGRONG>(session, ErrorRow::IslandHeroNotFree, "a team of fewer than three");
  }
  const int32_t now = ServerTimeSec();
  team->state = kExploring;
  team->hero_id = members[0]->hero_id;
  team->explore_expire_time = now + task->time;
  team->ch_hero_id_list = own;
  // Marks the island as taken. The mark is cleared together with the team when the reward is
  // fetched.
  island->team_id = team->team_id;
  e.expeditions->push_back(Make<Expedition>([&](auto& x) {
    x.team_id = team->team_id;
    x.island_id = island->island_id;
    x.task_id = task->id;
    x.members = members;
    x.perfect_percent = PerfectPercent(session, *task, members);
    x.like = 0;
  }));
  if (members.size() > kOwnPlaces) {
    const auto& lent = members[kOwnPlaces];
    const std::string key = lent->unique_key.value_or("");
    // Drops the hero's old entries, whose time is past by now, so that BusyUntil can find only the
    // new one. The loop ends when the search gives null.
    while (const auto rested = e.borrowed->Find(
               [&](const auto& b) { return *b->unique_key == key && b->ch_hero_id == lent->ch_hero_id; })) {
      e.borrowed->Remove(rested);
    }
    e.borrowed->push_back(Make<Borrowed>([&](auto& b) {
      b.unique_key = lent->unique_key.value_or("");
      b.ch_hero_id = lent->ch_hero_id;
      // The rest is counted from setting out, not from the team's return.
      b.until = now + ISLAND_EXPLORE_HERO_CD_TIME;
    }));
  }
  session.Send(Make<M2C_SET_TEAM_ZHENGRONG>([&](auto& r) { r.error_id = 0; }));
  // Follows the reply so that the client gets the team as exploring and the island as taken.
  SendIslands(session);
}

HANDLE(C2M_FINISH_ISLAND_EXPLORE) {
  Expeditions& e = SubjectOf<Expeditions>(session);
  MoveOn(session, e);
  const auto team = FindTeam(e, request->team_id);
  const auto expedition = ExpeditionOf(e, request->team_id);
  const auto task = expedition ? TaskRow(expedition->task_id) : nullptr;
  // Showing the result changes neither the team nor the expedition, so it can be asked for
  // repeatedly until the reward is fetched.
  if (!team || team->state != kFinished || !task) return Refuse(session, "the result of a team still out");
  const bool perfect = expedition->members.size() > kOwnPlaces;
  auto heroes = Repeated<HelpHeroDetail>::Make();
  for (const auto& m : expedition->members) {
    const Account* owner = m->is_help == 1 ? FindPlayer(session, m->unique_key.value_or("")) : &AccountOf(session);
    const auto hero = owner ? FindHero(*owner, m->ch_hero_id) : nullptr;
    if (hero) heroes->push_back(DetailOf(*owner, hero, m->is_help));
  }
  auto equips = Repeated<rewardEquip>::Make();
  // Each entry of the award is a pair: the item's id, then its number.
  for (const Value& pair : perfect ? task->perfect_award : task->common_award) {
    equips->push_back(Make<rewardEquip>([&](auto& q) {
      q.equip_id = pair[0].To<int32_t>();
      q.equip_num = pair[1].To<int32_t>();
    }));
  }
  session.Send(Make<M2C_FINISH_ISLAND_EXPLORE>([&](auto& r) {
    r.island_id = expedition->island_id;
    r.team_id = team->team_id;
    r.award_type = perfect ? ISLAND_AWARD_ID_FOR_PERFECT : ISLAND_AWARD_ID_FOR_NORMAL;
    r.hero_datail = heroes;
    r.like = expedition->like;
    r.perfect_percent = expedition->perfect_percent;
    r.award_equip = equips;
  }));
}

HANDLE(C2M_FINISH_ISLAND_EXPLORE_AWARD) {
  Expeditions& e = SubjectOf<Expeditions>(session);
  MoveOn(session, e);
  const auto team = FindTeam(e, request->team_id);
  const auto expedition = ExpeditionOf(e, request->team_id);
  const auto task = expedition ? TaskRow(expedition->task_id) : nullptr;
  // This also turns away a second fetch, since the first one leaves the team idle and removes its
  // expedition.
  if (!team || team->state != kFinished || !task) {
    return Refuse<M2C_FINISH_ISLAND_EXPLORE_AWARD>(session, ErrorRow::NoExpeditionReward, "the reward of no result");
  }
  AccountChange change(session, AccountOf(session));
  // Uses the same test on the number of members as the result shown before, so the items given
  // match those that were listed.
  change.AddItems(expedition->members.size() > kOwnPlaces ? task->perfect_award : task->common_award);
  change.Send();
  e.explore_point = e.explore_point + kPointsPerReward;
  // Puts the team back to the blank values that TeamOf gives, which frees its heroes for the next
  // expedition.
  team->state = kIdle;
  team->hero_id = 0;
  team->explore_expire_time = 0;
  team->ch_hero_id_list = Array<int32_t>();
  if (const auto island = FindIsland(e, expedition->island_id)) {
    island->team_id = 0;
    // Moves the island on to its following task, so the same task comes back only after the others
    // of that island.
    island->task_id = NextTask(island->island_id, island->task_id);
  }
  // Done after the island has been looked up through the expedition. Leaving it in the list would
  // give the team two expeditions on its next trip.
  e.expeditions->Remove(expedition);
  session.Send(Make<M2C_FINISH_ISLAND_EXPLORE_AWARD>([&](auto& r) { r.error_id = 0; }));
  SendIslands(session);
}

HANDLE(C2M_GIVE_A_LIKE) {
  const auto of_team = [&](auto& r) { r.team_id = request->team_id; };
  Expeditions& e = SubjectOf<Expeditions>(session);
  const auto expedition = ExpeditionOf(e, request->team_id);
  // One test covers a team without an expedition, one without a lent hero, and a like already
  // given. The like goes away with the expedition, so the team's next one starts at 0.
  if (!expedition || expedition->members.size() <= kOwnPlaces || expedition->like == 1) {
    return Refuse<M2C_GIVE_A_LIKE>(session, ErrorRow::AlreadyLiked, "a like of no lent hero, or a second", of_team);
  }
  expedition->like = 1;
  session.Send(Make<M2C_GIVE_A_LIKE>([&](auto& r) {
    r.error_id = 0;
    r.team_id = request->team_id;
  }));
}

HANDLE(C2M_GET_HELP_TEAM_INFO) {
  session.Send(Make<M2C_GET_HELP_TEAM_INFO>([&](auto& r) { r.ch_hero_ids = SubjectOf<Expeditions>(session).lent; }));
}

HANDLE(C2M_SET_HELP_TEAM_ZHENGRONG) {
  Expeditions& e = SubjectOf<Expeditions>(session);
  const auto lent = [&](auto& r) { r.ch_hero_ids = e.lent; };  // The client keeps the list it had.
  const Array<int32_t> wanted = request->ch_hero_ids.Copy();
  if (wanted.size() > kMaxLent)
    return Refuse<M2C_SET_HELP_TEAM_ZHENGRONG>(session, ErrorRow::TooManyLentHeroes, "a sixth lent hero", lent);
  for (int i = 0; i < wanted.size(); ++i) {
    // IndexOf gives the first position of an id, so a repeat shows up as a mismatch: in 7, 1, 7
    // the last one is at index 2 but is found at 0.
    if (!FindHero(AccountOf(session), wanted[i]) || wanted.IndexOf(wanted[i]) != i) {
      return Refuse<M2C_SET_HELP_TEAM_ZHENGRONG>(session, ErrorRow::IslandHeroNotFree, "the lending of a hero not held",
                                                 lent);
    }
  }
  // Replaces the whole list at once, after every id has passed. An empty request is accepted and
  // ends all lending.
  e.lent = wanted;
  session.Send(Make<M2C_SET_HELP_TEAM_ZHENGRONG>([&](auto& r) {
    r.ch_hero_ids = e.lent;
    r.error_id = 0;
  }));
}

HANDLE(C2B_GET_MY_HELP_HEROS) {
  const Expeditions& e = SubjectOf<Expeditions>(session);
  const Account& account = AccountOf(session);
  auto infos = Repeated<HelpHeroInfo>::Make();
  for (int32_t id : e.lent) {
    const auto hero = FindHero(account, id);
    const int32_t hero_id = hero ? *hero->hero_id : 0;
    int32_t uses = 0;
    int32_t last = 0;
    for (const auto& entry : e.log) {
      // The log records hero_id, not ch_hero_id, so the lent hero is first looked up in the
      // account to get the id to compare.
      if (entry->hero_id != hero_id) continue;
      ++uses;
      last = std::max<int32_t>(last, entry->help_time);
    }
    infos->push_back(Make<HelpHeroInfo>([&](auto& i) {
      i.ch_hero_id = id;
      i.help_nums = uses;
      i.like_nums = uses;
      // Counted from the latest use. For the second seeded use, the cooldown less 600 s ago, this
      // gives 600 s after the seeding. A hero without uses gets 0.
      i.next_use_time = uses > 0 ? last + ISLAND_EXPLORE_HERO_CD_TIME : 0;
    }));
  }
  session.Send(Make<B2C_GET_MY_HELP_HEROS>([&](auto& r) { r.help_heros = infos; }));
}

HANDLE(C2B_GET_HELP_TEAM_LOG) {
  session.Send(Make<B2C_GET_HELP_TEAM_LOG>([&](auto& r) { r.help_log = SubjectOf<Expeditions>(session).log; }));
}

HANDLE(C2B_GET_HELP_LOG_AWARD) {
  Expeditions& e = SubjectOf<Expeditions>(session);
  AccountChange change(session, AccountOf(session));
  auto equips = Repeated<PackReward::RewardEquipItem>::Make();
  for (const auto& entry : e.log) {
    // The award field is also the record of what was fetched. Marking the entry below keeps a
    // repeated request from paying for it again.
    if (entry->award != ISLAND_EXPLOR_NOT_HELP_AWARD) continue;
    entry->award = ISLAND_EXPLOR_GET_HELP_AWARD;
    change.AddItem(ISLAND_EXPLOR_FOR_LOG_AWARD_ID, ISLAND_EXPLOR_FOR_LOG_AWARD_NUMS);
    equips->push_back(Make<PackReward::RewardEquipItem>([&](auto& q) {
      q.equip_id = ISLAND_EXPLOR_FOR_LOG_AWARD_ID;
      q.num = ISLAND_EXPLOR_FOR_LOG_AWARD_NUMS;
    }));
  }
  // Sent once for all entries together. With nothing left to fetch, the replies still go out, the
  // first with an empty list.
  change.Send();
  session.Send(Make<B2C_GET_HELP_LOG_AWARD>([&](auto& r) { r.equips = equips; }));
  // The log's window shows the fetched entries at once.
  session.Send(Make<B2C_GET_HELP_TEAM_LOG>([&](auto& r) { r.help_log = e.log; }));
}

HANDLE(C2B_GET_HELP_TOPLIST) {
  auto rows = Repeated<HelpToplist>::Make();
  int32_t rank = 0;
  for (const OtherPlayer& player : OtherPlayers()) {
    for (int32_t id : player.lent) {
      const auto hero = FindHero(player.account, id);
      if (!hero) continue;
      // Raised only after the hero is found, so the ranks run on without gaps and continue from
      // one player to the next.
      ++rank;
      const PackCharacter::Character& character = *player.account.character;
      rows->push_back(Make<HelpToplist>([&](auto& t) {
        t.hero_id = hero->hero_id;
        t.rank = rank;
        // Stand-in counts that fall with the rank.
        t.help_nums = std::max(1, 60 - 3 * rank);
        // Rank 1 gives 28, rank 15 gives 30 - 30 = 0, and the lower bound holds it at 0 for all
        // later ranks.
        t.like_nums = std::max(0, 30 - 2 * rank);
        t.nick = character.nick.value_or("");
        const SampleGuild* guild = GuildOf(player.Key());
        t.gang = guild ? guild->name : "";
        t.unique_key = player.Key();
        t.hero_level = hero->level.value_or(0);
        t.ch_hero_id = id;
      }));
    }
  }
  session.Send(Make<B2C_GET_HELP_TOPLIST>([&](auto& r) { r.help_top_list = rows; }));
}

}  // namespace dravik::sandbox
