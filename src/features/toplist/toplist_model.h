#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class ToplistControl;
namespace PackToplist {
struct B2C_TOPLIST_GET;
struct M2C_TOPLIST_AWARD_LIST;
struct M2C_TOPLIST_GET_AWARD;
struct ToplistAward;
}  // namespace PackToplist

/// The boards by sort id, each asked again only once the server's refresh time has come, and their threshold rewards.
class ToplistModel : public Model {
 public:
  /// A fetched reward as the client records it; the server sends 2.
  static constexpr int32_t kFetched = -1;

  void OnAppInit() override;
  /// A character of another account keeps nothing of the last one's boards.
  void OnRestart() override;

  /// Asks for the top 100 unless the cached board is fresh.
  void GetToplistDetail(int32_t sort_id);
  /// The cached board, or null.
  Ref<PackToplist::B2C_TOPLIST_GET> GetToplistDetailInfo(int32_t sort_id) const;
  /// Nothing when the cached board is older than this second; otherwise as `GetToplistDetail`.
  void CheckUpdateToplist(int32_t sort_id);
  void GetRewardInfo(int32_t sort_id);
  void FetchReward(int32_t sort_id, int32_t cond);
  void FetchRewardAll(int32_t sort_id);
  /// The kind's reward entries as last received, null when absent or never asked for.
  Repeated<PackToplist::ToplistAward> RewardsOf(int32_t sort_id) const;

  Weak<ToplistControl> control;
  /// After a board came, with its sort id.
  MyEvent<int32_t> EventMainDetailUpdate;
  /// After a kind's reward entries changed, with its sort id.
  MyEvent<int32_t> EventRewardUpdate;

 private:
  void ON_B2C_TOPLIST_GET(const Ref<PackToplist::B2C_TOPLIST_GET>& reply);
  void ON_M2C_TOPLIST_AWARD_LIST(const Ref<PackToplist::M2C_TOPLIST_AWARD_LIST>& reply);
  void ON_M2C_TOPLIST_GET_AWARD(const Ref<PackToplist::M2C_TOPLIST_GET_AWARD>& reply);

  std::map<int32_t, Ref<PackToplist::B2C_TOPLIST_GET>> _toplist_dict;
  std::map<int32_t, Repeated<PackToplist::ToplistAward>> _reward_info_dict;
};

}  // namespace dravik
