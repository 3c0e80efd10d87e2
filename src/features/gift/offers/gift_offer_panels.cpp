// The equipment offers, the gift offer and the advert gift.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/shop.h"
#include "data/defs/activity_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/store/gift.h"
#include "features/activity/activity_open_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_panels.h"
#include "features/gift/offers/offer_parts.h"
#include "features/main_city/main_city_control.h"
#include "features/shop/charge/charge_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/collections/hashtable_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;

namespace {

constexpr int kPieces = 4;
constexpr int kSpriteBackgroundMax = 100;
constexpr int32_t kAdsButtonEffect = 404332;

const EquipChargePanel::Kind kEquipS{130, "bg_equip_ss_gift2", "equip_s_showtime",
                                     "GiftBaseList find GIFT_ID_EQUIPS gift null", "GIFT_ID_EQUIPS gift invalid"};
const EquipChargePanel::Kind kEquipSS{68, "bg_equip_ss_gift", "equp_ss_showtime",
                                      "GiftBaseList find GIFT_ID_EQUIPSS gift null", "GIFT_ID_EQUIPSS gift invalid"};

}  // namespace

// The equipment offers.

EquipChargePanel::EquipChargePanel(const Kind& kind)
    : MyPanel2({.tree = "equip_ss_gift_panel", .mode = ShowMode::Modal, .closes_on = {"btn_reward"}}), _kind(kind) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &EquipChargePanel::HandleGiftUpdate);
  ClickOnData<entity::EquipItem>(&GiftOffer::ShowRewardTip);
  ClickOnData<entity::EquipBase>([](const Ref<entity::EquipBase>& piece) { PluginMM::package->ShowTip(piece->id); });
  ClickOn("btn_recharge", &EquipChargePanel::Buy);
}

EquipSChargePanel::EquipSChargePanel() : EquipChargePanel(kEquipS) {}

EquipSSChargePanel::EquipSSChargePanel() : EquipChargePanel(kEquipSS) {}

void EquipChargePanel::OnShow() { MyPlayerPrefs::SetInt(_kind.setting, TimeUtils::GetServerTimeSec()); }

void EquipChargePanel::OnRefresh() {
  const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(_kind.gift_id);
  if (!gift) {
    Log::LogError(_kind.missing_error);
    return;
  }
  if (!gift->is_avalid()) Log::LogError(_kind.invalid_error);
  mygui_ext::SetRawImage(sceneObject(), _kind.background);
  SetText("awardbox/Text", gift->add_reward_tip);
  SetText("Text", gift->intro);
  const Array<Ref<entity::EquipItem>> rewards = GiftOffer::Rewards(gift);
  if (!rewards.empty()) {
    Array<Ref<entity::EquipBase>> pieces;
    for (const Ref<entity::EquipItem>& reward : rewards) {
      const Ref<entity::EquipBase> row = DB::EquipBaseDic.Find(reward->equip_id);
      if (ItemUtils::isEquip(row)) pieces.push_back(row);
      if (pieces.size() == kPieces) break;
    }
    if (pieces.size() < kPieces) {
      Log::LogError("equip num not 4 error");
      return;
    }
    for (int k = 1; k <= kPieces; ++k) {
      const Weak<SceneObject> box = FindChild(Format("equip_box{0}", k));
      const Ref<entity::EquipBase>& piece = pieces[k - 1];
      mygui_ext::SetRawImage(box, "icon", ToText(piece->pic_id));
      mygui_ext::SetSprite(box, "pic_pz", AtlasNameUtils::GetEquipQualityIcon(piece->quality));
      mygui_ext::SetData(box, piece);
      BaseMM::partical->ClearEffect(box->transform());
      BaseMM::partical->PlayLoopEffect(ParticalDef::ID_EQUIP_SS_ITEM, box->transform());
    }
    const Weak<List> items = _items;
    items->RemoveAllItems();
    items->UpdateItems(rewards, [](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
      TollgateUtils::UpdateEquipItemV2(cell, reward);
    });
  }
  const bool sold_out = gift->buy_outtime();
  _recharge->SetActive(!sold_out);
  _reward->SetActive(sold_out);
  if (!sold_out) SetText("btn_recharge/Text", ChargeUtils::GetPriceStr(DB::VoucherMallBaseMap[gift->voucher_mall_id]));
  GiftOffer::RunTimes(*this,
                      PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_GIFT, _kind.gift_id));
}

void EquipChargePanel::HandleGiftUpdate() {
  const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(_kind.gift_id);
  if (!gift) return;
  _recharge->SetActive(!gift->buy_outtime());
  _reward->SetActive(gift->buy_outtime());
}

void EquipChargePanel::Buy() {
  if (const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(_kind.gift_id)) ChargeUtils::DoPay(gift, "");
}

// The gift offer.

