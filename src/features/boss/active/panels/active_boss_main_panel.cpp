/*
 * Runs the window of an activity's boss: it draws the boss of the chosen difficulty with its
 * health, board, damage lines and countdown, and leads the player from the fight button to the
 * entry request. OnShow asks for the boss and the board; the model's events, filtered by activity
 * id, then lead to redraws from what the model holds. The chosen `difficulty` is the shared state:
 * ChooseDifficulty and OnChange set it, and the look-ups and requests read it. Named routines
 * count to the start or end, count to the next ticket and poll the history. A fight passes
 * HandleTiaozhan, EnterTickets, EnterZhenrong and HandleReturn, in that order.
 */
#include "features/boss/active/panels/active_boss_main_panel.h"

#include <optional>

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/character_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_star_change_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/panels/active_boss_top_list_tip_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/boss_fight_lineup.h"
#include "features/boss/boss_hp_bar.h"
#include "features/boss/boss_lines.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/role/other/other_player_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/active.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/effects/common_danmu_logic.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBossActive;
using namespace PackPointRank;

constexpr int32_t kMainBossFunction = 1;
// The stars of the window's tree are named star1 to star10; UpdateUI builds those names from this
// count.
constexpr int kStars = 10;
constexpr int32_t kHour = 3600;
// The board's time shows its line again at each step, which a redraw of the window hides.
constexpr int32_t kTimeStepMs = 300;
constexpr int32_t kRedrawAfterEndMs = 1000;
// The tickets' line redraws the tickets at each step, which a fight or a purchase changes between the seconds.
constexpr int32_t kCounterStepMs = 200;

PeriodActivityControl& Activities() { return *PluginMM::period_activity; }

/// The activity's entry of the period activities' list, or null.
Ref<PackActive::ActiveList> ActivityOf(int32_t active_id) {
  const auto& list = Activities().model->ActiveList;
  if (!list) return nullptr;
  return list->Find([&](const auto& entry) { return *entry->active_id == active_id; });
}

/// Both seconds fall on one day of the server's calendar.
bool SameDay(int64_t a, int64_t b) {
  const DateTime first = TimeUtils::GetTimeFromStamp(a);
  const DateTime second = TimeUtils::GetTimeFromStamp(b);
  // The year is compared too, since day 1 of two successive years has the same day number. Two
  // stamps a few minutes apart on either side of midnight are different days, so this is no test
  // of 24 hours.
  return first.Year() == second.Year() && first.DayOfYear() == second.DayOfYear();
}

int32_t DifficultyOfTab(const std::string& name, int32_t kept) {
  if (name == "level1") return 1;
  if (name == "level2") return 2;
  if (name == "level3") return 3;
  // A tab of another name keeps the difficulty passed in, so an unexpected name changes nothing.
  return kept;
}

}  // namespace

ActiveBossMainPanel::ActiveBossMainPanel(int32_t active_id, int32_t difficult)
    : MyPanel2({.tree = "period_act_1_boss"}), active_id(active_id), _model(PluginMM::active_boss->model) {
  // The difficulty has to stand before OnInit, which selects the tab from it.
  ChooseDifficulty(difficult);
  RefreshOn(_model->RecvTopList, &ActiveBossMainPanel::HandleRecvTopList);
  RefreshOn(_model->RecvHistoryInfo, &ActiveBossMainPanel::HandleRecvHistory);
  RefreshOn(_model->RecvBossInfo, &ActiveBossMainPanel::HandleRecvBossInfo);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &ActiveBossMainPanel::UpdateCounter);
  RefreshOn(PluginMM::mailbox->model->RecvOtherReward, &ActiveBossMainPanel::HandleRecvOtherReward);
  ClickOn("btn_tiaozhan", &ActiveBossMainPanel::HandleTiaozhan);
  ClickOn("btn_star_up", &ActiveBossMainPanel::OpenStars);
  ClickOn("btn_toplist", &ActiveBossMainPanel::OpenToplist);
  ClickOn("btn_killer", &ActiveBossMainPanel::AskKillers);
  ClickOn("btn_tips", &ActiveBossMainPanel::ShowBossTip);
  // A click on a list item is routed by the type of the record that the item carries.
  // UpdateSuitedHero attaches the HeroBase that the handler below receives, so an item drawn
  // without SetData would not reach it.
  ClickOnData<HeroIdLevel>([](const Ref<HeroIdLevel>& hero) { BossLines::ShowHero(*hero); });
  ClickOnData(&ActiveBossMainPanel::ShowRanked);
  ClickOnData<entity::HeroBase>([](const Ref<entity::HeroBase>& base) {
    PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoByHeroBase(base));
  });
  RefreshOn(PluginMM::conter->model->CountersChangeEvent, &ActiveBossMainPanel::UpdateCounter);
}

