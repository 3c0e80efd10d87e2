// The leaderboards: the sample players and the player ranked by each board's value, and the boards' threshold
// rewards, each reached when the player's value comes to its `cond` and claimed once.

#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "data/entity/store/gift.h"
#include "features/hero/hero_messages.h"
#include "features/toplist/toplist_messages.h"
#include "net/records/character.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/arena.h"
#include "sandbox/server/modes/modes.h"

namespace dravik::sandbox {

using namespace PackToplist;

namespace {

/// The rewards of the boards that the player has claimed.
struct BoardRewards : IPBData {
  RECORD(BoardRewards);
  FIELD(1, Repeated<int32_t>, claimed);  ///< Rows of `RewardConf`.

  // Starts with an empty list instead of none, since `StatusOf` and the claim handler call through
  // `claimed` without a null check.
  static void Seed(Session& /*session*/, BoardRewards& rewards) { rewards.claimed = Array<int32_t>(); }
};

// Board ids run without gaps from here to `kGuilds`, and `IsBoard` tests only the two ends. A
// board added outside them is refused until that range is widened.
constexpr int32_t kCampaign = 201;
constexpr int32_t kArena = 202;
constexpr int32_t kTower = 203;
// Five colour boards, 204 to 208, stand for `color_sort_id` 1 to 5 of the hero table.
constexpr int32_t kFirstColour = 204;
constexpr int32_t kLastColour = 208;
constexpr int32_t kGuilds = 209;
/// Seconds until a board may be asked again.
constexpr int32_t kRefresh = 300;
// The status values of a threshold; 0 stands for one not reached yet.
constexpr int32_t kReached = 1;
constexpr int32_t kClaimed = 2;

/// One entry of a board: its value, by which it ranks, and the text the board shows of it.
struct Standing {
  // Not owned. It points at a roster account or the session's own, and the board handler compares
  // this address to find the player's entry.
  const Account* account = nullptr;
  // On the arena board this packs class and score into one number; elsewhere it is the plain
  // figure.
  int64_t value = 0;
  std::string desc;
};

/// The fight capacity of the heroes of the board's colour.
int64_t ColourPower(const Account& account, int32_t sort_id) {
  int64_t power = 0;
  for (const auto& hero : account.heroes) {
    const auto row =
        FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& base) { return base->id == hero->hero_id; });
    // The board id becomes a colour by its offset: 206 - 204 + 1 gives colour 3. A hero without a
    // table row is skipped, and one without a fight capacity adds 0.
    if (row && row->color_sort_id == sort_id - kFirstColour + 1) power += hero->fight_capacity.value_or(0);
  }
  return power;
}

