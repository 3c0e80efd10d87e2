/*
 * Runs the world boss's main screen, together with its tip and star windows. Showing it asks for
 * the boss's info and the board; the replies are kept in the model, and their events redraw from
 * there. UpdateUI is the centre: it compares the server's time with the boss's end to draw an open
 * or a closed state, then starts the timers that redraw when that state runs out. A tap to fight
 * passes the rest, the tickets and the notice of a changed boss before the line-up editor, whose
 * result sends the entry.
 */
#include "features/boss/world/panels/world_boss_main_panel.h"

#include <algorithm>
#include <optional>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/boss/boss_fight_lineup.h"
#include "features/boss/boss_hp_bar.h"
#include "features/boss/boss_lines.h"
#include "features/boss/world/panels/world_boss_toplist_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/role/other/other_player_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/effects/common_danmu_logic.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/panel/back_key.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBoss;

// The tree holds one node for each star, star1 to star10, which UpdateStars switches one by one.
constexpr int kStars = 10;
// The highest grade value that still gets the hint to fight again; the test in UpdateGrade
// includes it.
constexpr int32_t kHintBelowGrade = 3;
constexpr float kHintShare = 0.9F;
constexpr int32_t kHour = 3600;
// The tickets' line redraws the tickets at each step, which a fight or a purchase changes between the seconds.
constexpr int32_t kTicketsStepMs = 200;
// The wait for the fight's end, which shows no time.
constexpr int32_t kOpenStepMs = 500;
constexpr int32_t kRedrawAfterCloseMs = 1000;

// The store against the count, not the tickets left, which stop at 0: a count past the store still challenges.
bool NoTicketLeft(const PackCounters::counter& counter) { return *counter.now_storeup_count == *counter.count; }

}  // namespace

WorldBossMainPanel::WorldBossMainPanel() : MyPanel2({.tree = "boss_panel"}), _model(PluginMM::world_boss->model) {
  RefreshOn(_model->RecvToplist);
  RefreshOn(_model->RecvHistory, &WorldBossMainPanel::UpdateHistory);
  // Bound to UpdateUI and not to OnRefresh, which clears _board_drawn and would have the board's
  // rows drawn again at every answer about the boss.
  RefreshOn(_model->RecvBossInfo, &WorldBossMainPanel::UpdateUI);
  // The tip of resources left unspent before a battle is not shown before this mode's.
  ClickOn("btn_tiaozhan", &WorldBossMainPanel::HandleTiaozhan);
  ClickOn("btn_toplist", [] { static_cast<void>(WorldBossToplistPanel::ShowPanel()); });
  ClickOn("btn_killer", &WorldBossMainPanel::AskKillers);
  ClickOn("btn_tips", &WorldBossMainPanel::ShowBossTip);
  // These two clicks are told apart by the type of the data an item carries: a hero's card opens
  // the hero, and a board row opens its player.
  ClickOnData<HeroIdLevel>([](const Ref<HeroIdLevel>& hero) { BossLines::ShowHero(*hero); });
  ClickOnData(&WorldBossMainPanel::ShowRanked);
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &WorldBossMainPanel::UpdateCounter);
}

Ref<WorldBossMainPanel> WorldBossMainPanel::ShowPanel() { return ShowNew<WorldBossMainPanel>(); }

void WorldBossMainPanel::OnInit() {
  _danmu = AddChild<CommonDanmuLogic>("monster_info/chat_box");
  // The freed rows go to a store owned by the world boss's control, not by this panel, so they can
  // outlast it.
  _board->KeepFreedItems(PluginMM::world_boss->board_rows);
}

void WorldBossMainPanel::OnShow() {
  // Both flags count for one showing: the first lets the boss's harms into the chat box once, the
  // second makes the next UpdateUI draw the board.
  danmufirstshow = false;
  _board_drawn = false;
  _room.ClearRoomImg();
  // Nothing waits for the answers here. Until the first boss info is in the model, UpdateUI
  // returns without drawing.
  _model->SendC2B_WORLD_BOSS_INFO();
  _model->SendC2B_WORLD_BOSS_TOPLIST();
  const Ref<PackReward::Reward> reward = PluginMM::world_boss->GetWorldBossDailyReward();
  if (!reward) return;
  // The reward carries the old star in var2 and the new one in var5, both as text. Without incomes
  // both count as 0, which leads to the plain reward window.
  const int32_t old_star = reward->incomes ? ConvertUtils::ToInt(reward->incomes->var2.value_or("")) : 0;
  const int32_t new_star = reward->incomes ? ConvertUtils::ToInt(reward->incomes->var5.value_or("")) : 0;
  // Going from 3 to 4 shows the star window, which opens the reward when clicked; 4 to 4, or a new
  // star of 0, opens the reward at once.
  if (new_star != 0 && old_star < new_star) {
    WorldBossLevelUpPanel::ShowPanel(new_star);
  } else {
    WorldBossDailyReward::ShowPanel();
  }
}

