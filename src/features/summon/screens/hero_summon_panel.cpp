/*
 * Runs the summon screen of one hero pool, from its turning cards to the payment of a draw. OnShow
 * takes the pool named by `PoolID` and builds the cards; OnRefresh then draws the rest, with
 * UpdateFreeInfo setting `_has_free_time` and UpdateButton counting the tickets and choosing
 * between free draw, advert and price. Draw follows that choice, SummonOne and SummonTen turn it
 * into a payment plan, and Pay sends the plan or asks the player first. The ticket counts in a
 * plan are those of the last UpdateButton, so the buttons must be redrawn whenever the bag
 * changes.
 */
#include "features/summon/screens/hero_summon_panel.h"

#include <random>

#include "core/components/html_utils.h"
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/scene.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon_payments.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

using PackGetHero::HeroPool;

namespace {

// The function that has to be open before an advert may stand in for the single draw.
constexpr int32_t kAdvertSummon = 103;
// Adding and removing the dot must use this same path, or a dot once lit would stay.
constexpr const char* kRedDot = "HeroSummonPanel/button_one";

// Tells OnHide whether the town's music belongs to the scene behind the window. No scene counts as
// elsewhere.
bool InTown() {
  const auto& scene = PluginMM::scene->model->SceneBase;
  return scene && scene->scene_sort_id == 1;
}

/// The icon and the count that a button shows.
void ShowCost(const Weak<SceneObject>& button, int32_t equip_id, const std::string& number) {
  mygui_ext::SetRawImage(button, "icon", AtlasNameUtils::GetEquipIcon(equip_id));
  mygui_ext::SetText(button, "number", number);
}

// Null for no card as well as for a hero that the table lacks, so callers need a single test.
Ref<entity::HeroBase> SummonBaseOf(const Ref<entity::HeroPoolHeros>& hero) {
  return hero ? DB::HeroBaseMap.Find(hero->hero_id) : nullptr;
}

/// What the player holds for a draw, but for the free draw.
SummonPayment::Held HeldNow(int64_t equip1, int64_t equip2) {
  SummonPayment::Held held;
  held.equip1 = equip1;
  held.equip2 = equip2;
  // What the data calls gold is the diamonds here: the `gold_num` prices of a pool are shown with
  // the diamond icon.
  held.diamonds = PluginMM::character->model->Character->gold;
  held.review = BuilderConfig::isShenhe();
  // Handed over as a function, so that the plan can ask for the number of any other item it turns
  // out to need.
  held.count = [](int32_t id) { return PluginMM::package->model->GetEquipNumberByID(id); };
  return held;
}

}  // namespace

HeroSummonPanel::HeroSummonPanel() : MyPanel2({.tree = "hero_summon_panel", .hide_flag = HideFlag::HideUI}) {
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(MoneyMask::Gold);
  // Once for the panel's life: the tree is built again at every show, and a listener added there would be heard once
  // more each time, so that one advert sent its request and offered its draw as often as the screen had opened.
  RefreshOn(PluginMM::mainCity->EventAdsWatched, &HeroSummonPanel::OnAdsWatched);
  RefreshOn(PluginMM::hero_summon->model->EventGetAdsReward, &HeroSummonPanel::OnAdsReward);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &HeroSummonPanel::UpdateEquipItem);
  RefreshOn(PluginMM::hero_summon->model->EventFreeInfoUpdate, &HeroSummonPanel::UpdateFreeInfo);
  RefreshOn(PluginMM::hero_summon->model->EventPoolStampUpdate, &HeroSummonPanel::UpdateStamp);
  RefreshOn(PluginMM::hero_summon->model->EventPoolListUpdate, &HeroSummonPanel::UpdateFirstTen);
  // Each click takes its turn, one a second, the close's too.
  const auto in_turn = [this](void (HeroSummonPanel::*method)()) {
    // Wraps a method so that a click runs it just when its turn has come.
    return InSummonClickTurn(this, Action<>{this, method});
  };
  ClickOn("btn_exit", in_turn(&HeroSummonPanel::PlayHide));
  ClickOn("btn_stamp", in_turn(&HeroSummonPanel::OpenStamps));
  ClickOn("btn_help", in_turn(&HeroSummonPanel::OpenRatios));
  // Both buttons start the same method, as UpdateButton shows one of the two at a time and the
  // other is hidden.
  ClickOn("button_one", in_turn(&HeroSummonPanel::DrawOne));
  ClickOn("button_ads", in_turn(&HeroSummonPanel::DrawOne));
  ClickOn("button_ten", in_turn(&HeroSummonPanel::DrawTen));
  ClickOn("icon", in_turn(&HeroSummonPanel::ShowFrontSkill));
  ClickOn("btn_skill", in_turn(&HeroSummonPanel::ShowFrontSkill));
  ClickOn("hero_img", in_turn(&HeroSummonPanel::ShowFrontHero));
}

