// The ladder of the period activities: three difficulties of stages, each fight scored, the player ranked among the
// sample players on a board per difficulty, a pass award for clearing a difficulty and a rank award once the ladder
// has ended. The sample players' scores are a stand-in: a share of their power by difficulty and stage.

#include <random>

#include "battle/protocol/fight_info.h"
#include "data/defs/activity_defs.h"
#include "data/defs/mode_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/active.h"
#include "net/records/character.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {

using namespace PackActivityTollgate;

/// The player's ladder of one activity and difficulty.
struct LadderStanding : IPBData {
  RECORD(LadderStanding);
  FIELD(1, IntHash<int32_t>, best);  ///< The best score by stage.
  // Set when the pass award is claimed, and tested first by the next claim, so that it is paid
  // once per activity and difficulty.
  FIELD(2, Required<bool>, pass_award);
  // The same for the rank award, which is claimed independently of the pass award.
  FIELD(3, Required<bool>, rank_award);
};

/// A player's ladders, by activity × 10 + difficulty.
struct Ladders : IPBData {
  RECORD(Ladders);
  FIELD(1, IntHash<LadderStanding>, standings);

  // The table has to exist from the start, since StandingOf reaches into it without creating it.
  static void Seed(Session& /*session*/, Ladders& ladders) { ladders.standings = IntHash<LadderStanding>::Make(); }
};

