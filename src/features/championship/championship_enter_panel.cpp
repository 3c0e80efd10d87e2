/*
 * Draws the championship's main window from the season, the player's standing and two counters,
 * tickets and defeats, and turns its taps into requests or further windows. A showing asks the
 * server for the standing; the answer, like a change of a counter, comes back as a refresh that
 * redraws the window through `UpdateUI`. A task begun by that redraw waits for the next settlement
 * and then asks again, which closes the circle. The chests and the defence's box share
 * `show_reward_effect`: it has to be set before the chests are redrawn, as the draw reads it.
 */
#include "features/championship/championship_enter_panel.h"

#include <cmath>
#include <utility>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_messages.h"
#include "features/championship/championship_tips_panel.h"
#include "features/championship/fight/championship_fail_tip_panel.h"
#include "features/championship/fight/championship_vs_panel.h"
#include "features/championship/record/championship_day_summary_panel.h"
#include "features/championship/record/championship_record_panel.h"
#include "features/championship/season/championship_toplist_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "net/records/ch_equip.h"
#include "net/records/counters.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

// The settlement is looked for every two seconds, and once it is past the request waits one second
// more.
constexpr int kSettlementPollMs = 2000;
constexpr int kSettlementDelayMs = 1000;
constexpr int32_t kDayWinChests = 2;
// Statuses handed to the reward window: wins still lacking, chest already fetched, chest just
// received. The first and last are the same number, so those two uses differ by their texts and by
// `showanim`.
constexpr int32_t kPreview = 2;
constexpr int32_t kPreviewGot = 3;
constexpr int32_t kEnterOkButton = 2;

// Wins are not sent as such: 5 attacks with 2 failed make 3. A missing number counts as 0.
int32_t WinsToday(const TodayInfo& today) {
  return today.attacking_times.value_or(0) - today.attacking_fail_times.value_or(0);
}

// Each pair is an item id and then its count, so a pair of 101 and 5 becomes five of item 101.
SharedArray<Ref<entity::EquipItem>> ItemsOf(const ValueList& pairs) {
  SharedArray<Ref<entity::EquipItem>> items = Array<Ref<entity::EquipItem>>{};
  for (const Value& pair : pairs) {
    const auto& item = items->emplace_back(New<entity::EquipItem>());
    item->equip_id = pair[0].To<int32_t>();
    item->stack_num = pair[1].To<int32_t>();
  }
  return items;
}

}  // namespace

ChampionshipEnterPanel::ChampionshipEnterPanel()
    : MyPanel2({.tree = "championships_enter_panel", .background = BackgroundMode::SolidColor}),
      model(PluginMM::championship->model) {
  // The chest's answer has its own handler, while the standing's answer on the next line simply
  // redraws.
  RefreshOn(model->RecvTimesReward, &ChampionshipEnterPanel::HandleRecvTimesReward);
  RefreshOn(model->RecvChampionshipInfo);
  ClickOn("btn_diary", [] { ChampionshipRecordPanel::ShowPanel(); });
  ClickOn("btn_reward", [] { ChampionshipToplistPanel::ShowPanel("reward"); });
  ClickOn("jinbiao_icon", [] { ChampionshipToplistPanel::ShowPanel("toplist"); });
  ClickOn("btn_tips", [] { ChampionshipTipsPanel::ShowPanel(); });
  ClickOn("btn_tiaozhan", &ChampionshipEnterPanel::Attack);
  ClickOn("btn_protect_zr", &ChampionshipEnterPanel::ToggleDefence);
  ClickOn("zhenrong_info", &ChampionshipEnterPanel::CloseDefence);
  RefreshOn(PluginMM::conter->model->CountersChangeEvent);
  // These two taps are matched by the type of data a cell keeps, not by a node's name. A chest's
  // tap works because `UpdateRewardItem` stores the row on its cell.
  ClickOnData<ZhenRongHeroInfo>(&ZhenrongUtils::ShowPlacedHero);
  ClickOnData(&ChampionshipEnterPanel::OpenChest);
}

// A showing asks for the season anew, and its chests that can be opened glow again, as the defence's box dims them
// while it is open.
void ChampionshipEnterPanel::OnShow() {
  show_reward_effect = true;
  _summary_due = true;
  model->SendC2M_CHAMPION_SHIP_GET_INFO();
}

// Yesterday's summary is looked at once a showing, after its first draw, whether or not the season's rules let the
// window draw whole; the redraws of an open window leave it, so that a day that turns meanwhile waits for the next
// showing instead of covering the window.
void ChampionshipEnterPanel::OnRefresh() {
  UpdateUI();
  if (std::exchange(_summary_due, false)) CheckDaySummary();
}

