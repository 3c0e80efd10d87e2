/*
 * Sends the activity boss's requests, files the replies and tells listeners about them. A reply is
 * stored before its event is raised, so a listener that looks the record up finds the new one; the
 * hit points' push and the update notice are passed on without being stored. Bosses, histories,
 * killers and boards are kept by activity and then by difficulty, a finish by activity alone. The
 * stamps in held records go back out with later requests, so what is held decides what is asked
 * for. The player's last seen board also goes to a file and back through `KeptBoard`.
 */
#include "features/boss/active/active_boss_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/plugin_mm.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/kept_board.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/folders.h"

namespace dravik {

using namespace PackWorldBossActive;
using namespace PackPointRank;

namespace {

constexpr int32_t kDifficulties[] = {1, 2, 3};

/// The board as the player last left it, one file a difficulty: a JSON list of [rank, unique key].
Files::Path OldTopListPath(int32_t active_id, int32_t difficult) {
  return Folders::Cache() / "activeboss" / Format("active_{0}_difficult_{1}", active_id, difficult);
}

// Wraps the places in the record type that a server's board carries, so that the old board and the
// held one can be read alike. The result is never null, even for no places.
Ref<pointRankListInfo> BoardOf(const Array<KeptBoard::Place>& places) {
  const auto board = New<pointRankListInfo>();
  board->rank_list = KeptBoard::RowsOf<pointRankData>(places);
  return board;
}

/// Replaces the held record of the reply's difficulty in place, or appends it; a first reply starts the list.
template <class Reply>
void MergeByDifficulty(OrderedMap<int32_t, Array<Ref<Reply>>>& store, int32_t active_id, const Ref<Reply>& reply,
                       auto difficulty_of) {
  Array<Ref<Reply>>* held = store.Find(active_id);
  if (!held) return store.Set(active_id, Array<Ref<Reply>>{reply});
  const int same =
      held->FindIndex([&](const Ref<Reply>& each) { return difficulty_of(*each) == difficulty_of(*reply); });
  // With difficulties 1 and 3 held, a reply for 3 replaces index 1 and a reply for 2 is appended.
  // The list is therefore in order of arrival, and a reader has to search it by difficulty, not
  // index it.
  if (same >= 0) {
    (*held)[same] = reply;
  } else {
    held->push_back(reply);
  }
}

}  // namespace

void ActiveBossModel::OnAppInit() {
  InitData();
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_FINISH);
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvM2C_WORLD_BOSS_ACTIVE_HP_UPDATE);
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_UPDATE);
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_INFO);
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO);
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_PK_HISTORY);
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvB2C_GET_SCORE_RANK_INFO_NEW);
  // The fight's set-up after an entry comes under an opcode of its own; its nested fight goes to the battle. The
  // family's list of opcodes names this one without a handler; it is handled on purpose, as the mode takes a set-up
  // that does come to the battle, like the other modes.
  OpcodeMap::AddCallback(this, &ActiveBossModel::RecvBattleInfo);
}

void ActiveBossModel::OnRestart() { InitData(); }

// `killer_difficulty` is not reset here either, and the board files on disk stay.
void ActiveBossModel::InitData() {
  boss_info.clear();
  finish_info.clear();
  history_info.clear();
  killer_info.clear();
  toplist_info.clear();
}

void ActiveBossModel::SendC2B_WORLD_BOSS_ACTIVE_INFO(int32_t active_id) {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_ACTIVE_INFO>([&](auto& r) {
    r.active_id = active_id;
    auto& stamps = r.timestamps.Ensure();
    if (const Ref<B2C_WORLD_BOSS_ACTIVE_INFO> held = boss_info.Get(active_id)) {
      // Only the difficulties in the held record are sent; one that it lacks is left out, not sent
      // as 0.
      for (const Ref<ActiveBossInfo>& boss : held->bosses_info) stamps.Set(*boss->difficulty, *boss->timestamp);
    } else {
      // With nothing held, the request carries {1: 0, 2: 0, 3: 0}.
      for (const int32_t difficulty : kDifficulties) stamps.Set(difficulty, 0);
    }
  }));
}

