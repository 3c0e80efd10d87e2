/*
 * Fills the gift tab with one row per pack and starts the purchase of the pack whose button is
 * clicked. Showing the tab requests fresh gift info, and the model's `OnGiftUpdate` triggers the
 * refresh that sorts the packs and hands them to the list. The list draws each row through
 * updateItem, which stores the pack on the buy button, where Buy finds it.
 */
#include "features/gift/gift_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/store/gift.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/gift/gift_control.h"
#include "features/shop/charge/charge_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kIconEffect = 404241;
constexpr int32_t kPlusEffect = 404252;

}  // namespace

GiftLogic::GiftLogic() {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate);
  ClickOn("btn_buy", &GiftLogic::Buy);
  // Reward boxes have no handler of their own; the ItemBoxInfo that updateItem stores on them is
  // what brings a click here.
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

void GiftLogic::OnInit() {
  m_itemlistGo = FindChild<List>("content");
  m_itemlistGo->set_isDynamic(true);
}

void GiftLogic::OnShow() { PluginMM::gift->model->SenGetInfo(); }

void GiftLogic::OnRefresh() {
  const SharedArray<Ref<entity::GiftBase>> packs = PluginMM::gift->model->GetShowGift();
  // The model gives the packs unsorted; the lowest `order_by` comes first.
  packs->Sort([](const Ref<entity::GiftBase>& a, const Ref<entity::GiftBase>& b) { return a->order_by < b->order_by; });
  m_itemlistGo->UpdateItems(packs, {this, &GiftLogic::updateItem}, 1);
}

// A row may be drawn again for another pack, so each optional part is switched off as well as on.
void GiftLogic::updateItem(Weak<SceneObject> item, Ref<entity::GiftBase> gift) {
  // Must come before StartTask, which uses the name as the countdown's key: pack 12 runs under
  // "giftitem12", apart from the other rows.
  item->name = Format("giftitem{0}", gift->id);
  mygui_ext::SetData(item, gift);
  // A `buy_type` of 0 shows no refresh countdown.
  const bool timed = gift->buy_type != 0;
  mygui_ext::SetActive(item, "times", timed);
  if (timed) {
    StartTask(item->name, Countdown::Run(mygui_ext::FindChild(item, "times/Text"),
                                         TimeUtils::GetServerTimeSecByDateTime(gift->GetNextRefreshTime()),
                                         Countdown::InText("gift_tip1", true)));
  }
  const Weak<List> rewards = mygui_ext::FindChild<List>(item, "reward_list");
  rewards->UpdateItems(ItemUtils::GetItemList(gift->get_equips), [](Weak<SceneObject> box, Ref<ItemBoxInfo> info) {
    box->name = Format("itembox{0}", info->baseinfo ? info->baseinfo->id : 0);
    ItemUtils::UpdateItemBoxBase(box, info);
    mygui_ext::SetData(box, info);
  });
  mygui_ext::SetRawImage(item, "bg", Format("img_gift{0}", gift->bg_color));
  mygui_ext::SetText(item, "name", gift->title);
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "icon");
  mygui_ext::SetRawImage(icon, gift->res_id);
  // Clearing first keeps repeated draws of a row from stacking loop effects on its icon.
  BaseMM::partical->ClearEffect(icon->transform());
  // Bound to the list, so that it goes with its row out of the list's view.
  if (const auto effect = BaseMM::partical->PlayLoopEffect(kIconEffect, icon->transform())) effect->BindUI();
  const bool limited = gift->buy_times > 0;
  mygui_ext::SetActive(item, "buy_limit", limited);
  if (limited) {
    // Shows purchases left, then the limit: with `buy_times` 5 and `have_buy_num` 2 the text gets
    // 3 and 5. A limit of 0 hides the label.
    mygui_ext::SetText(item, "buy_limit",
                       Lang::GetString("gift_tip2", gift->buy_times - gift->have_buy_num, gift->buy_times));
  }
  mygui_ext::SetActive(item, "discount", !gift->discount_perc_tip.empty());
  mygui_ext::SetText(item, "discount/Text", gift->discount_perc_tip);
  mygui_ext::SetActive(item, "awardbox", !gift->add_reward_tip.empty());
  mygui_ext::SetText(item, "awardbox/Text", gift->add_reward_tip);
  const bool recommended = gift->recommend_id > 0;
  mygui_ext::SetActive(item, "icon_recommend", recommended);
  if (recommended) mygui_ext::SetSprite(item, "icon_recommend", Format("shop/icon_hot{0}", gift->recommend_id));
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_buy");
  // Buy reads its data from the clicked object, so the pack is stored on the button in addition to
  // the row.
  mygui_ext::SetData(button, gift);
  mygui_ext::SetText(button, "Text", gift->GetBuyText());
  rect_ext::SetGrayAll(button, gift->buy_outtime(), true, false);
  const bool plus = gift->only_monthcard_plus == 1;
  const Weak<SceneObject> plus_icon = mygui_ext::FindChild(item, "icon_yueka_plus");
  plus_icon->SetActive(plus);
  // Runs before the early return, so a row that showed a plus pack earlier loses that effect when
  // it is drawn for an ordinary one.
  BaseMM::partical->ClearEffect(plus_icon->transform());
  if (!plus) return;
  if (const auto effect = BaseMM::partical->PlayLoopEffect(kPlusEffect, plus_icon->transform())) effect->BindUI();
}

void GiftLogic::Buy() {
  if (const auto gift = SenderData<entity::GiftBase>()) ChargeUtils::DoPay(gift, "");
}

}  // namespace dravik
