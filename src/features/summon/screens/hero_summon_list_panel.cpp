/*
 * Draws the summon hall's list and leads a tap on a row to that pool's window. Entries() joins the
 * hero and equipment pools, UpdateSummonInfo hands them to the list, and OnInitSummonItem draws
 * each row, starts its countdown and ties the pool to it, so that the type of the tied data
 * decides between OpenHeroPool and OpenEquipPool. Each change of the pools rebuilds all rows, and
 * with them the effects held in `_effects`, which have to be released first. A countdown that runs
 * out asks for the pool list again, and the answer brings the hall back to UpdateSummonInfo.
 */
#include "features/summon/screens/hero_summon_list_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/equip_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_panels.h"
#include "features/shop/exchange/seed_shop_panel.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon_active_logic.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/vertex_effects.h"
#include "ui/widgets/list/list.h"
#include "util/math/color_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

// Milliseconds in which a tap on a pool is ignored after the hall has shown or a pool has been
// opened.
constexpr int64_t kEntryWaitMs = 500;
// The one sort of equipment pool whose row shows an end time.
constexpr int32_t kTimedEquipSort = 2;

// Pools of these sorts show when they end; the others use the place for the wait until their next
// free draw.
bool IsTimedHeroSort(int32_t sort_id) {
  return sort_id == HeroPoolDefs::POOL_SORT_ID_FOR_YUNYING || sort_id == HeroPoolDefs::POOL_SORT_ID_FOR_YUANSU ||
         sort_id == HeroPoolDefs::POOL_SORT_ID_FOR_ACTIVE;
}

/// The title's gradient ends in the row's colour, when it is one.
void SetTitle(const Weak<SceneObject>& item, const std::string& title, const std::string& color_text) {
  // Set before the colour is looked at, so a row with an unreadable colour still gets its title,
  // with the gradient as it was.
  mygui_ext::SetText(item, "title", title);
  Color color;
  // The table keeps the colour without its leading sign, which is added here for the parser.
  if (!ColorUtils::TryParseColor("#" + color_text, color)) return;
  if (const Weak<Gradient> gradient = mygui_ext::FindChild<Gradient>(item, "title", false, false)) {
    gradient->SetEndColor(color);
  }
}

}  // namespace

// Read from the tables, not from the server's pool. A pool without its row counts as 0 and so
// sorts before those with a positive order.
int32_t HeroSummonListPanel::PoolEntity::OrderId() const {
  if (hero) {
    const Ref<entity::HeroPool> pool = DB::HeroPoolMap.Find(hero->id);
    return pool ? pool->order_id : 0;
  }
  const Ref<entity::EquipPool> pool = equip ? DB::EquipPoolMap.Find(equip->id) : nullptr;
  return pool ? pool->order_id : 0;
}

HeroSummonListPanel::HeroSummonListPanel()
    : MyPanel2({.tree = "hero_summon_list_panel", .hide_flag = HideFlag::HideUI, .uncheck_show_hide_time = true}) {
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(MoneyMask::Gold);
  _active = AddChild<HeroSummonActiveLogic>("content/banner_scroll");
  // Changes of the pools, the free draws or the equipment redraw the rows, since each can alter a
  // red dot or a clock. A change of the bag touches just the seed entry.
  RefreshOn(PluginMM::hero_summon->model->EventPoolListUpdate, &HeroSummonListPanel::UpdateSummonInfo);
  RefreshOn(PluginMM::hero_summon->model->EventFreeInfoUpdate, &HeroSummonListPanel::UpdateSummonInfo);
  RefreshOn(PluginMM::equip_summon->model->EventPoolListUpdate, &HeroSummonListPanel::UpdateSummonInfo);
  RefreshOn(PluginMM::equip_summon->model->EventBaseInfoUpdate, &HeroSummonListPanel::UpdateSummonInfo);
  RefreshOn(PluginMM::equip->model->OnEquipUpdate, &HeroSummonListPanel::UpdateSummonInfo);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &HeroSummonListPanel::UpdateSeed);
  ClickOn("btn_seed_shop", &HeroSummonListPanel::OpenSeedShop);
  // Two handlers, told apart by the type of pool that OnInitSummonItem tied to the row.
  ClickOnData(&HeroSummonListPanel::OpenHeroPool);
  ClickOnData(&HeroSummonListPanel::OpenEquipPool);
}