void ActiveBossMainPanel::ChooseDifficulty(int32_t asked) {
  // An asked difficulty outside 1 to 3 becomes 1. From 1 up the choice ends here, so 5 gives 1
  // without a look at the fallbacks; 0 or less goes through them in turn: the held finish, the
  // model's last difficulty, then the best rank.
  difficulty = asked >= 1 && asked <= 3 ? asked : 1;
  if (asked >= 1) return;
  // A held finish brings the player back to the difficulty just fought. It is used up here, so the
  // next opening without an asked difficulty falls through to the other sources.
  if (auto* slot = _model->finish_info.Find(active_id); slot && *slot) {
    difficulty = *(*slot)->difficulty;
    // The slot stays, empty: a held finish is a slot with a record.
    *slot = nullptr;
    return;
  }
  if (_model->pre_difficult >= 1) {
    difficulty = _model->pre_difficult;
    return;
  }
  const int64_t stamp = MyPlayerPrefs::GetLong(kOpenStamp);
  // The best rank picks the tab only on the first opening of a day; later ones stay on 1. This
  // works because the constructor reads the stamp before OnShow writes today's.
  if (stamp != 0 && SameDay(stamp, TimeUtils::GetServerTimeSec())) return;
  const auto* boards = _model->toplist_info.Find(active_id);
  if (!boards) return;
  int32_t best = 0;
  for (const Ref<B2C_GET_SCORE_RANK_INFO_NEW>& board : *boards) {
    const Ref<pointRatioRankData> own =
        board->rank_list && board->rank_list->ratio_rank_info ? board->rank_list->ratio_rank_info->rank_data : nullptr;
    if (!own) continue;
    // The smallest rank number wins, and equal ranks go to the higher difficulty; a `best` of 0
    // lets the first board with an own record in. Ranks 12, 5 and 5 on difficulties 1, 2 and 3
    // give 1, then 2 as 5 is below 12, then 3 by the tie.
    if (best == 0 || *own->rank_id < best || (*own->rank_id == best && *board->difficult > difficulty)) {
      best = *own->rank_id;
      difficulty = *board->difficult;
    }
  }
}

void ActiveBossMainPanel::OnInit() {
  _danmu = AddChild<CommonDanmuLogic>("monster_info/chat_box");
  // Tabs are indexed from 0 and difficulties from 1. The selection may reach OnChange, which
  // ignores it while the window is not yet shown.
  _tabs->SelectItemByIndex(difficulty - 1);
}

void ActiveBossMainPanel::OnShow() {
  // Lets the next redraw with damage records feed them to the chat box once more, as each showing
  // starts the lines anew.
  danmufirstshow = false;
  _room.ClearRoomImg();
  _model->SendC2B_WORLD_BOSS_ACTIVE_INFO(active_id);
  _model->SendC2B_GET_SCORE_RANK_INFO_NEW(active_id, difficulty);
  // When this reports true, the day is stamped at once, so the daily tip stays away for the rest
  // of the day and does not compete with the old reward.
  if (PluginMM::active_boss->CheckOldActiveReward(active_id)) {
    MyPlayerPrefs::SetLong(kOpenStamp, TimeUtils::GetServerTimeSec());
    return;
  }
  ShowDailyTip();
}