namespace {

using Stage = Ref<entity::TollgateBase>;

// The boards of the rank reply, in this order. Each stays a single digit, as the key made by
// StandingOf requires.
constexpr int kDifficulties[] = {1, 2, 3};
/// The sample players on a board, and those shown beside a stage.
constexpr int kRankedPlayers = 10;
constexpr int kShownBesideAStage = 3;
// Sample players are shown with their lineup of this mode at every difficulty, whereas the
// player's own depends on the difficulty (see OwnLineup).
constexpr int kCampaignMode = 2;

// Finds or creates the player's ladder. Activity 305 at difficulty 2 has the key 3052; a
// difficulty of 10 or more would run into the keys of the next activity. Callers get the stored
// record, so the scores and flags they set last.
LadderStanding& StandingOf(Session& session, int activity, int difficult) {
  IntHash<LadderStanding>& standings = SubjectOf<Ladders>(session).standings;
  // A reference to the table's own slot, so that assigning to it below stores the new standing.
  Ref<LadderStanding>& standing = standings->GetOrAdd(activity * 10 + difficult);
  if (!standing) {
    standing = Make<LadderStanding>([](auto& r) {
      r.best = IntHash<int32_t>::Make();
      r.pass_award = false;
      r.rank_award = false;
    });
  }
  return *standing;
}

/// The ladder's stages of the difficulty, in table order.
Array<Stage> StagesOf(int difficult) {
  // `function_value1` holds a ladder stage's difficulty. The order of the result matters: ListOf
  // and BoardOf both number the stages by their place in it, and SampleScore grows with that
  // number.
  return SampleRows<entity::TollgateBase>("TollgateBase").Where([&](const Stage& stage) {
    return stage->parent_sort_id == TollgateDefs::PARENT_SORT_ID_ACTIVITY_TOLLGATE &&
           stage->function_value1 == difficult;
  });
}

/// The ladder's function of the activity, or null.
Ref<entity::ActiveEntraceFunction> LadderOf(int activity) {
  // Goes through two tables: the activity's row names its suit, and the suit's functions are
  // searched for the challenge sort. Activities of one suit therefore find the same ladder row.
  const auto base = FindSampleRow<entity::ActiveEntraceBase>("ActiveEntraceBase",
                                                             [&](const auto& row) { return row->id == activity; });
  if (!base) return nullptr;
  return SampleRows<entity::ActiveEntraceFunction>("ActiveEntraceFunction").Find([&](const auto& row) {
    return row->active_suit_id == base->active_suit_id && row->sort_id == ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE;
  });
}

/// The ladder's end in server seconds; 0 without the activity or its ladder.
int32_t LadderEnd(Session& session, int activity) {
  const auto entry = FindActivityOf(session, activity);
  const auto ladder = LadderOf(activity);
  if (!entry || !ladder) return 0;
  // The ladder's times are in minutes, counted from the activity's start in seconds: `start_time`
  // 60 opens it 3600 seconds in, and `duration` 1440 runs it for 86400 seconds. Without a duration
  // it ends with the activity.
  const int32_t start = entry->start_time + ladder->start_time * 60;
  return ladder->duration > 0 ? start + ladder->duration * 60 : *entry->end_time;
}

/// The first listed activity that has a ladder: the one whose stages are fought.
int LadderActivity(Session& session) {
  for (const auto& entry : ActivityListOf(session)) {
    if (LadderOf(entry->active_id)) return entry->active_id;
  }
  return 0;
}

/// A sample player's stand-in score on a stage.
int32_t SampleScore(const OtherPlayer& player, int difficult, int order) {
  constexpr int kPowerShare = 10;
  constexpr int kPerOrder = 40;
  // Power 120000 at difficulty 2 on the third stage gives 120000 / 10 / 2 + 40 * 3 = 6120. A
  // higher difficulty lowers the score and a later stage raises it. The difficulty is a divisor,
  // so it must not be 0.
  return player.power / kPowerShare / difficult + kPerOrder * order;
}

/// One entry of a board or of a stage's players, before its rank.
struct Entry {
  // Borrowed from the roster or from the session's account, never owned. It also serves as the
  // entry's identity: OwnRank and ListOf find the player by comparing this address, so an entry
  // must point at the live account and not at a copy.
  const Account* account;
  int32_t score;
  Ref<PackWorldBoss::Heros> heros;
};

/// The sample players and, once scored, the player, highest first; equal scores keep the roster's order.
Array<Entry> Ranked(Session& session, int difficult, const std::function<int32_t(const OtherPlayer&)>& score_of,
                    int32_t own_score, const Ref<PackZhenRong::ZhenRongDetail>& own_lineup) {
  Array<Entry> entries;
  // Held by reference because the entries keep pointers to the accounts inside it after this
  // function has returned.
  const auto& roster = OtherPlayers();
  for (size_t i = 0; i < roster.size() && i < kRankedPlayers; ++i) {
    const OtherPlayer& player = roster[i];
    entries.push_back(
        {&player.account, score_of(player), BoardHeroesOf(player.account, player.LineupOf(kCampaignMode))});
  }
  const Account& own = AccountOf(session);
  // A score of 0 means no won stage, so the player is left off and OwnRank answers 0.
  if (own_score > 0) entries.push_back({&own, own_score, BoardHeroesOf(own, own_lineup)});
  entries.Sort([](const Entry& a, const Entry& b) { return a.score > b.score; });
  return entries;
}

// Sums the best score of each won stage. Replaying a stage can only raise its own part, and a
// ladder without a win totals 0.
int32_t TotalOf(const LadderStanding& standing) {
  int32_t total = 0;
  for (const auto& [stage, score] : *standing.best) total += score;
  return total;
}

// Looks for the lineup saved under the difficulty's own mode, 9, 10 or 11, and falls back to
// lineup 1 when the player has saved none there.
Ref<PackZhenRong::ZhenRongDetail> OwnLineup(Session& session, int difficult) {
  const Account& account = AccountOf(session);
  const int mode = difficult == 1 ? 9 : difficult == 2 ? 10 : 11;
  for (const auto& lineup : *account.lineups) {
    if (lineup->sort_id == mode) return lineup;
  }
  return FindLineup(account, 1);
}

// The whole difficulty's ranking. A sample player is credited with every stage, the player only
// with those won: power 100000 at difficulty 1 over two stages totals 10040 + 10080 = 20120. The
// stage number passed is the same `i + 1` that ListOf uses, so a sample player's total agrees with
// the scores shown stage by stage.
Array<Entry> BoardOf(Session& session, int activity, int difficult) {
  const LadderStanding& standing = StandingOf(session, activity, difficult);
  const Array<Stage> stages = StagesOf(difficult);
  return Ranked(session, difficult, [&](const OtherPlayer& player) {
    int32_t total = 0;
    for (int i = 0; i < stages.size(); ++i) total += SampleScore(player, difficult, i + 1);
    return total;
  }, TotalOf(standing), OwnLineup(session, difficult));
}

/// The player's place on the board, 1 first; 0 unranked.
int OwnRank(Session& session, const Array<Entry>& board) {
  // Looks for the account's address, not its key. Finding nothing is the ordinary case of a player
  // who has no score yet.
  const Account& own = AccountOf(session);
  for (int i = 0; i < board.size(); ++i) {
    if (board[i].account == &own) return i + 1;
  }
  return 0;
}

// Builds the reply for one difficulty: the player's total and place on the board, then an item per
// stage with its status and its leading players. It ranks anew for the board and for each stage,
// as nothing of a ranking is stored.
Ref<B2C_ACTIVITY_TOLLGATE_LIST> ListOf(Session& session, int activity, int difficult) {
  LadderStanding& standing = StandingOf(session, activity, difficult);
  const Array<Entry> board = BoardOf(session, activity, difficult);
  const auto list = Make<B2C_ACTIVITY_TOLLGATE_LIST>([&](auto& r) {
    r.difficult = static_cast<uint8_t>(difficult);
    r.activity_id = activity;
    r.my_value = TotalOf(standing);
    r.my_rank_id = OwnRank(session, board);
    // Counts the player only once scored, since Ranked leaves out an own score of 0.
    r.total_player_num = board.size();
    r.get_chapter_award = standing.pass_award ? 1 : 0;
    r.get_rank_award = standing.rank_award ? 1 : 0;
    r.items = Array<Ref<TollgateItem>>();
  });
  // Becomes true once a stage without a score has been passed over, so that exactly one such stage
  // is open. With the first two of four stages won, the third is open and the fourth locked.
  bool open_given = false;
  const Array<Stage> stages = StagesOf(difficult);
  for (int i = 0; i < stages.size(); ++i) {
    const Stage& stage = stages[i];
    const auto item = Make<TollgateItem>([&](auto& r) {
      r.id = i + 1;
      r.chapter_unique_id = stage->id;
      r.difficult = static_cast<uint8_t>(difficult);
    });
    // Whether an entry exists is what marks a stage as passed; null means it was never won.
    const int32_t* best = standing.best->Find(stage->id);
    if (best) {
      item->status = TollgateItem::STATUS_PASSED;
      item->my_score = *best;
    } else {
      // The status has to be chosen before the flag is raised, or the first unwon stage would be
      // locked as well.
      item->status = open_given ? TollgateItem::STATUS_LOCKED : TollgateItem::STATUS_OPEN;
      open_given = true;
    }
    const int order = i + 1;
    // Passing 0 for an unwon stage keeps the player out of its list, which then holds sample
    // players alone.
    const Array<Entry> beside = Ranked(session, difficult, [&](const OtherPlayer& player) {
      return SampleScore(player, difficult, order);
    }, best ? *best : 0, OwnLineup(session, difficult));
    item->persons = Array<Ref<TollgatePerson>>();
    for (int rank = 0; rank < beside.size() && rank < kShownBesideAStage; ++rank) {
      const Entry& entry = beside[rank];
      item->persons->push_back(Make<TollgatePerson>([&](auto& r) {
        r.rank = rank + 1;
        r.nick = entry.account->character->nick.value_or("");
        r.appear = AppearOf(*entry.account);
        r.heros = entry.heros;
        r.score = entry.score;
        r.unique_key = entry.account->character->unique_key.value_or("");
      }));
      // Set only when the player is among the few shown; from a lower place it stays unset.
      if (entry.account == &AccountOf(session)) item->my_rank = rank + 1;
    }
    list->items->push_back(item);
  }
  return list;
}

// Holds when each stage of the difficulty has a score. It is also true of a difficulty without
// stages, where the claim still needs an award row to go on.
bool AllPassed(Session& session, int activity, int difficult) {
  const LadderStanding& standing = StandingOf(session, activity, difficult);
  return !StagesOf(difficult).Any([&](const Stage& stage) { return !standing.best->Find(stage->id); });
}

/// The award row of a rank: a top rank's row, else the band that holds its share. Null for none.
Ref<M2C_ACTIVITY_TOLLGATE_SHOW_AWARD> RankAwardOf(int activity, int difficult, int rank, int total) {
  const auto notice = Make<M2C_ACTIVITY_TOLLGATE_SHOW_AWARD>([&](auto& r) {
    r.difficult = static_cast<uint8_t>(difficult);
    r.activity_id = activity;
    r.award_sort = static_cast<uint8_t>(AWARD_SORT_RANK);
  });
  // Rows naming exact ranks are tried first, so a top rank never falls through to the percentage
  // bands below.
  for (const auto& row : SampleRows<entity::ActivityTollgateTopRank>("ActivityTollgateTopRank")) {
    if (row->activity_id != activity || row->difficult != difficult || !row->rank) continue;
    for (const Value& listed : *row->rank) {
      if (ConvertUtils::ToInt(listed.ToString()) != rank) continue;
      // `rank_award_type` is left unset here. The claim reads that as the sign that this id
      // belongs to the top-rank table and not to the bands.
      notice->conf_id = row->id;
      return notice;
    }
  }
  // The place as a percentage of the board: rank 3 of 11 is about 27.3, so smaller is better.
  const float share = total > 0 ? static_cast<float>(rank) * 100.0F / static_cast<float>(total) : 0.0F;
  for (const auto& row : SampleRows<entity::ActivityTollgate>("ActivityTollgate")) {
    if (row->activity_id != activity || row->difficult != difficult || !row->rank_ratio || row->rank_ratio->size() < 2)
      continue;
    const float low = ConvertUtils::ToFloat((*row->rank_ratio)[0].ToString());
    const float high = ConvertUtils::ToFloat((*row->rank_ratio)[1].ToString());
    // The lower bound is excluded and the upper included, so that neighbouring bands can share a
    // limit: a share of exactly 30 falls in a band of 10 to 30, not in one of 30 to 60.
    if (low < share && share <= high) {
      notice->rank_award_type = static_cast<uint8_t>(M2C_ACTIVITY_TOLLGATE_SHOW_AWARD::RANK_AWARD_TYPE_BAND);
      notice->conf_id = row->id;
      return notice;
    }
  }
  return nullptr;
}

}  // namespace

