/*
 * Runs the 3x hero draw screen, which has two faces: while a gift pack can be bought it offers the
 * pack with a countdown, and otherwise it offers a draw paid in tickets. OnShow takes the pool
 * from the model, OnRefresh rebuilds the cards, and UpdateGiftCanBuy sets the face from
 * `_can_buy_gift`. Package and gift events redraw the parts they concern. The carousel object
 * keeps the front index, and the skill button uses it to find the hero.
 */
#include "features/summon/screens/hero_summon3x_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/activity_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/scene.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/summon.h"
#include "features/activity/activity_open_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/gift/gift_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;

namespace {

constexpr int32_t kBuyEffect = 404270;

// A missing gift row counts as not for sale. UpdateGiftCanBuy leans on this when it reads the row
// without a check.
bool CanBuyGift() {
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap.Find(HeroSummon3xPanel::GIFT_BASE_ID);
  return gift && gift->is_CanBuy();
}

// Passes a null through, so the callers need a single test for no card, no hero and no base row.
Ref<entity::HeroBase> BaseOf(const Ref<entity::HeroPoolHeros>& hero) {
  return hero ? DB::HeroBaseMap.Find(hero->hero_id) : nullptr;
}

}  // namespace

HeroSummon3xPanel::HeroSummon3xPanel() : MyPanel2({.tree = "hero_summon3x_panel", .hide_flag = HideFlag::HideUI}) {
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &HeroSummon3xPanel::UpdateEquipItem);
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &HeroSummon3xPanel::OnGiftUpdate);
  // Each click takes its turn, one a second, the close's too.
  const auto in_turn = [this](void (HeroSummon3xPanel::*method)()) {
    return InSummonClickTurn(this, Action<>{this, method});
  };
  ClickOn("btn_exit", in_turn(&HeroSummon3xPanel::PlayHide));
  ClickOn("hero_img", in_turn(&HeroSummon3xPanel::ShowHeroInfo));
  ClickOn("btn_help", in_turn(&HeroSummon3xPanel::OpenRatios));
  ClickOn("btn_summon", in_turn(&HeroSummon3xPanel::SummonOne));
  ClickOn("btn_skill", in_turn(&HeroSummon3xPanel::ShowFrontSkill));
  // The gift row is looked up at the click and not when the panel is built, so the payment uses
  // the row as it is then.
  ClickOn("btn_buy", InSummonClickTurn(this, [] { ChargeUtils::DoPay(DB::GiftBaseMap.Find(GIFT_BASE_ID), ""); }));
}

// The ticket id starts at 0, which makes GetEquipNum answer 0 and SummonOne refuse until OnRefresh
// has read the pool's row. Without a pool or its row the screen closes before the carousel starts.
void HeroSummon3xPanel::OnShow() {
  _equip_id = 0;
  SummonCarousel::Unmask(_scroll_rect.get());
  _hero_pool = PluginMM::hero_summon->model->HeroPool3x;
  if (!_hero_pool || !DB::HeroPoolMap.HasKey(_hero_pool->id)) return PlayHide();
  if (const Weak<Camera>& high = PluginMM::camera->UICameraHigh()) high->set_enabled(true);
  _carousel->current_select_index = 0;
  // The callback tells the carousel's routine whether a skill tip is open. It holds the panel
  // weakly, so a call after the panel is gone answers false.
  StartTask("AutoSelectNext",
            _carousel->AutoSelectNext(_hero_items_list.get(), [panel = Weak<HeroSummon3xPanel>(this)] {
    return panel && panel->_skill_tips_panel && panel->_skill_tips_panel->IsShow();
  }));
  PluginMM::mainCity->StopMainCitySound();
}