void ActiveBossModel::SendC2M_WORLD_BOSS_ACTIVE_ENTRY(int32_t active_id, int32_t difficulty, int32_t zhenrong_id) {
  Network::SendProbuf(Make<C2M_WORLD_BOSS_ACTIVE_ENTRY>([&](auto& r) {
    r.active_id = active_id;
    r.difficulty = difficulty;
    r.zhenrong_id = zhenrong_id;
  }));
}

void ActiveBossModel::SendC2B_WORLD_BOSS_ACTIVE_PK_HISTORY(int32_t active_id, int32_t difficulty) {
  // The stamp of the held history wins, as it belongs to the last damage lines received. Until a
  // history has come, the stamp of the held boss serves, and 0 goes out when neither is held.
  int32_t stamp = 0;
  const Array<Ref<B2C_WORLD_BOSS_ACTIVE_PK_HISTORY>> histories = history_info.Get(active_id);
  if (const auto history = histories.Find([&](const auto& each) { return *each->difficulty == difficulty; })) {
    stamp = *history->timestamp;
  } else if (const Ref<ActiveBossInfo> boss = FindBoss(active_id, difficulty)) {
    stamp = *boss->timestamp;
  }
  Network::SendProbuf(Make<C2B_WORLD_BOSS_ACTIVE_PK_HISTORY>([&](auto& r) {
    r.active_id = active_id;
    r.difficulty = difficulty;
    r.timestamp = stamp;
  }));
}

void ActiveBossModel::SendC2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO(int32_t active_id, int32_t difficulty) {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>([&](auto& r) {
    r.active_id = active_id;
    r.difficulty = difficulty;
  }));
}

void ActiveBossModel::SendC2B_GET_SCORE_RANK_INFO_NEW(int32_t active_id, int32_t difficult) {
  Network::SendProbuf(Make<C2B_GET_SCORE_RANK_INFO_NEW>([&](auto& r) {
    r.activity_id = active_id;
    r.difficult = difficult;
  }));
}

Ref<ActiveBossInfo> ActiveBossModel::FindBoss(int32_t active_id, int32_t difficulty) const {
  const Ref<B2C_WORLD_BOSS_ACTIVE_INFO> held = boss_info.Get(active_id);
  if (!held) return nullptr;
  for (const Ref<ActiveBossInfo>& boss : held->bosses_info) {
    if (*boss->difficulty == difficulty) return boss;
  }
  return nullptr;
}

Ref<B2C_GET_SCORE_RANK_INFO_NEW> ActiveBossModel::FindTopList(int32_t active_id, int32_t difficult) const {
  const Array<Ref<B2C_GET_SCORE_RANK_INFO_NEW>>* held = toplist_info.Find(active_id);
  if (!held) return nullptr;
  return held->Find([&](const auto& each) { return *each->difficult == difficult; });
}

Ref<B2C_WORLD_BOSS_ACTIVE_FINISH> ActiveBossModel::FindFinish(int32_t active_id) const {
  return finish_info.Get(active_id);
}

void ActiveBossModel::SaveOldTopList(int32_t active_id, int32_t difficult) const {
  const Ref<B2C_GET_SCORE_RANK_INFO_NEW> held = FindTopList(active_id, difficult);
  // The path from the reply to its rows can be null at each link, so each is tested before the
  // next is followed.
  if (!held || !held->rank_list || !held->rank_list->rank_list_info) return;
  const auto& rows = held->rank_list->rank_list_info->rank_list;
  // An empty board leaves the file of an earlier one as it was.
  if (rows.empty()) return;
  KeptBoard::Save(OldTopListPath(active_id, difficult), *rows);
}

Ref<pointRankListInfo> ActiveBossModel::GetOldTopList(int32_t active_id, int32_t difficult) const {
  const std::optional<Array<KeptBoard::Place>> places = KeptBoard::LoadPlaces(OldTopListPath(active_id, difficult));
  // Null means that no places were loaded, which a caller can tell from a board without rows.
  return places ? BoardOf(*places) : nullptr;
}