void ChampionshipEnterPanel::UpdateUI() {
  // The draws called further down read the season and the player's info without a test of their
  // own and rely on this one.
  if (!model->global_info || !model->global_info->active || !model->info_data) return;
  const ChampionActiveInfo& season = *model->global_info->active;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Rounded up, so a day already begun counts: 1 second after the start is day 1, 86400 seconds
  // still day 1, 86401 day 2. The season's length beside it is a whole division: 604800 seconds
  // give 7.
  const int32_t day = static_cast<int32_t>(std::ceil(static_cast<float>(now - season.start_time) / 86400.0F));
  SetText("info/date_info/Text",
          Lang::GetString("championship_enter_day", day, (season.end_time - season.start_time) / 86400));
  const auto params = PluginMM::championship->GetZhenrongParams();
  // Without a full set of rules the day stands drawn, but the rest is left as it was and the
  // settlement is not watched.
  if (!params) return;
  // The positions are those fixed by `GetZhenrongParams`: 0 the theme, 1 the qualities, 2 the
  // colours.
  const auto theme = DB::ZhenrongRulesMap[params->rule_ids[0]];
  if (!theme->pic_id.empty()) SetSprite("info/icon", "championships/" + theme->pic_id);
  SetText("info/Text1", theme->desc);
  const auto qualities = DB::ZhenrongRulesMap[params->rule_ids[1]];
  // One icon stands for the whole list of allowed qualities, the highest: 2, 4 and 3 show the icon
  // of 4.
  int32_t highest = 0;
  for (const int32_t quality : qualities->quality) highest = std::max(highest, quality);
  SetSprite("info/icon_pz", AtlasNameUtils::GetEquipQualityIcon(highest));
  SetText("info/Text2", qualities->desc);
  const auto colours = DB::ZhenrongRulesMap[params->rule_ids[2]];
  _colours->UpdateItems(colours->colors, [](Weak<SceneObject> item, int32_t colour) {
    mygui_ext::SetSprite(item, "icon", AtlasNameUtils::GetMonsterIcon(colour));
  });
  SetText("info/Text3", colours->desc);
  UpdateRewardList();
  UpdateJifenInfo();
  UpdateBottom();
  StartTask("_UpdateNextJiesuan", _UpdateNextJiesuan());
}

/// Yesterday's summary, once a calendar day and never on the season's first.
void ChampionshipEnterPanel::CheckDaySummary() {
  const auto& character = PluginMM::character->model->Character;
  if (!character || !model->global_info || !model->global_info->active || !model->info_data) return;
  // The character's own key is part of the name, so two characters on one device each get their
  // summary.
  const std::string key = "championship_summary_open_time" + character->unique_key;
  // Never shown reads as stamp 0, a day long past, so it cannot match today.
  const DateTime shown = TimeUtils::GetTimeFromStamp(MyPlayerPrefs::GetInt(key, 0));
  const DateTime today = TimeUtils::GetServerTimeAsDateTime();
  // Calendar days are compared, not 24 hours: a summary seen at 23:50 does not hold back the next
  // one at 00:10.
  if (shown.Year() == today.Year() && shown.Month() == today.Month() && shown.Day() == today.Day()) return;
  const auto& info = model->info_data->ch_info;
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (info && info->yestoday && now - model->global_info->active->start_time > 86400) {
    ChampionshipDaySummaryPanel::ShowPanel();
    // Stored only when the summary was really opened, so a showing without yesterday's data does
    // not use up the day.
    MyPlayerPrefs::SetInt(key, now);
  }
}

void ChampionshipEnterPanel::UpdateRewardList() {
  const int32_t quality = model->global_info->active->quality;
  Array<Ref<entity::ChampionShipReward>> chests;
  // The table holds rows of other reward types and other season qualities too. The rows kept are
  // ordered by the wins they ask for, lowest first.
  for (const auto& row : DB::ChampionShipRewardList) {
    if (row->reward_type == kDayWinChests && row->quality == quality) chests.push_back(row);
  }
  chests.Sort([](const auto& a, const auto& b) { return a->left_range < b->left_range; });
  _chests->UpdateItems(chests, {this, &ChampionshipEnterPanel::UpdateRewardItem});
}

