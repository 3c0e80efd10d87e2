/*
 * Draws the boss tab from the state kept in the boss model and turns taps into tips, panels and
 * the entry to battle. A full redraw passes through UpdateUI, which needs the tab chosen and
 * visible and both the guild and the boss state present; counter and shop changes redraw the
 * bottom row alone. Three named tasks run beside the drawing: the period's countdown, the
 * attempts' countdown and the polling of reports. A challenge first passes the open period and the
 * resource check, then the function, the boss's hit points and the attempts, before a lineup is
 * chosen and the entry sent.
 */
#include "features/gang/boss_new/gang_boss_new_logic.h"

#include "battle/control/fight_control.h"
#include "battle/fighter/fight_utils.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "features/bag/package_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/boss_lines.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/boss_new/gang_boss_new_box_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_toplist_panel.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/counter_model.h"
#include "features/role/other/other_player_control.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effects/common_danmu_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangBossNew;

namespace {

// Both the stars that one star10x icon stands for and the number of single icons in the star box.
constexpr int kLogicStars = 10;
// In seconds, like the server times it is compared with.
constexpr int32_t kHour = 3600;
// The steps of the period's and of the attempts' countdowns.
constexpr int32_t kTimeStepMs = 100;
/// The type of a report line that tells of the boss's kill, the one line that names the boss.
constexpr int32_t kKillLine = 2;

/// The monster row of the boss id that the server sends; null for 0, as for an id that the table lacks, which is
/// logged. A redraw asks it once and passes the row on, so that one missing boss is one line.
Ref<entity::MonsterBase> BossRow(int32_t boss_id) { return boss_id == 0 ? nullptr : DB::MonsterBaseMap[boss_id]; }

}  // namespace

// The subscriptions take the model from PluginMM, as _bossmodel is filled only in OnInit. Shop
// data and counters share one handler because both bear on the bottom row alone.
GangBossNewLogic::GangBossNewLogic() {
  _danmu = AddChild<CommonDanmuLogic>("monster_info/chat_box");
  const Ref<GangBossNewModel>& boss = PluginMM::gang_bossnew->model;
  RefreshOn(boss->RecvBossInfo);
  RefreshOn(boss->RecvHistoryInfo, &GangBossNewLogic::UpdateHistory);
  RefreshOn(PluginMM::shop->model->OnDataUpdate, &GangBossNewLogic::UpdateCounter);
  ClickOn("one", &GangBossNewLogic::ShowBossTips);
  ClickOn("btn_rare", &GangBossNewLogic::ShowRareItem);
  ClickOn("btn_tips", [] { GangBossNewTipPanel::ShowPanel(); });
  ClickOn("btn_toplist", [] { GangBossNewToplistPanel::ShowPanel(); });
  ClickOn("btn_tiaozhan", &GangBossNewLogic::Challenge);
  ClickOn("btn_reward", [] { GangBossNewBoxRewardPanel::ShowPanel(); });
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &GangBossNewLogic::UpdateCounter);
  // A hero lies within its ranking row, whose data a tap on the hero finds too: the hero's own is asked first.
  ClickOnData<HeroIdLevel>([](const Ref<HeroIdLevel>& hero) { BossLines::ShowHero(*hero); });
  // Reads through uk without a test, as UpdatePlayer does, so each ranking row has to carry one.
  ClickOnData<gangBossToplistItem>([](const Ref<gangBossToplistItem>& row) {
    PluginMM::other->ShowOtherPlayerPanel(*row->uk, WanFaDefs::WANFA_SORT_ID_GANG_BOSS, ZhenrongUtils::ZHENRONG_ATTACK);
  });
}

// OnShow and the drawing methods read through these two without testing them, so they must be set
// before the first showing.
void GangBossNewLogic::OnInit() {
  _model = PluginMM::gang->model;
  _bossmodel = PluginMM::gang_bossnew->model;
}

// Each showing begins as the chosen tab, whatever ShowTab was last told. The tip is given here and
// not in the redraw, so that later refreshes do not repeat it.
void GangBossNewLogic::OnShow() {
  _tab_shown = true;
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = _bossmodel->boss_info;
  if (info && info->is_new_join.value_or(0) == 1) BaseMM::notice->ShowTip(Lang::GetString("gangboss_is_new_join"));
}

void GangBossNewLogic::OnHide() { ClearRoomImg(); }