Ref<pointRankListInfo> ActiveBossModel::ReadOldTopList(std::string_view text) {
  return BoardOf(KeptBoard::ReadPlaces(text));
}

void ActiveBossModel::RecvBattleInfo(const Ref<M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO>& reply) {
  PluginMM::fight->model->OnGetFightInfo(reply->fight_info);
}

void ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_FINISH(const Ref<B2C_WORLD_BOSS_ACTIVE_FINISH>& reply) {
  // One slot serves all difficulties: a finish at difficulty 2 replaces one at difficulty 1 of the
  // same activity. The event below carries the activity alone, so the difficulty is noted before
  // it is raised.
  finish_info.Set(*reply->active_id, reply);
  pre_active_id = *reply->active_id;
  pre_difficult = *reply->difficulty;
  RecvFinishInfo.Invoke(*reply->active_id);
}

void ActiveBossModel::RecvM2C_WORLD_BOSS_ACTIVE_HP_UPDATE(const Ref<M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>& reply) {
  RecvHpUpdate.Invoke(reply);
}

void ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_UPDATE(const Ref<B2C_WORLD_BOSS_ACTIVE_UPDATE>& reply) {
  // The held bosses are unchanged at this point; they change when an info reply comes.
  RecvBossInfoUpdate.Invoke(*reply->active_id);
}

void ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_INFO(const Ref<B2C_WORLD_BOSS_ACTIVE_INFO>& reply) {
  // The reply has no activity id of its own, so its first boss gives the key for all of them. A
  // reply without bosses goes under key 0.
  const int32_t key = reply->bosses_info.empty() ? 0 : *reply->bosses_info[0]->active_id;
  const Ref<B2C_WORLD_BOSS_ACTIVE_INFO> held = boss_info.Get(key);
  if (!held) {
    boss_info.Set(key, reply);
  } else {
    // The held record is changed in place, so whoever keeps a reference to it sees the merge. With
    // difficulties 1, 2 and 3 held, a reply with 2 alone replaces that one and leaves the others.
    Array<Ref<ActiveBossInfo>>& bosses = held->bosses_info.Ensure();
    for (const Ref<ActiveBossInfo>& boss : reply->bosses_info) {
      const int same = bosses.FindIndex([&](const auto& each) { return *each->difficulty == *boss->difficulty; });
      if (same >= 0) {
        bosses[same] = boss;
      } else {
        bosses.push_back(boss);
      }
    }
  }
  RecvBossInfo.Invoke(key);
}

void ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO(
    const Ref<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>& reply) {
  MergeByDifficulty(killer_info, *reply->active_id, reply, [](const auto& each) { return *each.difficulty; });
  // Set before the event, which names the activity but not the difficulty.
  killer_difficulty = *reply->difficulty;
  RecvKillerInfo.Invoke(*reply->active_id);
}

void ActiveBossModel::RecvB2C_WORLD_BOSS_ACTIVE_PK_HISTORY(const Ref<B2C_WORLD_BOSS_ACTIVE_PK_HISTORY>& reply) {
  // The new record replaces the old one whole: its damage lines are not added to those held. Its
  // stamp is the one that the next history request sends.
  MergeByDifficulty(history_info, *reply->active_id, reply, [](const auto& each) { return *each.difficulty; });
  RecvHistoryInfo.Invoke(*reply->active_id);
}

void ActiveBossModel::RecvB2C_GET_SCORE_RANK_INFO_NEW(const Ref<B2C_GET_SCORE_RANK_INFO_NEW>& reply) {
  // This record names its fields `activity_id` and `difficult`, which is why the merge takes the
  // key and a getter from its caller.
  MergeByDifficulty(toplist_info, *reply->activity_id, reply, [](const auto& each) { return *each.difficult; });
  RecvTopList.Invoke(*reply->activity_id);
}

}  // namespace dravik