Array<Ref<HeroSummonListPanel::PoolEntity>> HeroSummonListPanel::Entries(bool with_equip) {
  Array<Ref<PoolEntity>> entries;
  for (const auto& pool : PluginMM::hero_summon->model->SummonPoolList) {
    entries.push_back(Make<PoolEntity>([&](auto& e) { e.hero = pool; }));
  }
  // Without equipment the model's own order stands and no sorting takes place.
  if (!with_equip) return entries;
  for (const auto& pool : PluginMM::equip_summon->model->SummonPoolList) {
    entries.push_back(Make<PoolEntity>([&](auto& e) { e.equip = pool; }));
  }
  // Mixes the two kinds: hero pools of order 10 and 30 with an equipment pool of order 20 come out
  // as hero, equipment, hero.
  entries.Sort([](const Ref<PoolEntity>& a, const Ref<PoolEntity>& b) { return a->OrderId() < b->OrderId(); });
  return entries;
}

// Starts the wait at the opening, so that the tap which brought the player here cannot also open a
// pool.
void HeroSummonListPanel::OnShow() { _last_click_time = TimeUtils::GetServerTimeMs(); }

void HeroSummonListPanel::OnRefresh() {
  UpdateSummonInfo();
  // A hall without pools has closed at once, and has no seed entry left to draw.
  if (!PluginMM::hero_summon->model->SummonPoolList.empty()) UpdateSeed();
}

void HeroSummonListPanel::OnHide() {
  // The loops were started for the rows by this panel, so it ends them when it hides.
  ReleaseEffects();
  PluginMM::gift->model->checkShowZhaoHuanGiftPanel();
}

void HeroSummonListPanel::ReleaseEffects() {
  for (const auto& effect : _effects) {
    // The references are weak, as an effect may have ended elsewhere. Clearing the list afterwards
    // keeps one from being released twice.
    if (effect) effect->Release();
  }
  _effects.clear();
}

void HeroSummonListPanel::UpdateSummonInfo() {
  // Must come before the rows are filled: each fill starts its effects anew, and the old loops
  // would otherwise pile up at every event.
  ReleaseEffects();
  // Hero pools alone decide this: the hall closes without them even when equipment pools are
  // there.
  if (PluginMM::hero_summon->model->SummonPoolList.empty()) {
    BaseMM::notice->ShowTip("summon pool is empty!");
    return PlayHide();
  }
  _item_list->UpdateItems(Entries(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_EQUIP_SUMMON)),
                          {this, &HeroSummonListPanel::OnInitSummonItem});
  // Invoked after the list has been given its entries, so that the guide looks at the hall as it
  // stands now.
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