void ChampionshipEnterPanel::UpdateRewardItem(Weak<SceneObject> item, Ref<entity::ChampionShipReward> data) {
  // The row and its text are set before the check of today's info, so a chest drawn without that
  // info still knows what it is.
  mygui_ext::SetData(item, data);
  mygui_ext::SetText(item, "Text", Lang::GetString("championship_enter_reward", data->left_range));
  const auto& info = model->info_data->ch_info;
  if (!info || !info->today) return Log::LogError("today info empty");
  const Weak<SceneObject> icon = mygui_ext::FindChild(item, "icon");
  // The list is redrawn in place, so an earlier glow is cleared first; otherwise it would stay on
  // a chest that has since been fetched.
  BaseMM::partical->ClearEffect(item->transform());
  mygui_ext::SetSprite(icon, "championships/icon_chest1");
  // With 3 wins today the chests for 1 and 3 are reached and have their mark lit, and the one for
  // 5 keeps the plain picture set above.
  const bool reached = WinsToday(*info->today) >= data->left_range;
  mygui_ext::SetActive(item, "kedu/on", reached);
  if (!reached) return;
  const auto& fetched = info->today->today_rewarded;
  // The second picture stands for a fetched chest and also for any reached one while the defence's
  // box is open, since the glow is off then.
  if ((fetched && fetched->Contains(data->left_range)) || !show_reward_effect) {
    return mygui_ext::SetSprite(icon, "championships/icon_chest2");
  }
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_REWARD, icon->transform());
}

void ChampionshipEnterPanel::UpdateJifenInfo() {
  const auto& info = model->info_data->ch_info;
  // A score and rank mean something only once players are counted; until then a dash stands for
  // the score and the rank is hidden.
  if (info && info->player_num.value_or(0) != 0) {
    SetText("jifen_info/info1/number", info->score);
    SetActive("jifen_info/jinbiao_info/Text", true);
    SetText("jifen_info/jinbiao_info/Text",
            PluginMM::championship->GetEvaluateRichText(info->evaluate) +
                ChampionshipControl::GetRankStr(info->rank.value_or(0), info->player_num.value_or(0)));
  } else {
    SetActive("jifen_info/jinbiao_info/Text", false);
    SetText("jifen_info/info1/number", "-");
  }
  const auto defeats = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  if (!defeats) {
    // An empty list takes away the marks of an earlier draw, so that they do not pass for the
    // present count.
    _defeats->UpdateItems(Array<bool>{}, [](Weak<SceneObject>, bool) {});
    return Log::LogError("counter empty fail COUNTER_BASE_ID_CHAMPION_SHIP_FAIL");
  }
  Array<bool> used;
  // One mark for each defeat the counter can hold, the first `count` of them filled: a store of 3
  // with 1 used gives filled, empty, empty.
  for (int32_t index = 0; index < defeats->now_storeup_count; ++index) used.push_back(index < defeats->count);
  _defeats->UpdateItems(used, [](Weak<SceneObject> item, bool mark) { mygui_ext::SetActive(item, "pic", mark); });
}

void ChampionshipEnterPanel::UpdateBottom() {
  const Optional<int32_t> refill = ChampionshipControl::ShowTickets(FindChild("bg_bottom/btnlist/ticket"));
  // Started only with a refill under way; in the other case `ShowTickets` has hidden the label, or
  // has left the strip alone for want of a counter.
  if (refill) StartTask("_UpdateTicketTime", _UpdateTicketTime(FindChild("bg_bottom/btnlist/ticket/times"), *refill));
}

// Written only when its second changes, so that the frames in between allocate nothing.
Routine ChampionshipEnterPanel::_UpdateTicketTime(Weak<SceneObject> go_text, int32_t end_time) {
  const Countdown::Writer in_brackets = Unowned([](std::string& out, int64_t seconds) {
    const int32_t left = static_cast<int32_t>(seconds);
    // The flag given to the formatter turns true above one hour: 3601 seconds pass true, 3600 pass
    // false.
    out = "(" + TimeUtils::Format_Time_By_Seconds(left, left > 3600) + ")";
  });
  co_yield Task::Call(Countdown::Run(go_text, end_time, in_brackets));
  // The window may have gone during the wait, so the weak label is tested before it is hidden.
  if (go_text) go_text->SetActive(false);
}