void ActiveBossMainPanel::ShowDailyTip() {
  // A list not held yet is no error. ActivityOf returns null for it just as for an absent entry,
  // so it is told apart here and only the absent entry is logged.
  if (!Activities().model->ActiveList) return;
  const Ref<PackActive::ActiveList> activity = ActivityOf(active_id);
  if (!activity) return Log::LogError("actinfo null acti_id {0}", active_id);
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (*activity->end_time < now) return;
  const int64_t stamp = MyPlayerPrefs::GetLong(kOpenStamp);
  if (stamp != 0 && SameDay(stamp, now)) return;
  if (PluginMM::active_boss->GetRankInfo(active_id, difficulty)) {
    ShowNew<ActiveBossTopListTipPanel>(active_id, difficulty);
  }
  // Written whether or not a rank was there to show, so the tip is tried once a day. An ended
  // activity returns above and leaves the stamp as it was.
  MyPlayerPrefs::SetLong(kOpenStamp, now);
}

// OnShow clears the picture as well; UpdateUI fills it again through UpdateRoom.
void ActiveBossMainPanel::OnHide() { _room.ClearRoomImg(); }

void ActiveBossMainPanel::HandleRecvBossInfo(int32_t id) {
  if (id == active_id) UpdateUI();
}

void ActiveBossMainPanel::HandleRecvTopList(int32_t id) {
  if (id == active_id) UpdateUI();
}

void ActiveBossMainPanel::HandleRecvHistory(int32_t id) {
  if (id == active_id) UpdateHistory();
}

// Tries the old reward again when the mailbox reports. The result is dropped, since it only
// matters to OnShow's choice about the daily tip.
void ActiveBossMainPanel::HandleRecvOtherReward() { PluginMM::active_boss->CheckOldActiveReward(active_id); }

// Looked up at each call and not kept, so the result follows both the chosen tab and the newest
// record of the model. It is null until the model holds that boss, and callers have to check.
Ref<ActiveBossInfo> ActiveBossMainPanel::Boss() const { return _model->FindBoss(active_id, difficulty); }

