// The charge achievements and the hero offer.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/shop.h"
#include "data/defs/activity_defs.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/activity/activity_open_control.h"
#include "features/boss/boss_lines.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_panels.h"
#include "features/gift/offers/offer_parts.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/panel_defs.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;

using PackVoucherAchieve::VoucherDetail;

namespace {

// The reward's effect lasts this long on the bar; the two waits below pace _UpdateReward, 800
// before the item's animation and 300 after it.
constexpr int kRewardEffectSeconds = 3;
constexpr int kRewardFirstWait = 800;
constexpr int kRewardSecondWait = 300;
// One number serves twice: GiftOffer::FirstRow finds the pack by it, and the activity's end time
// is asked for under it. The two uses must stay in step.
constexpr int kHeroOfferGift = 50;
// Both a task's status and the hero's get_hero_status are compared with these two values. A status
// of 0 is the state before them, still in progress.
constexpr int kStatusClaimable = 1;
constexpr int kStatusClaimed = 2;

// A walk through the table's list by id. The result is null for an id that the table lacks, so a
// caller tests it unless its entries were filtered before.
Ref<entity::VoucherAchieve> AchieveRow(int id) {
  return DB::VoucherAchieveList.Find([id](const Ref<entity::VoucherAchieve>& row) { return row->id == id; });
}

}  // namespace

// The charge achievements.

ChargeAchievePanel::ChargeAchievePanel() : MyPanel2(Dialog("recharge_aim_panel")) {
  ChargeModel& charge = *PluginMM::charge->model;
  // The model's signals split the work: new info and updates redraw the tasks and the bar, a
  // claimed task starts the reward's play, and a received hero closes the window. The card of the
  // award hero is drawn in OnRefresh alone.
  RefreshOn(charge.OnRecvVoucherAchieveInfo, &ChargeAchievePanel::UpdateData);
  RefreshOn(charge.OnRecvVoucherAchieveUpdate, &ChargeAchievePanel::HandleUpdateAchieve);
  RefreshOn(charge.OnRecvVoucherReward, &ChargeAchievePanel::UpdateReward);
  RefreshOn(charge.OnRecvGetHero, &ChargeAchievePanel::HandleGetHero);
  ClickOn("click_area", &ChargeAchievePanel::ShowAwardHero);
  ClickOn("btn_go", &ChargeAchievePanel::GoToTask);
  ClickOn("btn_get", &ChargeAchievePanel::ClaimTask);
  ClickOn("progress_bar", &ChargeAchievePanel::ClaimHero);
  ClickOn(CompId::BTN_EXIT, &ChargeAchievePanel::Exit);
}

void ChargeAchievePanel::OnRefresh() {
  // UpdateHero reads the info without a test of its own, so this check has to come before it. With
  // no info yet the window stays as loaded.
  if (!PluginMM::charge->model->voucher_achieve_info) return;
  UpdateHero();
  UpdateData();
}

void ChargeAchievePanel::UpdateHero() {
  const auto& info = *PluginMM::charge->model->voucher_achieve_info;
  // A hero the table lacks is logged by the table and leaves the hero part as loaded.
  const Ref<entity::HeroBase> hero = DB::HeroBaseMap[*info.award_hero_id];
  if (!hero) return;
  SetRawImage("hero_info/npc", AtlasNameUtils::GetHeadCardImage(hero->res_id));
  SetText("hero_info/progress_info/Text", Lang::GetString("charge_achieve_hero_tips", *info.target_score, hero->title));
  SetSprite("hero_info/name_info/namebox/quality", AtlasNameUtils::GetHeroQuality(hero->quality));
  SetText("hero_info/name_info/namebox/name", hero->title);
}

// An update that comes while the reward plays is not drawn at once. The last UpdateData of
// _UpdateReward draws what the model holds by then.
void ChargeAchievePanel::HandleUpdateAchieve() {
  if (!isplay) UpdateData();
}