// The flag is swapped before anything else: a repeated call with the same value ends at once, and
// on a choice the flag is already true when UpdateUI tests it. Leaving the tab drops the room and
// stops the tasks that are running; the redraw on return starts them again as the state needs.
void GangBossNewLogic::ShowTab(bool shown) {
  if (std::exchange(_tab_shown, shown) == shown) return;
  if (shown) return UpdateUI();
  ClearRoomImg();
  for (const std::string_view task : {"_UpdateHistory", "_UpdateTime", "_UpdateTimeEnd"}) {
    if (IsTaskRuning(task)) StopTask(task);
  }
}

// Does nothing until every condition holds, so it may be called at any time. The parts below rely
// on this: UpdateToplist reads boss_info without a test of its own.
void GangBossNewLogic::UpdateUI() {
  if (!_tab_shown || !LocalVisible() || !_model->gang_info || !_bossmodel->boss_info) return;
  use_equip = 0;
  UpdateBossInfo();
  UpdateToplist();
  UpdateBottom();
  // The polling is left running across redraws, since starting it anew at each refresh would begin
  // its cycle again.
  if (!IsTaskRuning("_UpdateHistory")) StartTask("_UpdateHistory", _UpdateHistory());
}

// Looks the monster row up once and hands it on. The row may be null, so each use below either
// tests it or passes it along as null.
void GangBossNewLogic::UpdateBossInfo() {
  const Ref<GangBossBase>& boss = _bossmodel->boss_info->boss_base;
  if (!boss) return;
  const Ref<entity::MonsterBase> bossbase = BossRow(boss->boss_id.value_or(0));
  SetActive("monsterbtns/two", false);
  SetActive("monsterbtns/three", false);
  // The row travels on the button as its data, which is where ShowBossTips finds it after a tap.
  mygui_ext::SetData(FindChild("monsterbtns/one"), bossbase);
  const Weak<SceneObject> monster = FindChild("monster_info");
  const std::string pic_bg = bossbase ? bossbase->pic_bg : "";
  // An empty or missing picture name falls back to a fixed background; a name such as "5" becomes
  // "bg_5".
  mygui_ext::SetRawImage(mygui_ext::FindChild(monster, "bg"), pic_bg.empty() ? "bg_21000" : Format("bg_{0}", pic_bg));
  const bool rare = boss->is_rare.value_or(0) == 1;
  // Without its row the boss has no picture, and the one of the boss before it stays hidden.
  mygui_ext::SetActive(monster, "raw_img", rare && bossbase);
  mygui_ext::SetActive(monster, "img", !rare && bossbase);
  if (rare) {
    UpdateRoom(bossbase);
  } else if (bossbase) {
    mygui_ext::SetRawImage(mygui_ext::FindChild(monster, "img"), AtlasNameUtils::GetMonsterRawPic(bossbase->res_id));
  }

  const std::string title = bossbase ? bossbase->title : "";
  mygui_ext::SetActive(monster, "btn_rare", rare);
  if (rare) {
    mygui_ext::SetText(monster, "boss_name", Lang::GetString("gangboss_main_israre") + title);
    // Star, rarity and colour must all match for a box row to count. Its rate_up_equip_id then
    // gives the button's icon and the item that ShowRareItem opens.
    const Ref<entity::GangBossNewBox> box = DB::GangBossNewBoxList.Find([&](const Ref<entity::GangBossNewBox>& row) {
      return row->star == boss->star && row->is_rare == boss->is_rare.value_or(0) && row->color_sort_id == boss->color;
    });
    // Without its box row or item the button keeps the icon it had.
    if (!box) {
      Log::LogError("GangBossNewBox has no row of star {0}, rare {1}, colour {2}", boss->star,
                    boss->is_rare.value_or(0), boss->color);
    }
    const int32_t rate_up = box ? box->rate_up_equip_id : 0;
    // An id of 0 or below means no item, so the equipment table is asked only for a positive one.
    const Ref<entity::EquipBase> equip = rate_up > 0 ? DB::EquipBaseDic[rate_up] : nullptr;
    if (equip) {
      const Weak<SceneObject> button = mygui_ext::FindChild(monster, "btn_rare");
      mygui_ext::SetRawImage(mygui_ext::FindChild(button, "icon"), AtlasNameUtils::GetEquipIcon(rate_up));
      mygui_ext::SetData(button, equip);
    }
  } else {
    mygui_ext::SetText(monster, "boss_name", title);
  }

  const Weak<SceneObject> stars = mygui_ext::FindChild(monster, "starbox");
  mygui_ext::SetActive(stars, "star10x", boss->star >= kLogicStars);
  const int32_t star = boss->star;
  // The same split as the star10x test above: star 13 lights star10x and the first three icons,
  // star 10 lights star10x with no single icon, and star 9 lights nine.
  const int32_t shown = star > kLogicStars - 1 ? star - kLogicStars : star;
  for (int i = 1; i <= kLogicStars; ++i) mygui_ext::SetActive(stars, Format("star{0}", i), i <= shown);

  const Weak<SceneObject> hp = mygui_ext::FindChild(monster, "boss_hp_progress");
  mygui_ext::SetSprite(hp, "bar", AtlasNameUtils::GetMonsterBar(boss->color));
  mygui_ext::SetSprite(hp, "pic", AtlasNameUtils::GetMonsterIcon(boss->color));
  GangBossViews::DrawHp(mygui_ext::FindChild(hp, "bar"), mygui_ext::FindChild(hp, "Text"), boss->hp, boss->max_hp);
  // Comes after the rest because the countdown task it starts writes into the same monster_info
  // tree.
  UpdateTime(*boss);
}