// The board ids exclude one another, so at most one branch sets the value. For the guild board
// none does, which leaves value 0 and text "0".
Standing StandingOf(const OtherPlayer& player, int32_t sort_id) {
  Standing standing{.account = &player.account};
  if (sort_id == kCampaign) standing.value = player.ScoreIn(WanFaDefs::WANFA_SORT_ID_TOLLGATE);
  if (sort_id == kTower) standing.value = player.ScoreIn(WanFaDefs::WANFA_SORT_ID_BABEL);
  if (sort_id == kArena) {
    const int32_t score = player.ScoreIn(WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
    // The roster keeps the score alone for certain.
    const int32_t level = ArenaClassOf(score);
    // Class outweighs score: class 3 with score 1250 gives 3001250, and the text is "3,1250". The
    // order holds while scores stay below 1,000,000. Widening `level` first makes the product
    // 64-bit.
    standing.value = int64_t{level} * 1'000'000 + score;
    standing.desc = Format("{0},{1}", level, score);
  }
  if (sort_id >= kFirstColour && sort_id <= kLastColour) standing.value = ColourPower(player.account, sort_id);
  // Only the arena has filled the text by now; the other boards show the bare value.
  if (standing.desc.empty()) standing.desc = ToText(standing.value);
  return standing;
}

// Must scale values exactly as `StandingOf` does, because both kinds are sorted together in one
// board. The figures come from the session's own records instead of the roster's scores.
Standing OwnStanding(Session& session, int32_t sort_id) {
  Standing standing{.account = &AccountOf(session)};
  if (sort_id == kCampaign) standing.value = SubjectOf<Campaign>(session).pass_tollgate_id;
  // This is the tower's highest floor come to, which the midnight reset leaves alone, so the rank
  // does not drop overnight.
  if (sort_id == kTower) standing.value = TowerFloorOf(session);
  if (sort_id == kArena) {
    const ArenaStanding& arena = SubjectOf<ArenaStanding>(session);
    standing.value = int64_t{arena.arena_level} * 1'000'000 + arena.score;
    standing.desc = Format("{0},{1}", arena.arena_level, arena.score);
  }
  if (sort_id >= kFirstColour && sort_id <= kLastColour) standing.value = ColourPower(AccountOf(session), sort_id);
  if (standing.desc.empty()) standing.desc = ToText(standing.value);
  return standing;
}

/// The value that a reward's `cond` is measured against: the arena's by its class.
int64_t CondValueOf(const Standing& standing, int32_t sort_id) {
  // Undoes the packing: 3001250 / 1,000,000 gives class 3, so an arena `cond` is a class and the
  // score within it does not count.
  return sort_id == kArena ? standing.value / 1'000'000 : standing.value;
}

Ref<ToplistMember> MemberOf(const Standing& standing, int32_t rank) {
  // The account must have a character. For the player's own entry `IsBoard` has checked that
  // beforehand.
  const PackCharacter::Character& character = *standing.account->character;
  return Make<ToplistMember>([&](auto& m) {
    m.gcid = character.gcid;
    m.rank = static_cast<uint8_t>(rank);
    m.ch_nick = character.nick.value_or("");
    // For a character without a guild both gang fields stay unset.
    if (const SampleGuild* guild = GuildOf(character.unique_key.value_or(""))) {
      m.gang_id = guild->id;
      m.gang_title = guild->name;
    }
    m.head_id = character.head_id.value_or(0);
    m.head_frame_id = character.head_frame_id.value_or(0);
    m.head_frame_id_time = character.head_frame_id_time.value_or(0);
    m.gender = static_cast<uint8_t>(character.gender.value_or(1));
    m.head_drawing_pin_id = character.head_drawing_pin_id.value_or(0);
    m.head_drawing_pin_id_time = character.head_drawing_pin_id_time.value_or(0);
    m.desc = standing.desc;
    m.unique_key = character.unique_key.value_or("");
  });
}

/// The guilds by their members' power.
Repeated<ToplistGang> GuildRows() {
  auto rows = Repeated<ToplistGang>::Make();
  // Holds pointers to the guilds that are read after the loop, so the list from `SampleGuilds` has
  // to outlive it.
  Array<std::pair<int32_t, const SampleGuild*>> ranked;
  for (const SampleGuild& guild : SampleGuilds()) {
    int32_t score = 0;
    // The lookup's result is used directly, so every member key has to name a roster player.
    for (const std::string& key : guild.members) score += FindOtherPlayer(key)->power;
    ranked.push_back({score, &guild});
  }
  ranked.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
  for (int i = 0; i < ranked.size(); ++i) {
    const auto& [score, guild] = ranked[i];
    rows->push_back(Make<ToplistGang>([&](auto& g) {
      g.gang_id = guild->id;
      g.gang_score = score;
      g.badge_id = guild->flag;
      g.title = guild->name;
      g.master_nick = FindOtherPlayer(guild->leader)->account.character->nick.value_or("");
      g.master_unique_key = guild->leader;
      // Rank is the place after sorting, so guilds with equal scores still get successive ranks.
      g.rank = static_cast<uint8_t>(i + 1);
    }));
  }
  return rows;
}

/// A board of these, asked for by a player who has a character.
bool IsBoard(Session& session, int32_t sort_id) {
  // The handlers read the character without a further check, so this test has to come before their
  // work. Ids 200 and 210 are both refused.
  return AccountOf(session).character && sort_id >= kCampaign && sort_id <= kGuilds;
}

const Array<Ref<entity::RewardConf>> ThresholdsOf(int32_t sort_id) {
  return SampleRows<entity::RewardConf>("RewardConf").Where([&](const auto& row) { return row->sort_id == sort_id; });
}

int32_t StatusOf(Session& session, const entity::RewardConf& row) {
  // Checked before the value, so a claimed reward stays claimed even if the player's value later
  // falls below `cond`.
  if (SubjectOf<BoardRewards>(session).claimed->Contains(row.id)) return kClaimed;
  // Meeting `cond` exactly is enough. On the guild board the player's value is 0, so a positive
  // `cond` is not reached there.
  return CondValueOf(OwnStanding(session, row.sort_id), row.sort_id) >= row.cond ? kReached : 0;
}

}  // namespace