void ChargeAchievePanel::UpdateData() {
  const auto& info = PluginMM::charge->model->voucher_achieve_info;
  // The info signal calls this method directly, not through OnRefresh, so it needs its own test
  // for missing info.
  if (!info) return;
  UpdateProgress();
  Array<Ref<VoucherDetail>> entries;
  for (const Ref<VoucherDetail>& entry : info->datas) {
    // An entry without a table row is logged and left out here. The sort and the move to a
    // claimable task below rely on this, as they read the row of AchieveRow without a test.
    if (AchieveRow(*entry->id)) {
      entries.push_back(entry);
    } else {
      Log::LogError("data id {0} not exist in csv", *entry->id);
    }
  }
  // Unclaimed tasks come first, by sort_id_order_by, and claimed ones sink to the end. With a
  // claimed task of order 1 and an unclaimed one of order 5, the states differ, so b_done decides
  // and the unclaimed task leads. Two claimed tasks count as equal; returning true for both ways
  // round would break the sort's ordering.
  entries.Sort([](const Ref<VoucherDetail>& a, const Ref<VoucherDetail>& b) {
    const bool a_done = *a->status == kStatusClaimed;
    const bool b_done = *b->status == kStatusClaimed;
    if (a_done != b_done) return b_done;
    if (a_done) return false;
    return AchieveRow(*a->id)->sort_id_order_by < AchieveRow(*b->id)->sort_id_order_by;
  });
  const Weak<List> list = _tasks;
  list->UpdateItems(entries, {this, [this](Weak<SceneObject> row, Ref<VoucherDetail> entry) {
    const Ref<entity::VoucherAchieve> achieve = AchieveRow(*entry->id);
    if (!achieve) {
      Log::LogError("data id {0} not exist in csv", *entry->id);
      return;
    }
    // The row carries its table entry from here on: GoToTask and ClaimTask read it back from the
    // sender of the click to learn which task is meant.
    mygui_ext::SetData(row, achieve);
    mygui_ext::SetText(row, "title", Format("{0} ({1}/{2})", achieve->dst_intro, *entry->value, *entry->target));
    mygui_ext::SetText(row, "point/Text", ToText(achieve->score_award));
    // A reset time of 0 means a task without a clock. The switch is set both ways because a reused
    // row may still show the clock of another task.
    const bool resets = *entry->reset_time >= 1;
    mygui_ext::SetActive(row, "right_info/times", resets);
    if (resets) {
      // The entry's id is part of the task's name, so that each row's clock runs under its own
      // name: id 7 gives "_UpdateAchieveItemTime7". One shared name would mix up the clocks of
      // different rows.
      StartTask(Format("_UpdateAchieveItemTime{0}", *entry->id),
                Countdown::Run(mygui_ext::FindChild(row, "right_info/times"), *entry->reset_time,
                               &Countdown::WriteClockWithinHour, GiftOffer::kCountdownStepMs));
    }
    const Weak<SceneObject> right = mygui_ext::FindChild(row, "right_info");
    // Rows are reused across redraws: a task not yet claimed takes back the colours that a claimed one greyed.
    switch (*entry->status) {
      case 0:
        // A task in progress offers the way to its function, and a task with no function to open
        // (id 0) shows neither button.
        mygui_ext::SetActive(right, "btn_go", achieve->open_func_id > 0);
        mygui_ext::SetActive(right, "btn_get", false);
        rect_ext::SetGrayAll(right, false, true, false);
        break;
      case kStatusClaimable:
        mygui_ext::SetActive(right, "btn_go", false);
        mygui_ext::SetActive(right, "btn_get", true);
        rect_ext::SetGrayAll(right, false, true, false);
        break;
      case kStatusClaimed:
        // A claimed task keeps the claim button in view as a greyed label, with the text for a
        // reward already taken.
        mygui_ext::SetActive(right, "btn_go", false);
        mygui_ext::SetActive(right, "btn_get", true);
        mygui_ext::SetText(right, "btn_get/Text", Lang::GetString("gift_tip_achieveget"));
        rect_ext::SetGrayAll(right, true, true, false);
        break;
      default: break;
    }
  }});
  // The search runs over the sorted entries, so among several claimable tasks it finds the one
  // with the lowest sort_id_order_by. The list is then moved to it by the same table row that
  // SetData put on the item. With none claimable the list is not moved.
  const int ready =
      entries.FindIndex([](const Ref<VoucherDetail>& entry) { return *entry->status == kStatusClaimable; });
  if (ready >= 0) list->MoveToItem(Value(AchieveRow(*entries[ready]->id)), true, true);
  // The countdown of an earlier drawing is stopped before the end time is looked at again, so that
  // none runs on when the event is over or its end has changed.
  StopTask("_UpdateChargeAchieveTime");
  _times->SetActive(true);
  // The end second itself counts as over: with an end of 1000, a server time of 999 starts the
  // countdown and 1000 hides the box.
  if (TimeUtils::GetServerTimeSec() < *info->end_time) {
    StartTask("_UpdateChargeAchieveTime",
              _UpdateChargeAchieveTime(mygui_ext::FindChild(_times.get(), "Text"), *info->end_time));
  } else {
    _times->SetActive(false);
  }
}