void HeroSummonPanel::OpenStamps() { HeroSummonStampPanel::ShowPanel(PoolID, HeroPoolStampDefs::POOL_TYPE_HERO); }

void HeroSummonPanel::OpenRatios() {
  // Without a loaded pool the ratios are still asked for by the id that the screen was opened
  // with.
  PluginMM::hero_summon->ShowSummonRatioPanel(_hero_pool ? int32_t{_hero_pool->id} : PoolID);
}

// The saving of a ten-draw against ten single ones, in percent. Nothing comes back when ten cost
// as much or more, or when the single price is below 1, which would divide by zero.
std::optional<int32_t> HeroSummonPanel::TenDiscount(int32_t one, int32_t ten) {
  if (one < 1 || ten >= one * 10) return std::nullopt;
  // With 300 for one and 2700 for ten: (300000 - 270000) / 3000 = 10.
  return Divide(one * 1000 - ten * 100, one * 10);
}

// Progress on the card that the player is filling, as stamps got and slots. Cards fill in their
// table order, so the first one that is not full is the current one.
std::pair<int32_t, int32_t> HeroSummonPanel::StampProgress(int32_t pool_id, int32_t pool_type) {
  Array<Ref<entity::HeroPoolStamp>> rows;
  for (const auto& row : DB::HeroPoolStampList) {
    if (row->pool_id == pool_id && row->pool_type == pool_type) rows.push_back(row);
  }
  // The search below takes the first card that is not full, so the order has to be set before it.
  rows.Sort([](const auto& a, const auto& b) { return a->stamp_order_by < b->stamp_order_by; });
  if (rows.empty()) return {0, 0};
  // Hero and equipment pools keep their stamps apart, so the type has to choose the dictionary as
  // well as the rows.
  const auto& stamps = pool_type == HeroPoolStampDefs::POOL_TYPE_HERO
                           ? PluginMM::hero_summon->model->HeroPoolStampDict
                           : PluginMM::hero_summon->model->EquipPoolStampDict;
  const auto held = stamps.find(pool_id);
  const auto stamps_of = [&](int32_t card) -> int32_t {
    // A pool without stamps, or a card not yet begun, counts as 0 got.
    if (held == stamps.end()) return 0;
    for (const auto& entry : held->second->cards) {
      if (entry->stamp_suite_id == card) return entry->stamp_suite_index;
    }
    return 0;
  };
  for (const auto& row : rows) {
    const int32_t slots = row->rewards.size();
    // With two cards of 5 slots, the first full and the second at 2, this gives 2 of 5.
    if (const int32_t got = stamps_of(row->id); got != slots) return {got, slots};
  }
  // All cards are full, so the last one is shown as complete, for example 5 of 5.
  return {rows.back()->rewards.size(), rows.back()->rewards.size()};
}

