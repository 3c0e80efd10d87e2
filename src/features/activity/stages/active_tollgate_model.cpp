/*
 * Holds the latest stage lists and rankings of each ladder activity in memory and tells listeners
 * when new ones arrive. The Send methods only post a request; the answer comes back later through
 * the callbacks that OnAppInit registers, which store the reply first and then raise the event.
 * Award messages are not stored: they go straight to an event or to the reward panel. A board can
 * also be kept on disk for later comparison, and since that copy is taken from the ranking in
 * memory, a ranking must have arrived before there is anything to save.
 */
#include "core/log/log.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/bag/item_utils.h"
#include "features/boss/kept_board.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/folders.h"
#include "resource/lang/lang.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {

using namespace PackActivityTollgate;

namespace {

/// The board as the player last left it, one file a difficulty: a JSON list of [rank, unique key].
Files::Path OldTopListPath(int active_id, int difficult) {
  // Activity 7 at difficulty 2 gives "active_7_difficult_2". Saving and loading both build the
  // path here, so a changed format would leave the boards already kept unfound.
  return Folders::Cache() / "activetollgate" / Format("active_{0}_difficult_{1}", active_id, difficult);
}

/// The award's items by the row that the notice names; null without that row.
ValueList AwardOf(const M2C_ACTIVITY_TOLLGATE_SHOW_AWARD& award) {
  if (!award.conf_id) return nullptr;
  const int conf_id = *award.conf_id;
  // A lambda, so that the band table is searched only in the two branches that need it.
  const auto band = [&] { return DB::ActivityTollgateList.Find([&](const auto& row) { return row->id == conf_id; }); };
  // The sort of award is tested before the rank type, so a pass award takes pass_awards whatever
  // rank_award_type says.
  if (award.award_sort == AWARD_SORT_PASS) {
    const Ref<entity::ActivityTollgate> row = band();
    return row ? row->pass_awards : nullptr;
  }
  if (award.rank_award_type == M2C_ACTIVITY_TOLLGATE_SHOW_AWARD::RANK_AWARD_TYPE_BAND) {
    const Ref<entity::ActivityTollgate> row = band();
    return row ? row->rank_awards : nullptr;
  }
  // Every remaining case lands here, where the same conf_id is looked up in another table: id 3 as
  // a band and id 3 as a top rank are different rows.
  const Ref<entity::ActivityTollgateTopRank> row =
      DB::ActivityTollgateTopRankList.Find([&](const auto& each) { return each->id == conf_id; });
  return row ? row->rank_awards : nullptr;
}

}  // namespace

void ActiveTollgateModel::OnAppInit() {
  InitData();
  OpcodeMap::AddCallback(this, &ActiveTollgateModel::RecvB2C_ACTIVITY_TOLLGATE_LIST);
  OpcodeMap::AddCallback(this, &ActiveTollgateModel::RecvB2C_ACTIVITY_TOLLGATE_GET_RANK);
  OpcodeMap::AddCallback(this, &ActiveTollgateModel::RecvB2C_ACTIVITY_TOLLGATE_GET_AWARD);
  OpcodeMap::AddCallback(this, &ActiveTollgateModel::RecvM2C_ACTIVITY_TOLLGATE_SHOW_AWARD);
}

// After this the getters return null until the server answers again.
void ActiveTollgateModel::InitData() {
  _active_list.clear();
  _active_rank_list.clear();
}

void ActiveTollgateModel::SendC2B_ACTIVITY_TOLLGATE_LIST(int active_id, int difficult) {
  Network::SendProbuf(Make<C2B_ACTIVITY_TOLLGATE_LIST>([&](auto& r) {
    r.activity_id = active_id;
    // The message carries the difficulty in one byte, so it must lie in 0 to 255; 256 would go out
    // as 0.
    r.difficult = static_cast<uint8_t>(difficult);
  }));
}

void ActiveTollgateModel::SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(int active_id, int difficult, int award_sort) {
  Network::SendProbuf(Make<C2B_ACTIVITY_TOLLGATE_GET_AWARD>([&](auto& r) {
    r.difficult = static_cast<uint8_t>(difficult);
    r.activity_id = active_id;
    r.award_sort = static_cast<uint8_t>(award_sort);
  }));
}

void ActiveTollgateModel::SendC2B_ACTIVITY_TOLLGATE_GET_RANK(int active_id) {
  Network::SendProbuf(Make<C2B_ACTIVITY_TOLLGATE_GET_RANK>([&](auto& r) { r.activity_id = active_id; }));
}