void ChargeAchievePanel::UpdateProgress() {
  const auto& info = *PluginMM::charge->model->voucher_achieve_info;
  const Weak<SceneObject> bar = _bar;
  // The loop effect of a claimable hero may still be on the bar from the last drawing. Without
  // this it would stay after the claim, or be played a second time on top.
  BaseMM::partical->ClearEffect(bar->transform());
  const Weak<Image> slider = mygui_ext::FindChild<Image>(bar, "slider");
  // The hero's state picks the drawing: 0 shows the score against its target, claimable fills the
  // bar and adds the loop effect, claimed fills it without one. An unknown state leaves text and
  // fill as they were.
  switch (*info.get_hero_status) {
    case 0: {
      mygui_ext::SetText(bar, "number", Format("{0}/{1}", *info.cur_score, *info.target_score));
      // No target is a full bar.
      const float target = static_cast<float>(*info.target_score);
      // The division is done in floats, since whole numbers would give 0 until the target is
      // reached: a score of 30 out of 120 fills 0.25 of the bar.
      slider->set_fillAmount(target > 0 ? static_cast<float>(*info.cur_score) / target : 1.0F);
      break;
    }
    case kStatusClaimable:
      mygui_ext::SetText(bar, "number", Lang::GetString("gift_tip6"));
      slider->set_fillAmount(1);
      BaseMM::partical->PlayLoopEffect(ParticalDef::ID_CHARGE_ACHIEVE, bar->transform());
      break;
    case kStatusClaimed:
      mygui_ext::SetText(bar, "number", Lang::GetString("gift_tip_achieveget"));
      slider->set_fillAmount(1);
      break;
    default: break;
  }
}

void ChargeAchievePanel::UpdateReward(int /*id*/) { StartTask("_UpdateReward", _UpdateReward()); }

Routine ChargeAchievePanel::_UpdateReward() {
  // The flag is set before the first redraw and cleared after the last. In between, the click
  // handlers do nothing and HandleUpdateAchieve draws nothing, so the rows do not change under the
  // animation.
  isplay = true;
  UpdateData();
  // This has to follow UpdateData, whose UpdateProgress clears the effects on the same bar and
  // would wipe this one out.
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_CHARGE_ACHIEVE_GET, _bar->transform(), {}, kRewardEffectSeconds);
  co_yield kRewardFirstWait;
  PlayAnim("hero_info/progress_bar/item");
  co_yield kRewardSecondWait;
  // The second redraw picks up the updates held back during the play, and comes before the flag
  // falls so that the buttons wake on current rows.
  UpdateData();
  isplay = false;
}