void WorldBossMainPanel::OnHide() { _room.ClearRoomImg(); }

void WorldBossMainPanel::OnTerm() {
  // Before the tree goes back to its pools, which would take the rows apart: the next showing draws on them.
  if (_board) _board->RemoveAllItems();
}

void WorldBossMainPanel::UpdateUI() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  if (!boss) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // The closed state begins strictly after the end: at the very second of end_time the boss still
  // draws as open. DrawBoard and the grey button below use the same boundary.
  if (*boss->end_time < now) {
    SetText("monster_info/jisha_player/Text",
            Lang::GetString("world_boss_notopen", LangUtils::GetTimeStr(*boss->next_time - now)));
    SetActive("monster_info/jisha_info/scroll_rect_info", false);
    // While closed, the boss to come is drawn when the info names one; otherwise the one just
    // fought stays, with its own health and stars.
    const Ref<NextBossInfo>& next = boss->next_boss;
    const int32_t boss_id = next ? *next->boss_id : *boss->boss_id;
    // A zero id is only logged. Drawing goes on, and UpdateBoss clears the name and the picture if
    // no row is found.
    if (boss_id == 0) {
      Log::LogError(next ? "UpdateWorldBoss next_boss_id 0 next_boss exist not start show fail"
                         : "UpdateWorldBoss boss_id 0 next_boss null not start show fail");
    }
    UpdateBoss(WorldBossControl::BossRow(boss_id).get());
    if (next) {
      UpdateHp(*next->color, *next->hp, *next->max_hp);
      UpdateStars(*next->star);
    } else {
      UpdateHp(*boss->color, *boss->hp, *boss->max_hp);
      UpdateStars(*boss->star);
    }
  } else {
    if (*boss->boss_id == 0) Log::LogError("UpdateWorldBoss boss_info.boss_id 0 start show fail");
    UpdateBoss(WorldBossControl::BossRow(*boss->boss_id).get());
    SetActive("monster_info/jisha_info/scroll_rect_info", true);
    // UpdateUI runs many times in a showing, so the flag keeps the same harms from being added to
    // the chat box at each redraw.
    if (!boss->harms.empty() && !danmufirstshow) {
      for (const Ref<WorldBossHarm>& harm : boss->harms) _danmu->AddText(getHarmInfo(*harm));
      danmufirstshow = true;
    }
    UpdateHp(*boss->color, *boss->hp, *boss->max_hp);
    UpdateStars(*boss->star);
    // A poll already under way is left alone, so redraws do not start it over.
    if (!IsTaskRuning("_UpdateHistory")) StartTask("_UpdateHistory", _UpdateHistory());
    const std::string killer = boss->last_killer.value_or("");
    // While the boss is open this line names its last killer and is hidden when there is none;
    // while closed the same line holds the time to the next start.
    SetActive("monster_info/jisha_player", !killer.empty());
    if (!killer.empty())
      SetText("monster_info/jisha_player/Text", Lang::GetString("world_boss_killer", RichTextParser::Escape(killer)));
  }
  UpdateGrade(now);

  DrawBoard(*boss->end_time >= now);
  // The button turns grey while closed but keeps its click handler, and HandleTiaozhan answers the
  // tap with the time left.
  rect_ext::SetGrayAll(FindChild("bottom/btn_tiaozhan"), *boss->end_time < now, true, false);
  UpdateCounter();
  // The task holds the boss record it began with, so it is started at each redraw to follow the
  // latest times.
  StartTask("_UpdateTime", _UpdateTime());
}

void WorldBossMainPanel::OnRefresh() {
  // Cleared first, so DrawBoard draws the rows even if the board is already in view. A new board
  // reply depends on this to appear.
  _board_drawn = false;
  UpdateUI();
}

