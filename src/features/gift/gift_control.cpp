/*
 * Decides which charge offers currently apply and opens the first-charge and DIY gift windows. The
 * checks combine function unlocks, open activities and the state of the gift rows, and a missing
 * row or missing info means no offer. The first-charge window opens from a routine that waits for
 * the gift data, with `hasshow` shared between calls so that it opens once.
 */
#include "features/gift/gift_control.h"

#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/mode.h"
#include "data/defs/activity_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/mode.h"
#include "features/activity/activity_open_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/gift/gift_panels.h"
#include "features/gift/gift_utils.h"
#include "features/gift/offers/offer_panels.h"
#include "features/gift/offers/offer_parts.h"
#include "features/shop/charge/charge_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;
using ActivityOpenDef::ACTIVITY_OPEN_SORT_ROOKIE_GIFT5;

namespace {

constexpr int kFirstShowChapter = 10100;
constexpr int kMultiLevelRow = 20;  // Its `values` list the multi-level first charge's packs.
constexpr int kSummonSSGift = 60;
constexpr int kEquipSSGift = 68;
constexpr int kEquipSGift = 130;
constexpr int kEquipSSFunc = 94;
constexpr int kEquipSFunc = 102;

// Cheapest to read as three gates: the function is unlocked, the gift's first row exists and can
// be bought, and the gift activity is open for that id.
bool EquipOffer(int func_id, int gift_id) {
  if (!PluginMM::funopen->IsFuncOpen(func_id)) return false;
  const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(gift_id);
  return gift && gift->is_CanBuy() && PluginMM::activity_open->model->IsActivityOpen(ACTIVITY_OPEN_SORT_GIFT, gift_id);
}

}  // namespace

bool GiftControl::CheckFirstCharge() const {
  const auto& info = PluginMM::charge->model->first_reward_info;
  if (!info || !PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_SHOUCHONG)) return false;
  constexpr int kClaimed = 2;
  // A missing end time counts as 0, so the offer is over and the status is not read. At the exact
  // end second it is over too.
  return TimeUtils::GetServerTimeSec() < info->end_time.value_or(0) && *info->first_voucher_status != kClaimed;
}

bool GiftControl::CheckMultiLevelFirstCharge() const {
  if (!PluginMM::activity_open->model->IsActivityOpen(ACTIVITY_OPEN_SORT_ROOKIE_GIFT5, 0)) return false;
  if (!DB::OneInfoBaseMap.HasKey(kMultiLevelRow)) return false;
  bool any = false;
  // The call stands left of `|| any` so that it runs for each pack; swapped, it would stop being
  // called after the first buyable one.
  for (const Value& id : DB::OneInfoBaseMap[kMultiLevelRow]->values) any = GiftUtils::IsGiftCanBuy(id.To<int>()) || any;
  return any;
}

bool GiftControl::CheckSummonSSCharge() const {
  const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(kSummonSSGift);
  return gift && gift->is_avalid() && gift->is_CanBuy();
}

bool GiftControl::CheckEquipSSCharge() const { return EquipOffer(kEquipSSFunc, kEquipSSGift); }

bool GiftControl::CheckEquipSCharge() const { return EquipOffer(kEquipSFunc, kEquipSGift); }

void GiftControl::HandleUpdateFirstShow() {
  if (hasshow || PluginMM::tollgate->model->curInfo.cur_chapter_id != kFirstShowChapter) return;
  SceneTask::Run(FirstShow());
}

Routine GiftControl::FirstShow() {
  while (!model->giftdataget) co_yield 0;
  // Another call may have started a routine that opened the window while this one waited.
  if (!hasshow && CheckFirstCharge()) {
    // Set only when the window opens, so a failed check leaves a later call free to try again.
    hasshow = true;
    ShowNew<FirstChargePanel2>();
  }
  co_yield 0;
}

void GiftControl::showDiyGiftPanel(const Ref<entity::DiyGiftDetail>& detail) {
  // Closing comes before the checks, so a null or ended gift still closes the old window and
  // clears the flag.
  UIManager::HidePanel<DiyGiftPanel>();
  model->need_show_giftInfo = false;
  // An end time equal to the current second still opens: 1000 passes at 1000 but not at 1001.
  if (!detail || detail->end_time < TimeUtils::GetServerTimeSec()) return;
  DiyGiftPanel::ShowPanel(detail);
}

}  // namespace dravik