HANDLE(C2B_ACTIVITY_TOLLGATE_LIST) {
  if (!LadderOf(request->activity_id))
    return Refuse(session, Format("the ladder of activity {0}, which has none", request->activity_id));
  session.Send(ListOf(session, request->activity_id, request->difficult));
}

HANDLE(C2B_ACTIVITY_TOLLGATE_GET_RANK) {
  if (!LadderOf(request->activity_id))
    return Refuse(session, Format("the boards of activity {0}, which has no ladder", request->activity_id));
  const auto reply = Echo<B2C_ACTIVITY_TOLLGATE_GET_RANK>(request);
  reply->ranks = Array<Ref<ScoreRank>>();
  for (const int difficult : kDifficulties) {
    // Asking for a board creates an empty standing where the player has none, so an untried
    // difficulty is listed too, with sample players only.
    const Array<Entry> board = BoardOf(session, request->activity_id, difficult);
    const auto rank = Make<ScoreRank>([&](auto& r) {
      r.difficult = static_cast<uint8_t>(difficult);
      r.persons = Array<Ref<RankPerson>>();
    });
    for (int i = 0; i < board.size(); ++i) {
      rank->persons->push_back(Make<RankPerson>([&](auto& r) {
        r.rank_id = i + 1;
        r.nick = board[i].account->character->nick.value_or("");
        r.heros = board[i].heros;
        r.value = board[i].score;
        r.unique_key = board[i].account->character->unique_key.value_or("");
      }));
    }
    reply->ranks->push_back(rank);
  }
  session.Send(reply);
}