// Every branch sets both the shown and the hidden state of what it touches, since an object may
// have been drawn for another state before. The hero's half returns early, and what follows it
// handles an equipment pool.
void HeroSummonListPanel::OnInitSummonItem(Weak<SceneObject> item, Ref<PoolEntity> entity) {
  const auto play_effect = [&](int32_t effect_id) {
    if (effect_id <= 0) return;
    const Weak<SceneObject> anchor = mygui_ext::FindChild(item, "effect");
    const Weak<ParticalInstance> effect =
        BaseMM::partical->PlayLoopEffect(effect_id, (anchor ? anchor : item)->transform());
    if (!effect) return;
    effect->BindUI();
    // Kept so that ReleaseEffects can end it at the next fill or at the hiding.
    _effects.push_back(effect);
  };
  const Weak<Text> end_text = mygui_ext::FindChild<Text>(item, "end_info/Text");
  if (const Ref<PackGetHero::HeroPool>& pool = entity->hero) {
    item->name = Format("activity_list_item_{0}", pool->id);
    mygui_ext::SetData(item, pool);
    const entity::HeroPool& row = *DB::HeroPoolMap[pool->id];
    play_effect(row.effect_id);
    mygui_ext::SetRawImage(item, "img", row.pic_id);
    mygui_ext::SetActive(item, "border", row.out_pic_id >= 1);
    // A number below 1 means no border; 2, for example, takes the picture img_summon_border2.
    if (row.out_pic_id >= 1) mygui_ext::SetRawImage(item, "border", Format("img_summon_border{0}", row.out_pic_id));
    SetTitle(item, row.title_text, row.title_color);
    // Until the first ten-draw is made its own tip stands in place of the pool's intro, so the two
    // never show together.
    const bool first_done = PluginMM::hero_summon->model->HasFirstTen(pool->id);
    mygui_ext::SetActive(item, "tips", first_done);
    if (first_done) mygui_ext::SetText(item, "tips", row.intro);
    mygui_ext::SetActive(item, "tips_first_charge", !first_done);
    mygui_ext::SetActive(item, "red_dot", PluginMM::hero_summon->HasReddot(pool));
    // Named after the pool, so each row has its own countdown. Equipment rows use another prefix,
    // as a hero pool and an equipment pool may bear the same id.
    const std::string task = Format("update_item_{0}", pool->id);
    if (!IsTimedHeroSort(row.sort_id)) {
      mygui_ext::SetActive(item, "end_info", false);
      int32_t expire = 0;
      // HasFreeTime writes `expire`, so it has to stand on the left of the test. The wait shows
      // when no draw is free now but a time for the next one is known.
      const bool waits = !PluginMM::hero_summon->HasFreeTime(pool, expire) && expire != 0;
      mygui_ext::SetActive(item, "end_info2", waits);
      if (waits) {
        // Emptied first, so that the text of an earlier fill does not stand there until the
        // countdown writes.
        mygui_ext::SetText(item, "end_info2/Text", "");
        StartCountdown(task, mygui_ext::FindChild<Text>(item, "end_info2/Text"), expire, "summon_activity_free_time");
      }
      return;
    }
    mygui_ext::SetActive(item, "end_info", true);
    mygui_ext::SetActive(item, "end_info2", false);
    end_text->set_text("");
    // A timed pool without an end keeps its empty label and starts no countdown.
    if (pool->end_time.value_or(0) <= 0) return;
    // At the very second of the end the pool already counts as ended. Starting a countdown here
    // would ask for the list again at once.
    if (TimeUtils::GetServerTimeSec() >= *pool->end_time) end_text->set_text(Lang::GetString("summon_activity_ended"));
    else StartCountdown(task, end_text, *pool->end_time, "");
    return;
  }
  const Ref<PackGetEquip::EquipPool>& pool = entity->equip;
  item->name = Format("activity_list_equip_item_{0}", pool->id);
  mygui_ext::SetData(item, pool);
  const entity::EquipPool& row = *DB::EquipPoolMap[pool->id];
  play_effect(row.effect_id);
  mygui_ext::SetRawImage(item, "img", row.pic_id);
  mygui_ext::SetActive(item, "border", false);
  SetTitle(item, row.title_text, row.title_color);
  mygui_ext::SetText(item, "tips", row.intro);
  mygui_ext::SetActive(item, "red_dot", PluginMM::equip_summon->HasReddot(pool));
  mygui_ext::SetActive(item, "end_info2", false);
  // The same clock as for a timed hero pool, but a pool of another sort shows none at all, since
  // equipment rows announce no free draw.
  const bool timed = row.sort_id == kTimedEquipSort;
  mygui_ext::SetActive(item, "end_info", timed);
  if (!timed) return;
  end_text->set_text("");
  if (pool->end_time.value_or(0) <= 0) return;
  if (TimeUtils::GetServerTimeSec() >= *pool->end_time) end_text->set_text(Lang::GetString("summon_activity_ended"));
  else StartCountdown(Format("update_equip_item_{0}", pool->id), end_text, *pool->end_time, "");
}