void HeroSummonPanel::OnShow() {
  // What an earlier showing left behind is reset here, before the checks below can end the method.
  _view_ads = false;
  SummonCarousel::Unmask(_scroll_rect.get());
  // A result still awaited from an earlier draw must not hold up this showing.
  PluginMM::hero_summon->SetWaitingResult(false);
  _equip1_num = _equip2_num = 0;
  if (const Weak<Camera>& high = PluginMM::camera->UICameraHigh()) high->set_enabled(true);
  _hero_pool = PluginMM::hero_summon->model->GetSummonPool(PoolID);
  // Without a pool and its table row there is nothing to offer, so the window closes before a card
  // or a task is set up.
  if (PoolID == 0 || !_hero_pool || !DB::HeroPoolMap.HasKey(PoolID)) return PlayHide();
  const Ref<entity::HeroPool>& row = DB::HeroPoolMap[PoolID];
  const int32_t month_hero = HeroSummonControl::GetMonthHeroId();
  _hero_data_list.clear();
  for (const auto& hero : DB::HeroPoolHerosList) {
    if (hero->hero_pool_id != PoolID || hero->is_preview != 1) continue;
    // Heroes of the month are all listed in the pool's table, but just the current one may be
    // shown. Cards without that mark pass whatever the month.
    if (hero->is_month_hero == 1 && hero->hero_id != month_hero) continue;
    _hero_data_list.push_back(hero);
  }
  // Pools of these two sorts keep the table's order of cards; the others are shuffled anew at each
  // showing.
  if (row->sort_id != HeroPoolDefs::POOL_SORT_ID_FOR_YUNYING && row->sort_id != HeroPoolDefs::POOL_SORT_ID_FOR_ACTIVE) {
    _hero_data_list = RandomSortList(_hero_data_list);
  }
  _carousel->cards.clear();
  // The same order in both lists is a must: the carousel's index is used by FrontHero to read
  // `_hero_data_list`.
  for (const auto& hero : _hero_data_list) _carousel->cards.push_back(hero);
  _carousel->current_select_index = 0;
  // The function tells the carousel when a skill tip is open, so that the card it explains does
  // not turn away. It holds the panel weakly, as the task may ask after the panel has gone.
  StartTask("AutoSelectNext", _carousel->AutoSelectNext(_hero_items_list.get(), [panel = Weak<HeroSummonPanel>(this)] {
    return panel && panel->_skill_tips_panel && panel->_skill_tips_panel->IsShow();
  }));
  PluginMM::task_guide->RecvLateUpdate.Invoke();
  PluginMM::mainCity->StopMainCitySound();
}

void HeroSummonPanel::OnRefresh() {
  // Repeats the test of OnShow, since a refresh may still follow a showing that has just decided
  // to close.
  if (PoolID == 0 || !_hero_pool || !DB::HeroPoolMap.HasKey(PoolID)) return;
  mygui_ext::SetText(sceneObject(), "title/Text", DB::HeroPoolMap[PoolID]->title_text);
  _hero_items_list->UpdateItems(_hero_data_list, [](Weak<SceneObject> item, Ref<entity::HeroPoolHeros> hero) {
    SummonHeroCard().Fill(item, hero);
  });
  mygui_ext::SetText(_btn_one.get(), "Text", Lang::GetString("summon_btn_zh"));
  mygui_ext::SetText(_btn_ten.get(), "Text", Lang::GetString("summon_btn_zh_ten"));
  // Comes before the button, whose first choice depends on whether a draw is free.
  UpdateFreeInfo();
  UpdateButton();
  UpdateStamp();
  UpdateFirstTen();
}

void HeroSummonPanel::OnHide() {
  // With the cards gone FrontHero finds none, so a late tap on the skill or the picture does
  // nothing.
  _hero_data_list.clear();
  _carousel->cards.clear();
  // OnShow stopped the music wherever it was, but it starts again just in the town.
  if (InTown()) PluginMM::mainCity->PlayMainCitySound();
}