void ActiveBossMainPanel::UpdateUI() {
  const Ref<ActiveBossInfo> boss = Boss();
  // Nothing is drawn until both the boss and the activities' list are held. Replies call this
  // again, so the window fills in whichever order they arrive.
  if (!boss || !Activities().model->ActiveList) return;
  // A boss that the tables lack is logged here, once a redraw; its damage lines then name no boss.
  const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap[*boss->boss_id];
  if (monster) {
    SetText("monster_info/boss_name", monster->title);
    SetRawImage("monster_info/bg", "bg_" + monster->pic_bg);
    _room.UpdateRoom(_boss_image.get(), monster);
    // The button carries the monster for ShowBossTip, which reads it back from the clicked object.
    mygui_ext::SetData(FindChild("monster_info/btn_tips"), monster);
  }
  // The flag is set only once there are records, so an early reply without damage does not use up
  // the first showing. Later redraws skip the lines, which would otherwise be repeated with each
  // reply.
  if (!danmufirstshow && !boss->harms.empty()) {
    for (const Ref<WorldBossHarm>& harm : boss->harms) _danmu->AddText(getHarmInfo(*harm));
    danmufirstshow = true;
  }
  UpdateHp(*boss->color, *boss->hp, *boss->max_hp);
  // A boss of star 3 lights star1 to star3 and hides star4 to star10.
  for (int i = 1; i <= kStars; ++i) SetActive(Format("monster_info/starbox/star{0}", i), i <= *boss->star);
  // Hidden first and shown again only for a rank mark other than 0, so the badge of the tab left
  // behind cannot linger.
  SetActive("bottom/btn_toplist/icon_quality", false);

  const bool open = Activities().IsActiveFuncOpen(active_id, kMainBossFunction);
  rect_ext::SetGrayAll(_fight.get(), !open, true, false);
  if (open) {
    SetActive("jisha_info/scroll_rect_info", true);
    const Weak<List>& list = _board.get();
    const Ref<B2C_GET_SCORE_RANK_INFO_NEW> board = _model->FindTopList(active_id, difficulty);
    if (board && board->rank_list && board->rank_list->rank_list_info) {
      list->UpdateItems(board->rank_list->rank_list_info->rank_list, {this, &ActiveBossMainPanel::UpdateTopPlayers});
      const auto& ratio = board->rank_list->ratio_rank_info;
      if (ratio && ratio->rank_data && *ratio->rank_data->rank_mark != 0) {
        SetActive("bottom/btn_toplist/icon_quality", true);
        SetSprite("bottom/btn_toplist/icon_quality",
                  AtlasNameUtils::GetWorldBossEvaluate(*ratio->rank_data->rank_mark));
      }
    } else {
      // Without this the rows of the difficulty shown before would stay under the new tab until
      // its board arrives.
      list->RemoveAllItems();
    }
    // Redraws come with each reply and tab change, and one poll is enough. A running one need not
    // be restarted for a new tab, as its callbacks read the difficulty each time they run.
    if (!IsTaskRuning("_UpdateHistory")) StartTask("_UpdateHistory", _UpdateHistory());
  }

  const std::string killer = boss->last_killer.value_or("");
  _killer->SetActive(!killer.empty());
  if (!killer.empty())
    mygui_ext::SetText(_killer.get(), Lang::GetString("world_boss_killer", RichTextParser::Escape(killer)));
  UpdateCounter();

  // The old countdown may aim at another end, so it is stopped before one of the branches below
  // starts a new one.
  StopTask("_UpdateTime");
  int left = 0;
  // `left` is filled by the call and used below as seconds to the start. At server second 1000
  // with 600 left, the waiting countdown ends at 1600; once started, it runs to the activity's end
  // time instead.
  if (Activities().IsActiveFuncStart(active_id, kMainBossFunction, left)) {
    SetActive("monster_info/time_info/tips", false);
    SetActive("jisha_info/scroll_rect_info", true);
    SetActive("jisha_info/tips_info", false);
    const Ref<PackActive::ActiveList> activity = ActivityOf(active_id);
    if (activity) StartTask("_UpdateTime", _UpdateTime(*activity->end_time, true));
    return;
  }
  StartTask("_UpdateTime", _UpdateTime(TimeUtils::GetServerTimeSec() + left, false));
  // Has to follow UpdateCounter, which sets the button by IsActiveFuncOpen alone and could light
  // it again before the start.
  rect_ext::SetGrayAll(_fight.get(), true, true, false);
  SetActive("monster_info/time_info/tips", true);
  SetActive("jisha_info/scroll_rect_info", false);
  SetActive("jisha_info/tips_info", true);
  if (monster) SetText("jisha_info/tips_info/scroll_rect_text/Text", monster->boss_tip);
  // A suited hero that the tables lack is logged by the look-up and left out; the others are listed.
  Array<Ref<entity::HeroBase>> heroes;
  if (monster) {
    for (const int32_t hero_id : monster->relate_heros) {
      if (const Ref<entity::HeroBase>& base = DB::HeroBaseMap[hero_id]) heroes.push_back(base);
    }
  }
  SetActive("jisha_info/tips_info/hero_info", monster && !monster->relate_heros.empty());
  FindChild<List>("jisha_info/tips_info/hero_info/hero_list")
      ->UpdateItems(heroes, {this, &ActiveBossMainPanel::UpdateSuitedHero});
}

void ActiveBossMainPanel::UpdateHp(int32_t color, int64_t hp, int64_t max_hp) {
  const Weak<SceneObject>& block = _hp.get();
  // The colours are set only here. UpdateHistory redraws the same block through DrawBlock and
  // leaves these sprites as they are.
  mygui_ext::SetSprite(block, "bar", AtlasNameUtils::GetMonsterBar(color));
  mygui_ext::SetSprite(block, "pic", AtlasNameUtils::GetMonsterIcon(color));
  BossHpBar::DrawBlock(block, hp, max_hp);
}