/// The items first, then the claim's answer, then the award's window.
HANDLE(C2B_ACTIVITY_TOLLGATE_GET_AWARD) {
  const int activity = request->activity_id;
  const int difficult = request->difficult;
  if (!LadderOf(activity)) return Refuse(session, Format("an award of activity {0}, which has no ladder", activity));
  // The stored record itself, so that the flags set below outlast the request.
  LadderStanding& standing = StandingOf(session, activity, difficult);
  Ref<M2C_ACTIVITY_TOLLGATE_SHOW_AWARD> notice;
  ValueList items;
  if (request->award_sort == AWARD_SORT_PASS) {
    if (standing.pass_award) return Refuse(session, Format("the pass award of difficulty {0} again", difficult));
    if (!AllPassed(session, activity, difficult))
      return Refuse(session, Format("the pass award of difficulty {0} before its stages are passed", difficult));
    // This table serves both the pass awards and the rank bands, so the row must also carry pass
    // awards to count.
    const auto row = SampleRows<entity::ActivityTollgate>("ActivityTollgate").Find([&](const auto& each) {
      return each->activity_id == activity && each->difficult == difficult && each->pass_awards;
    });
    if (!row) return Refuse(session, Format("the pass award of difficulty {0}, which has no row", difficult));
    items = row->pass_awards;
    // Raised only after the last refusal, so that a claim turned down earlier can be made again.
    standing.pass_award = true;
    notice = Make<M2C_ACTIVITY_TOLLGATE_SHOW_AWARD>([&](auto& r) {
      r.difficult = static_cast<uint8_t>(difficult);
      r.activity_id = activity;
      r.award_sort = static_cast<uint8_t>(AWARD_SORT_PASS);
      r.conf_id = row->id;
    });
  } else {
    // Any sort other than the pass award is handled as a claim of the rank award.
    if (standing.rank_award) return Refuse(session, Format("the rank award of difficulty {0} again", difficult));
    // The claim opens the second after the end; at the end itself it is still refused.
    if (ServerTimeSec() <= LadderEnd(session, activity))
      return Refuse(session, Format("the rank award of difficulty {0} while the ladder runs", difficult));
    // The rank is the one at the moment of the claim, as the board is worked out afresh. An
    // unscored player has rank 0 and is refused below.
    const Array<Entry> board = BoardOf(session, activity, difficult);
    const int rank = OwnRank(session, board);
    notice = rank > 0 ? RankAwardOf(activity, difficult, rank, board.size()) : nullptr;
    if (!notice) return Refuse(session, Format("the rank award of difficulty {0} at rank {1}", difficult, rank));
    const int32_t conf_id = *notice->conf_id;
    const auto same = [&](const auto& row) { return row->id == conf_id; };
    // Picks the table that the id came from, by whether RankAwardOf set the band type. The row is
    // sure to be found, since the notice was made from it.
    items = notice->rank_award_type
                ? FindSampleRow<entity::ActivityTollgate>("ActivityTollgate", same)->rank_awards
                : FindSampleRow<entity::ActivityTollgateTopRank>("ActivityTollgateTopRank", same)->rank_awards;
    standing.rank_award = true;
  }
  AccountChange change(session, AccountOf(session));
  // A row may carry no items; the claim is still answered and its window shown.
  if (items) change.AddItems(items);
  change.Send();
  session.Send(Echo<B2C_ACTIVITY_TOLLGATE_GET_AWARD>(request));
  session.Send(notice);
}