// Builds everything from the tables again at each refresh. `_can_buy_gift` is read before the
// cards are filled, because each card hides or shows its attributes by it.
void HeroSummon3xPanel::OnRefresh() {
  if (!_hero_pool || !DB::HeroPoolMap.HasKey(_hero_pool->id)) return;
  _hero_data_list.clear();
  for (const auto& hero : DB::HeroPoolHerosList) {
    if (hero->hero_pool_id == _hero_pool->id && hero->is_preview == 1) _hero_data_list.push_back(hero);
  }
  const entity::HeroPool& row = *DB::HeroPoolMap[_hero_pool->id];
  _equip_id = row.equip_id;
  mygui_ext::SetText(sceneObject(), "title/Text", row.title_text);
  _can_buy_gift = CanBuyGift();
  _carousel->cards.clear();
  // The carousel gets the heroes in the same order as `_hero_data_list`, since ShowFrontSkill uses
  // the carousel's index on that list.
  for (const auto& hero : _hero_data_list) _carousel->cards.push_back(hero);
  const bool can_buy = _can_buy_gift;
  _hero_items_list->UpdateItems(_hero_data_list,
                                {this, [can_buy](Weak<SceneObject> item, Ref<entity::HeroPoolHeros> hero) {
    SummonHeroCard{.level_as_displayed = false, .star_sign = false, .camps_by_feature = false, .bind_picture = false}
        .Fill(item, hero);
    mygui_ext::SetActive(item, "arrtri_info", !can_buy);
  }});
  Array<Ref<ItemBoxInfo>> boxes;
  const Ref<entity::EquipBase> ticket = DB::EquipBaseDic.Find(_equip_id);
  // Three boxes of the same ticket, each with the price of one draw: a price of 5 shows 5 in all
  // three.
  for (int i = 0; i < 3; ++i) {
    boxes.push_back(Make<ItemBoxInfo>([&](auto& box) {
      box.baseinfo = ticket;
      box.num = row.equip_num_for_1;
    }));
  }
  _tickets->UpdateItems(boxes,
                        [](Weak<SceneObject> item, Ref<ItemBoxInfo> box) { ItemUtils::UpdateItemBoxBase(item, box); });
  // Comes last because it walks the finished cards, and it fills the price row through
  // UpdateEquipItem when the pack is not for sale.
  UpdateGiftCanBuy();
}

void HeroSummon3xPanel::OnHide() {
  ClearEffect();
  _hero_data_list.clear();
  _carousel->cards.clear();
  const auto& scene = PluginMM::scene->model->SceneBase;
  if (scene && scene->scene_sort_id == 1) PluginMM::mainCity->PlayMainCitySound();
}

// `_btn_effect` must be empty afterwards: UpdateGiftCanBuy starts a new effect only when none is
// held.
void HeroSummon3xPanel::ClearEffect() { ParticalInstance::ReleaseAndForget(_btn_effect); }

// An id below 1 means that no ticket is known, and counts as none held.
int64_t HeroSummon3xPanel::GetEquipNum() const {
  return _equip_id >= 1 ? PluginMM::package->model->GetEquipNumberByID(_equip_id) : 0;
}

// Switches every part that differs between the two faces. The old countdown is stopped first, so
// that it cannot hide the new timer or close the screen later.
void HeroSummon3xPanel::UpdateGiftCanBuy() {
  StopTask("count_time");
  for (int i = 0; i < _hero_items_list->ItemCount(); ++i) {
    mygui_ext::SetActive(_hero_items_list->GetItem(i), "arrtri_info", !_can_buy_gift);
  }
  mygui_ext::SetActive(sceneObject(), "item_info", _can_buy_gift);
  _btn_buy->SetActive(_can_buy_gift);
  _btn_summon->SetActive(!_can_buy_gift);
  if (!_can_buy_gift) {
    ClearEffect();
    _expire_time->SetActive(false);
    _equip_price_info->SetActive(true);
    return UpdateEquipItem();
  }
  const Ref<entity::GiftBase>& gift = DB::GiftBaseMap[GIFT_BASE_ID];
  // A refresh can come here again while the effect is playing; the test keeps a second one from
  // being laid over the button.
  if (!_btn_effect) _btn_effect = BaseMM::partical->PlayLoopEffect(kBuyEffect, _btn_buy->transform());
  // A pack sold for no product (id 0) shows no price: the price of none cannot be read.
  mygui_ext::SetText(_btn_buy.get(), "Text",
                     gift->voucher_mall_id > 0 ? ChargeUtils::GetPriceStr(gift->Charge_info()) : "");
  mygui_ext::SetText(_btn_buy.get(), "discount/Text", gift->discount_perc_tip);
  _equip_price_info->SetActive(false);
  _expire_time->SetActive(true);
  const int32_t end_time = PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_GIFT, GIFT_BASE_ID);
  // An end time of 0 means there is nothing to count down to, so the timer is hidden and the pack
  // stays on offer.
  if (end_time != 0) StartTask("count_time", _CountTime(end_time));
  else _expire_time->SetActive(false);
}