CommonGiftChargePanel::CommonGiftChargePanel(int32_t gift_id, int32_t expire, std::string panelname)
    : MyPanel2(Dialog(panelname, {.closes_on = {CompId::OUTSIDE}})),
      gift_id(gift_id),
      expire(expire),
      m_panelname(std::move(panelname)) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate);
  ClickOnData<entity::EquipItem>(&GiftOffer::ShowRewardTip);
  ClickOn("btn_get", &CommonGiftChargePanel::Buy);
}

Ref<MyPanel2> CommonGiftChargePanel::ShowPanel(const Ref<entity::GiftBase>& gift) {
  return ShowNew<CommonGiftChargePanel>(gift->id, gift->GetNextFreshTimeSec(), gift->PanelStyle());
}

void CommonGiftChargePanel::OnRefresh() {
  const Ref<entity::GiftBase> gift = GiftOffer::GiftRow(gift_id);
  if (!gift) {
    Log::LogError("gift info null id {0}", gift_id);
    return;
  }
  const std::string npc = HashtableUtils::GetString(gift->gift_type_info, "panel_npc_pic");
  const std::string bg_pic = HashtableUtils::GetString(gift->gift_type_info, "panel_bg_pic");
  const Weak<SceneObject> npc_node = FindChild("npc", false, false);
  if (npc_node) {
    npc_node->SetActive(!npc.empty());
    if (!npc.empty()) mygui_ext::SetRawImage(npc_node, npc);
  }
  const Weak<SceneObject> bg = FindChild("bg", false, m_panelname == "gift_tips");
  if (bg && !bg_pic.empty()) mygui_ext::SetRawImage(bg, bg_pic);
  if (m_panelname == "gift_tips") {
    const int color = gift->tip_bg_color;
    const bool sprite_bg = color <= kSpriteBackgroundMax;
    bg->SetActive(false);
    if (const Weak<SceneObject> activity = FindChild("bg_activity", false, false)) {
      activity->SetActive(false);
      if (sprite_bg) {
        bg->SetActive(true);
        mygui_ext::SetSprite(bg, Format("gift/bg_gift{0}", color));
      } else {
        activity->SetActive(true);
        mygui_ext::SetRawImage(activity, Format("bg_gift{0}", color));
      }
    } else if (sprite_bg) {
      bg->SetActive(true);
      mygui_ext::SetSprite(bg, Format("gift/bg_gift{0}", color));
    }
    SetSprite("item_info", Format("gift/bg_gift{0}b", gift->tip_item_bg_color()));
    SetRawImage("icon", gift->res_id);
  } else if (m_panelname == "moshi_gift_tips") {
    SetRawImage("icon", gift->res_id);
  } else if (m_panelname == "gift_tips2") {
    const int effect = HashtableUtils::GetInt(gift->gift_type_info, "panel_effect_id");
    BaseMM::partical->ClearEffect(sceneObject()->transform());
    if (effect != 0) BaseMM::partical->PlayLoopEffect(effect, sceneObject()->transform());
  }
  if (const auto title = FindChild("title", false, false)) mygui_ext::SetText(title, gift->title);
  if (const auto tips = FindChild("tips", false, false)) mygui_ext::SetText(tips, gift->intro);
  const Weak<SceneObject> icon = _icon;
  BaseMM::partical->ClearEffect(icon->transform());
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_SUMMON_CHARGE, icon->transform());
  SetActive("awardbox", !gift->add_reward_tip.empty());
  if (!gift->add_reward_tip.empty()) SetText("awardbox/Text", gift->add_reward_tip);
  const bool border = m_panelname == "tupo_gift_panel";
  const Weak<List> items = _items;
  items->UpdateItems(GiftOffer::Rewards(gift), Unowned([border](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
    if (border) TollgateUtils::UpdateEquipItemV2WithBorder(cell, reward);
    else TollgateUtils::UpdateEquipItemV2(cell, reward);
  }));
  const Weak<SceneObject> button = _buy;
  rect_ext::SetGrayAll(button, gift->buy_outtime(), true, false);
  if (!gift->buy_outtime()) mygui_ext::SetText(button, "Text", gift->GetBuyText());
  // The end second itself shows no time: above 0 the time, otherwise an empty text without its clock.
  StartTask("countdown", Countdown::RunWithClockUntilZero(mygui_ext::FindChild(_times.get(), "Text"), expire,
                                                          mygui_ext::FindChild(_times.get(), "icon_clock")));
  if (const auto limit = FindChild("buy_limite", false, false)) {
    mygui_ext::SetText(limit, Lang::GetString("gift_tip2", gift->buy_times - gift->have_buy_num, gift->buy_times));
  }
}

void CommonGiftChargePanel::Buy() {
  const Ref<entity::GiftBase> gift = GiftOffer::GiftRow(gift_id);
  if (!gift) return Log::LogError("gift info null id {0}", gift_id);
  ChargeUtils::DoPay(gift, "");
  PlayHide();
}

// The advert gift.

