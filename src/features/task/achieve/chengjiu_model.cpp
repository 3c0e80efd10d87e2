/*
 * Keeps the client's copy of the achievement list in step with the server and tells the page and
 * the role window's dot about each change. The control requests the list at the first scene entry;
 * the reply replaces the copy, and later progress and claim replies patch its entries before the
 * events fire, so listeners read the new state.
 */
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/task_defs.h"
#include "data/entity/tollgate.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/achieve/chengjiu_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackNormalAchieve;

namespace {

constexpr int32_t kMainCampaign = 1;

// Leaves the id alone: a progress update keeps its stage, and a claim that moves the chain on sets
// the new id itself.
void TakeProgress(AchieveDetail& entry, const AchieveDetail& from) {
  entry.target = from.target;
  entry.value = from.value;
  entry.status = from.status;
}

}  // namespace

void ChengjiuModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ChengjiuModel::OnRecvMain);
  OpcodeMap::AddCallback(this, &ChengjiuModel::OnRecvReward);
  OpcodeMap::AddCallback(this, &ChengjiuModel::OnRecvUpdate);
}

void ChengjiuModel::SendC2M_NORMAL_ACHIEVE_MAIN() { Network::SendProbuf<C2M_NORMAL_ACHIEVE_MAIN>(); }

void ChengjiuModel::SendC2M_NORMAL_ACHIEVE_REWARD(int32_t id) {
  Network::SendProbuf(Make<C2M_NORMAL_ACHIEVE_REWARD>([&](auto& r) { r.id = id; }));
}

void ChengjiuModel::OnRecvMain(const Ref<M2C_NORMAL_ACHIEVE_MAIN>& data) {
  _ACHIEVE_NORMAL = data;
  RecvAchieveNormal.Invoke();
}

void ChengjiuModel::OnRecvUpdate(const Ref<M2C_NORMAL_ACHIEVE_UPDATE>& data) {
  // Progress that comes before the first list is dropped, as there is no entry to patch.
  if (!_ACHIEVE_NORMAL) return;
  for (const Ref<AchieveDetail>& entry : _ACHIEVE_NORMAL->datas) {
    if (entry->id == data->data->id) TakeProgress(*entry, *data->data);
  }
  RecvAchieveNormal.Invoke();
}

void ChengjiuModel::OnRecvReward(const Ref<M2C_NORMAL_ACHIEVE_REWARD>& data) {
  // A claim is made from the list, so the list is there.
  const Ref<AchieveDetail> sent_next = data->data;
  for (const Ref<AchieveDetail>& entry : _ACHIEVE_NORMAL->datas) {
    // Matches the claimed id, which the entry still carries. If 101 is claimed and 102 follows,
    // the entry takes 102's progress and then its id, keeping its place in the list.
    if (entry->id != data->id) continue;
    if (sent_next) {
      TakeProgress(*entry, *sent_next);
      entry->id = sent_next->id;
    } else {
      entry->status = NormalAchieveDefs::STATUS_HAS_AWARD;
      // Handing the finished entry to the reply gives the listeners an entry at a chain's end too.
      data->data = entry;
    }
  }
  RecvReward.Invoke(data);
}

const Array<Ref<entity::TollgateBase>>& ChengjiuModel::GetAchieveTollgateList() {
  // The flag is set by the test itself, so the table is filtered once even if no stage qualifies.
  if (!std::exchange(_tollgates_listed, true)) {
    _achieve_tollgate_list = DB::TollgateBaseList.Where(
        [](const auto& stage) { return stage->achieve_id > 0 && stage->parent_sort_id == kMainCampaign; });
    _achieve_tollgate_list.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  }
  return _achieve_tollgate_list;
}

void ChengjiuControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &ChengjiuControl::GetChengjiuInfo);
  model->RecvAchieveNormal.AddLisenter(this, &ChengjiuControl::HandleRegDot);
  model->RecvReward.AddLisenter(this, &ChengjiuControl::HandleRecvReward);
}

void ChengjiuControl::GetChengjiuInfo() { model->SendC2M_NORMAL_ACHIEVE_MAIN(); }

// Recounts the whole list at each event, so claiming the last waiting reward clears the dot;
// without a list it is cleared too.
void ChengjiuControl::HandleRegDot() {
  const auto& list = model->_ACHIEVE_NORMAL;
  bool waiting = false;
  if (list) {
    for (const Ref<AchieveDetail>& entry : list->datas) waiting |= entry->status == NormalAchieveDefs::STATUS_NOI_AWARD;
  }
  RoleInfoPanel::AddLeftFlags("menu_chengjiu", waiting);
}

}  // namespace dravik