void HeroSummonListPanel::StartCountdown(const std::string& task, Weak<Text> text, int32_t expire_time,
                                         std::string lang_id) {
  StartTask(task, _UpdateTime(text, expire_time, std::move(lang_id)));
}

// The parameters are taken by value because the routine lives on after StartCountdown has
// returned, and a reference to its text would then dangle.
Routine HeroSummonListPanel::_UpdateTime(Weak<Text> text, int32_t expire_time, std::string lang_id) {
  const Weak<SceneObject> label = text ? text->sceneObject() : nullptr;
  // An empty `lang_id` leaves the countdown its default way of writing; another one sets the time
  // into that text. The request below waits until the countdown has run out.
  co_yield Task::Call(
      Countdown::Run(label, expire_time, lang_id.empty() ? Countdown::Writer{} : Countdown::InText(lang_id, true)));
  // The hero pools' list, for an equipment pool's countdown too: its answer rebuilds the hall, where the ended pool
  // says that it has ended.
  PluginMM::hero_summon->model->GetSummonPoolList();
}

void HeroSummonListPanel::UpdateSeed() {
  const bool open = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_SEED_SHOP);
  mygui_ext::SetActive(sceneObject(), "btn_seed_shop", open);
  // With the shop closed its entry is hidden, so neither the dot nor the number needs drawing.
  if (!open) return;
  // Needs both something to offer and a player who has not yet opened the shop from here.
  mygui_ext::SetActive(sceneObject(), "btn_seed_shop/red_dot", SeedShopPanel::haveRandItem() && !SHOWN_SEED_RED);
  mygui_ext::SetText(
      sceneObject(), "btn_seed_shop/num",
      LangUtils::GetNumStr(PluginMM::package->model->GetEquipNumberByID(EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED)));
}

bool HeroSummonListPanel::TooSoon() {
  const int64_t now = TimeUtils::GetServerTimeMs();
  // With the last opening at 10000, a tap at 10499 is refused and one at 10500 passes. A refused
  // tap does not move the time, so tapping on cannot prolong the wait.
  if (now - _last_click_time < kEntryWaitMs) return true;
  _last_click_time = now;
  return false;
}

void HeroSummonListPanel::OpenHeroPool(const Ref<PackGetHero::HeroPool>& pool) {
  // TooSoon stands first and starts the wait as it passes, so a pool without a table row uses up
  // the tap too.
  if (TooSoon() || !DB::HeroPoolMap.HasKey(pool->id)) return;
  // The model keeps the triple offer's pool apart from the pools that it lists, so no entry of the hall holds it
  // today; the branch stays for a pool of that kind that reaches the list all the same, which opens its offer.
  if (DB::HeroPoolMap[pool->id]->sort_id == HeroPoolDefs::POOL_SORT_ID_FOR_BAODI) {
    PluginMM::hero_summon->ShowSummon3xPanel();
  } else {
    PluginMM::hero_summon->ShowSummonPanel(pool->id);
  }
}

void HeroSummonListPanel::OpenEquipPool(const Ref<PackGetEquip::EquipPool>& pool) {
  // Shares its wait with the hero pools, so two quick taps on different rows open one window.
  if (!TooSoon()) PluginMM::equip_summon->ShowSummonPanel(pool->id);
}

void HeroSummonListPanel::OpenSeedShop() {
  if (!SHOWN_SEED_RED) {
    // Set before the redraw, which reads it, so that the dot goes out at this very tap.
    SHOWN_SEED_RED = true;
    UpdateSeed();
  }
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_SEED_SHOP, 0);
}

}  // namespace dravik