// Also reached with a null row for a rare boss; UpdateBossInfo has by then hidden raw_img.
void GangBossNewLogic::UpdateRoom(const Ref<entity::MonsterBase>& bossbase) {
  _room.UpdateRoom(FindChild<RawImage>("monster_info/raw_img"), bossbase);
}

// Sorts the boss into one of three states. Alive before end_time, it counts down to the end;
// killed before end_time, it shows state_kill and counts down to next_time; from end_time on, it
// also counts down to next_time and shows state_time_up only if hit points remain.
void GangBossNewLogic::UpdateTime(const GangBossBase& boss) {
  const Weak<SceneObject> monster = FindChild("monster_info");
  const Weak<SceneObject> text = mygui_ext::FindChild(monster, "jisha_player/Text");
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Both marks are cleared first, since the branches below only switch one on and a redraw may
  // follow a different state.
  mygui_ext::SetActive(monster, "state_kill", false);
  mygui_ext::SetActive(monster, "state_time_up", false);
  mygui_ext::SetActive(monster, "state_isfirst", boss.is_first.value_or(0) == 1);
  // A running countdown keeps the target and text key it was started with, so it has to go before
  // one with new values begins.
  if (IsTaskRuning("_UpdateTime")) StopTask("_UpdateTime");
  std::string key = "gangboss_first_time";
  // With end_time 1000 and next_time 1600, a boss with hit points at 900 is given 1000; one
  // without them at 900, or any boss at 1000 or later, keeps 1600.
  int32_t target = boss.next_time;
  if (now < boss.end_time && boss.hp != 0) {
    key = "gangboss_remain_time";
    target = boss.end_time;
  } else if (now < boss.end_time) {
    mygui_ext::SetActive(monster, "state_kill", true);
  } else {
    mygui_ext::SetActive(monster, "state_time_up", boss.hp >= 1);
  }
  // Written at once, so the text already fits the new target before the task takes over.
  mygui_ext::SetText(text, GangBossViews::CountdownText(key, target));
  StartTask("_UpdateTime", _UpdateTime(text, target, key));
}

// The parameters are taken by value because a coroutine outlives the call that starts it; a
// reference to UpdateTime's local key would dangle after the first suspension.
Routine GangBossNewLogic::_UpdateTime(Weak<SceneObject> go_time, int32_t end_time, std::string lang_id) {
  mygui_ext::SetActive(go_time, true);
  co_yield Task::Call(Countdown::Run(go_time, end_time, Countdown::InText(std::move(lang_id)), kTimeStepMs));
  mygui_ext::SetActive(go_time, false);
  co_yield 1000;
  // The state's times are used up at this point, so a new state is asked for after a short pause.
  _bossmodel->SendC2B_GANG_BOSS_NEW_INFO(true);
}

