#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class ZhenRongDetail;
namespace PackArena {
struct ArenaEnemy;
struct ChArenaInfo;
struct FanjiInfo;
struct M2C_ARENA_BATTLE_FIN;
struct M2C_ARENA_CH_LOG_INFO;
struct M2C_ARENA_ENEMY_INFO_UPDATE;
struct M2C_ARENA_FETCH_OVER_DAY_REWARD;
struct M2C_ARENA_FIGHT_INFO;
struct M2C_ARENA_GET_ARENA_INFO;
struct M2C_ARENA_GET_PK_LOG;
struct M2C_ARENA_GET_TARGET_ARENA_INFO;
struct M2C_ARENA_VIEW_OTHERS;
}  // namespace PackArena
namespace PackZhenRong {
struct ZhenRongContainHeros;
}  // namespace PackZhenRong

/// The arena's last replies, each announced as it comes. Every rule of the ladder is the server's.
class ArenaModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  void SendC2M_ARENA_GET_ARENA_INFO();
  /// Paid with the refresh ticket instead of silver; the next 4955 brings the new opponents.
  void SendC2M_ARENA_REFRESH(bool use_ticket);
  /// An attack on `enemy` with `lineup`, of which only the id goes out; `fanji_data` is the log entry that a revenge
  /// answers. Both are kept as the attack started, until the next.
  void SendC2M_ARENA_START_PK(const Ref<PackArena::ArenaEnemy>& enemy, const Ref<ZhenRongDetail>& lineup,
                              const Ref<PackArena::FanjiInfo>& fanji_data, bool isrefight);
  void SendC2M_ARENA_MARK_READED(int32_t readed_pklog);
  void SendC2M_ARENA_GET_PK_LOG(int32_t timestamp);
  void SendC2M_ARENA_GET_TARGET_ARENA_INFO(int32_t arena_id);
  void SendC2M_ARENA_FETCH_OVER_DAY_REWARD();

  /// The player's standing, the opponents on offer and the over-day reward; null until 4955.
  Ref<PackArena::M2C_ARENA_GET_ARENA_INFO> arena_info;
  /// The player's own standing in `arena_info`, which the reply may leave out: null then, as before the first.
  Ref<PackArena::ChArenaInfo> OwnStanding() const;
  /// The log's state: unread attacks and the entries revenged.
  Ref<PackArena::M2C_ARENA_CH_LOG_INFO> arena_log_base;
  /// The log, newest first.
  Ref<PackArena::M2C_ARENA_GET_PK_LOG> arena_log_list;
  /// The last fight's end.
  Ref<PackArena::M2C_ARENA_BATTLE_FIN> arena_finish_info;
  /// Other players' arena cards by key; nothing fills it, since the profile takes 4974.
  Ref<PackArena::M2C_ARENA_VIEW_OTHERS> other_info;
  std::map<std::string, Ref<PackArena::M2C_ARENA_VIEW_OTHERS>> other_info_dic;

  MyEvent<> OnRecvArenaInfo;
  MyEvent<> OnRecvBattleFin;
  MyEvent<> OnRecvArenaLogList;
  MyEvent<> OnRecvLogInfo;
  /// After 4978 replaced the listed opponent of its id.
  MyEvent<Ref<PackArena::ArenaEnemy>> OnRecvArenaUpdate;
  /// A log's attacker as an opponent, not kept.
  MyEvent<Ref<PackArena::ArenaEnemy>> OnRecvGetTargetArenaInfo;
  MyEvent<> OnRecvOverDayReward;
  MyEvent<Ref<PackArena::M2C_ARENA_VIEW_OTHERS>> OnRecvOtherInfo;

  /// The line-up and the opponent of the attack last started, which its loading screen and a re-fight read; null
  /// before the first, and kept over a restart.
  const Ref<ZhenRongDetail>& attack_lineup() const { return _attack_lineup; }
  const Ref<PackArena::ArenaEnemy>& attack_enemy() const { return _attack_enemy; }

  /// The cached card's line-up of that player; null, since none is ever cached.
  Ref<PackZhenRong::ZhenRongContainHeros> GetOtherZhenrongInfo(std::string_view unique_key) const;

 private:
  void RecvM2C_ARENA_GET_ARENA_INFO(const Ref<PackArena::M2C_ARENA_GET_ARENA_INFO>& reply);
  void RecvM2C_ARENA_FIGHT_INFO(const Ref<PackArena::M2C_ARENA_FIGHT_INFO>& reply);
  void RecvM2C_ARENA_BATTLE_FIN(const Ref<PackArena::M2C_ARENA_BATTLE_FIN>& reply);
  void RecvM2C_ARENA_CH_LOG_INFO(const Ref<PackArena::M2C_ARENA_CH_LOG_INFO>& reply);
  void RecvM2C_ARENA_GET_PK_LOG(const Ref<PackArena::M2C_ARENA_GET_PK_LOG>& reply);
  void RecvM2C_ARENA_GET_TARGET_ARENA_INFO(const Ref<PackArena::M2C_ARENA_GET_TARGET_ARENA_INFO>& reply);
  void RecvM2C_ARENA_ENEMY_INFO_UPDATE(const Ref<PackArena::M2C_ARENA_ENEMY_INFO_UPDATE>& reply);
  void RecvM2C_ARENA_FETCH_OVER_DAY_REWARD(const Ref<PackArena::M2C_ARENA_FETCH_OVER_DAY_REWARD>& reply);

  Ref<ZhenRongDetail> _attack_lineup;
  Ref<PackArena::ArenaEnemy> _attack_enemy;
};

}  // namespace dravik
