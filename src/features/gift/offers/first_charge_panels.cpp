// The first-charge window, the new-player gift, the summon offer and the multi-gift group.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/shop.h"
#include "data/defs/activity_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "data/entity/store/gift.h"
#include "features/activity/activity_open_control.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_panels.h"
#include "features/gift/offers/offer_parts.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/partical_def.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/collections/hashtable_utils.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;
using ActivityOpenDef::ACTIVITY_OPEN_SORT_ROOKIE_GIFT5;

namespace {

constexpr int kFirstChargeRow = 21;  // "hero_id" and "effect_id" of the featured hero.
constexpr int kMultiLevelRow = 20;   // The new-player gift's packs.
// As with the hero offer, this number both finds the pack's row and asks for the activity's end
// time.
constexpr int kSummonSSGift = 60;
constexpr int kStep200 = 200;
// The order is that of the ids in the table row, which runs from level5 down to level1. Sorting
// these names would put each pack on the wrong level.
constexpr std::array<std::string_view, 5> kLevels = {"level5", "level4", "level3", "level2", "level1"};

// The key follows the button's three steps in TakeReward: 0 goes to the shop, 1 claims the reward,
// anything else closes the window. Text and action must change together.
std::string_view FirstChargeButtonKey(int status) {
  if (status == 0) return "first_charge_btn1";
  if (status == 1) return "first_charge_btn2";
  return "first_charge_btn3";
}

/// Name, quality and main skill of a preview hero under "hero_info".
void DrawHero(const Weak<SceneObject>& info, const Ref<HeroInfo>& hero) {
  // The hero must not be null; both callers test it before the call.
  const Ref<entity::HeroBase> base = hero->base_info();
  mygui_ext::SetText(info, "name_info/namebox/name", base->title);
  mygui_ext::SetSprite(info, "name_info/namebox/quality", AtlasNameUtils::GetHeroQuality(base->quality));
  const Weak<SceneObject> skill = mygui_ext::FindChild(info, "skill_icon/skillbox_new");
  PrefabUtils::UpdateMainSkillbox(skill, hero);
  // The hero is put on the skill box so that a click on it can tell whose skill to show.
  mygui_ext::SetData(skill, hero);
}

}  // namespace

// The first-charge window.

FirstChargePanel2::FirstChargePanel2() : MyPanel2({.tree = "first_charge_panel2", .mode = ShowMode::Modal}) {
  RefreshOn(PluginMM::charge->model->OnReceiveFirstCharge, &FirstChargePanel2::HandleFirstCharge);
  ClickOn("skill_icon", &FirstChargePanel2::ShowLeaderSkill);
  ClickOn("skillbox_new", &FirstChargePanel2::ShowMainSkill);
  ClickOn("btn_reward", &FirstChargePanel2::TakeReward);
}

void FirstChargePanel2::HandleFirstCharge() {
  // This runs from OnRefresh and again at each first-charge message, and touches nothing but the
  // button's text. Without info the text stays as it is.
  const auto& info = PluginMM::charge->model->first_reward_info;
  if (info) mygui_ext::SetText(_reward.get(), Lang::GetString(FirstChargeButtonKey(*info->first_voucher_status)));
}

