#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackArena {
struct ArenaEnemy;
struct M2C_ARENA_BATTLE_FIN;
struct M2C_ARENA_CH_LOG_INFO;
struct M2C_ARENA_GET_ARENA_INFO;
struct M2C_ARENA_GET_PK_LOG;
struct M2C_ARENA_VIEW_OTHERS;
}  // namespace PackArena
namespace PackZhenRong {
struct ZhenRongContainHeros;
}

/// The arena's last replies, each announced as it comes. Every rule of the ladder is the server's.
class ArenaModel : public Model {
 public:
  void SendC2M_ARENA_GET_ARENA_INFO();

  /// The player's standing, the opponents on offer and the over-day reward; null until 4955.
  Ref<PackArena::M2C_ARENA_GET_ARENA_INFO> arena_info;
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

  /// The cached card's line-up of that player; null, since none is ever cached.
  Ref<PackZhenRong::ZhenRongContainHeros> GetOtherZhenrongInfo(std::string_view unique_key) const;
};

}  // namespace dravik