// The flag takes the new state at each call. The first open call draws, further open calls return,
// a closed call draws and clears the flag, and the next open call draws again.
void WorldBossMainPanel::DrawBoard(bool in_view) {
  // The board draws only the players in view, on the rows it has. A redraw for the boss alone leaves the board in
  // view as it was drawn: each of its rows is five heroes to draw again.
  if (std::exchange(_board_drawn, in_view) && in_view) return;
  const Ref<B2C_WORLD_BOSS_TOPLIST>& toplist = _model->toplist_info;
  const bool has_rows = toplist && !toplist->toplist.empty();
  SetActive("monster_info/jisha_info/no_info", !has_rows);
  // An empty list is passed on purpose when there are no rows: it takes away those of an earlier
  // board.
  _board->UpdateItems(has_rows ? toplist->toplist : Array<Ref<HarmTopllist>>{},
                      {this, &WorldBossMainPanel::UpdateTopPlayers});
  if (!has_rows) SetText("monster_info/jisha_info/no_info", Lang::GetString("world_boss_nofight_tip"));
}

// Both hints are hidden first, so each early return below leaves them off; they come on only at
// the end, when every condition holds.
void WorldBossMainPanel::UpdateGrade(int32_t now) {
  SetActive("bottom/btn_toplist/times", false);
  SetActive("bottom/btn_toplist/Text_rank_rise", false);
  const Ref<B2C_WORLD_BOSS_TOPLIST>& toplist = _model->toplist_info;
  // A grade of -1 means there is none to show, and the icon stays hidden.
  const bool graded = toplist && *toplist->evaluate != -1;
  SetActive("bottom/btn_toplist/icon_quality", graded);
  if (!graded) return;
  SetSprite("bottom/btn_toplist/icon_quality", Format("common/icon_quaility2_{0}", *toplist->evaluate));
  // Read without a check, since UpdateUI, which calls this, has already returned if the boss's
  // info is absent. Another caller would have to check it first.
  const Ref<B2C_WORLD_BOSS_INFO>& boss = _model->boss_info;
  const int32_t left = UsesLeft(PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS));
  Ref<entity::WorldBossReward> row;
  // The first row of type 3 for the boss's star and colour gives the damage to aim for. If the
  // table has none, no hint is shown.
  for (const Ref<entity::WorldBossReward>& candidate : DB::WorldBossRewardList) {
    if (candidate->star == *boss->star && candidate->color_sort_id == *boss->color && candidate->type == 3) {
      row = candidate;
      break;
    }
  }
  // The hint needs a ticket left, an open boss, a low enough grade and damage above nine tenths of
  // the row's. For a row of 10000, damage of 9500 brings it up and 8500 does not.
  const bool near = left >= 1 && row &&
                    static_cast<float>(row->harm) * kHintShare < static_cast<float>(*toplist->harm) &&
                    now < *boss->end_time && *toplist->evaluate <= kHintBelowGrade;
  if (!near) return;
  SetActive("bottom/btn_toplist/times", true);
  SetActive("bottom/btn_toplist/Text_rank_rise", true);
  StartTask("_UpdateTimeEnd", _UpdateTimeEnd());
}

void WorldBossMainPanel::UpdateBoss(const entity::MonsterBase* monster) {
  // Without its row, the boss before it leaves no name, picture, model nor tips behind.
  if (!monster) {
    SetText("monster_info/boss_name", "");
    SetRawImage("monster_info/bg", "");
    _room.ClearRoomImg();
    mygui_ext::SetData(FindChild("monster_info/btn_tips"), Value());
    return;
  }
  SetText("monster_info/boss_name", monster->title);
  SetRawImage("monster_info/bg", Format("bg_{0}", monster->res_id));
  _room.UpdateRoom(FindChild<RawImage>("monster_info/raw_img"), monster->res_id);
  // The button carries the boss's row as its data, which ShowBossTip reads back. The branch above
  // stores an empty value instead, so a tap then opens nothing.
  mygui_ext::SetData(FindChild("monster_info/btn_tips"), DB::MonsterBaseMap.Find(monster->id));
}

void WorldBossMainPanel::UpdateHp(int32_t color, int64_t hp, int64_t max_hp) {
  const Weak<SceneObject> block = FindChild("monster_info/boss_hp_progress");
  mygui_ext::SetSprite(block, "bar", AtlasNameUtils::GetMonsterBar(color));
  mygui_ext::SetSprite(block, "pic", AtlasNameUtils::GetMonsterIcon(color));
  BossHpBar::DrawBlock(block, hp, max_hp);
}