// Builds a new list and leaves the given one as it is. Each element goes to a random place among
// those already put in, which makes all orders equally likely.
Array<Ref<entity::HeroPoolHeros>> HeroSummonPanel::RandomSortList(const Array<Ref<entity::HeroPoolHeros>>& list) {
  // Seeded once and kept, so that two calls in the same millisecond do not give the same order.
  static std::mt19937 random(static_cast<uint32_t>(TimeUtils::GetClientTimeMs()));
  Array<Ref<entity::HeroPoolHeros>> shuffled;
  for (const auto& element : list) {
    // The distribution includes both ends: with 2 elements in place it gives 0, 1 or 2, and 2
    // appends at the end.
    shuffled.Insert(std::uniform_int_distribution<int>(0, shuffled.size())(random), element);
  }
  return shuffled;
}

// Returns a reference, so a lasting empty one is needed for an index outside the list. The result
// holds until the list is next filled or cleared, so use it at once.
const Ref<entity::HeroPoolHeros>& HeroSummonPanel::FrontHero() const {
  static const Ref<entity::HeroPoolHeros> none;
  const int index = _carousel->current_select_index;
  return _hero_data_list.HasIndex(index) ? _hero_data_list[index] : none;
}

// Works out afresh what both draw buttons cost and which single button shows. It also leaves
// behind the ticket counts and `_view_ads`, on which the draw itself relies, so it is more than
// drawing.
void HeroSummonPanel::UpdateButton() {
  if (!_hero_pool || !DB::HeroPoolMap.HasKey(PoolID)) return;
  const HeroPool& pool = *_hero_pool;
  const entity::HeroPool& row = *DB::HeroPoolMap[PoolID];
  const PackageModel& bag = *PluginMM::package->model;
  // Back to the ordinary button first; the advert's branch below is the one place that switches
  // over.
  _view_ads = false;
  _btn_ads->SetActive(false);
  _btn_one->SetActive(true);
  int32_t coupon = 0;
  // The first coupon in the table's order of which at least one is held wins; 0 means none.
  for (const int32_t id : row.coupon_equip_ids) {
    if (bag.GetEquipNumberByID(id) > 0) {
      coupon = id;
      break;
    }
  }
  // Zeroed first, since a pool without one of the tickets would otherwise keep a count from
  // before.
  _equip1_num = _equip2_num = 0;
  const int32_t need = pool.equip_num_for_1;
  const bool ticket_pool = pool.equip_id > 0 || pool.equip_id2 > 0;
  if (ticket_pool) {
    if (pool.equip_id > 0) _equip1_num = bag.GetEquipNumberByID(pool.equip_id);
    if (pool.equip_id2 > 0) _equip2_num = bag.GetEquipNumberByID(pool.equip_id2);
    _equip_price_info->SetActive(true);
    // The second ticket takes the place just when the first falls short and the second is enough.
    // With a need of 1, none of the first and 3 of the second, the line reads 3/1; when both fall
    // short, the first stays.
    const bool second = _equip1_num < need && pool.equip_id2 > 0 && _equip2_num >= need;
    mygui_ext::SetRawImage(_equip_price_info.get(), "icon",
                           AtlasNameUtils::GetEquipIcon(second ? pool.equip_id2 : pool.equip_id));
    mygui_ext::SetText(_equip_price_info.get(), "number", Format("{0}/{1}", second ? _equip2_num : _equip1_num, need));
  } else {
    _equip_price_info->SetActive(false);
  }
  const std::string diamonds = AtlasNameUtils::GetMoShiIcon();
  // A free draw goes before an advert, and an advert before any price.
  if (_has_free_time) {
    mygui_ext::SetActive(_btn_one.get(), "icon_zhegou", false);
    mygui_ext::SetActive(_btn_one.get(), "icon", false);
    mygui_ext::SetText(_btn_one.get(), "number", Lang::GetString("summon_btn_mianfei"));
  } else if (PluginMM::funopen->IsFuncOpen(kAdvertSummon) && WantViewAds && row.view_ad_num > 0 &&
             PluginMM::hero_summon->model->GetViewAdsTimes(PoolID) < row.view_ad_num &&
             PluginMM::mainCity->CanPlayAds(AdsViewType::summon)) {
    _view_ads = true;
    _btn_ads->SetActive(true);
    _btn_one->SetActive(false);
  } else {
    mygui_ext::SetActive(_btn_one.get(), "icon", true);
    mygui_ext::SetActive(_btn_one.get(), "icon_zhegou", coupon != 0);
    if (coupon != 0) mygui_ext::SetRawImage(_btn_one.get(), "icon_zhegou", AtlasNameUtils::GetEquipIcon(coupon));
    // The order of payment for one draw: diamonds where the pool takes no ticket, then the first
    // ticket, the second, and diamonds again if the pool allows them instead. What remains is the
    // first ticket with its need in red.
    if (!ticket_pool) {
      mygui_ext::SetRawImage(_btn_one.get(), "icon", diamonds);
      mygui_ext::SetText(_btn_one.get(), "number", pool.gold_num_for_1);
    } else if (_equip1_num >= need) {
      ShowCost(_btn_one.get(), pool.equip_id, ToText(need));
    } else if (_equip2_num >= need) {
      ShowCost(_btn_one.get(), pool.equip_id2, ToText(need));
    } else if (pool.is_use_gold == 1) {
      mygui_ext::SetRawImage(_btn_one.get(), "icon", diamonds);
      mygui_ext::SetText(_btn_one.get(), "number", pool.gold_num_for_1);
    } else {
      ShowCost(_btn_one.get(), pool.equip_id, HtmlUtils::SetColor(ToText(need), "red1"));
    }
  }
  const int32_t need_ten = pool.equip_num_for_10;
  bool by_items = false;
  // The same order as for the single draw, with its own need, so the two buttons may show
  // different means: with needs of 1 and 10, a player holding 4 tickets sees the ticket on one and
  // perhaps diamonds on the other.
  if (!ticket_pool) {
    mygui_ext::SetRawImage(_btn_ten.get(), "icon", diamonds);
    mygui_ext::SetText(_btn_ten.get(), "number", pool.gold_num_for_10);
  } else if (_equip1_num >= need_ten) {
    ShowCost(_btn_ten.get(), pool.equip_id, ToText(need_ten));
    by_items = true;
  } else if (_equip2_num >= need_ten) {
    ShowCost(_btn_ten.get(), pool.equip_id2, ToText(need_ten));
    by_items = true;
  } else if (pool.is_use_gold == 1) {
    mygui_ext::SetRawImage(_btn_ten.get(), "icon", diamonds);
    mygui_ext::SetText(_btn_ten.get(), "number", pool.gold_num_for_10);
  } else {
    ShowCost(_btn_ten.get(), pool.equip_id, HtmlUtils::SetColor(ToText(need_ten), "red1"));
    by_items = true;
  }
  // The discount compares prices in the means that the button shows, as tickets and diamonds can
  // save differently.
  const std::optional<int32_t> discount = by_items ? TenDiscount(pool.equip_num_for_1, pool.equip_num_for_10)
                                                   : TenDiscount(pool.gold_num_for_1, pool.gold_num_for_10);
  // With a coupon at hand its icon shows instead of the discount.
  mygui_ext::SetActive(_btn_ten.get(), "discount", coupon == 0 && discount);
  if (discount) mygui_ext::SetText(_btn_ten.get(), "discount/Text", Lang::GetString("summon_discount", *discount));
  mygui_ext::SetActive(_btn_ten.get(), "icon_zhegou", coupon != 0);
  if (coupon != 0) mygui_ext::SetRawImage(_btn_ten.get(), "icon_zhegou", AtlasNameUtils::GetEquipIcon(coupon));
  // Last, because the dot reads the ticket count taken above.
  UpdateRedDot();
}