// A missing list and an empty one are treated alike: the rows are hidden and the no_info node is
// shown with an empty text.
void GangBossNewLogic::UpdateToplist() {
  const Repeated<gangBossToplistItem>& list = _bossmodel->boss_info->toplist;
  const Weak<SceneObject> toplist = FindChild("toplist_info");
  const bool has_rows = list && !list.empty();
  mygui_ext::SetActive(toplist, "scroll_rect_info", has_rows);
  mygui_ext::SetActive(toplist, "no_info", !has_rows);
  if (!has_rows) return mygui_ext::SetText(toplist, "no_info", "");
  // Written on the cached rows, which the state replaces whole.
  for (int i = 0; i < list.size(); ++i) list[i]->showbg = i % 2 == 0;
  mygui_ext::FindChild<List>(toplist, "content")->UpdateItems(list, {this, &GangBossNewLogic::UpdatePlayer});
}

void GangBossNewLogic::UpdatePlayer(Weak<SceneObject> item, Ref<gangBossToplistItem> data) {
  mygui_ext::SetData(item, data);
  mygui_ext::SetActive(item, "bg", data->showbg);
  mygui_ext::SetText(item, "Text1", Lang::GetString("gangboss_main_harm", data->harm));
  mygui_ext::SetText(item, "Text2", Lang::GetString("gangboss_main_times", data->times));
  mygui_ext::SetText(item, "ranking_info/Text", data->rank);
  mygui_ext::SetText(item, "player_name", data->nick);
  if (data->appear) PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(item, "player_head"), data->appear);
  // The row's uk goes into each hero's cell, and a later tap hands that cell to
  // BossLines::ShowHero.
  Array<Ref<HeroIdLevel>> cells = BossLines::HeroCards(data->heros, *data->uk, true);
  // A hero without its row is left out (the look-up logs it).
  cells.RemoveIf([](const Ref<HeroIdLevel>& cell) { return !DB::HeroBaseMap[cell->hero_id]; });
  // On the cells that the row has: a row kept across a redraw builds none.
  DrawRowsInPlace(*mygui_ext::FindChild<List>(item, "hero_list"), cells, {this, &GangBossNewLogic::UpdateHeros});
}

void GangBossNewLogic::UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> data) {
  BossLines::UpdateHeros(item, data);
}

// Has its own test of the state because counter changes and the end of the attempts' countdown
// come here without passing UpdateUI.
void GangBossNewLogic::UpdateBottom() {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = _bossmodel->boss_info;
  if (!info) return;
  const GangBossBase& boss = *info->boss_base;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The grey follows the same two conditions on which Challenge returns, so a change to one
  // belongs in the other. At exactly end_time the button is still lit.
  rect_ext::SetGrayAll(FindChild("bottom/btn_tiaozhan"), boss.is_first.value_or(0) == 1 || boss.end_time < now, true,
                       false);
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_GANG_BOSS);
  if (!counter) return Log::LogError("COUNTER_BASE_ID_GANG_BOSS not exist");
  // The store against the count, not the attempts left, which stop at 0: a count past the store still challenges.
  const int32_t left = *counter->now_storeup_count - *counter->count;
  // A store of 3 and a count of 1 read as 2/3. The short caption is for exactly 0, so a count of 4
  // gives -1/3 with the ordinary caption.
  SetText("bottom/ticket/money", Format("{0}/{1}", left, int32_t{*counter->now_storeup_count}));
  SetText("bottom/btn_tiaozhan/Text",
          Lang::GetString(left == 0 ? "gangboss_tiaozhan_cnt_short" : "gangboss_tiaozhan_cnt"));
  const int32_t update_sec = counter->update_sec.value_or(0);
  const Weak<SceneObject> times = FindChild("bottom/ticket/times");
  // A counter without update_sec counts as 0, which lies in the past, and so shows no clock.
  if (update_sec < now) return mygui_ext::SetActive(times, false);
  mygui_ext::SetActive(times, true);
  // The flag turns true only above an hour: 3600 seconds left gives false, 3601 gives true.
  mygui_ext::SetText(times, TimeFormatter::Format_Time_By_Seconds2(update_sec - now, update_sec - now > kHour));
  if (IsTaskRuning("_UpdateTimeEnd")) StopTask("_UpdateTimeEnd");
  StartTask("_UpdateTimeEnd", _UpdateTimeEnd(times, update_sec));
}

// When the clock runs out the row is drawn anew, which starts another countdown if update_sec has
// moved ahead and hides the text if it has passed.
Routine GangBossNewLogic::_UpdateTimeEnd(Weak<SceneObject> go_time, int32_t end_time) {
  co_yield Task::Call(Countdown::Run(go_time, end_time, &Countdown::WriteBracketedClock));
  UpdateBottom();
  co_yield 0;
}

