/*
 * Keeps the server's copy of the collection book and derives the red dot and the bonus from it.
 * The first scene entry sends GetInfo; its answer replaces TujianInfo, refreshes merge pictures
 * into it, and a reward reply marks one hero claimed. Events follow once the data has changed, and
 * TuJianControl turns them into an update of the heroes' red flag. TujianInfo is null until the
 * first answer, and refreshes or reward replies that arrive before it are dropped.
 */
#include "features/hero/book/tujian_model.h"

#include "core/app/base_app.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/hero.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/entity_utils.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/reward/common_reward_panel.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackCollectPicture;

void TuJianModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &TuJianModel::RecvInfo);
  OpcodeMap::AddCallback(this, &TuJianModel::RecvReward);
  OpcodeMap::AddCallback(this, &TuJianModel::RecvRefresh);
}

void TuJianModel::OnRestart() {
  // Only a reconnection, the same player's, keeps the book; a change of account or of character forgets it as a
  // change of server does. A kept book would be another player's until the first scene entry's answer, and its
  // claimable heroes would light the heroes' red flag, which the new roster recomputes before that answer comes, and
  // offer claims this player has no right to. The star milestones beside it (HeroModel) and the journey's milestones
  // and timed reward (RiskwayModel) keep to the same rule.
  if (BaseApp::restart_type != RestartType::Reconnect) TujianInfo = nullptr;
}

void TuJianModel::GetInfo() { Network::SendProbuf<C2M_COLLECTPICTURE_GET_INFO>(); }

void TuJianModel::GetReward(int32_t picture_id, int32_t hero_id) {
  Network::SendProbuf(Make<C2M_COLLECTPICTURE_GET_REWARD>([&](auto& r) {
    r.picture_id = picture_id;
    r.hero_id = hero_id;
  }));
}

void TuJianModel::RecvInfo(Ref<M2C_COLLECTPICTURE_GET_INFO> data) {
  TujianInfo = std::move(data);
  EventUpdate.Invoke();
}

void TuJianModel::RecvRefresh(Ref<M2C_COLLECTPICTURE_REFRESH_INFO> data) {
  if (!TujianInfo) return;
  for (const auto& picture : data->pictures) {
    auto& pictures = TujianInfo->pictures.Ensure();
    const int index = pictures.FindIndex([&](const auto& known) { return known->picture_id == picture->picture_id; });
    // A known picture keeps its object and takes the new hero list whole, with no merging hero by
    // hero; an unknown one is appended. With pictures 1 and 2 held, a refresh of 2 and 5 replaces
    // the list of 2 and adds 5.
    if (index >= 0) {
      pictures[index]->hero_list = picture->hero_list;
      pictures[index]->add_attrs = picture->add_attrs;
    } else {
      pictures.push_back(picture);
    }
    // Raised for each picture, so a refresh of two pictures updates the red flag twice.
    EventTujianUpdate.Invoke(picture->picture_id);
  }
}

void TuJianModel::RecvReward(Ref<M2C_COLLECTPICTURE_GET_REWARD> data) {
  if (!TujianInfo || !TujianInfo->pictures) return;
  const auto picture =
      TujianInfo->pictures->Find([&](const auto& known) { return known->picture_id == data->picture_id; });
  if (!picture || !picture->hero_list) return;
  const auto hero = picture->hero_list->Find([&](const auto& entry) { return entry->hero_id == data->hero_id; });
  if (!hero) return;
  // The status changes before the events, so that listeners see the hero as claimed:
  // HasTujianReddot looks for status 1, and the picture page redraws from this same record.
  hero->status = 2;
  EventTujianUpdate.Invoke(data->picture_id);
  EventUpdate.Invoke();
  // The claim is already recorded and announced at this point; a missing row costs only the reward
  // window.
  const auto row = DB::CollectPictureList.Find([&](const auto& config) { return config->id == data->picture_id; });
  if (!row) {
    return Log::LogError("CollectPicture has no row for the picture {0}: its claim shows no reward", data->picture_id);
  }
  Array<Ref<entity::EquipItem>> items;
  for (const auto& [equip_id, count] : row->rewards) {
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    // The rewards are keyed by the item id as text, hence the parse; the mapped value is the stack
    // size.
    item->equip_id = Parse<int32_t>(equip_id);
    item->stack_num = count.To<int32_t>();
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = std::move(items),
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false});
}

void TuJianControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &TuJianControl::OnFirsetEnterScene);
  // Both events end in UpdateRedDot, so a full answer and a single picture's change are treated
  // alike.
  model->EventUpdate.AddLisenter(this, &TuJianControl::UpdateRedDot);
  model->EventTujianUpdate.AddLisenter(this, &TuJianControl::OnUpdateData);
}

void TuJianControl::UpdateRedDot() { PluginMM::hero->model->updateRedflag(); }

bool TuJianControl::HasTujianReddot() const {
  const auto& info = model->TujianInfo;
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_TUJIAN) || !info || !info->pictures) return false;
  for (const auto& picture : info->pictures) {
    for (const auto& hero : picture->hero_list) {
      if (hero->status == 1) return true;
    }
  }
  return false;
}

Ref<entity::Effects> TuJianControl::GetTotalEffect() const {
  const auto total = New<entity::Effects>();
  if (!model->TujianInfo) return total;
  for (const auto& picture : model->TujianInfo->pictures) {
    // Only a picture whose add_attrs is 1 adds its bonus. With that set on pictures 1 and 3 but
    // not on 2, the total is the hero_attrs of 1 plus those of 3.
    if (picture->add_attrs != 1) continue;
    const auto row = DB::CollectPictureList.Find([&](const auto& config) { return config->id == picture->picture_id; });
    if (!row) continue;
    // A new object for each row keeps the values of the row before out of this one's bonus.
    const auto bonus = New<entity::Effects>();
    ConvertUtils::SetProperty(bonus, row->hero_attrs);
    EntityUtils::EntityObjSum(*total, *bonus);
  }
  return total;
}

}  // namespace dravik