void FirstChargePanel2::OnRefresh() {
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap[kFirstChargeRow];
  // The row holds its values under text keys, so the hero and the effect are read as strings and
  // turned into numbers.
  const int hero_id = ConvertUtils::ToInt(HashtableUtils::GetString(row->hashvalues, "hero_id"));
  const int effect_id = ConvertUtils::ToInt(HashtableUtils::GetString(row->hashvalues, "effect_id"));
  _hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(DB::HeroBaseMap[hero_id]);
  // A featured hero that the table lacks (its look-up logged it) leaves its picture and box as they are.
  if (_hero) {
    const Ref<entity::HeroBase> base = _hero->base_info();
    SetRawImage("npc/img", AtlasNameUtils::GetHeadCardImage(base->res_id));
    const Weak<SceneObject> info = _hero_info;
    DrawHero(info, _hero);
    const Weak<SceneObject> leader = mygui_ext::FindChild(info, "skill_icon/leader_skill_icon");
    // The leader's icon is shown or hidden at every drawing, and its data is set for a leader
    // alone. ShowLeaderSkill does nothing when the clicked icon carries no hero.
    mygui_ext::SetActive(leader, base->isLeader());
    if (base->isLeader()) mygui_ext::SetData(mygui_ext::FindChild(leader, "skill_icon"), _hero);
    GiftOffer::PlayHeroLoop(mygui_ext::FindChild(info, "npc/img"), effect_id, _info ? _info->canvas : nullptr);
  }
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_FIRST_CHARGE_TIP, _tips->transform());
  // One button does the work of all three steps here, so the recharge button of the layout stays
  // hidden.
  SetActive("btn_recharge", false);
  _reward->SetActive(true);
  const auto& first = PluginMM::charge->model->first_reward_info;
  // The hero is drawn without waiting for the charge info. The button's text and the countdown
  // need it, so they are left for a drawing that has it.
  if (!first) return;
  HandleFirstCharge();
  // An end time that the message leaves out is passed on as 0.
  GiftOffer::RunTimes(*this, first->end_time.value_or(0));
}

void FirstChargePanel2::ShowLeaderSkill() {
  if (const auto hero = SenderData<HeroInfo>()) ZhenyingSkillPanel::ShowTip("", hero);
}

void FirstChargePanel2::ShowMainSkill() {
  if (const auto hero = SenderData<HeroInfo>()) PluginMM::hero->ShowSkillTip(hero);
}

void FirstChargePanel2::TakeReward() {
  const auto& first = PluginMM::charge->model->first_reward_info;
  if (!first) return;
  // The status is read at the click, not at the drawing, so the action fits the model's latest
  // answer: 0 opens the gift shop, 1 sends the claim, and a later state just hides the window.
  const int status = *first->first_voucher_status;
  if (status == 0) {
    PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_SHOP_GIFT);
  } else if (status == 1) {
    PluginMM::charge->model->SendC2M_FIRST_VOUCHER_AWARD();
  } else {
    Hide();
  }
}

// The new-player gift.

MultiLevelFirstChargePanel::MultiLevelFirstChargePanel() : MyPanel2(Dialog("new_player_gift")) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate);
  ClickOnData<entity::EquipItem>(&GiftOffer::ShowRewardTip);
  ClickOn("btn_buy", &MultiLevelFirstChargePanel::Buy);
}

void MultiLevelFirstChargePanel::UpdateLevel(const Weak<SceneObject>& item, int gift_id) {
  GiftOffer::UpdateLevel(item, DB::GiftBaseMap[gift_id], true);
}

void MultiLevelFirstChargePanel::OnRefresh() {
  const ValueList& ids = DB::OneInfoBaseMap[kMultiLevelRow]->values;
  // The loop below takes one id for each of the five levels. With fewer ids the whole drawing is
  // skipped, the countdown and the effect included, so that no read goes past the end.
  if (ids.size() < static_cast<int>(kLevels.size())) return;
  // Ids and names are paired by position: the first id goes to level5 and the fifth to level1.
  for (size_t i = 0; i < kLevels.size(); ++i) UpdateLevel(FindChild(kLevels[i]), ids[static_cast<int>(i)].To<int>());
  const int end = PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_ROOKIE_GIFT5, 0);
  // The end second counts as over: with an end of 500, a server time of 499 still runs and 500
  // hides the box without starting the countdown.
  const bool running = TimeUtils::GetServerTimeSec() < end;
  _times->SetActive(running);
  if (running) {
    const Weak<SceneObject> text = FindChild("times/Text");
    StartTask("_UpdateTime", GiftOffer::UpdateTime(text, end, kStep200, text, true));
  }
  // OnRefresh may run many times in one showing, so the old loop is cleared before the new one is
  // played.
  BaseMM::partical->ClearEffect(_gift_info->transform());
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_MULTILEVEL, _gift_info->transform());
}

