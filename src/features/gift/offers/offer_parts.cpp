#include "features/gift/offers/offer_parts.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/entity/item.h"
#include "data/entity/store/gift.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik::GiftOffer {

namespace {
constexpr int kSoldOutFontSize = 40;
}

Array<Ref<entity::EquipItem>> Rewards(const Ref<entity::GiftBase>& gift) {
  Array<Ref<entity::EquipItem>> items;
  for (const Value& pair : gift->get_equips) {
    if (!ItemUtils::IsItemPair(pair)) {
      Log::LogError(Format("gift {0}: the reward {1} is no item and count", gift->id, pair.ToString()));
      continue;
    }
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    item->equip_id = pair[0].To<int32_t>();
    item->stack_num = pair[1].To<int32_t>();
  }
  return items;
}

Ref<entity::GiftBase> FirstRow(int gift_id) {
  return DB::GiftBaseList.Find([gift_id](const Ref<entity::GiftBase>& row) { return row->id == gift_id; });
}

Ref<entity::GiftBase> GiftRow(int gift_id) { return DB::GiftBaseMap.Find(gift_id); }

void UpdateLevel(const Weak<SceneObject>& item, const Ref<entity::GiftBase>& gift, bool big_sold_out) {
  // A level whose gift the table lacks stays as it is; the others are drawn.
  if (!gift) return Log::LogError("gift level {0}: no gift", item ? item->name : std::string());
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_buy");
  mygui_ext::SetData(button, gift);
  const Weak<List> rewards = mygui_ext::FindChild<List>(item, "add_items");
  rewards->RemoveAllItems();
  rewards->UpdateItems(Rewards(gift), [](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
    TollgateUtils::UpdateEquipItemV2(cell, reward);
  });
  const Weak<SceneObject> label = mygui_ext::FindChild(button, "Text");
  const bool sold_out = gift->buy_outtime();
  rect_ext::SetGrayAll(button, sold_out, true, false);
  if (sold_out) {
    mygui_ext::SetText(label, Lang::GetString("shop_tip11"));
    if (big_sold_out) label->GetComponent<Text>()->set_fontSize(kSoldOutFontSize);
  } else {
    mygui_ext::SetText(label, gift->GetBuyText());
  }
  mygui_ext::SetText(item, "awardbox/Text", gift->add_reward_tip);
  mygui_ext::SetText(item, "number/Text",
                     Lang::GetString("gift_tip2", gift->buy_times - gift->have_buy_num, gift->buy_times));
}

void PlayHeroLoop(const Weak<SceneObject>& picture, int effect_id, const Weak<Canvas>& canvas) {
  const Weak<SceneObject> beside = mygui_ext::FindChild(picture, "effect");
  const Weak<SceneObject> anchor = beside ? beside : picture;
  BaseMM::partical->ClearEffect(anchor->transform());
  if (effect_id > 0) BaseMM::partical->PlayLoopEffect(effect_id, anchor->transform(), {}, canvas);
}

Routine UpdateTime(Weak<SceneObject> text, int64_t end_time, int wait_ms, Weak<SceneObject> hide, bool show_text) {
  if (show_text && text && end_time >= TimeUtils::GetServerTimeSec()) text->SetActive(true);
  co_yield Task::Call(Countdown::Run(text, end_time, {}, wait_ms));
  if (hide) hide->SetActive(false);
}

void ShowRewardTip(const Ref<entity::EquipItem>& reward) { PluginMM::package->ShowTip(reward->equip_id); }

void RunTimes(UILogic& window, int64_t end_time) {
  const bool running = TimeUtils::GetServerTimeSec() <= end_time;
  window.SetActive("times", running);
  if (!running) return;
  window.StartTask("_UpdateTime",
                   UpdateTime(window.FindChild("times/Text"), end_time, kCountdownStepMs, window.FindChild("times")));
}

}  // namespace dravik::GiftOffer