// Does nothing while the pack is offered, as the price row is hidden then; UpdateGiftCanBuy calls
// it when the tickets return. With 7 tickets held and 10 needed the row reads 7/10, and the button
// shows 10.
void HeroSummon3xPanel::UpdateEquipItem() {
  if (_can_buy_gift || !_hero_pool || !DB::HeroPoolMap.HasKey(_hero_pool->id)) return;
  const int32_t need = DB::HeroPoolMap[_hero_pool->id]->equip_num_for_1;
  const std::string icon = AtlasNameUtils::GetEquipIcon(_equip_id);
  mygui_ext::SetRawImage(_equip_price_info.get(), "icon", icon);
  mygui_ext::SetText(_equip_price_info.get(), "number", Format("{0}/{1}", GetEquipNum(), need));
  mygui_ext::SetRawImage(_btn_summon.get(), "icon", icon);
  mygui_ext::SetText(_btn_summon.get(), "number", need);
}

void HeroSummon3xPanel::OnGiftUpdate() {
  // Only a real change switches the face. Other gift updates would otherwise stop and restart the
  // countdown for nothing.
  if (const bool can_buy = CanBuyGift(); can_buy != _can_buy_gift) {
    _can_buy_gift = can_buy;
    UpdateGiftCanBuy();
  }
}

Routine HeroSummon3xPanel::_CountTime(int32_t expire) {
  // The offer ends with its last second: at 0 left it is over.
  co_yield Task::Call(Countdown::RunUntilZero(_expire_time_text->sceneObject(), expire));
  _expire_time->SetActive(false);
  int32_t end_time = 0;
  // The end of the timer closes the screen only if the control has no 3x draw left. The call needs
  // `end_time` as an argument, but its value is not used here.
  if (!PluginMM::hero_summon->HasSummon3x(end_time)) PlayHide();
}

// This pool is paid in tickets alone: too few give a tip with the ticket's name, and no diamond
// payment is offered. Holding exactly the price is enough.
void HeroSummon3xPanel::SummonOne() {
  if (!_hero_pool || _equip_id < 1 || !DB::HeroPoolMap.HasKey(_hero_pool->id)) return;
  if (GetEquipNum() < DB::HeroPoolMap[_hero_pool->id]->equip_num_for_1) {
    const std::string title = ItemUtils::TitleOf(_equip_id);
    BaseMM::notice->ShowTip(Lang::GetString("summon_djslbz2", title));
    return;
  }
  PluginMM::hero_summon->model->SummonOne(_hero_pool->id, false, true, false, 0, false);
}

void HeroSummon3xPanel::OnScrollStop(const std::string& id) { _carousel->OnScrollStop(_scroll_rect.get()); }

// Takes the clicks on camp signs and ticket boxes by the start of their id. Any click that arrives
// here uses up a turn, even one whose id matches neither.
void HeroSummon3xPanel::OnClick(const std::string& id) {
  if (!SummonClickTakesTurn()) return;
  // The longer prefix must be tested first, because "itemcamp_" also starts with "item" and would
  // open the ticket's tip. For "itemcamp_3" the text after the underscore gives camp 3, and a tip
  // opens only if that camp has a row.
  if (id.starts_with("itemcamp_")) {
    const int32_t camp = std::atoi(id.substr(id.find('_') + 1).c_str());
    const Weak<SceneObject> sender = _cur_sender ? _cur_sender->sceneObject() : nullptr;
    if (const Ref<entity::ZhenyingBase> row = DB::ZhenyingBaseMap.Find(camp)) ZhenyingTipPanel::ShowTip(sender, row);
  } else if (id.starts_with("item")) {
    PluginMM::package->ShowTip(_equip_id);
  }
}

void HeroSummon3xPanel::ShowHeroInfo() {
  // The picture's card holds its hero.
  const Weak<SceneObject> sender = _cur_sender ? _cur_sender->sceneObject() : nullptr;
  // Each step may be null, with no sender, no parent or no stored row, and the click then does
  // nothing.
  const Weak<Transform> parent = sender ? sender->transform()->Parent() : nullptr;
  const auto hero = parent ? mygui_ext::FindData<entity::HeroPoolHeros>(parent->sceneObject()) : nullptr;
  if (const auto base = BaseOf(hero)) PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoMax(base));
}

void HeroSummon3xPanel::OpenRatios() {
  if (_hero_pool) PluginMM::hero_summon->ShowSummonRatioPanel(_hero_pool->id);
}

void HeroSummon3xPanel::ShowFrontSkill() {
  // The index can point past the list, for example after OnHide has emptied it, so it is checked
  // before use.
  const int index = _carousel->current_select_index;
  const Ref<entity::HeroPoolHeros> front = _hero_data_list.HasIndex(index) ? _hero_data_list[index] : nullptr;
  // The tip is kept so that the callback given to the carousel in OnShow can see whether it is
  // still open.
  if (const auto base = BaseOf(front)) _skill_tips_panel = PluginMM::hero->ShowSkillTip(base);
}

}  // namespace dravik