std::string ActiveBossMainPanel::getHarmInfo(const WorldBossHarm& harm) const {
  const Ref<ActiveBossInfo> boss = Boss();
  // Find is used and not the [] of UpdateUI, which logs a miss: a boss absent from the tables
  // would otherwise be logged again for each damage line.
  const Ref<entity::MonsterBase> monster = boss ? DB::MonsterBaseMap.Find(*boss->boss_id) : nullptr;
  return BossLines::getHarmInfo(harm, monster ? monster->title : "");
}

void ActiveBossMainPanel::UpdateHistory() {
  const auto* histories = _model->history_info.Find(active_id);
  if (!histories) return;
  const Ref<B2C_WORLD_BOSS_ACTIVE_PK_HISTORY> history =
      histories->Find([&](const auto& each) { return *each->difficulty == difficulty; });
  // The histories are kept per activity with one record a difficulty. A reply for a tab that the
  // player has left finds no match or an older record of the current tab, and never draws the
  // other tab's health.
  if (!history) return;
  BossHpBar::DrawBlock(_hp.get(), *history->hp, *history->max_hp);
  for (const Ref<WorldBossHarm>& harm : history->harms) _danmu->AddText(getHarmInfo(*harm));
}

bool ActiveBossMainPanel::WriteTickets() {
  const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(active_id, kMainBossFunction);
  const Ref<PackCounters::SubCounter> tickets =
      PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id);
  // A true result promises that the row and the counter exist. UpdateCounter and
  // _UpdateCounterTime rely on it when they use the counter without a check.
  if (!row || !tickets) return false;
  SetText("bottom/number/money", UsesText(tickets, Format("#{0}", row->icon_id)));
  // The store against the count, not the tickets left, which stop at 0: a count past the store still reads "ok".
  const bool some_left = *tickets->now_storeup_count != *tickets->count;
  SetText("bottom/btn_tiaozhan/Text",
          Lang::GetString(some_left ? "arena_main_tickets_ok" : "arena_main_tickets_short"));
  return true;
}

void ActiveBossMainPanel::UpdateCounter() {
  // Counter and character events may come while the window is not shown; nothing is drawn then.
  if (!HasShow() || !WriteTickets()) return;
  const bool open = Activities().IsActiveFuncOpen(active_id, kMainBossFunction);
  rect_ext::SetGrayAll(_fight.get(), !open, true, false);
  _next_ticket->SetActive(false);
  if (!open) return;
  const Ref<PackCounters::SubCounter> tickets =
      PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id);
  // A counter without a next time reads as 0, which is never ahead of the clock, so the line stays
  // hidden and no routine starts.
  const int32_t next = tickets->update_sec.value_or(0);
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (next <= now) return;
  _next_ticket->SetActive(true);
  // Written at once so that the line is not shown with old text before the routine's first step.
  // The flag is true only above an hour: 3600 seconds pass false, 3601 pass true.
  mygui_ext::SetText(_next_ticket.get(), TimeFormatter::Format_Time_By_Seconds2(next - now, next - now > kHour));
  StartTask("_UpdateCounterTime", _UpdateCounterTime());
}

void ActiveBossMainPanel::UpdateTopPlayers(Weak<SceneObject> item, Ref<pointRankData> entry) {
  BossLines::UpdateRankRow(item, entry);
}

void ActiveBossMainPanel::UpdateSuitedHero(Weak<SceneObject> item, Ref<entity::HeroBase> hero) {
  mygui_ext::SetData(item, hero);
  BossLines::DrawHead(item, *hero);
}

void ActiveBossMainPanel::ShowRanked(const Ref<pointRankData>& entry) {
  PluginMM::other->ShowOtherPlayerPanel(*entry->unique_key, ActiveBossControl::GetWanfaIdByDifficult(difficulty),
                                        ZhenrongUtils::ZHENRONG_ATTACK);
}