void WorldBossMainPanel::UpdateStars(int32_t star) {
  // Every node is set both ways, so a lower star also puts out those lit before: 3 lights star1 to
  // star3 and hides the other seven, and 0 hides them all.
  for (int i = 1; i <= kStars; ++i) SetActive(Format("monster_info/starbox/star{0}", i), i <= star);
}

std::string WorldBossMainPanel::getHarmInfo(const WorldBossHarm& harm) const {
  // The harm itself does not give the title used here; it is taken from the boss in the model, and
  // is empty if the info or the row is absent.
  const Ref<entity::MonsterBase> boss =
      _model->boss_info ? DB::MonsterBaseMap.Find(*_model->boss_info->boss_id) : nullptr;
  return BossLines::getHarmInfo(harm, boss ? boss->title : "");
}

void WorldBossMainPanel::UpdateHistory() {
  const Ref<B2C_WORLD_BOSS_PK_HISTORY>& history = _model->history_info;
  if (!history) return;
  // Only the health is redrawn; the bar's colour and icon stay as UpdateHp last set them.
  BossHpBar::DrawBlock(FindChild("monster_info/boss_hp_progress"), *history->hp, *history->max_hp);
  // Each reply adds all its harms, without the once-only flag that guards the harms of the boss's
  // info.
  for (const Ref<WorldBossHarm>& harm : history->harms) _danmu->AddText(getHarmInfo(*harm));
}

// Returns false when there is no counter, on which UpdateCounter logs and stops, and the ticket
// timer ends its loop.
bool WorldBossMainPanel::WriteTickets() {
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
  if (!counter) return false;
  SetText("bottom/number/money", UsesText(counter, "#615"));
  return true;
}

void WorldBossMainPanel::UpdateCounter() {
  if (!WriteTickets()) return Log::LogError("counter_id COUNTER_BASE_ID_WORLD_BOSS empty");
  // Not null here, because WriteTickets has just found the same counter.
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
  // Hidden until a next ticket time in the future is found, so a time that has passed leaves no
  // old countdown on the screen.
  SetActive("bottom/number/times", false);
  SetText("bottom/btn_tiaozhan/Text",
          Lang::GetString(NoTicketLeft(*counter) ? "arena_main_tickets_short" : "arena_main_tickets_ok"));
  // An absent time counts as 0, which is already past, so no countdown starts.
  const int32_t next = counter->update_sec.value_or(0);
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (now >= next) return;
  SetActive("bottom/number/times", true);
  // The text is written at once, before the timer's first step. The flag is true only above an
  // hour: 3601 seconds left gives true and 3600 gives false.
  SetText("bottom/number/times", TimeFormatter::Format_Time_By_Seconds2(next - now, next - now > kHour));
  StartTask("_UpdateCounterTime", _UpdateCounterTime());
}

void WorldBossMainPanel::UpdateTopPlayers(Weak<SceneObject> item, Ref<HarmTopllist> entry) {
  // The rows take the background in turn by their places on the board, the first with it, wherever the scroll is.
  mygui_ext::SetActive(item, "bg", _board->GetDataIndex(entry) % 2 == 0);
  mygui_ext::SetText(item, "Text1", *entry->nick);
  mygui_ext::SetText(item, "Text2", Lang::GetString("world_boss_rank_harm", *entry->harm));
  mygui_ext::SetText(item, "ranking_info/Text", *entry->rank);
  const Weak<List> heroes = mygui_ext::FindChild<List>(item, "hero_list");
  DrawRowsInPlace(*heroes.get(), BossLines::HeroCards(entry->heros, *entry->unique_key),
                  {this, &WorldBossMainPanel::UpdateHeros});
}

void WorldBossMainPanel::UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> hero) {
  BossLines::UpdateHeros(item, hero);
}

void WorldBossMainPanel::UpdateRoomForTest(int32_t new_res_id) {
  _room.UpdateRoom(FindChild<RawImage>("monster_info/raw_img"), new_res_id);
}

void WorldBossMainPanel::ShowRanked(const Ref<HarmTopllist>& entry) {
  PluginMM::other->ShowOtherPlayerPanel(*entry->unique_key, WanFaDefs::WANFA_SORT_ID_WORLD_BOSS,
                                        ZhenrongUtils::ZHENRONG_ATTACK);
}

void WorldBossMainPanel::ShowBossTip() {
  // With no boss row on the button there is nothing to explain, and the tap does nothing.
  if (const auto monster = SenderData<entity::MonsterBase>()) WorldBossTipPanel::ShowPanel(monster->id);
}