// The event's countdown runs to its end with or without its label: asking as the label goes would ask again at every
// answer's redraw.
Routine ChargeAchievePanel::_UpdateChargeAchieveTime(Weak<SceneObject> label, int end) {
  co_yield Task::Call(Countdown::Run(label, end, PluginMM::charge->model.get(),
                                     &ChargeModel::SendC2M_VOUCHER_ACHIEVE_MAIN, GiftOffer::kCountdownStepMs));
}

void ChargeAchievePanel::HandleGetHero(const Ref<PackGetHero::GetOneHero>& hero) {
  // The effect belongs to the summon module and not to this window, which can therefore hide right
  // after starting it.
  PluginMM::hero_summon->PlayGetHeroEffect(hero);
  PlayHide();
}

// While the reward plays, the buttons wait.

void ChargeAchievePanel::ShowAwardHero() {
  const auto& info = PluginMM::charge->model->voucher_achieve_info;
  if (isplay || !info) return;
  // The info panel gets a preview built from the hero table, so it works for a hero that the
  // player does not own. An id that the table lacks opens nothing.
  const Ref<entity::HeroBase> hero = DB::HeroBaseMap[*info->award_hero_id];
  if (hero) PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoByHeroBase(hero));
}

void ChargeAchievePanel::GoToTask() {
  const auto row = SenderData<entity::VoucherAchieve>();
  if (!isplay && row) PluginMM::funopen->GotoFunction(row->open_func_id, 0);
}

void ChargeAchievePanel::ClaimTask() {
  const auto row = SenderData<entity::VoucherAchieve>();
  if (!isplay && row) PluginMM::charge->model->SendC2M_VOUCHER_ACHIEVE_REWARD(row->id);
}

void ChargeAchievePanel::Exit() {
  if (isplay) return;
  PlayHide();
}

void ChargeAchievePanel::ClaimHero() {
  const auto& info = PluginMM::charge->model->voucher_achieve_info;
  // The whole bar takes clicks in every state, so the status is tested here: a click at 0 or after
  // the claim sends nothing.
  if (!isplay && info && *info->get_hero_status == kStatusClaimable) {
    PluginMM::charge->model->SendC2M_VOUCHER_ACHIEVE_GET_HERO();
  }
}

// The hero offer.

ChargeHeroSPanel::ChargeHeroSPanel()
    : MyPanel2({.tree = "first_charge_panel3", .mode = ShowMode::Modal, .closes_on = {"btn_reward"}}) {
  // A gift update goes to HandlePanelUpdate, which swaps the two buttons and leaves the hero list
  // and the chosen hero alone. A full redraw would switch the first tab on again.
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &ChargeHeroSPanel::HandlePanelUpdate);
  ClickOn("skillbox_new", &ChargeHeroSPanel::ShowSkill);
  ClickOn("hero_info", &ChargeHeroSPanel::ShowHero);
  ClickOn("btn_recharge", &ChargeHeroSPanel::Buy);
}

// The roster is keyed by instance: a hero is owned when a roster hero of its id has a star, not by its fragments.
bool ChargeHeroSPanel::SelectedOwned() const { return PluginMM::hero->model->HasHeroByheroid(sel_heroid); }

Ref<HeroInfo> ChargeHeroSPanel::SelectedHero() const {
  // Each call builds a fresh preview from the hero table, not the player's own instance. The
  // result is null when the chosen id has no row there, and the callers then do nothing.
  const Ref<entity::HeroBase> base = DB::HeroBaseMap.Find(sel_heroid);
  return base ? PluginMM::hero->model->CreateHeroInfoByHeroBase(base) : nullptr;
}