SharedArray<Ref<ActiveTollgateModel::StageList>> ActiveTollgateModel::GetTollgateLists(int active_id) const {
  const auto lists = _active_list.find(active_id);
  // Null means that no list of the activity has arrived since InitData.
  if (lists == _active_list.end()) return nullptr;
  return lists->second;
}

// Null covers both an unknown activity and a difficulty whose list has not arrived yet.
Ref<ActiveTollgateModel::StageList> ActiveTollgateModel::GetTollgateList(int active_id, int difficult) const {
  const auto lists = _active_list.find(active_id);
  if (lists == _active_list.end()) return nullptr;
  return lists->second.Find([&](const auto& list) { return list->difficult == difficult; });
}

Ref<ActiveTollgateModel::Ranking> ActiveTollgateModel::GetRankInfo(int active_id) const {
  // Looked up with find, so that asking about an unknown activity adds no empty entry to the map.
  const auto ranking = _active_rank_list.find(active_id);
  return ranking == _active_rank_list.end() ? nullptr : ranking->second;
}

void ActiveTollgateModel::RecvB2C_ACTIVITY_TOLLGATE_LIST(const Ref<StageList>& reply) {
  // The first reply of an activity creates its empty array here.
  Array<Ref<StageList>>& lists = _active_list[reply->activity_id];
  // Keeps at most one list a difficulty. Replies for difficulties 1, 2 and 1 again leave two
  // entries, with the newest reply for 1 still at index 0.
  const int same = lists.FindIndex([&](const auto& list) { return list->difficult == reply->difficult; });
  if (same >= 0) {
    lists[same] = reply;
  } else {
    lists.push_back(reply);
  }
  // Raised after the list is stored, so a listener that calls GetTollgateList reads this reply and
  // not the one before.
  RecvTollgateList.Invoke(reply->activity_id, reply->difficult);
}

void ActiveTollgateModel::RecvB2C_ACTIVITY_TOLLGATE_GET_RANK(const Ref<Ranking>& reply) {
  // One ranking covers all difficulties of the activity, so a reply replaces the former one whole.
  _active_rank_list[reply->activity_id] = reply;
  RecvRankInfo.Invoke(reply->activity_id);
}

void ActiveTollgateModel::RecvB2C_ACTIVITY_TOLLGATE_GET_AWARD(const Ref<B2C_ACTIVITY_TOLLGATE_GET_AWARD>& reply) {
  // Passed on as it came: the stage lists and rankings held here stay as they were until new ones
  // are received.
  RecvGetReward.Invoke(reply);
}

void ActiveTollgateModel::RecvM2C_ACTIVITY_TOLLGATE_SHOW_AWARD(const Ref<M2C_ACTIVITY_TOLLGATE_SHOW_AWARD>& reply) {
  const ValueList award = AwardOf(*reply);
  if (!award) {
    // A notice without conf_id is logged as row 0.
    Log::LogError("The award of activity {0} names no row {1}", reply->activity_id, reply->conf_id.value_or(0));
    return;
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = ItemUtils::GetItemList2(award),
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false});
}

void ActiveTollgateModel::SaveOldTopList(int active_id, int difficult) const {
  const Ref<Ranking> ranking = GetRankInfo(active_id);
  // Without a ranking, or without a board of this difficulty, nothing is written and a file kept
  // earlier stays as it is.
  if (!ranking || !ranking->ranks) return;
  const Ref<ScoreRank> board = ranking->ranks->Find([&](const auto& rank) { return rank->difficult == difficult; });
  if (!board) return;
  // A board whose persons are null is handed over as an empty list, since there is nothing to
  // dereference.
  KeptBoard::Save(OldTopListPath(active_id, difficult), board->persons ? *board->persons : Array<Ref<RankPerson>>());
}

Ref<ScoreRank> ActiveTollgateModel::GetOldRankInfo(int active_id, int difficult) const {
  const std::optional<Array<KeptBoard::Place>> places = KeptBoard::LoadPlaces(OldTopListPath(active_id, difficult));
  if (!places) return nullptr;
  // Only persons is filled in; the other fields keep their defaults, so a caller must not read the
  // difficulty from this board.
  const auto board = New<ScoreRank>();
  board->persons = KeptBoard::RowsOf<RankPerson>(*places);
  return board;
}

}  // namespace dravik