// Sends the request and opens no window itself.
void WorldBossMainPanel::AskKillers() { _model->SendC2B_WORLD_BOSS_GET_KILLERS_INFO(); }

void WorldBossMainPanel::HandleTiaozhan() {
  const Ref<B2C_WORLD_BOSS_INFO>& boss = _model->boss_info;
  // The boss's state comes with the window's first answer: a tap before it does nothing.
  if (!boss) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Both ends are left out: once next_time is reached the tap goes on, even if the info in the
  // model still tells of the fight that ended.
  if (*boss->end_time < now && now < *boss->next_time) {
    return BaseMM::notice->ShowTip(
        Lang::GetString("world_boss_enter_unopen", LangUtils::GetTimeStr(*boss->next_time - now)));
  }
  const Ref<PackCounters::counter> counter = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
  // Comes after the rest, so that no ticket is offered for a boss that cannot be fought yet, and
  // before the editor, so that no line-up is set up in vain.
  if (counter && NoTicketLeft(*counter)) {
    return ShopUtils::UseItemOrBuy(WorldBossControl::kTicketItem);
  }
  // The notice is for players who did not make the kill themselves. If the boss changed and
  // another player's key is the last killer's, the message comes first; with the player's own key
  // the editor opens directly.
  if (boss->boss_change.value_or(false) && boss->last_killer_uk.value_or("") != PluginMM::character->model->OwnKey()) {
    const Ref<entity::MonsterBase> monster = WorldBossControl::BossRow(*boss->boss_id);
    const std::string title = monster ? monster->title : "";
    const Action<> enter{this, &WorldBossMainPanel::EnterZhenrong};
    // Its OK and its close both go on to the editor.
    CommonMessagePanel::ShowOk("", Lang::GetString("world_boss_kill_tip", title, title), enter);
    return;
  }
  EnterZhenrong();
}

void WorldBossMainPanel::EnterZhenrong() {
  // Opening the editor sends no entry. The request goes out from HandleReturn, with the id of the
  // line-up the editor hands back.
  BossFight::OpenLineup(WanFaDefs::WANFA_SORT_ID_WORLD_BOSS, nullptr, {this, &WorldBossMainPanel::HandleReturn});
}

void WorldBossMainPanel::HandleReturn(const Ref<ZhenRongDetail>& lineup) {
  _model->SendC2B_WORLD_BOSS_ENTRY(lineup->id);
}

Routine WorldBossMainPanel::_UpdateTime() {
  // Held for the whole task, so a newer record in the model does not change the times midway.
  // UpdateUI starts the task only when a record is present.
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  if (TimeUtils::GetServerTimeSec() < *boss->end_time) {
    // A wait, which shows no time: a clock that jumps past the end is noticed, and the closed state drawn a second on.
    while (TimeUtils::GetServerTimeSec() < *boss->end_time) co_yield kOpenStepMs;
    // The loop can end in the very second of end_time, when UpdateUI would still draw the open
    // state. The added second takes the clock past it, so the strict comparison there finds the
    // boss closed.
    co_yield kRedrawAfterCloseMs;
    UpdateUI();
    co_return;
  }
  // While the boss rests, the killer's line is shown and counts to the next start. When that time
  // comes, or has already passed, the line is hidden below.
  if (TimeUtils::GetServerTimeSec() < *boss->next_time) {
    SetActive("monster_info/jisha_player", true);
    co_yield Task::Call(Countdown::Run(FindChild("monster_info/jisha_player/Text"), *boss->next_time,
                                       Countdown::InText("world_boss_notopen")));
  }
  SetActive("monster_info/jisha_player", false);
}

Routine WorldBossMainPanel::_UpdateTimeEnd() {
  const Ref<B2C_WORLD_BOSS_INFO> boss = _model->boss_info;
  co_yield Task::Call(
      Countdown::Run(FindChild("bottom/btn_toplist/times/Text"), *boss->end_time, &Countdown::WriteClockWithinHour));
  // At the end time the whole screen is redrawn, and UpdateGrade takes the hint away, since it
  // asks for a time before the end.
  UpdateUI();
  co_yield 0;
}