/// Past the settlement the standing is asked for again; its answer redraws and starts this anew.
Routine ChampionshipEnterPanel::_UpdateNextJiesuan() {
  if (!model->global_info) co_return;
  // A wait for a settlement that an answer may move, with no label to count on.
  while (true) {
    const auto& season = model->global_info->active;
    // The season is read anew in each round, so a moment changed by an answer is the one compared.
    // A season without a next settlement just keeps the loop waiting.
    if (season && season->next_jiesuan_time && *season->next_jiesuan_time < TimeUtils::GetServerTimeSec()) {
      co_yield kSettlementDelayMs;
      model->SendC2M_CHAMPION_SHIP_GET_INFO();
      // One request per watch: the loop ends here instead of asking again every round until the
      // answer comes.
      co_return;
    }
    co_yield kSettlementPollMs;
  }
}

void ChampionshipEnterPanel::HandleRecvTimesReward(Ref<M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS> data) {
  // Redrawn before the reply is looked at, so the chests follow the model even when the reply is
  // missing.
  UpdateRewardList();
  if (!data) return Log::LogError("the day's win chest came without its reply");
  SharedArray<Ref<entity::EquipItem>> items = Array<Ref<entity::EquipItem>>{};
  for (const auto& equip : data->equips) {
    // The reply names its counts differently from the table's pairs, so the items are built here
    // rather than by `ItemsOf`.
    const auto& item = items->emplace_back(New<entity::EquipItem>());
    item->equip_id = equip->equip_id;
    item->stack_num = equip->equip_num;
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("championship_reward_times", data->win_times),
                                .buttonstr = Lang::GetString("championship_result_get"),
                                .equiplist = items,
                                .get_status = kEnterOkButton});
}

/// A ticket and a defeat still allowed open the versus; a ticket alone, the reset of the defeats.
void ChampionshipEnterPanel::Attack() {
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP);
  const auto defeats = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  if (!tickets || !defeats) return Log::LogError("counter null");
  // Tickets are tested first: a player out of both tickets and defeats is told about the tickets
  // and is not offered a reset that would not let him fight.
  if (UsesLeft(tickets) == 0) {
    return BaseMM::notice->ShowTip(Lang::GetString("championship_enter_notimes"));
  }
  if (UsesLeft(defeats) > 0) {
    ChampionshipVsPanel::ShowPanel();
  } else {
    ChampionshipFailTipPanel::ShowPanel();
  }
}

void ChampionshipEnterPanel::ToggleDefence() {
  const Weak<SceneObject> box = FindChild("bg_bottom/btnlist/zhenrong_info");
  // The box's own visibility is the only record of whether it is open, so a second press closes
  // it.
  if (box->IsActiveSelf()) return CloseDefence();
  // Turned off before the redraw, which reads it; the other way round the chests would go on
  // glowing beside the open box.
  show_reward_effect = false;
  UpdateRewardList();
  box->SetActive(true);
  const auto defence = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK,
                                                              WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  // Without a defence team the box still opens, with its list untouched.
  if (defence) _teamlist->UpdateItems(defence->heroList, &ChampionshipDefenceTipPanel::UpdateHeroItems);
}

// Reached from a tap on the box itself and from the second press of the button. Redrawing after
// the flag is back on brings the glow back to chests reached and not yet fetched.
void ChampionshipEnterPanel::CloseDefence() {
  SetActive("bg_bottom/btnlist/zhenrong_info", false);
  show_reward_effect = true;
  UpdateRewardList();
}

// A tap has three outcomes. For the chest of 3 wins: with 2 wins it is a preview, with 3 wins and
// the chest fetched a preview that says so, and with 3 wins and not fetched a request, whose
// answer ends in `HandleRecvTimesReward`.
void ChampionshipEnterPanel::OpenChest(const Ref<entity::ChampionShipReward>& chest) {
  const auto& info = model->info_data ? model->info_data->ch_info : nullptr;
  if (!info || !info->today) return Log::LogError("today info empty");
  const int32_t wins = chest->left_range;
  // It captures by reference, which holds because it is called just within this method and not
  // kept.
  const auto preview = [&](int32_t status, const char* button) {
    CommonRewardPanel::ShowPanel({.title = Lang::GetString("championship_reward_title", wins),
                                  .desc = Lang::GetString("championship_reward_desc", wins),
                                  .buttonstr = Lang::GetString(button),
                                  .equiplist = ItemsOf(chest->rewards),
                                  .get_status = status,
                                  .showanim = false});
  };
  if (WinsToday(*info->today) < wins) return preview(kPreview, "championship_reward_cannotget");
  const auto& fetched = info->today->today_rewarded;
  if (fetched && fetched->Contains(wins)) return preview(kPreviewGot, "championship_reward_hasget");
  // Nothing is marked as fetched here; the chest changes its look when the answer redraws the
  // list.
  model->SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(wins);
}

}  // namespace dravik