HANDLE(C2B_TOPLIST_GET) {
  const int32_t sort_id = request->sort_id;
  if (!IsBoard(session, sort_id)) return Refuse(session, Format("the board {0}", sort_id));
  const auto reply = Make<B2C_TOPLIST_GET>([&](auto& r) {
    r.sort_id = sort_id;
    r.start_rank = request->start_rank;
    r.num = request->num;
    r.next_up_time = ServerTimeSec() + kRefresh;
    r.unique_key = AccountOf(session).character->unique_key.value_or("");
    r.my_rank = 0;
    r.total_num = 0;
  });
  // Guilds are sent whole: `start_rank` and `num` are echoed but do not cut the list, and
  // `my_rank` stays 0.
  if (sort_id == kGuilds) {
    reply->gang_list = GuildRows();
    reply->total_num = reply->gang_list.size();
    return session.Send(reply);
  }
  Array<Standing> board;
  for (const OtherPlayer& player : OtherPlayers()) board.push_back(StandingOf(player, sort_id));
  const Standing own = OwnStanding(session, sort_id);
  board.push_back(own);
  board.Sort([](const Standing& a, const Standing& b) { return a.value > b.value; });
  reply->toplist = Repeated<ToplistMember>::Make();
  for (int i = 0; i < board.size(); ++i) {
    const int32_t rank = i + 1;
    // A player whose value is 0 keeps `my_rank` 0, yet still takes a place in the board and counts
    // in `total_num`.
    if (board[i].account == own.account && own.value > 0) {
      reply->my_rank = rank;
      reply->my_desc = own.desc;
    }
    // With `start_rank` 11 and `num` 10 this sends ranks 11 to 20. The loop still runs over the
    // whole board, so the player's rank is found even when it lies off the page.
    if (rank >= request->start_rank && reply->toplist.size() < request->num) {
      reply->toplist->push_back(MemberOf(board[i], rank));
    }
  }
  reply->total_num = board.size();
  session.Send(reply);
}

HANDLE(C2M_TOPLIST_AWARD_LIST) {
  const int32_t sort_id = request->sort_id;
  if (!IsBoard(session, sort_id)) return Refuse(session, Format("the rewards of board {0}", sort_id));
  session.Send(Make<M2C_TOPLIST_AWARD_LIST>([&](auto& r) {
    r.sort_id = sort_id;
    r.data = Repeated<ToplistAward>::Make();
    for (const Ref<entity::RewardConf>& row : ThresholdsOf(sort_id)) {
      r.data->push_back(Make<ToplistAward>([&](auto& a) {
        a.cond = row->cond;
        // Status 0 is left unset instead of being sent.
        if (const int32_t status = StatusOf(session, *row)) a.status = status;
        // These two stand when no sample player has come to the threshold.
        a.gcid = uint64_t{0};
        a.ch_nick = "";
        // The first sample player who has come to the threshold is named for it.
        for (const OtherPlayer& player : OtherPlayers()) {
          // Takes the first match in roster order, not the highest value, and the player is not
          // considered. For guilds every player is skipped, so no one is named.
          if (sort_id == kGuilds || CondValueOf(StandingOf(player, sort_id), sort_id) < row->cond) continue;
          const PackCharacter::Character& character = *player.account.character;
          a.gcid = character.gcid;
          a.ch_nick = character.nick.value_or("");
          a.head_id = character.head_id.value_or(0);
          a.head_frame_id = character.head_frame_id.value_or(0);
          a.gender = static_cast<uint8_t>(character.gender.value_or(1));
          break;
        }
      }));
    }
  }));
}

/// One threshold, or with `get_award` 1 every one reached: the items first, then a 5855 for each threshold claimed.
HANDLE(C2M_TOPLIST_GET_AWARD) {
  const int32_t sort_id = request->sort_id;
  const bool all = request->get_award.value_or(0) == 1;
  if (!IsBoard(session, sort_id)) return Refuse(session, Format("a reward of board {0}", sort_id));
  Array<Ref<entity::RewardConf>> claims;
  for (const Ref<entity::RewardConf>& row : ThresholdsOf(sort_id)) {
    // With `all` the requested `cond` is ignored. Thresholds already claimed or not yet reached
    // drop out here, so the loops below need no further check.
    if ((all || row->cond == request->cond) && StatusOf(session, *row) == kReached) claims.push_back(row);
  }
  if (claims.empty())
    return Refuse(session, Format("the reward {0} of board {1}, not reached or claimed", request->cond, sort_id));
  AccountChange change(session, AccountOf(session));
  for (const Ref<entity::RewardConf>& row : claims) {
    change.AddItems(row->equips);
    // Recorded together with the items, so a repeated request finds the row claimed and gives
    // nothing more.
    SubjectOf<BoardRewards>(session).claimed->push_back(row->id);
  }
  change.Send();
  for (const Ref<entity::RewardConf>& row : claims) {
    session.Send(Make<M2C_TOPLIST_GET_AWARD>([&](auto& r) {
      r.sort_id = sort_id;
      r.cond = row->cond;
    }));
  }
}

}  // namespace dravik::sandbox