/// A won fight scores four parts from the battle's seed; the best of each stage counts toward the board.
void FinishLadderStage(Session& session, const entity::TollgateBase& stage, bool win,
                       PackTollgate::M2C_TOLLGATE_FINISH& finish) {
  // The stage's row gives the difficulty but not the activity, so that is taken from the player's
  // activity list.
  const int activity = LadderActivity(session);
  const int difficult = stage.function_value1;
  LadderStanding& standing = StandingOf(session, activity, difficult);
  const int32_t* old_best = standing.best->Find(stage.id);
  // Copied before the new score is stored, so that the finish reports the best from before this
  // fight.
  const int32_t history = old_best ? *old_best : 0;
  const auto& set_up = SubjectOf<Campaign>(session).set_up;
  // The battle's own seed makes the score repeatable for the same battle. Without a set-up battle
  // the stage's id stands in.
  const int64_t seed = set_up ? *set_up->skill_random : int64_t{stage.id};
  // Setting the lowest bit keeps the seed from being 0; seeds 6 and 7 therefore both become 7 and
  // score alike.
  std::minstd_rand random(static_cast<uint32_t>(seed) | 1U);
  // Both ends are included: 300 to 500 takes the remainder by 201, 0 to 200, and adds 300.
  const auto part = [&](int low, int high) { return low + static_cast<int32_t>(random() % (high - low + 1)); };
  const auto info = Make<PackTollgate::ActivityTollgateFinishInfo>([&](auto& r) {
    r.active_id = activity;
    r.difficult = difficult;
    r.history_max_score = history;
    r.can_get_score = win ? 1 : 0;
    // The parts are drawn one after another from the same generator, so reordering these lines
    // changes the scores of a given seed. A loss draws no score parts, and its `cost_time` then
    // takes the first number.
    r.hurt_score = win ? part(300, 500) : 0;
    r.time_score = win ? part(200, 400) : 0;
    r.combo_score = win ? part(100, 200) : 0;
    r.left_hp_score = win ? part(30, 100) : 0;
    r.cost_time = part(40, 150);
    r.max_combo = part(3, 12);
  });
  if (win) {
    // A win totals between 630 and 1200, the sums of the four lower and the four upper limits.
    const int32_t total = info->hurt_score + info->time_score + info->combo_score + info->left_hp_score;
    // With a best of 900, a win of 780 leaves 900. A loss stores nothing, because even a stored 0
    // would make ListOf show the stage as passed.
    standing.best->Set(stage.id, std::max(history, total));
  }
  finish.activity_tollgate_finish = info;
}

}  // namespace dravik::sandbox