Routine WorldBossMainPanel::_UpdateCounterTime() {
  // Each step redraws the tickets, which a fight or a purchase may change, and counts to the counter's next ticket.
  std::optional<Countdown> countdown;
  int32_t counting_to = 0;
  while (WriteTickets()) {
    // The counter can be read without a check: WriteTickets found it in this same step, with no
    // yield in between.
    const int32_t next = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS)->update_sec.value_or(0);
    // A countdown is fixed to its target, so it is built again only when the target moves. If the
    // next ticket was due at 500 and the counter now says 800, the next step counts to 800.
    if (!countdown || next != counting_to) {
      countdown.emplace(FindChild("bottom/number/times"), next, &Countdown::WriteBracketedClock);
      counting_to = next;
    }
    // At zero the time is hidden and the task ends; a later change of the counters runs
    // UpdateCounter, which starts it again if another ticket is due.
    if (countdown->Update() <= 0) {
      SetActive("bottom/number/times", false);
      co_return;
    }
    co_yield kTicketsStepMs;
  }
}

Routine WorldBossMainPanel::_UpdateHistory() {
  // The poll is given two callbacks, one for the boss's end and one to ask for the history. The
  // end is read from the model at each call, so a newer record counts, and 0 stands in when there
  // is none.
  return BossLines::PollHistory({this,
                                 [this]() -> int64_t {
    const Ref<B2C_WORLD_BOSS_INFO>& boss = _model->boss_info;
    return boss ? *boss->end_time : 0;
  }},
                                {this, [this] { _model->SendC2B_WORLD_BOSS_PK_HISTORY(); }});
}

WorldBossTipPanel::WorldBossTipPanel(int32_t monster_id)
    : MyPanel2({.tree = "boss_detail_tips", .background = BackgroundMode::SolidColor}), monster_id(monster_id) {
  // The tip lists rows of the hero table, not heroes the player owns, so a hero's info is made
  // from the row before its panel opens.
  ClickOnData<entity::HeroBase>([](const Ref<entity::HeroBase>& base) {
    PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoByHeroBase(base));
  });
}

void WorldBossTipPanel::OnRefresh() {
  const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap[monster_id];
  // Without the boss's row the text, the picture and the heroes are left undrawn.
  if (!monster) return;
  SetText("Text", monster->boss_tip);
  SetRawImage("img_boss", AtlasNameUtils::GetWorldBossPic(monster->pic_id));
  Array<Ref<entity::HeroBase>> heroes;
  for (const int32_t hero_id : monster->relate_heros) {
    // A hero the table lacks is logged by the look-up and left out; the others are drawn.
    if (const Ref<entity::HeroBase> base = DB::HeroBaseMap[hero_id]) heroes.push_back(base);
  }
  // The list's block is switched off when no related hero was found, whether the boss names none
  // or the table lacks them all.
  _heroes->SetActive(!heroes.empty());
  if (heroes.empty()) {
    // The description takes the heroes' room.
    const Weak<RectTransform> info = _info->rectTransform();
    info->SetSize(1, info->Size().y + _heroes->rectTransform()->Size().y);
    return;
  }
  FindChild<List>("hero_info/hero_list")
      ->UpdateItems(heroes, {this, [](Weak<SceneObject> item, Ref<entity::HeroBase> base) {
    mygui_ext::SetData(item, base);
    BossLines::DrawHead(item, *base);
  }});
}

WorldBossLevelUpPanel::WorldBossLevelUpPanel(int32_t star) : MyPanel2({.tree = "boss_level_upgrade"}), star(star) {}

void WorldBossLevelUpPanel::OnShow() {
  // It blocks nothing below, and the back key would otherwise close the boss's screen beneath it and leave it over
  // home: the key closes this one, and the reward waits for the next showing.
  BackKey::TakeWhileShown(this);
}

void WorldBossLevelUpPanel::OnRefresh() {
  const Ref<PackReward::Reward> reward = PluginMM::world_boss->GetWorldBossDailyReward();
  if (!reward) return;
  const int32_t stars = reward->incomes ? ConvertUtils::ToInt(reward->incomes->var5.value_or("")) : 0;
  // Only the drawn stars are capped; the text below tells the number as the reward gives it.
  // Without incomes both show 0.
  _stars->UpdateCount(std::min(stars, WorldBossControl::kMostStars));
  mygui_ext::SetText(_desc.get(), Lang::GetString("world_boss_star_upgrade", stars));
}

// The id is ignored, so whichever click arrives here leads on to the reward and closes this
// window.
void WorldBossLevelUpPanel::OnClick(const std::string& /*id*/) {
  WorldBossDailyReward::ShowPanel();
  Hide();
}

}  // namespace dravik
