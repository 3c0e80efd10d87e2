#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackPointRank {
struct B2C_GET_SCORE_RANK_INFO_NEW;
struct pointRankListInfo;
}  // namespace PackPointRank
namespace PackWorldBossActive {
struct ActiveBossInfo;
struct B2C_WORLD_BOSS_ACTIVE_FINISH;
struct B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO;
struct B2C_WORLD_BOSS_ACTIVE_INFO;
struct B2C_WORLD_BOSS_ACTIVE_PK_HISTORY;
struct B2C_WORLD_BOSS_ACTIVE_UPDATE;
struct M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO;
struct M2C_WORLD_BOSS_ACTIVE_HP_UPDATE;
}  // namespace PackWorldBossActive

/// The activity boss: a boss of a period activity in three difficulties, fought for points. It keeps the latest
/// replies by activity, and by difficulty within one, announcing each with the activity's id; and in a small file per
/// activity and difficulty the board that the player last looked at, against which the board shows each entry's move.
class ActiveBossModel : public Model {
 public:
  void OnAppInit() override;
  /// Empties the stores; `pre_active_id` and `pre_difficult` stay.
  void OnRestart() override;

  void SendC2B_WORLD_BOSS_ACTIVE_INFO(int32_t active_id);
  void SendC2M_WORLD_BOSS_ACTIVE_ENTRY(int32_t active_id, int32_t difficulty, int32_t zhenrong_id);
  void SendC2B_WORLD_BOSS_ACTIVE_PK_HISTORY(int32_t active_id, int32_t difficulty);
  void SendC2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO(int32_t active_id, int32_t difficulty);
  void SendC2B_GET_SCORE_RANK_INFO_NEW(int32_t active_id, int32_t difficult);

  /// Writes the held board of the activity and difficulty over its file; nothing for an empty one.
  void SaveOldTopList(int32_t active_id, int32_t difficult) const;
  /// The file's entries with their `rank_id` and `unique_key` alone, or null without a file.
  Ref<PackPointRank::pointRankListInfo> GetOldTopList(int32_t active_id, int32_t difficult) const;
  /// A file's text as `GetOldTopList` reads it: the entries before the first that does not read, logged.
  static Ref<PackPointRank::pointRankListInfo> ReadOldTopList(std::string_view text);

  /// The held boss of that difficulty, or null.
  Ref<PackWorldBossActive::ActiveBossInfo> FindBoss(int32_t active_id, int32_t difficulty) const;
  /// The held board of that difficulty, or null.
  Ref<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW> FindTopList(int32_t active_id, int32_t difficult) const;
  /// The activity's last finish, or null once the main window has cleared its slot.
  Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_FINISH> FindFinish(int32_t active_id) const;

  /// By activity, in the order of first arrival; one `ActiveBossInfo` for each difficulty, merged in place.
  OrderedMap<int32_t, Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_INFO>> boss_info;
  /// By activity, the last fight of any difficulty. The main window clears a slot and keeps its key, so a held
  /// finish is a slot with a record.
  OrderedMap<int32_t, Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_FINISH>> finish_info;
  /// By activity, at most one record for each difficulty.
  OrderedMap<int32_t, Array<Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_PK_HISTORY>>> history_info;
  OrderedMap<int32_t, Array<Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>>> killer_info;
  OrderedMap<int32_t, Array<Ref<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW>>> toplist_info;
  int32_t pre_active_id = 0;  ///< Of the last finish.
  int32_t pre_difficult = 0;
  /// Of the last killers' reply, which the killers' window shows.
  int32_t killer_difficulty = 1;

  MyEvent<int32_t> RecvBossInfo;
  MyEvent<int32_t> RecvFinishInfo;
  MyEvent<Ref<PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>> RecvHpUpdate;  ///< The push is not kept.
  MyEvent<int32_t> RecvBossInfoUpdate;
  MyEvent<int32_t> RecvTopList;
  MyEvent<int32_t> RecvHistoryInfo;
  MyEvent<int32_t> RecvKillerInfo;

 private:
  void InitData();
  void RecvBattleInfo(const Ref<PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO>& reply);
  void RecvB2C_WORLD_BOSS_ACTIVE_FINISH(const Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_FINISH>& reply);
  void RecvM2C_WORLD_BOSS_ACTIVE_HP_UPDATE(const Ref<PackWorldBossActive::M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>& reply);
  void RecvB2C_WORLD_BOSS_ACTIVE_UPDATE(const Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_UPDATE>& reply);
  void RecvB2C_WORLD_BOSS_ACTIVE_INFO(const Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_INFO>& reply);
  void RecvB2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO(
      const Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>& reply);
  void RecvB2C_WORLD_BOSS_ACTIVE_PK_HISTORY(const Ref<PackWorldBossActive::B2C_WORLD_BOSS_ACTIVE_PK_HISTORY>& reply);
  void RecvB2C_GET_SCORE_RANK_INFO_NEW(const Ref<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW>& reply);
};

}  // namespace dravik
