/*
 * Caches boards and threshold reward states by sort id, between the callers that ask for them and
 * the server that answers. A request goes out through Network, its reply arrives at a callback
 * registered in OnAppInit, the entry for its sort id is replaced or updated, and an event then
 * names the sort id that changed. The maps are written before the event fires, so a listener can
 * read the new state at once.
 */
#include "features/toplist/toplist_model.h"

#include "core/app/base_app.h"
#include "features/toplist/toplist_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackToplist;

namespace {

/// The server pages boards by a hundred, and the client shows the first page alone.
constexpr int32_t kBoardRows = 100;
constexpr int32_t kServerFetched = 2;

}  // namespace

void ToplistModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ToplistModel::ON_B2C_TOPLIST_GET);
  OpcodeMap::AddCallback(this, &ToplistModel::ON_M2C_TOPLIST_AWARD_LIST);
  OpcodeMap::AddCallback(this, &ToplistModel::ON_M2C_TOPLIST_GET_AWARD);
}

// A reconnection is the same character, whose boards and claims still hold; any other restart may be another's.
void ToplistModel::OnRestart() {
  if (BaseApp::restart_type == RestartType::Reconnect) return;
  _toplist_dict.clear();
  _reward_info_dict.clear();
}

void ToplistModel::GetToplistDetail(int32_t sort_id) {
  const auto cached = GetToplistDetailInfo(sort_id);
  // With next_up_time 500 the cached board serves through second 499, and second 500 asks again. A
  // skipped request fires no event, so the caller draws the cached board itself.
  if (cached && cached->next_up_time > TimeUtils::GetServerTimeSec()) return;
  Network::SendProbuf(Make<C2B_TOPLIST_GET>([&](auto& r) {
    r.sort_id = sort_id;
    r.start_rank = 1;
    r.num = kBoardRows;
    r.is_get_all = true;
  }));
}

Ref<B2C_TOPLIST_GET> ToplistModel::GetToplistDetailInfo(int32_t sort_id) const {
  const auto found = _toplist_dict.find(sort_id);
  return found == _toplist_dict.end() ? nullptr : found->second;
}

void ToplistModel::CheckUpdateToplist(int32_t sort_id) {
  const auto cached = GetToplistDetailInfo(sort_id);
  if (cached && cached->next_up_time < TimeUtils::GetServerTimeSec()) return;
  GetToplistDetail(sort_id);
}

void ToplistModel::GetRewardInfo(int32_t sort_id) {
  Network::SendProbuf(Make<C2M_TOPLIST_AWARD_LIST>([&](auto& r) { r.sort_id = sort_id; }));
}

void ToplistModel::FetchReward(int32_t sort_id, int32_t cond) {
  Network::SendProbuf(Make<C2M_TOPLIST_GET_AWARD>([&](auto& r) {
    r.sort_id = sort_id;
    r.cond = cond;
    r.get_award = 0;
  }));
}

// A claim of all is told apart by get_award 1 with cond 0, where FetchReward sends get_award 0 and
// the threshold in cond.
void ToplistModel::FetchRewardAll(int32_t sort_id) {
  Network::SendProbuf(Make<C2M_TOPLIST_GET_AWARD>([&](auto& r) {
    r.sort_id = sort_id;
    r.cond = 0;
    r.get_award = 1;
  }));
}

Repeated<ToplistAward> ToplistModel::RewardsOf(int32_t sort_id) const {
  const auto found = _reward_info_dict.find(sort_id);
  return found == _reward_info_dict.end() ? Repeated<ToplistAward>() : found->second;
}

void ToplistModel::ON_B2C_TOPLIST_GET(const Ref<B2C_TOPLIST_GET>& reply) {
  _toplist_dict[reply->sort_id] = reply;
  EventMainDetailUpdate.Invoke(reply->sort_id);
}

void ToplistModel::ON_M2C_TOPLIST_AWARD_LIST(const Ref<M2C_TOPLIST_AWARD_LIST>& reply) {
  _reward_info_dict[reply->sort_id] = reply->data;
  // The map entry and the reply share the same award objects through their Refs, so turning 2 into
  // kFetched here changes the cached entries too. Readers then have one value to test for a
  // fetched reward.
  for (const Ref<ToplistAward>& award : reply->data) {
    if (award->status.value_or(0) == kServerFetched) award->status = kFetched;
  }
  EventRewardUpdate.Invoke(reply->sort_id);
}

// A claim of all may come back as one reply per threshold: each marks its own.
void ToplistModel::ON_M2C_TOPLIST_GET_AWARD(const Ref<M2C_TOPLIST_GET_AWARD>& reply) {
  // RewardsOf returns its list by value, but the Refs in it point at the cached awards, so the
  // mark lasts. For a sort id without a list the loop does nothing and the event still fires.
  for (const Ref<ToplistAward>& award : RewardsOf(reply->sort_id)) {
    if (award->cond == reply->cond) award->status = kFetched;
  }
  EventRewardUpdate.Invoke(reply->sort_id);
}

}  // namespace dravik