void ChargeHeroSPanel::OnRefresh() {
  // The row is kept in the member because Buy pays for it later. Without a row nothing below can
  // be drawn; a row that is merely not valid is logged and drawn all the same.
  gift_info = GiftOffer::FirstRow(kHeroOfferGift);
  if (!gift_info) {
    Log::LogError("ChargeHeroSPanel find ChargeHeroSPanel gift null");
    return;
  }
  if (!gift_info->is_avalid()) Log::LogError("ChargeHeroSPanel gift invalid");
  // An id of 0 means that no hero is chosen yet, and the first offer's hero is taken. This happens
  // before the tabs are filled, so that the switch of the first tab finds its hero already drawn
  // and plays no animation.
  if (sel_heroid == 0 && !DB::GiftDiyHeroList.empty()) sel_heroid = DB::GiftDiyHeroList[0]->hero_id;
  UpdateHero(false);
  const Weak<List> heroes = _heroes;
  heroes->RemoveAllItems();
  Array<Ref<entity::HeroBase>> rows;
  // A row whose hero the hero table lacks has nothing to draw, and gets no entry.
  for (const Ref<entity::GiftDiyHero>& offer : DB::GiftDiyHeroList) {
    if (const Ref<entity::HeroBase> hero = DB::HeroBaseMap[offer->hero_id]) rows.push_back(hero);
  }
  heroes->UpdateItems(rows, [](Weak<SceneObject> item, Ref<entity::HeroBase> hero) {
    mygui_ext::SetData(item, hero);
    BossLines::DrawHead(item, *hero);
    mygui_ext::SetActive(item, "icon_get", PluginMM::hero->model->HasHeroByheroid(hero->id));
  });
  if (heroes->ItemCount() > 0) heroes->GetItem(0)->GetComponent<Toggle>()->set_isOn(true);
  // A pack that is bought out shows the reward button, which closes the window, in place of the
  // price and the discount.
  if (gift_info->buy_outtime()) {
    _recharge->SetActive(false);
    _reward->SetActive(true);
    BaseMM::partical->PlayLoopEffect(ParticalDef::ID_CHARGE_HEROS_BUTTON, _reward->transform());
  } else {
    _recharge->SetActive(true);
    SetText("btn_recharge/Text1", ChargeUtils::GetPriceStr(DB::VoucherMallBaseMap[gift_info->voucher_mall_id]));
    SetText("btn_recharge/discount/Text", gift_info->discount_perc_tip);
    _reward->SetActive(false);
  }
  GiftOffer::RunTimes(*this,
                      PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_GIFT, kHeroOfferGift));
}

void ChargeHeroSPanel::UpdateHero(bool from_change) {
  const Ref<HeroInfo> hero = SelectedHero();
  if (!hero) return;
  const Ref<entity::HeroBase> base = hero->base_info();
  // The offer row adds the effect and the description to the hero's own data. It may be missing;
  // the hero is then drawn with effect 0 and an empty description.
  const Ref<entity::GiftDiyHero> offer =
      DB::GiftDiyHeroList.Find([this](const Ref<entity::GiftDiyHero>& row) { return row->hero_id == sel_heroid; });
  const Weak<SceneObject> info = _hero_info;
  const Weak<SceneObject> img = mygui_ext::FindChild(info, "img");
  mygui_ext::SetRawImage(img, AtlasNameUtils::GetHeadCardImage(base->res_id));
  mygui_ext::SetText(info, "name_info/namebox/name", base->title);
  mygui_ext::SetSprite(info, "name_info/namebox/quality", AtlasNameUtils::GetHeroQuality(base->quality));
  mygui_ext::SetActive(info, "skill_icon", true);
  const Weak<SceneObject> skill = mygui_ext::FindChild(info, "skill_icon/skillbox_new");
  PrefabUtils::UpdateMainSkillbox(skill, hero);
  mygui_ext::SetData(skill, hero);
  GiftOffer::PlayHeroLoop(img, offer ? offer->effect_id : 0, _info ? _info->canvas : nullptr);
  mygui_ext::SetText(info, "desc_text/Text", offer ? offer->desc : "");
  const Weak<List> stars = mygui_ext::FindChild<List>(info, "star_group");
  stars->RemoveAllItems();
  // Just the length of the array matters, as the drawing callback is empty: a star level of 5
  // makes five zeros and so five stars. A hero without ch_info gets none.
  stars->UpdateItems(Array<int>(hero->ch_info ? hero->ch_info->star_level : 0, 0), [](Weak<SceneObject>, int) {});
  // This method runs again at each choice of another hero, so the looping effects are cleared
  // before they are played, or they would pile up.
  BaseMM::partical->ClearEffect(_tips->transform());
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_FIRST_CHARGE_TIP, _tips->transform());
  const Weak<SceneObject> recharge = _recharge;
  const bool owned = SelectedOwned();
  // For an owned hero the button is greyed but not hidden, since Buy still answers a click on it
  // with a tip. The effect that draws the eye to it is left out.
  rect_ext::SetGrayAll(recharge, owned, true, false);
  BaseMM::partical->ClearEffect(recharge->transform());
  if (!owned) BaseMM::partical->PlayLoopEffect(ParticalDef::ID_CHARGE_HEROS_BUTTON, recharge->transform());
  if (from_change) PlayAnim("hero_info/img");
}