// Hands over the polling routine with two callbacks: the first reads the end time from the model
// at each call, so a replaced state is followed, and gives 0 without a state; the second sends the
// request.
Routine GangBossNewLogic::_UpdateHistory() {
  return BossLines::PollHistory({this,
                                 [this]() -> int64_t {
    const Ref<B2C_GANG_BOSS_NEW_INFO>& info = _bossmodel->boss_info;
    return info ? int64_t{info->boss_base->end_time} : 0;
  }},
                                {this, [this] { _bossmodel->SendC2B_GANG_BOSS_NEW_PK_HISTORY(); }});
}

void GangBossNewLogic::UpdateHistory() {
  const Ref<B2C_GANG_BOSS_NEW_PK_HISTORY>& history = _bossmodel->history_info;
  // No answer yet, or one without reports, leaves the strip as it is.
  if (!history || history->harms.empty()) return;
  for (const Ref<PackWorldBossActive::WorldBossHarm>& harm : history->harms) _danmu->AddText(getHarmInfo(*harm));
}

// The title for a kill comes from the state the model keeps at this moment, not from the report;
// without a state or a monster row it is empty.
std::string GangBossNewLogic::getHarmInfo(const PackWorldBossActive::WorldBossHarm& harm) const {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = _bossmodel->boss_info;
  // Only a kill's line names the boss, and only it looks its row up.
  const int32_t boss_id = info && harm.type.value_or(0) == kKillLine ? info->boss_base->boss_id.value_or(0) : 0;
  const Ref<entity::MonsterBase> boss = BossRow(boss_id);
  return BossLines::getHarmInfo(harm, boss ? boss->title : "");
}

void GangBossNewLogic::ShowBossTips() {
  if (const auto monster = SenderData<entity::MonsterBase>()) {
    PluginMM::fight->ShowFighterTipsPanel(fight::FightUtils::FighterFormat(monster));
  }
}

void GangBossNewLogic::ShowRareItem() {
  if (const auto equip = SenderData<entity::EquipBase>()) PluginMM::package->ShowTip(equip);
}

// Repeats the button's grey as a real barrier, since a tap may still arrive. The work goes on in
// HandleTiaozhan, which is passed as the callback of the resource check.
void GangBossNewLogic::Challenge() {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = _bossmodel->boss_info;
  if (!info || info->boss_base->is_first.value_or(0) == 1 || TimeUtils::GetServerTimeSec() > info->boss_base->end_time)
    return;
  HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_GANG_BOSS, {this, &GangBossNewLogic::HandleTiaozhan});
}

// Runs as a callback, so it reads the state again instead of relying on Challenge's tests. The
// order decides which message the player gets: a closed function comes before a dead boss, and
// both before the ticket.
void GangBossNewLogic::HandleTiaozhan() {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = _bossmodel->boss_info;
  if (!info) return;
  if (!IsFuncOpen(OpenFuncDefs::ID_GANG_ZUJI)) return PluginMM::funopen->ShowFuncNotOpenTip(OpenFuncDefs::ID_GANG_ZUJI);
  if (info->boss_base->hp == 0) return BaseMM::notice->ShowTip(Lang::GetString("gangboss_monster_allkilled"));
  use_equip = 0;
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_GANG_BOSS);
  // Only an exact match counts as used up: 3 of 3 goes to the ticket, while 4 of 3 goes on to the
  // lineup.
  if (!counter || *counter->now_storeup_count == *counter->count)
    return ShopUtils::UseItemOrBuy(GangBossViews::kTicket);
  const auto elements = New<TollgateElements>();
  // Gives the lineup panel the boss's colour and monster sort; without the row the list stays
  // empty and the panel opens all the same.
  if (const Ref<entity::MonsterBase> bossbase = BossRow(info->boss_base->boss_id.value_or(0))) {
    elements->elements.push_back({bossbase->color_sort_id, bossbase->monster_sort_id});
  }
  GangBossViews::OpenFightLineup(
      {this, [this](int32_t lineup_id) { _bossmodel->SendC2B_GANG_BOSS_NEW_ENTRY(lineup_id, use_equip); }}, elements);
}

}  // namespace dravik
