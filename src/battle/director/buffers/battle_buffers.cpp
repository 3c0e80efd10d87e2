/*
 * Brings the buffers held by the battle and its fighters in line with a change sent by the server.
 * Entries with a host id of 0 or less belong to the whole board and live in _global_buffer_dict;
 * the others go to the fighter they name. Insertions come first, then updates, then removals, so a
 * buffer both added and removed by one change ends up gone.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "platform/host/host.h"

namespace dravik::fight {
namespace {

/// The board-wide buffer that lasts as long as the enemies are frozen.
constexpr int32_t kFreezeBuffer = 413;

// Reports only in the editor; elsewhere a missing buffer is passed over silently.
void ReportMissing(std::string_view format, int32_t buffer_id) {
  if (Host::IsEditor()) FightControl::FBLog.LogError(format, buffer_id);
}

}  // namespace

void Battle::SysServerFighterBuffer(const Ref<PackBuffer::BufferChange>& buffer_change, bool refresh_ui) {
  if (!buffer_change) return;
  // Shared by the three loops: finds the host, applies the change, then sends the notice, so that
  // listeners read the new state.
  const auto change_host = [&](int32_t host_id, const auto& change) {
    const Ref<Fighter> host = GetFighter(host_id);
    if (!host) return;
    change(*host);
    if (refresh_ui) host->Notice(FighterNotice::UpdateBuffer);
  };

  for (const auto& buffer : buffer_change->insert_buffers) {
    const bool is_global = buffer->host_aoi_id <= 0;
    // The caster id is read only for a buffer with a host; a board-wide one gets 0 instead.
    const auto held =
        New<FighterBuffer>(buffer->id, buffer->buff_id, buffer->life, is_global ? 0 : *buffer->caster_aoi_id);
    if (is_global) _global_buffer_dict.Set(buffer->id, held);
    change_host(buffer->host_aoi_id, [&](Fighter& host) { host.AddBuffer(held); });
  }
  for (const auto& update : buffer_change->update_buffers) {
    // An update without a life has nothing to store.
    if (!update->life) continue;
    if (update->host_aoi_id <= 0) UpdateGlobalBuffer(update->id, *update->life);
    change_host(update->host_aoi_id, [&](Fighter& host) { host.UpdateBuffer(update->id, *update->life); });
  }
  for (const auto& removal : buffer_change->remove_buffers) {
    if (removal->host_aoi_id <= 0) RemoveGlobalBuffer(removal->id);
    change_host(removal->host_aoi_id, [&](Fighter& host) { host.RemoveBuffer(removal->id); });
  }
}

void Battle::UpdateGlobalBuffer(int32_t buffer_id, int32_t left_round) {
  const Ref<FighterBuffer> buffer = GetGlobalBuffer(buffer_id);
  if (!buffer) return ReportMissing("更新不存在的全局buffer， buffer_id {0}", buffer_id);
  buffer->left_round = left_round;
}

void Battle::RemoveGlobalBuffer(int32_t buffer_id) {
  const Ref<FighterBuffer> buffer = GetGlobalBuffer(buffer_id);
  if (!buffer) return ReportMissing("删除不存在的全局buffer， buffer_id {0}", buffer_id);
  if (buffer->base_id == kFreezeBuffer) {
    for (const auto& enemy : GetEnemyList()) {
      // The exchange clears the flag and tells its old value, so only enemies that were really
      // stopped are told to go on.
      if (std::exchange(enemy->IsStopAnim, false)) enemy->Notice(FighterNotice::ContinueAnim);
    }
  }
  _global_buffer_dict.Remove(buffer_id);
}

}  // namespace dravik::fight