AdsGiftChargePanel::AdsGiftChargePanel(Ref<entity::AdsConfig> adsinfo)
    : MyPanel2(Dialog("ads_gift_tips")), adsinfo(std::move(adsinfo)) {
  ClickOn(CompId::BTN_EXIT, &AdsGiftChargePanel::exitFun);
  ClickOnData<ItemBoxInfo>([](const Ref<ItemBoxInfo>& info) { PluginMM::package->ShowTip(info->baseinfo); });
  ClickOn("btn_buy", &AdsGiftChargePanel::Buy);
  ClickOn("btn_ads", &AdsGiftChargePanel::PlayAdvert);
  RefreshOn(PluginMM::gift->model->OnGiftUpdate);
  // Heard while hidden too: an advert watched meanwhile still earns the discount.
  PluginMM::mainCity->EventAdsWatched.AddLisenter(this,
                                                  [this](AdsViewType type) { adsWatchEvent(static_cast<int>(type)); });
}

Ref<entity::GiftBase> AdsGiftChargePanel::ShownGift() {
  return ads_watch_flag ? adsinfo->adsAfterGiftbase() : adsinfo->adsBeforeGiftbase();
}

void AdsGiftChargePanel::OnRefresh() {
  if (!adsinfo) return;
  const Ref<entity::GiftBase> gift = ShownGift();
  if (!gift) return;
  const Weak<SceneObject> icon = _icon;
  mygui_ext::SetRawImage(icon, gift->res_id);
  BaseMM::partical->ClearEffect(icon->transform());
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_SUMMON_CHARGE, icon->transform());
  SetText("title", gift->title);
  SetText("tips", gift->intro);
  SetActive("awardbox", !gift->add_reward_tip.empty());
  if (!gift->add_reward_tip.empty()) SetText("awardbox/Text", gift->add_reward_tip);
  _items->UpdateItems(ItemUtils::GetItemList(gift->get_equips), [](Weak<SceneObject> cell, Ref<ItemBoxInfo> info) {
    ItemUtils::UpdateItemBoxBaseNoBorder(cell, info);
    mygui_ext::SetData(cell, info);
  });
  const Weak<SceneObject> buy = _buy;
  const Weak<SceneObject> ads = _ads;
  buy->SetActive(true);
  ads->SetActive(false);
  mygui_ext::SetText(ads, "Text", adsinfo->off_btn_text);
  BaseMM::partical->ClearEffect(ads->transform());
  mygui_ext::SetText(buy, "discount", adsinfo->off_text);
  if (ads_watch_flag) {
    mygui_ext::SetActive(buy, "discount", true);
    mygui_ext::SetActive(buy, "price1", true);
    mygui_ext::SetActive(buy, "price2", true);
    if (const Ref<entity::GiftBase> before = adsinfo->adsBeforeGiftbase()) {
      mygui_ext::SetText(mygui_ext::FindChild(buy, "price1"), "Text", before->GetBuyText());
    }
  } else {
    mygui_ext::SetActive(buy, "discount", false);
    ads->SetActive(true);
    mygui_ext::SetActive(ads, "invalid", false);
    BaseMM::partical->PlayLoopEffect(kAdsButtonEffect, ads->transform());
    mygui_ext::SetActive(buy, "price1", false);
    mygui_ext::SetActive(buy, "price2", true);
  }
  mygui_ext::SetText(buy, "price2", gift->GetBuyText());
  if (gift->buy_outtime()) ads->SetActive(false);
  rect_ext::SetButtonGray(buy, gift->buy_outtime());
}

void AdsGiftChargePanel::adsWatchEvent(int type) {
  if (!adsinfo || type != adsinfo->id) return;
  ads_watch_flag = true;
  if (Visible()) OnRefresh();
}

void AdsGiftChargePanel::exitFun() {
  const Ref<entity::GiftBase> after = adsinfo ? adsinfo->adsAfterGiftbase() : nullptr;
  if (!ads_watch_flag || !after || after->buy_outtime()) {
    PlayHide();
    return;
  }
  CommonMessagePanel::ShowPanel({}, Lang::GetString("gift_tip11"), {this, [this] { PlayHide(); }}, {}, {}, {},
                                Lang::GetString("gift_tip12"), {}, {}, Lang::GetString("gift_tip13"));
}

bool AdsGiftChargePanel::OnPressBack() {
  exitFun();
  return true;
}

void AdsGiftChargePanel::Buy() {
  if (const Ref<entity::GiftBase> gift = ShownGift()) ChargeUtils::DoPay(gift, "");
}

void AdsGiftChargePanel::PlayAdvert() {
  const auto type = static_cast<AdsViewType>(adsinfo->id);
  if (PluginMM::mainCity->CanPlayAds(type)) PluginMM::mainCity->PlayAds(type);
  else BaseMM::notice->ShowTip(Lang::GetString("gift_ads_tip1"));
}

}  // namespace dravik