void MultiLevelFirstChargePanel::Buy() {
  if (const auto gift = SenderData<entity::GiftBase>()) ChargeUtils::DoPay(gift, "");
}

// The summon offer.

SummonSSPanel::SummonSSPanel()
    : MyPanel2({.tree = "ss_gift_panel", .mode = ShowMode::Modal, .closes_on = {"btn_reward"}}) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &SummonSSPanel::HandleSummonSS);
  ClickOnData(&SummonSSPanel::ShowSkill);
  ClickOn("btn_recharge", &SummonSSPanel::Buy);
}

// A purchase changes just which of the two buttons shows, so the hero and the texts are not drawn
// again. The row is looked up afresh, and if it is gone the buttons stay as they are.
void SummonSSPanel::HandleSummonSS() {
  const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(kSummonSSGift);
  if (!gift) return;
  _recharge->SetActive(!gift->buy_outtime());
  _reward->SetActive(gift->buy_outtime());
}

void SummonSSPanel::OnRefresh() {
  const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(kSummonSSGift);
  if (!gift) {
    Log::LogError("GiftBaseList find GIFT_ID_SUMMONSS gift null");
    return;
  }
  // An invalid pack is logged but still drawn; a missing one ends the drawing above.
  if (!gift->is_avalid()) Log::LogError("GIFT_ID_SUMMONSS gift invalid");
  // The offered hero is named inside the pack's own gift_type_info, next to the effect that is
  // played on its picture, so another hero needs no change here.
  const Ref<HeroInfo> hero =
      PluginMM::hero->model->CreateHeroInfoByHeroBase(HashtableUtils::GetInt(gift->gift_type_info, "hero_id"));
  const Weak<SceneObject> info = _hero_info;
  // An offered hero that the table lacks (its look-up logged it) leaves its name, skill and picture out.
  if (hero) {
    DrawHero(info, hero);
    GiftOffer::PlayHeroLoop(mygui_ext::FindChild(info, "img"),
                            HashtableUtils::GetInt(gift->gift_type_info, "effect_id"), _info ? _info->canvas : nullptr);
  }
  // Without a hero the skill box would show the layout's own content and carry no hero for a
  // click, so it is hidden.
  mygui_ext::SetActive(info, "skill_icon", hero != nullptr);
  mygui_ext::SetText(info, "desc_text/Text", gift->intro);
  const Weak<List> stars = mygui_ext::FindChild<List>(info, "star_group");
  stars->RemoveAllItems();
  // The star count is the length of the array, and the zeros in it are not read: level 3 gives
  // three items. No hero, or one without ch_info, gives an empty row.
  stars->UpdateItems(Array<int>(hero && hero->ch_info ? hero->ch_info->star_level : 0, 0),
                     [](Weak<SceneObject>, int) {});
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_FIRST_CHARGE_TIP, _tips->transform());
  const bool sold_out = gift->buy_outtime();
  _recharge->SetActive(!sold_out);
  _reward->SetActive(sold_out);
  // The price and the discount sit on the recharge button, so they are written just while that
  // button shows.
  if (!sold_out) {
    SetText("btn_recharge/Text1", ChargeUtils::GetPriceStr(DB::VoucherMallBaseMap[gift->voucher_mall_id]));
    SetText("btn_recharge/discount/Text", gift->discount_perc_tip);
  }
  GiftOffer::RunTimes(*this,
                      PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_GIFT, kSummonSSGift));
}

void SummonSSPanel::ShowSkill(const Ref<HeroInfo>& hero) { PluginMM::hero->ShowSkillTip(hero); }

void SummonSSPanel::Buy() {
  // The row is fetched again at the click and not kept from the drawing; if it is gone, nothing is
  // paid.
  if (const Ref<entity::GiftBase> gift = GiftOffer::FirstRow(kSummonSSGift)) ChargeUtils::DoPay(gift, "");
}

// The multi-gift group.