void HeroSummonPanel::UpdateRedDot() {
  // Only a pool that takes a ticket counts its tickets: in a diamond pool nought held reached its need of nought, and
  // the dot never went.
  const bool dot =
      _has_free_time || (_hero_pool && _equip1_num >= _hero_pool->equip_num_for_1 && _hero_pool->equip_id > 0);
  if (dot) UILogic::AddFlag(kRedDot, FlagType::RedDot, {}, false, -14, -14);
  else UILogic::RemoveFlag(kRedDot);
}

void HeroSummonPanel::UpdateFreeInfo() {
  // Also writes `_next_free_time`, which the next line reads; 0 there means that no free draw is
  // to be waited for.
  _has_free_time = PluginMM::hero_summon->HasFreeTime(_hero_pool, _next_free_time);
  if (!_has_free_time && _next_free_time != 0) {
    _free_info->SetActive(true);
    StartTask("_UpdateFreeTime", _UpdateFreeTime(_next_free_time));
  } else {
    // Ends a countdown from before, which would otherwise go on writing to the hidden label.
    StopTask("_UpdateFreeTime");
    _free_info->SetActive(false);
  }
  // The button's first choice rests on `_has_free_time`, so it has to follow each change of it.
  UpdateButton();
}

Routine HeroSummonPanel::_UpdateFreeTime(int32_t expire_time) {
  return Countdown::Run(_free_info_text->sceneObject(), expire_time, Countdown::InText("summon_free_btn_expire", true));
}