void ActiveBossMainPanel::ShowBossTip() {
  // The button has no monster when the tables lack the boss, and the tap then does nothing.
  if (const auto monster = SenderData<entity::MonsterBase>()) WorldBossTipPanel::ShowPanel(monster->id);
}

void ActiveBossMainPanel::OpenStars() {
  static_cast<void>(ActiveBossStarChangePanel::ShowPanel(active_id, difficulty));
}

void ActiveBossMainPanel::OpenToplist() { static_cast<void>(ActiveBossTopListPanel::ShowPanel(active_id, difficulty)); }

// Only sends the request; the reply opens the killers' window, with the reply's difficulty.
void ActiveBossMainPanel::AskKillers() { _model->SendC2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO(active_id, difficulty); }

void ActiveBossMainPanel::OnChange(const std::string& id) {
  if (id != "tap_group") return;
  const Weak<Toggle> tab = _tabs->GetFirstSelected();
  if (!tab) return;
  const int32_t chosen = DifficultyOfTab(tab->sceneObject()->name, difficulty);
  // The window's own selection of its tab as it is built is no change.
  if (chosen == difficulty && !HasShow()) return;
  // Set before the request and the redraw, which both read it. OnShow asked only for the first
  // tab's board, so each change asks for its own; the redraw shows what is already held and the
  // reply completes it.
  difficulty = chosen;
  _model->SendC2B_GET_SCORE_RANK_INFO_NEW(active_id, difficulty);
  UpdateUI();
}

void ActiveBossMainPanel::HandleTiaozhan() {
  if (PeriodActivityEnterPanel::IsTollgateLimit(active_id)) {
    BaseMM::notice->ShowTip(PeriodActivityEnterPanel::TollgateLimitTip(active_id));
    return;
  }
  if (!Activities().IsActiveFuncOpen(active_id, kMainBossFunction)) return;
  const int32_t mode = ActiveBossControl::GetWanfaIdByDifficult(difficulty);
  // The boss, the activity's end and the points are read when the callback runs, not at the tap,
  // so time spent in between cannot carry an ended activity on to the line-up.
  HeroUtils::CheckShowResTipByWanfa(mode, {this, [this] {
    const Ref<ActiveBossInfo> boss = Boss();
    if (!boss) return;
    const Ref<PackActive::ActiveList> activity = ActivityOf(active_id);
    if (!activity || *activity->end_time < TimeUtils::GetServerTimeSec()) return;
    if (!Activities().IsActiveFuncStart(active_id, kMainBossFunction)) {
      return BaseMM::notice->ShowTip(Lang::GetString("period_act_boss_notopen"));
    }
    const Ref<pointRatioRankData> own = PluginMM::active_boss->GetRankInfo(active_id, difficulty);
    const int32_t value = own ? *own->value : 0;
    // Those strictly below the points: a star of exactly the points is not yet reached.
    int32_t unlocked = 0;
    const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(active_id, kMainBossFunction);
    if (row && row->active_params) {
      for (int i = 0; i < row->active_params->size(); ++i) {
        // The last threshold below the points wins. With thresholds 100, 200 and 300, 200 points
        // give star 1, since 200 is not below 200, and 201 points give star 2.
        if (ConvertUtils::ToInt((*row->active_params)[i].ToString()) < value) unlocked = i + 1;
      }
    }
    // A boss set below the star already unlocked asks first, and a yes goes on to the tickets.
    // With star 2 unlocked, a boss at star 1 asks and one at star 2 goes straight on.
    if (*boss->star < unlocked) {
      CommonMessagePanel::ShowYesNo("", Lang::GetString("period_act_boss_enter", unlocked),
                                    {this, &ActiveBossMainPanel::EnterTickets});
      return;
    }
    EnterTickets();
  }});
}