MultiGiftPanel::MultiGiftPanel(SharedArray<Ref<entity::GiftBase>> giftlist)
    : MyPanel2({.tree = giftlist[0]->PanelStyle(), .mode = ShowMode::Modal}),
      showgiftlist(std::move(giftlist)),
      expire(showgiftlist[0]->GetNextFreshTimeSec()) {
  // The base class is built before the members, so the layout's name is read from giftlist while
  // it is still whole. After the move the list is reached through showgiftlist, which has to be
  // declared before expire for the same reason.
  RefreshOn(PluginMM::gift->model->OnGiftUpdate);
  ClickOnData<entity::EquipItem>(&GiftOffer::ShowRewardTip);
  ClickOn("btn_buy", &MultiGiftPanel::Buy);
}

Ref<MyPanel2> MultiGiftPanel::ShowPanel(const SharedArray<Ref<entity::GiftBase>>& giftlist) {
  // The constructor reads the first gift for the layout and for the expiry, so a null or empty
  // list must stop here. The caller then gets null and no window opens.
  if (!giftlist || giftlist.empty()) return nullptr;
  return ShowNew<MultiGiftPanel>(giftlist);
}

void MultiGiftPanel::updateview() {
  // Unlike the first-charge offers' countdown, this one stops at its end second rather than after it.
  SetActive("times", true);
  // The step is kept in milliseconds and the text wants seconds; dividing by a float keeps the
  // fraction, as 200 would give 0.2 and not 0.
  mygui_ext::SetDynText(FindChild("times/Text"), {this, &MultiGiftPanel::UpdateTimeout}, {},
                        Countdown::kStepMs / 1000.0F);
  // In place: the group is the model's own.
  showgiftlist->Sort(
      [](const Ref<entity::GiftBase>& a, const Ref<entity::GiftBase>& b) { return a->order_by > b->order_by; });
  // The gifts now run from the highest order_by down, and level1 takes the first: orders 10, 30
  // and 20 put 30 on level1, 20 on level2 and 10 on level3.
  const int count = showgiftlist.size();
  const Weak<SceneObject> levels = _levels;
  for (int i = 0; i < levels->ChildCount(); ++i) {
    const Weak<SceneObject> level = levels->Child(i);
    const std::string_view name = level->name;
    // Children with other names are decoration and keep their state.
    if (!name.starts_with("level")) continue;
    // The number after the five letters says which gift the level takes, so the order of the
    // children in the layout does not matter: "level3" gives 3.
    const int n = ConvertUtils::ToInt(name.substr(5));
    // Levels beyond the number of gifts are hidden: two gifts leave level3 out. The test for n
    // below 1 keeps the index n - 1 from going negative.
    if (count < n || n < 1) {
      level->SetActive(false);
      continue;
    }
    // The second background marks the last level in use, so with three gifts it shows on level3
    // alone. Layouts without it are passed over.
    if (mygui_ext::HaveChild(level, "bg2")) mygui_ext::SetActive(level, "bg2", n == count);
    level->SetActive(true);
    GiftOffer::UpdateLevel(level, showgiftlist[n - 1]);
  }
}

std::string MultiGiftPanel::UpdateTimeout(Weak<Text> text, Value /*data*/) {
  // The expiry was fixed when the window was made, from the first gift at that time, so the sort
  // in updateview does not move it. With an expiry of 1000, the text shows one second at 999, and
  // at 1000 the box around the label is hidden.
  const int64_t remaining = expire - TimeUtils::GetServerTimeSec();
  if (remaining > 0) return LangUtils::GetTimeStr(remaining);
  if (const Weak<SceneObject> times = text ? text->sceneObject()->Parent() : nullptr) times->SetActive(false);
  return {};
}

void MultiGiftPanel::Buy() {
  // The clicked button's level tells which gift is meant; a sender without a gift pays for
  // nothing.
  if (const auto gift = SenderData<entity::GiftBase>()) ChargeUtils::DoPay(gift, "");
}

}  // namespace dravik