void ChargeHeroSPanel::OnChange(const std::string& /*id*/) {
  const Weak<List> heroes = _heroes;
  // Switches from outside the hero list are ignored. The chosen hero is then read from the tab
  // that is on, not from the sender, which may be a tab going off.
  if (!_cur_sender || !_cur_sender->sceneObject()->IsChildOf(heroes->sceneObject())) return;
  for (int i = 0; i < heroes->ItemCount(); ++i) {
    const Weak<SceneObject> item = heroes->GetItem(i);
    if (!item->GetComponent<Toggle>()->isOn()) continue;
    const auto hero = mygui_ext::FindData<entity::HeroBase>(item);
    // The hero already drawn is not drawn again: the first tab's switch at every drawing would replay the card.
    if (!hero || hero->id == sel_heroid) return;
    sel_heroid = hero->id;
    UpdateHero(true);
    return;
  }
}

void ChargeHeroSPanel::HandlePanelUpdate() {
  gift_info = GiftOffer::FirstRow(kHeroOfferGift);
  if (!gift_info) return;
  const Weak<SceneObject> recharge = _recharge;
  const Weak<SceneObject> reward = _reward;
  // Either button may carry a loop from an earlier drawing, so both are cleared before the visible
  // one gets its own.
  BaseMM::partical->ClearEffect(recharge->transform());
  BaseMM::partical->ClearEffect(reward->transform());
  const bool sold_out = gift_info->buy_outtime();
  recharge->SetActive(!sold_out);
  reward->SetActive(sold_out);
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_CHARGE_HEROS_BUTTON, (sold_out ? reward : recharge)->transform());
}

void ChargeHeroSPanel::ShowSkill() {
  if (const Ref<HeroInfo> hero = SelectedHero()) PluginMM::hero->ShowSkillTip(hero);
}

void ChargeHeroSPanel::ShowHero() {
  if (const Ref<HeroInfo> hero = SelectedHero()) PluginMM::hero->ShowInfoPanel(hero);
}

void ChargeHeroSPanel::Buy() {
  // Ownership is tested first, so an owned hero gives the tip even when the pack is bought out. A
  // missing or bought-out pack does nothing.
  if (SelectedOwned()) {
    BaseMM::notice->ShowTip(Lang::GetString("charge_heros_has_get"));
  } else if (gift_info && !gift_info->buy_outtime()) {
    // The pack is the same row whichever hero is chosen, so the hero's id goes along as text: a
    // choice of 12 sends "12".
    ChargeUtils::DoPay(gift_info, ToText(sel_heroid));
  }
}

}  // namespace dravik