void HeroSummonPanel::UpdateStamp() {
  const Ref<entity::HeroPool> pool = DB::HeroPoolMap.Find(PoolID);
  // A pool that the table lacks counts as one without stamps, so an event that arrives without a
  // valid pool just hides the entry.
  const bool has = pool && pool->is_has_stamp == 1;
  const auto [got, slots] = StampProgress(PoolID, HeroPoolStampDefs::POOL_TYPE_HERO);
  // Also hidden when the pool is marked for stamps but has no card rows, which would read 0/0.
  mygui_ext::SetActive(sceneObject(), "reward_info", has && slots > 0);
  if (has && slots > 0) mygui_ext::SetText(sceneObject(), "reward_info/number", Format("{0}/{1}", got, slots));
}

void HeroSummonPanel::UpdateFirstTen() {
  mygui_ext::SetActive(sceneObject(), "tips_first_charge", !PluginMM::hero_summon->model->HasFirstTen(PoolID));
}

void HeroSummonPanel::OnScrollStop(const std::string& id) { _carousel->OnScrollStop(_scroll_rect.get()); }

void HeroSummonPanel::OnClick(const std::string& id) {
  // Asked before the id is looked at, so this path keeps to the same turns as the buttons set up
  // in the constructor.
  if (!SummonClickTakesTurn()) return;
  if (id.starts_with("itemcamp_")) {
    // The number follows the first underscore: itemcamp_3 gives 3. Text that is no number gives 0.
    const int32_t camp = std::atoi(id.substr(id.find('_') + 1).c_str());
    const Weak<SceneObject> sender = _cur_sender ? _cur_sender->sceneObject() : nullptr;
    // A camp that the table lacks (its look-up logs it) shows no tip.
    if (const Ref<entity::ZhenyingBase> row = DB::ZhenyingBaseMap[camp]) ZhenyingTipPanel::ShowTip(sender, row);
  }
}

void HeroSummonPanel::Draw(bool ten) {
  // Until the server's clock has reached this time a further draw is held back with a tip, before
  // any payment or advert is offered.
  if (TimeUtils::GetServerTimeSec() < PluginMM::hero_summon->NextSummonExpire())
    return BaseMM::notice->ShowTip(Lang::GetString("summon_wait"));
  BaseMM::sound->PlayUISound("click");
  // The advert replaces just the single draw; a ten-draw is always paid.
  if (ten) SummonTen();
  else if (_view_ads) AskAdvert();
  else SummonOne();
}

void HeroSummonPanel::ShowFrontSkill() {
  if (const Ref<entity::HeroBase> base = SummonBaseOf(FrontHero()))
    _skill_tips_panel = PluginMM::hero->ShowSkillTip(base);
}

