/*
 * Sends the season's requests and folds the server's replies into the one held record,
 * `lantu_info`. A handler that changes the record does so before it raises its event, so listeners
 * already read the new state. A partial reply that comes before the first whole season leaves the
 * record null, but its event is still raised.
 */
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackLantu;

void LantuModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &LantuModel::RecvInfo);
  OpcodeMap::AddCallback(this, &LantuModel::RecvUpdate);
  OpcodeMap::AddCallback(this, &LantuModel::RecvReward);
  OpcodeMap::AddCallback(this, &LantuModel::RecvStarReward);
  OpcodeMap::AddCallback(this, &LantuModel::RecvDailyVision);
  OpcodeMap::AddCallback(this, &LantuModel::RecvMaidun);
}

void LantuModel::SendC2M_LANTU_INFO() { Network::SendProbuf<C2M_LANTU_INFO>(); }

void LantuModel::SendC2M_LANTU_REWARD(int32_t id) {
  Network::SendProbuf(Make<C2M_LANTU_REWARD>([&](auto& r) { r.id = id; }));
}

void LantuModel::SendC2M_LANTU_STAR_REWARD(int32_t level, bool is_vision) {
  Network::SendProbuf(Make<C2M_LANTU_STAR_REWARD>([&](auto& r) {
    r.level = level;
    r.is_vision = is_vision;
  }));
}

void LantuModel::SendC2M_LANTU_VISION_DAILY_STAR_REWARD() { Network::SendProbuf<C2M_LANTU_VISION_DAILY_STAR_REWARD>(); }

void LantuModel::SendC2M_LANTU_MAIDUAN(int32_t star) {
  Network::SendProbuf(Make<C2M_LANTU_MAIDUAN>([&](auto& r) { r.star = star; }));
}

void LantuModel::RecvInfo(const Ref<M2C_LANTU_INFO>& data) {
  lantu_info = data;
  OnRecvLantuInfo.Invoke();
}

void LantuModel::RecvUpdate(const Ref<M2C_LANTU_UPDATE>& data) {
  // An update becomes the held card of its order; the list never grows.
  if (lantu_info && lantu_info->tasks && data->updates) {
    Array<Ref<LantuTask>>& held = *lantu_info->tasks;
    for (int i = 0; i < held.size(); ++i) {
      const int32_t order = held[i]->order;
      // Matched by slot and not by id, since a slot may receive another card. With orders 1, 2 and
      // 11 held, an update of order 2 replaces the second card, and one of order 12 is dropped.
      const Ref<LantuTask> update = data->updates->Find([&](const auto& card) { return card->order == order; });
      if (update) held[i] = update;
    }
  }
  OnRecvLantuUpdate.Invoke(data);
}

void LantuModel::RecvReward(const Ref<M2C_LANTU_REWARD>& data) {
  // The reply brings a whole season, so the record is replaced, not patched; a Ref taken earlier
  // keeps pointing at the old one.
  lantu_info = data->lantu;
  OnRecvReward.Invoke(data->id);
}

void LantuModel::RecvStarReward(const Ref<M2C_LANTU_STAR_REWARD>& data) {
  // Stars, claimed levels and the bought flag all live in `vision`, so swapping it renews them
  // together and leaves the cards alone.
  if (lantu_info) lantu_info->vision = data->vision;
  OnRecvStarReward.Invoke(data);
}

void LantuModel::RecvDailyVision(const Ref<M2C_LANTU_VISION_DAILY_STAR_REWARD>& data) {
  if (lantu_info) lantu_info->vision = data->vision;
  OnRecvDailyVision.Invoke();
}

void LantuModel::RecvMaidun(const Ref<M2C_LANTU_MAIDUAN>& data) { OnRecvMaidun.Invoke(); }

}  // namespace dravik