void ActiveBossMainPanel::EnterTickets() {
  const Ref<PackCounters::SubCounter> tickets =
      PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id);
  // With no uses left, the first ticket item of the row is offered and the attempt ends; the
  // player taps the fight again afterwards. An absent counter is not taken for an empty one and
  // goes on to the line-up.
  if (tickets && UsesLeft(tickets) == 0) {
    const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(active_id, kMainBossFunction);
    if (row && row->tickets && !row->tickets->empty())
      ShopUtils::UseItemOrBuy(ConvertUtils::ToInt((*row->tickets)[0].ToString()));
    return;
  }
  EnterZhenrong();
}

void ActiveBossMainPanel::EnterZhenrong() {
  const int32_t mode = ActiveBossControl::GetWanfaIdByDifficult(difficulty);
  const Ref<entity::ActiveEntraceFunction> row = Activities().GetAcitveDetail(active_id, kMainBossFunction);
  // An absent row still opens the line-up, with icon 0.
  const int32_t icon_id = row ? row->icon_id : 0;
  BossFight::OpenLineup(mode, New<ActiveBossZhenrongParam>(active_id, icon_id),
                        {this, &ActiveBossMainPanel::HandleReturn});
}

void ActiveBossMainPanel::HandleReturn(const Ref<ZhenRongDetail>& lineup) {
  // The entry is requested only here, once a line-up is chosen, so leaving the line-up earlier
  // sends nothing.
  _model->SendC2M_WORLD_BOSS_ACTIVE_ENTRY(active_id, difficulty, lineup->id);
}

Routine ActiveBossMainPanel::_UpdateTime(int32_t end_time, bool running) {
  Countdown countdown(
      mygui_ext::FindChild(_killer.get(), "Text"), end_time,
      Countdown::InText(running ? "period_act_boss_toplist_time" : "period_act_boss_toplist_time_left"));
  // Not Countdown::Run: the line is shown again at each step, which a redraw of the window hides, and it ends as the
  // activity's last second begins, where a Countdown shows that second's 0.
  while (TimeUtils::GetServerTimeSec() < end_time) {
    _killer->SetActive(true);
    countdown.Update();
    co_yield kTimeStepMs;
  }
  _killer->SetActive(false);
  // The redraw then picks the next countdown, so a wait for the start turns into the run to the
  // end. If the new end is not ahead either, the loop above is skipped and this pause keeps the
  // redraws a second apart.
  co_yield kRedrawAfterEndMs;
  UpdateUI();
}

Routine ActiveBossMainPanel::_UpdateCounterTime() {
  // Each step redraws the tickets, which a fight or a purchase may change, and counts to the sub-counter's next ticket.
  std::optional<Countdown> countdown;
  int32_t counting_to = 0;
  while (WriteTickets()) {
    const int32_t next = PluginMM::conter->GetSubCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE, active_id)
                             ->update_sec.value_or(0);
    // A Countdown keeps the end it was built with, so a changed time needs a new one. When the
    // counter moves from second 1000 to 1600, the next step builds the countdown to 1600.
    if (!countdown || next != counting_to) {
      countdown.emplace(_next_ticket.get(), next, &Countdown::WriteBracketedClock);
      counting_to = next;
    }
    // The routine ends with the wait. A counter change with a later time starts it again through
    // UpdateCounter.
    if (countdown->Update() <= 0) {
      _next_ticket->SetActive(false);
      co_return;
    }
    co_yield kCounterStepMs;
  }
}

Routine ActiveBossMainPanel::_UpdateHistory() {
  return BossLines::PollHistory(
      {this,
       [this]() -> int64_t {
    const Ref<ActiveBossInfo> boss = Boss();
    // The poll gets the boss's end time afresh at each call, and 0 when no boss is held for the
    // chosen difficulty.
    return boss ? *boss->end_time : 0;
  }},
      {this, [this] { _model->SendC2B_WORLD_BOSS_ACTIVE_PK_HISTORY(active_id, difficulty); }});
}

}  // namespace dravik