void HeroSummonPanel::ShowFrontHero() {
  if (const Ref<entity::HeroBase> base = SummonBaseOf(FrontHero())) {
    // The preview shows the hero fully raised, built from the table and not from one that the
    // player owns.
    PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoMax(base));
  }
}

void HeroSummonPanel::SummonOne() {
  if (!_hero_pool || !DB::HeroPoolMap.HasKey(PoolID)) return;
  SummonPayment::Held held = HeldNow(_equip1_num, _equip2_num);
  // Asked again at the draw instead of taking `_has_free_time`, as the free draw may have come due
  // since the last refresh.
  held.free = PluginMM::hero_summon->HasFreeTime(_hero_pool);
  Pay(SummonPayment::One(*_hero_pool, *DB::HeroPoolMap[PoolID], held));
}

void HeroSummonPanel::SummonTen() {
  if (!_hero_pool || !DB::HeroPoolMap.HasKey(PoolID)) return;
  // The free draw is left unset in what is held, since it covers a single draw.
  Pay(SummonPayment::Ten(*_hero_pool, *DB::HeroPoolMap[PoolID], HeldNow(_equip1_num, _equip2_num)));
}

// Carries out the one step that the plan has settled on. The two questions send the draw when the
// player agrees; a refusal leaves everything as it was.
void HeroSummonPanel::Pay(const SummonPayment& plan) {
  const int32_t pool_id = PoolID;
  // Holds copies of the plan and the pool's id, not the panel: the player may answer later, and
  // the draw must still go to the pool that was asked about.
  const auto send = [plan, pool_id] { plan.Send(pool_id); };
  switch (plan.step) {
    case SummonPayment::Step::Send: return send();
    case SummonPayment::Step::AskDiamonds:
      CommonConsumePanel::ShowPanel(plan.text, static_cast<int32_t>(plan.left), static_cast<int32_t>(plan.right), send);
      return;
    case SummonPayment::Step::AskCosts:
      // The plan names its costs by item, and the icons are filled in here, before the window that
      // shows them opens.
      for (const auto& cost : plan.costs) cost->res_id = AtlasNameUtils::GetEquipIcon(cost->equip_id);
      CommonConsume2Panel::ShowPanel(plan.text, plan.costs, send);
      return;
    case SummonPayment::Step::Tip: BaseMM::notice->ShowTip(plan.text); return;
    case SummonPayment::Step::Mall: TipsUtils::GoToMall(); return;
    case SummonPayment::Step::Nothing: return;
  }
}

// Agreeing plays the advert, whose end reaches OnAdsWatched; that reports it for the pool, and the
// reward then comes back to OnAdsReward, which offers the draw.
void HeroSummonPanel::AskAdvert() {
  const Weak<HeroSummonPanel> panel = this;
  CommonMessagePanel::ShowYesNo(Lang::GetString("task_tip_ads_title"), Lang::GetString("task_tip_ads_summon_tips"),
                                [] { PluginMM::mainCity->PlayAds(AdsViewType::summon); }, [panel] {
    // Set even if the panel has gone meanwhile. The redraw then finds the advert declined and
    // shows the ordinary button with its price.
    WantViewAds = false;
    if (panel) panel->UpdateButton();
  });
}

void HeroSummonPanel::OnAdsWatched(AdsViewType type) {
  // Adverts are played for other purposes as well, and their end must not count for this pool.
  if (type == AdsViewType::summon) PluginMM::hero_summon->model->WatchAds(PoolID);
}

void HeroSummonPanel::OnAdsReward(int32_t pool_id) {
  // Redrawn before the pool is compared, as the number of adverts watched may have changed what
  // the button offers.
  UpdateButton();
  if (pool_id != PoolID) return;
  const Weak<HeroSummonPanel> panel = this;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("task_tip_ads_summon_tips2"), [panel] {
    // The panel may have gone by the time the player answers, hence the weak reference. SummonOne
    // asks for the free draw again, so it works with the state at the answer.
    if (panel) panel->SummonOne();
  });
}

}  // namespace dravik
